// Acceptance angles per hazard domain and the cone data of the radiance ray test.
#include "sources/TAngleAdmission.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace lvx {

namespace {

// The hemisphere of the domains that take every direction in front of the eye, written to
// nine decimals as the stored results were computed with.
constexpr double kDemiEspace = 3.141592653;
constexpr double kAngle80Degres = 1.3962634015954636;

} // namespace

void TCacheRayons::prepare(const TAngleAdmission& angle) {
    if (FValide && FDuree == angle.getDureeExposition())
        return;
    const DomainesSource& c = angle.getCosDemiAnglesAdmission();
    FDuree = angle.getDureeExposition();
    FCosVis_L = c.Vis_L;
    FCosVisIra = c.VisIra;
    FCosIra = c.Ira;
    FCosMin = std::min({FCosVis_L, FCosVisIra, FCosIra});
    FTangente = std::sqrt((1 - FCosMin * FCosMin) / (FCosMin * FCosMin));
    // The arc cosine of cos(0.0055) may come back a hair below 0.0055: the small margin keeps
    // the intended 100 rays for an 11 mrad cone (and 10 000 for 110 mrad).
    const double rapport = 2 * std::acos(std::clamp(FCosMin, -1.0, 1.0)) / 0.011;
    FNbRayons = static_cast<std::int64_t>(std::trunc(100 * rapport * rapport + 1e-6));
    FValide = true;
}

TAngleAdmission::TAngleAdmission() {
    initAvecTotaliteDeLaSource();
    calculeCosinus();
}

void TAngleAdmission::init(double Vtemps) {
    FNbRayonsTestesParDomaine = {};
    // The angles of the same duration again (every viewing direction of a search asks them):
    // they, their cosines and the ray test's cone data are those already there.
    if (FAnglesDeLaDuree &&
        std::bit_cast<std::uint64_t>(Vtemps) == std::bit_cast<std::uint64_t>(FDureeExposition))
        return;
    FDureeExposition = Vtemps;
    FAngRad.Uvr = FAngRad.Vis_E = FAngRad.IrPeau = kDemiEspace;
    FAngRad.Uvbc = FAngRad.Uva = FAngRad.Ir = kAngle80Degres;
    if (Vtemps < 100)
        FAngRad.Vis_L = 0.011;
    else if (Vtemps <= 10000)
        FAngRad.Vis_L = 0.0011 * std::sqrt(Vtemps);
    else
        FAngRad.Vis_L = 0.11;
    FAngRad.VisIra = FAngRad.Ira = Vtemps > 0.25 ? 0.011 : 0.005;
    FAngRad.lumineux_E = FAngRad.Lumineux_L = std::numbers::pi;
    calculeCosinus();
    FCacheRayons.invalide();
    FAnglesDeLaDuree = true;
}

void TAngleAdmission::initAvecTotaliteDeLaSource() {
    FAnglesDeLaDuree = false;
    for (ChampDomaine champ : kTousLesDomaines)
        FAngRad.*champ = std::numbers::pi;
}

void TAngleAdmission::calculeCosinus() {
    for (ChampDomaine champ : kTousLesDomaines)
        FCosDemiAnglesAdmission.*champ = std::cos(FAngRad.*champ / 2);
}

void TAngleAdmission::ajouteRayonsTestesParDomaine(double nb_rayons, NomDomaine nom_domaine) {
    if (FJournal != nullptr)
        FJournal->push_back({nom_domaine, nb_rayons, false});
    FNbRayonsTestesParDomaine.*champDomaine(nom_domaine) += nb_rayons;
}

void TAngleAdmission::compteConeEntier(NomDomaine nom_domaine) {
    if (FJournal != nullptr)
        FJournal->push_back({nom_domaine, 1, true});
    FNbRayonsTestesParDomaine.*champDomaine(nom_domaine) = 1;
}

DomainesSource TAngleAdmission::luminanceDansAngleAdmission(
    const std::vector<DomainesSource>& tab_luminance_par_source) const {
    DomainesSource resultat;
    for (const NomDomaine d : kDomainesRayons) {
        const ChampDomaine c = champDomaine(d);
        const double poids = FNbRayonsTestesParDomaine.*c;
        if (!(poids > 0))
            continue;
        double somme = 0;
        for (std::size_t i = 1; i < tab_luminance_par_source.size(); ++i)
            somme += tab_luminance_par_source[i].*c;
        resultat.*c = somme / poids;
    }
    return resultat;
}

} // namespace lvx
