// A source of a user catalogue while it is edited: name, reference, photometric curve,
// spectrum-and-geometry record, completeness of its parts, and its files in the catalogue.
#pragma once

#include "editor/TEtatSaisie.hpp"
#include "editor/TSpectreEtGeom.hpp"
#include "sources/TCourbe.hpp"

#include <memory>
#include <string>
#include <vector>

namespace lvx {

// What the editor window shows beside the parts: the description (lines of text, UTF-8) and the
// path of the picture shown (empty: none).
struct TAffichageSource {
    std::vector<std::string> caractGene;
    std::string cheminImage;
};

// The description template of a new source: repAppli + "EXE\ModeleCaractGenerale.QZG" (the
// French one, whatever the language). Empty when the template is not installed.
std::vector<std::string> modeleCaracteristiquesGenerales(const std::string& repAppli);

// Below, rep is a catalogue folder ending with a separator and N the source's name; the files
// are rep + "Source32\" N.QZS and N.res, "Courbes\" N.CG, "CaractGen\" N.QZG, "JPG\" N.JPG.
class TSaisieTypeSource {
public:
    // An empty curve, a new record and all parts not complete (shown on the buttons).
    TSaisieTypeSource(const std::string& repAppli, IBoutonsPartiesSource* boutons);
    ~TSaisieTypeSource();
    TSaisieTypeSource(const TSaisieTypeSource&) = delete;
    TSaisieTypeSource& operator=(const TSaisieTypeSource&) = delete;

    // Loads source VNomsource (its first 8 characters) of the catalogue in rep: the curve and
    // the record are first reset in place, then read from their files when these exist; the
    // description comes from its file or, without one, from the template; the picture path is
    // set when the source has a picture and otherwise left as it was. The marks are not
    // changed. A curve or record file that exists but is faulty raises ErreurFichier.
    void ChargeFichier(const std::string& rep, const std::string& VNomsource,
                       const std::string& Vreference, TAffichageSource& affichage);
    // A new source under that name: curve and record reset in place, all parts not complete.
    void initVide(const std::string& nom, const std::string& reference);
    // Copies the name, the reference and the three marks of another source, then ChargeFichier.
    void Init(const TSaisieTypeSource& VSaisieTypeSource, const std::string& rep,
              TAffichageSource& affichage);

    void InitSpectreOK(bool valeur) { EtatSaisie->InitSpectreOK(valeur); }
    void InitCourbeOK(bool valeur) { EtatSaisie->InitCourbeOK(valeur); }
    void InitGeometrieOK(bool valeur) { EtatSaisie->InitGeometrieOK(valeur); }
    void InitToutAOK() { EtatSaisie->InitToutAOK(); }
    bool TouteLesDonneesOK() const { return EtatSaisie->TouteLesDonneesOK(); }
    const TEtatSaisie& etatSaisie() const { return *EtatSaisie; }

    // The owned curve and record. The curve object lives as long as this source: it is reset
    // and reloaded in place, never replaced, so a reference to it stays valid.
    const TCourbe& Courbe() const { return FCourbe; }
    const TSpectreEtGeom& SpectreEtGeom() const { return *FSpectreEtGeom; }

    // Writes the description to N.QZG and copies the picture shown (when there is one) to N.JPG.
    void Sauvegarde(const std::string& rep, const TAffichageSource& affichage) const;
    // Writes the curve as N.CG, then reloads its own curve from that file.
    void Sauvegarde(const std::string& rep, const TCourbe& VCourbe);
    // Copies the record and writes N.QZS and N.res.
    void Sauvegarde(const std::string& rep, const TSpectreEtGeom& VSpectreEtGeom);
    // Writes its curve, record, description and picture under NouveauNomSource in the same
    // folders; its own name is unchanged.
    void CopieSource(const std::string& rep, const std::string& NouveauNomSource,
                     const TAffichageSource& affichage) const;
    // Deletes the five files of the source, each when it exists.
    void SupprimeFichiers(const std::string& rep) const;

    std::string NomSource; // 8 decimal digits
    std::string Reference;

private:
    std::string FRepAppli;
    std::unique_ptr<TSpectreEtGeom> FSpectreEtGeom;
    TCourbe FCourbe;
    std::unique_ptr<TEtatSaisie> EtatSaisie;
};

} // namespace lvx
