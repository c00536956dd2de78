// The empirical reflector models built from "parts": descriptors (metres, reflectance 0 .. 1)
// give dimensionless parameters, the parameters give parts by fitted power laws, the parts give
// the intensity per watt of lamp flux per steradian; all clamped to the domain of the fit.
// The circular projector and the parabolic projector are its two models.
#pragma once

#include "sources/IModelesGeneriques.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace lvx {

class TModeleReflecteurMultiParties : public IReflecteur {
public:
    // The stored value of a descriptor; an unknown code raises "Code de descripteur inconnu : ".
    double valeurDescripteur(const std::string& code_descripteur) override;
    // Replaces the value of a known code (an unknown code raises as above); the model becomes
    // incoherent and is brought up to date at its next use.
    void fixerDescripteur(const std::string& code_descripteur, double valeur_descripteur) override;
    // The parameter as the last update left it (0 before any update); no update is run.
    double valeurReelleDuParametre(std::int32_t ind_param) override;
    bool estRestreint() override;
    void chargerReflecteur(LecteurTexte& fichier) override;
    void sauverReflecteur(EcrivainTexte& fichier) override;
    std::unique_ptr<TCourbe> courbeRelativeEmission() override;
    // rendementModele times the safety factor, after the update when needed.
    double valeurRendementParSteradian(double C_degre, double gamma_degre) override;

    double getCoeffMultSecurite() const { return coeffMultSecurite; }
    // The part as the last update left it (after clamping).
    double valeurPartie(std::int32_t ind_partie) const;

protected:
    // Every code of the model enters the dictionary with the value 0; the arrays are sized.
    TModeleReflecteurMultiParties(double coeff_mult_securite,
                                  const std::vector<std::string>& codes_descripteurs,
                                  std::int32_t nombre_parametres, std::int32_t nombre_parties);

    // The model's own intensity, before the safety factor.
    virtual double rendementModele(double C_degre, double gamma_degre) = 0;
    // Run at the end of every update.
    virtual void apresMiseAJour() {}
    // Per part: the constant then one coefficient per parameter; per part: one exponent per
    // parameter. A coefficient of magnitude at most 1e-9 is no term.
    virtual const std::vector<double>& coefficientsParties() = 0;
    virtual const std::vector<double>& exposantsParties() = 0;

    // The parameters, clamped, then the parts, clamped; restricted when anything was clamped.
    void mettreAJour();
    double descripteur(const std::string& code) const;

    std::map<std::string, double> valeursDescripteurs;
    bool etatCoherent = false;
    bool etatRestreint = false;
    double coeffMultSecurite = 1;
    std::vector<double> valeursParametres;
    std::vector<double> valeursParties;
};

// A round projector: a lamp of glass length l in a reflector of depth P and diameter D.
// Intensity part0 . cos(gamma)^part1, whatever C.
class TProjecteurCirculaire : public TModeleReflecteurMultiParties {
public:
    TProjecteurCirculaire(double profondeur_reflecteur_metre, double diametre_reflecteur_metre,
                          double longueur_verre_lampe_metre, double brillance_reflecteur0_1);

    std::string codeDeReflecteur() override;
    std::int32_t nombreDeDescripteurs() override;
    std::string codeDescripteur(std::int32_t ind_descripteur) override;
    std::int32_t nombreDeParametres() override { return 2; }
    // q0 = depth / lamp glass length, q1 = reflectance; another index raises "Parametre non
    // pris en charge : ".
    double valeurTheoriqueDuParametre(std::int32_t ind_param) override;
    double borneInfParametreModele(std::int32_t ind_param) override;
    double borneSupParametreModele(std::int32_t ind_param) override;
    std::int32_t nombreDeParties() override { return 2; }
    double borneInfPartie(std::int32_t ind_partie) override;
    double borneSupPartie(std::int32_t ind_partie) override;
    double surfaceEmissionMetreCarre() override;
    double plusGrandeDimensionMetre() override;
    std::unique_ptr<TSurfElement> surfaceEmission(const TCourbe& courbe_source) override;

    static const std::vector<std::string>& codesDescripteurs();

protected:
    double rendementModele(double C_degre, double gamma_degre) override;
    const std::vector<double>& coefficientsParties() override;
    const std::vector<double>& exposantsParties() override;
};

// A parabolic (rectangular) projector: a linear lamp of luminous length l in a trough of length
// L, width W and depth P. Intensity profiles across (C = 0), along (C = 90) and in the plane of
// the peak are tabulated per whole degree of gamma at each update and blended by C.
class TProjecteurParabolique : public TModeleReflecteurMultiParties {
public:
    TProjecteurParabolique(double longueur_reflecteur_metre, double largeur_reflecteur_metre,
                           double profondeur_reflecteur_metre,
                           double longueur_lumineuse_lampe_metre, double brillance_reflecteur0_1);

    std::string codeDeReflecteur() override;
    std::int32_t nombreDeDescripteurs() override;
    std::string codeDescripteur(std::int32_t ind_descripteur) override;
    std::int32_t nombreDeParametres() override { return 4; }
    // q0 = L / W, q1 = L / P, q2 = L / l, q3 = reflectance; another index raises "Indice de
    // parametre non pris en charge : ".
    double valeurTheoriqueDuParametre(std::int32_t ind_param) override;
    double borneInfParametreModele(std::int32_t ind_param) override;
    double borneSupParametreModele(std::int32_t ind_param) override;
    std::int32_t nombreDeParties() override { return 24; }
    double borneInfPartie(std::int32_t ind_partie) override;
    double borneSupPartie(std::int32_t ind_partie) override;
    double surfaceEmissionMetreCarre() override;
    double plusGrandeDimensionMetre() override;
    std::unique_ptr<TSurfElement> surfaceEmission(const TCourbe& courbe_source) override;

    static const std::vector<std::string>& codesDescripteurs();

    // The profiles of the last update, indexed by gamma in whole degrees 0 .. 90.
    const std::array<double, 91>& profilC0() const { return precomputedC0Slope; }
    const std::array<double, 91>& profilC90() const { return precomptuedC90Slope; }
    const std::array<double, 91>& profilPic() const { return precomputedCpeakSlope; }
    const std::array<double, 91>& planDuPic() const { return gpeakPlaneCbyGdegree; }

    // The profiles for the parts of the last update, at any gamma (degrees).
    double profilPlanC90(double gamma_degre) const;
    double planPic(double gamma_degre) const;
    double profilPlanPic(double gamma_degre) const;
    double profilPlanC0(double gamma_degre) const;

protected:
    // gamma in 0 .. 90 and C in 0 .. 360, degrees; gamma is used by its integral part. An
    // infinite or undefined result raises " Result is infinite for " / " Result is Nan for ".
    double rendementModele(double C_degre, double gamma_degre) override;
    void apresMiseAJour() override;
    const std::vector<double>& coefficientsParties() override;
    const std::vector<double>& exposantsParties() override;

private:
    double p(std::int32_t k) const { return valeursParties[static_cast<std::size_t>(k)]; }

    std::array<double, 91> precomputedC0Slope{};
    std::array<double, 91> precomptuedC90Slope{};
    std::array<double, 91> precomputedCpeakSlope{};
    std::array<double, 91> gpeakPlaneCbyGdegree{};
};

} // namespace lvx
