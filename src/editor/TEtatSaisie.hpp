// Which parts of a source under edit are complete (spectrum, curve, geometry), and the part
// buttons of the editor window that show it.
#pragma once

#include <string>

namespace lvx {

enum class PartieSource { Spectre, Courbe, Geometrie };

// The three part buttons of the editor window. Each change of a mark is shown with the picture
// of the part in its new state (a path under the application root's "icones\" folder).
class IBoutonsPartiesSource {
public:
    virtual ~IBoutonsPartiesSource() = default;
    virtual void afficheEtatPartie(PartieSource partie, bool complete,
                                   const std::string& cheminImage) = 0;
};

// The picture of a part button: repAppli + "icones\" + Caract_Spect, CGIco or
// Caract_Geometrique, then "_OK32.bmp" or "_NotOK32.bmp".
std::string cheminImagePartie(const std::string& repAppli, PartieSource partie, bool complete);

class TEtatSaisie {
public:
    // Keeps the buttons (not owned; may be null when nothing shows the marks), then
    // InitToutAFaux. The window loads the pictures named by cheminImagePartie.
    TEtatSaisie(std::string repAppli, IBoutonsPartiesSource* boutons);

    void InitSpectreOK(bool Valeur) { marque(PartieSource::Spectre, FSpectreOK, Valeur); }
    void InitCourbeOK(bool Valeur) { marque(PartieSource::Courbe, FCourbeOK, Valeur); }
    void InitGeometrieOK(bool Valeur) { marque(PartieSource::Geometrie, FgeometrieOK, Valeur); }
    void InitToutAFaux();
    void InitToutAOK();

    bool TouteLesDonneesOK() const { return FSpectreOK && FCourbeOK && FgeometrieOK; }
    bool SpectreOk() const { return FSpectreOK; }
    bool CourbeOk() const { return FCourbeOK; }
    bool GeometrieOk() const { return FgeometrieOK; }

private:
    void marque(PartieSource partie, bool& champ, bool valeur);

    bool FSpectreOK = false;
    bool FCourbeOK = false;
    bool FgeometrieOK = false;
    std::string FRepAppli;
    IBoutonsPartiesSource* FBoutons; // not owned
};

} // namespace lvx
