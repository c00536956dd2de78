// Test support for source types and placed sources.
#include "support/CatalogueEssai.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "hazard/TSpectreLampe.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/TCourbe.hpp"
#include "sources/TSource.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <vector>

namespace lvx::test {

namespace fs = std::filesystem;

RcDonneeRef donneePlate(double e, double l, double dist) {
    RcDonneeRef d;
    RcRayonnement& r = d.S_Rayonnement;
    r.Nval = 841;
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    for (std::size_t i = 1; i <= 841; ++i) {
        r.S_Spect_Ecl.Valeur[i] = e;
        r.S_Spect_Lum.Valeur[i] = l;
    }
    d.S_Forme.S_etendue = true;
    d.Obs = {dist, 0, 0, -1};
    return d;
}

RcDonneeRef donneeDisque(double r, double dist) {
    RcDonneeRef d = donneePlate(0.01, 1.0, dist);
    d.S_Forme.l = 2 * r;
    d.S_Forme.Ncerc = 1;
    d.S_Forme.TbCercle[1] = {1, 0, 0, 0, 2 * std::numbers::pi, r};
    return d;
}

RcDonneeRef donneeRectangle(double a, double b, double dist) {
    RcDonneeRef d = donneePlate(0.01, 1.0, dist);
    d.S_Forme.l = std::max(a, b);
    d.S_Forme.Nrect = 1;
    d.S_Forme.TbRectangle[1] = {1, -a / 2, -b / 2, a / 2, b / 2};
    return d;
}

void ecrireTypeSource(const std::string& rep, const std::string& nom, const RcDonneeRef& d,
                      bool cosinus) {
    fs::create_directories(rep + "Source32");
    fs::create_directories(rep + "Courbes");
    sauvegardeFichierRes(d, rep + "Source32/" + nom + ".res");
    TCourbe k;
    k.remiseAZero();
    if (cosinus)
        k.setIcosGammaOK();
    else
        k.setIegal1OK();
    k.sauvegarde(rep + "Courbes/", nom + ".CG");
}

RacineEssai::RacineEssai() {
    const fs::path installe = racineInstallee();
    copierFichiersContexte(racine());
    fs::create_directories(FDossier.chemin() / "Filtres");
    fs::copy_file(installe / "Filtres" / (std::string(kFiltreEssai) + ".QZF"),
                  FDossier.chemin() / "Filtres" / (std::string(kFiltreEssai) + ".QZF"));
    ecrireTypeSource(racine(), "00000001", donneeDisque(0.1, 1.0));
    FContexte = std::make_unique<ContexteEssai>(racine());
}

RacineEssai::~RacineEssai() = default;

void RacineEssai::langue(const std::string& code) {
    FDossier.ecrire("EXE/Lumivex.ini", "LANGUE=" + code + "\r\n");
    FContexte.reset();
    FContexte = std::make_unique<ContexteEssai>(racine());
}

namespace {

TCourbe courbeCosinus() {
    TCourbe k;
    k.remiseAZero();
    k.setIcosGammaOK();
    return k;
}

class ReflecteurEssai : public IReflecteur {
public:
    ReflecteurEssai(std::string code, std::vector<std::string> codes)
        : FCode(std::move(code)), FCodes(std::move(codes)) {
        for (const auto& c : FCodes)
            FValeurs[c] = 0;
    }
    std::string codeDeReflecteur() override { return FCode; }
    std::int32_t nombreDeDescripteurs() override {
        return static_cast<std::int32_t>(FCodes.size());
    }
    std::string codeDescripteur(std::int32_t i) override {
        return FCodes.at(static_cast<std::size_t>(i));
    }
    double valeurDescripteur(const std::string& c) override { return FValeurs.at(c); }
    void fixerDescripteur(const std::string& c, double v) override { FValeurs.at(c) = v; }
    std::int32_t nombreDeParametres() override { return 0; }
    double valeurReelleDuParametre(std::int32_t) override { return 0; }
    double valeurTheoriqueDuParametre(std::int32_t) override { return 0; }
    double borneInfParametreModele(std::int32_t) override { return 0; }
    double borneSupParametreModele(std::int32_t) override { return 0; }
    std::int32_t nombreDeParties() override { return 0; }
    double borneInfPartie(std::int32_t) override { return 0; }
    double borneSupPartie(std::int32_t) override { return 0; }
    bool estRestreint() override { return false; }
    void chargerReflecteur(LecteurTexte& f) override {
        const std::int32_t n = f.lireEntier();
        f.passerLigne();
        if (n != nombreDeDescripteurs())
            throw ErreurLvx("Mauvais nombre de descripteurs : " + std::to_string(n) +
                            " au lieu de " + std::to_string(nombreDeDescripteurs()));
        for (std::int32_t i = 0; i < n; ++i) {
            const std::string code = f.lireLigne();
            const double v = f.lireReel();
            f.passerLigne();
            fixerDescripteur(code, v);
        }
    }
    void sauverReflecteur(EcrivainTexte& f) override {
        f.entier(nombreDeDescripteurs()).finLigne();
        for (const auto& c : FCodes)
            f.ligne(c).e23(FValeurs.at(c)).finLigne();
    }
    double rayon() {
        return FValeurs.count("rayon") ? FValeurs.at("rayon")
                                       : FValeurs.at("diametreOuvertureMetre") / 2;
    }
    double surfaceEmissionMetreCarre() override { return std::numbers::pi * rayon() * rayon(); }
    double plusGrandeDimensionMetre() override { return 2 * rayon(); }
    std::unique_ptr<TSurfElement> surfaceEmission(const TCourbe& courbe) override {
        return std::make_unique<TSurfCercle>(0.0, 0.0, courbe,
                                             RcCercle{1, 0, 0, 0, 2 * std::numbers::pi, rayon()});
    }
    std::unique_ptr<TCourbe> courbeRelativeEmission() override {
        return std::make_unique<TCourbe>(courbeCosinus());
    }
    double valeurRendementParSteradian(double, double gamma) override {
        return std::max(std::cos(gamma * std::numbers::pi / 180), 0.0) / std::numbers::pi;
    }

private:
    std::string FCode;
    std::vector<std::string> FCodes;
    std::map<std::string, double> FValeurs;
};

class EmetteurEssai : public IEmetteurPrimaire {
public:
    explicit EmetteurEssai(double flux)
        : FFlux(flux), FSpectre(TSpectreLampe::genererLongueursOndeParDefaut(),
                                std::vector<double>(841, flux), true) {}
    double fluxEmisWatt() override { return FSpectre.integrale(); }
    const TSpectreLampe& fluxEnergetiqueSpectriqueWattParNm() override { return FSpectre; }
    void sauverEmetteurPrimaire(EcrivainTexte& f) override { f.e23(FFlux).finLigne(); }

private:
    double FFlux;
    TSpectreLampe FSpectre;
};

// The furnace: a disc opening that is its own flat emitter; it writes no emitter block.
class FourEssai : public ReflecteurEssai, public IEmetteurPrimaire {
public:
    FourEssai()
        : ReflecteurEssai("Furnace",
                          {"formeOuverture", "diametreOuvertureMetre", "largeurOuvertureMetre",
                           "hauteurOuvertureMetre", "temperatureDegree"}),
          FSpectre(TSpectreLampe::genererLongueursOndeParDefaut(), std::vector<double>(841, 2.0),
                   true) {}
    double fluxEmisWatt() override { return FSpectre.integrale(); }
    const TSpectreLampe& fluxEnergetiqueSpectriqueWattParNm() override { return FSpectre; }
    void sauverEmetteurPrimaire(EcrivainTexte&) override {}

private:
    TSpectreLampe FSpectre;
};

} // namespace

std::shared_ptr<IReflecteur> reflecteurEssai(double r) {
    auto p = std::make_shared<ReflecteurEssai>("Disque essai", std::vector<std::string>{"rayon"});
    p->fixerDescripteur("rayon", r);
    return p;
}

std::shared_ptr<IEmetteurPrimaire> emetteurEssai(double flux) {
    return std::make_shared<EmetteurEssai>(flux);
}

FabriqueModelesGeneriques fabriqueEssai() {
    FabriqueModelesGeneriques f;
    f.genereReflecteur = [](const TContexteApplication&,
                            const std::string& code) -> std::shared_ptr<IReflecteur> {
        if (code != "Disque essai")
            throw ErreurLvx("Entete de reflecteur générique inconnu : " + code);
        return reflecteurEssai(1);
    };
    f.genererLampeGeneriqueDepuisFichier = [](const TContexteApplication&, LecteurTexte& fichier) {
        const double flux = fichier.lireReel();
        fichier.passerLigne();
        return emetteurEssai(flux);
    };
    f.genererLampeGenerique = [](const TContexteApplication&, double puissance, const std::string&,
                                 TypeVitrageProtection) { return emetteurEssai(puissance / 1000); };
    f.creeFourGenerique = [] {
        auto four = std::make_shared<FourEssai>();
        return ModeleFourGenerique{four, four};
    };
    return f;
}

} // namespace lvx::test
