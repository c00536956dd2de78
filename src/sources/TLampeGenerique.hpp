// The generic lamp: a category of the generic lamp table, an electrical power and a protective
// glazing. Its radiant flux follows the category's linear law of the electrical power; its
// spectral flux is the category's relative spectrum (".lmp") scaled to that flux, times the
// glazing's transmission.
#pragma once

#include "hazard/TSpectreLampe.hpp"
#include "sources/IModelesGeneriques.hpp"

#include <memory>
#include <string>
#include <vector>

namespace lvx {

class TContexteApplication;

class TLampeGenerique : public IEmetteurPrimaire {
public:
    // --- The generic lamp table (read through catalogueSysteme): column 0 the category, 1 the
    // code, 2 the flux slope (W/W), 3 the flux constant (W), 4 the Intitule number of the name.

    // The categories, in order of first appearance.
    static std::vector<std::string>
    categoriesLampesDisponibles(const TContexteApplication& contexte);
    // The code of the first record of that category; an unknown category raises ErreurLvx.
    static std::string codeLampeCorrespondant(const TContexteApplication& contexte,
                                              const std::string& categorie_de_lampe);
    // The category of that code; an unknown code raises "Code de lampe inconnu : ".
    static std::string categorieLampeCorrespondante(const TContexteApplication& contexte,
                                                    const std::string& code_tovel_lampe);
    // The Intitule number of the lamp's name.
    static std::int32_t indiceTraductionLampe(const TContexteApplication& contexte,
                                              const std::string& code_tovel_lampe);
    // The power below which the flux law gives a negative flux: -constant / slope when the
    // constant is negative (infinite for a zero slope), otherwise 0. Reads the lamp's files.
    static double puissanceElectriqueConsommeeMinimum(const TContexteApplication& contexte,
                                                      const std::string& code_lampe);

    // A new lamp of that code's category; the spectrum and glazing files are read (their
    // errors, naming the file and the line, propagate and no lamp is built).
    static std::shared_ptr<TLampeGenerique>
    genererLampeGenerique(const TContexteApplication& contexte, double puiss_elec_consomme,
                          const std::string& code_tovel, TypeVitrageProtection vitrage_protection);
    // A new lamp read from its block of the room's source file: the code, the power (a point
    // as decimal separator) and the glazing (0, 1 or 2), one per line.
    static std::shared_ptr<TLampeGenerique>
    genererLampeGenerique(const TContexteApplication& contexte, LecteurTexte& fichier);
    // Builds the lamp of every category at 10 W without glazing and traces their names and
    // minimum powers.
    static void testerLampesGeneriques(const TContexteApplication& contexte);

    // The file of a glazing in "VitragesProtection": "PasDeVitrage.txt", "T_PC4mm_200_3000.txt"
    // or "VerreMineral.txt".
    static std::string nomFichierVitrage(TypeVitrageProtection vitrage);
    // Reads a ".lmp" file: line 1 the slope and constant of the spectrum's flux law (returned
    // in pente and constante), line 2 the count n (at least 2), then n lines "wavelength value"
    // with increasing wavelengths. A spectral spectrum, as in the file.
    static TSpectreLampe lireSpectreLmp(const std::string& chemin, double& pente,
                                        double& constante);
    // Reads a glazing file: the count n (at least 2), then n lines "wavelength transmission".
    // A non-spectral spectrum.
    static TSpectreLampe lireVitrage(const std::string& chemin);

    // --- A lamp.
    // The code of the first record of the lamp's category (a lamp is identified by its
    // category), found when the lamp was built.
    const std::string& codeTovelLampe() const { return FCodeTovel; }
    const std::string& categorieLampe() const { return FCategorieLampe; }
    double puissanceElectriqueConsommee() const { return FPuissanceElectriqueConsommeeWatt; }
    TypeVitrageProtection vitrageProtection() const { return FVitrageProtection; }
    double getFluxEmisConstanteWatt() const { return FFluxEmisConstanteWatt; }
    double getFluxEmisLineaireWatt() const { return FFluxEmisLineaireWatt; }

    // power x slope + constant, W.
    double fluxEmisWatt() override;
    // The owned spectral flux leaving the glazing, W/nm, on the default grid.
    const TSpectreLampe& fluxEnergetiqueSpectriqueWattParNm() override;
    // The code, the power as general decimal text with a point, the glazing as an integer.
    void sauverEmetteurPrimaire(EcrivainTexte& fichier) override;

private:
    TLampeGenerique() = default;
    void chargerSpectre(const TContexteApplication& contexte);

    std::string FCategorieLampe;
    std::string FCodeTovel;
    double FFluxEmisConstanteWatt = 0;
    double FFluxEmisLineaireWatt = 0;
    double FPuissanceElectriqueConsommeeWatt = 0;
    std::unique_ptr<TSpectreLampe> FFluxEnergetiqueSpectriqueWattParNm;
    TypeVitrageProtection FVitrageProtection = TypeVitrageProtection::PasDeVitrage;
};

} // namespace lvx
