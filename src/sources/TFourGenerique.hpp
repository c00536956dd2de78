// The generic furnace: a black body at a given temperature seen through a circular or
// rectangular opening. It is both the reflector (the opening and its cosine law) and the primary
// emitter (the black body's intensity normal to the opening).
#pragma once

#include "hazard/TSpectreLampe.hpp"
#include "sources/IModelesGeneriques.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lvx {

class TFourGenerique : public IReflecteur, public IEmetteurPrimaire {
public:
    // Every field zero: a circular opening of no size at 0 degC.
    TFourGenerique() = default;

    // The reflector and the emitter of a new furnace, sharing one object.
    static ModeleFourGenerique creer();

    std::string codeDeReflecteur() override { return "Furnace"; }
    std::int32_t nombreDeDescripteurs() override;
    std::string codeDescripteur(std::int32_t ind_descripteur) override;
    // The code is compared exactly; "formeOuverture" is stored truncated toward zero and read
    // back as a float. An unknown code raises "Code de descripteur inconnu : ".
    double valeurDescripteur(const std::string& code_descripteur) override;
    void fixerDescripteur(const std::string& code_descripteur, double valeur_descripteur) override;
    std::int32_t nombreDeParametres() override { return 0; }
    // No parameter nor part: these raise for every index.
    double valeurReelleDuParametre(std::int32_t ind_param) override;
    double valeurTheoriqueDuParametre(std::int32_t ind_param) override;
    double borneInfParametreModele(std::int32_t ind_param) override;
    double borneSupParametreModele(std::int32_t ind_param) override;
    std::int32_t nombreDeParties() override { return 0; }
    double borneInfPartie(std::int32_t ind_partie) override;
    double borneSupPartie(std::int32_t ind_partie) override;
    bool estRestreint() override { return false; }
    void chargerReflecteur(LecteurTexte& fichier) override;
    void sauverReflecteur(EcrivainTexte& fichier) override;
    // Form 0: a disc of diameter diametreOuvertureMetre; form 1: a rectangle largeur x hauteur.
    // Another form raises "Forme ouverture inconnue : " ("forme d ouverture inconnue : " for
    // the area).
    double surfaceEmissionMetreCarre() override;
    double plusGrandeDimensionMetre() override;
    std::unique_ptr<TSurfElement> surfaceEmission(const TCourbe& courbe_source) override;
    // The cosine law, flux reference 1.
    std::unique_ptr<TCourbe> courbeRelativeEmission() override;
    // cos(gamma): a Lambertian opening.
    double valeurRendementParSteradian(double C_degre, double gamma_degre) override;

    // The integral of the spectrum below (W/sr, the intensity normal to the opening).
    double fluxEmisWatt() override;
    // On the default grid: M(lambda, T) . A / pi, W/(sr nm), with M the black body's spectral
    // exitance. Rebuilt from the fields at each call; the reference stays valid until the next
    // call.
    const TSpectreLampe& fluxEnergetiqueSpectriqueWattParNm() override;
    // A furnace writes no emitter block: its descriptors carry everything.
    void sauverEmetteurPrimaire(EcrivainTexte&) override {}

    // The black body's spectral exitance, W m^-2 nm^-1, at lambda nm and T kelvin (0 at or
    // below 0 K).
    static double exitanceSpectrale(double lambda_nm, double T_kelvin);

    std::int32_t getFormeOuverture() const { return formeOuverture; }
    double getDiametreOuvertureMetre() const { return diametreOuvertureMetre; }
    double getLargeurOuvertureMetre() const { return largeurOuvertureMetre; }
    double getHauteurOuvertureMetre() const { return hauteurOuvertureMetre; }
    double getTemperatureDegre() const { return temperatureDegre; }

    static const std::vector<std::string>& codesDescripteurs();

private:
    TSpectreLampe spectre();

    std::int32_t formeOuverture = 0;
    double diametreOuvertureMetre = 0;
    double largeurOuvertureMetre = 0;
    double hauteurOuvertureMetre = 0;
    double temperatureDegre = 0;
    std::optional<TSpectreLampe> FDernierSpectre;
};

} // namespace lvx
