// The search of the direction of maximum risk at one point.
#include "exposure/TDirectionRisqueMax.hpp"

#include "exposure/TContribSource.hpp"
#include "exposure/TMemoGeometrie.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace lvx {

namespace {

// The domains a search refines, without and with the skin domains.
bool domaineCherche(int d, bool calc_risque_peau) {
    if (d >= 4 && d <= 7) // Vis_L, Vis, VisIra, Ira: radiance domains, or derived
        return false;
    return calc_risque_peau ? (d >= 0 && d <= 9) : (d >= 1 && d <= 8);
}

// Initial maxima above this are refined.
constexpr double kSeuilAffinage = 0.5;

// The directions the refinements of one search evaluated, with their indices per domain and what
// each added to the contribution table. The domains are refined one after the other, mostly
// from the same initial direction and toward the same maximum, so that most candidates of a
// domain were already evaluated for another one: they are then taken from here, their
// contribution added again, as evaluating them again would. One per thread, so that its lists
// keep their capacity from one search to the next.
struct CandidatEvalue {
    double theta = 0;
    double phi = 0;
    std::array<double, 10> indices{};
    TContribSource::Apport apport;
};

struct CandidatsEvalues {
    std::vector<CandidatEvalue> liste;
    std::size_t nombre = 0;

    void vide() { nombre = 0; }
    // The candidate evaluated at exactly (theta, phi), or null.
    const CandidatEvalue* trouve(double theta, double phi) const {
        for (std::size_t k = 0; k < nombre; ++k)
            if (liste[k].theta == theta && liste[k].phi == phi)
                return &liste[k];
        return nullptr;
    }
    CandidatEvalue& nouveau(double theta, double phi) {
        if (nombre == liste.size())
            liste.emplace_back();
        CandidatEvalue& c = liste[nombre++];
        c.theta = theta;
        c.phi = phi;
        return c;
    }
};

// True when a candidate whose index is at most `borne` cannot be the first strictly largest of
// the candidates: one before it already holds more.
bool elague(double borne, const std::array<double, 4>& valeurs, std::size_t j) {
    for (std::size_t i = 0; i < j; ++i)
        if (borne < valeurs[i])
            return true;
    return false;
}

CandidatsEvalues& candidatsDuFil() {
    thread_local CandidatsEvalues candidats;
    return candidats;
}

} // namespace

std::int32_t indiceDuMaximum(const double* valeurs, std::int32_t n) {
    std::int32_t b = -1;
    double m = std::numeric_limits<double>::lowest();
    for (std::int32_t i = 0; i < n; ++i)
        if (valeurs[i] > m) {
            m = valeurs[i];
            b = i;
        }
    return b;
}

TVecteur TDirectionRisqueMax::vecteurPolaire(double theta_deg, double phi_deg) {
    TVecteur v;
    v.changerPolaires(1.0, theta_deg * kDegresVersRadians, phi_deg * kDegresVersRadians);
    return v;
}

void TDirectionRisqueMax::initDirectionsInitiales() {
    FPhiDebutDeg = 0;
    FPhiFinDeg = 360;
    FPasPhiDeg = 45;
    FThetaDebutDeg = 0;
    FThetaFinDeg = 180;
    FPasThetaDeg = 45;
    const auto nPhi = static_cast<std::int32_t>((FPhiFinDeg - FPhiDebutDeg) / FPasPhiDeg);
    const auto nTheta = static_cast<std::int32_t>((FThetaFinDeg - FThetaDebutDeg) / FPasThetaDeg);
    FNbvaleursTabInitial = nPhi * (nTheta - 1) + 2;
    FDirections.fill(Direction{});
    for (auto& ligne : FIndices)
        ligne.fill(0.0);
}

void TDirectionRisqueMax::evalueDirectionsInitiales(bool calc_risque_peau, const TabSource& sources,
                                                    double t, TSurfaceReceptrice& surface) {
    const auto evalue = [&](std::size_t ir) {
        surface.initConfigEclEtLuminance(
            true, false, vecteurPolaire(FDirections[ir].theta, FDirections[ir].phi), sources, t);
        surface.evalueRisque(sources, t);
        ++FNbEvaluations;
        for (int d = 0; d <= 9; ++d)
            FIndices[ir][static_cast<std::size_t>(d)] =
                domaineCherche(d, calc_risque_peau) ? surface.getIndice(static_cast<NomDomaine>(d))
                                                    : 0.0;
    };
    // A direction from which no source is seen has null factors: its indices are zero (or not
    // numbers). Such a direction is never the first strictly largest of a domain whose maximum
    // over the other directions is positive, nor of one whose first direction (always
    // evaluated) holds 0 and nothing larger is found: those directions are left out while every
    // domain searched is one of these, and evaluated otherwise.
    std::array<bool, kNbDirectionsInitiales> laissees{};
    std::int32_t r = 0;
    for (double phi = FPhiDebutDeg; phi < FPhiFinDeg; phi += FPasPhiDeg) {
        for (double theta = FThetaDebutDeg; theta <= FThetaFinDeg + 1e-30; theta += FPasThetaDeg) {
            // The poles are evaluated once, at azimuth 0.
            if ((theta <= 1e-10 || theta >= 179.9999999999) && phi > 0)
                continue;
            if (r >= kNbDirectionsInitiales)
                break;
            const auto ir = static_cast<std::size_t>(r);
            FDirections[ir] = {theta, phi};
            if (r == 0 || surface.voitUneSource(vecteurPolaire(theta, phi), sources))
                evalue(ir);
            else
                laissees[ir] = true;
            ++r;
        }
    }
    bool positifs = r > 0;
    for (int d = 0; d <= 9 && positifs; ++d) {
        if (!domaineCherche(d, calc_risque_peau))
            continue;
        double m = 0;
        for (std::int32_t k = 0; k < r; ++k)
            m = std::max(m, FIndices[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)]);
        positifs = m > 0 || FIndices[0][static_cast<std::size_t>(d)] == 0;
    }
    if (!positifs)
        for (std::int32_t k = 0; k < r; ++k)
            if (laissees[static_cast<std::size_t>(k)])
                evalue(static_cast<std::size_t>(k));
}

void TDirectionRisqueMax::affineDirection(NomDomaine d, TContribSource& contribution,
                                          const TabSource& sources, double t,
                                          TSurfaceReceptrice& surface, Direction& meilleure,
                                          double& valeur) {
    FPasPhiDeg = 45;
    FPasThetaDeg = 45;
    std::array<Direction, 4> candidats{};
    std::array<double, 4> valeurs{};
    CandidatsEvalues& evalues = candidatsDuFil();
    // A filter selection's bounds (see BornesIndices), when it set them for this point.
    BornesIndices* const bornes =
        surface.getMemoGeometrie() ? surface.getMemoGeometrie()->bornes() : nullptr;
    for (int niveau = 0; niveau < 5; ++niveau) {
        const double dt = FPasThetaDeg / 2;
        const double dp = FPasPhiDeg / 2;
        // The angles are left outside [0, 180] and [0, 360) when they cross a pole or the
        // origin of azimuths: the vectors stay valid.
        candidats = {{{meilleure.theta - dt, meilleure.phi - dp},
                      {meilleure.theta - dt, meilleure.phi + dp},
                      {meilleure.theta + dt, meilleure.phi - dp},
                      {meilleure.theta + dt, meilleure.phi + dp}}};
        for (std::size_t j = 0; j < 4; ++j) {
            const double theta = candidats[j].theta;
            const double phi = candidats[j].phi;
            if (const CandidatEvalue* deja = evalues.trouve(theta, phi)) {
                valeurs[j] = deja->indices[static_cast<std::size_t>(d)];
                contribution.ajouteApport(deja->apport);
                continue;
            }
            if (bornes && bornes->elagueActive() &&
                elague(bornes->auPlus(theta, phi, static_cast<std::size_t>(d)), valeurs, j)) {
                valeurs[j] = std::numeric_limits<double>::lowest();
                continue;
            }
            surface.initConfigEclEtLuminance(true, false, vecteurPolaire(theta, phi), sources, t);
            surface.evalueRisque(sources, t);
            ++FNbEvaluations;
            CandidatEvalue& nouveau = evalues.nouveau(theta, phi);
            for (std::size_t k = 0; k < nouveau.indices.size(); ++k)
                nouveau.indices[k] = surface.getIndice(static_cast<NomDomaine>(k));
            if (bornes && bornes->noteActive())
                bornes->garde(theta, phi, nouveau.indices, surface.getCoefConfig());
            contribution.noteContribution(surface, nouveau.apport);
            contribution.ajouteApport(nouveau.apport);
            valeurs[j] = nouveau.indices[static_cast<std::size_t>(d)];
        }
        // Indices that are all NaN (an infinite duration once reached the search this way)
        // have no maximum: the best direction so far stays.
        const std::int32_t b = indiceDuMaximum(valeurs.data(), 4);
        if (b < 0)
            break;
        meilleure = candidats[static_cast<std::size_t>(b)];
        valeur = valeurs[static_cast<std::size_t>(b)];
        FPasPhiDeg /= 2;
        FPasThetaDeg /= 2;
    }
}

void TDirectionRisqueMax::memoriseDirection(NomDomaine d, const Direction& direction,
                                            double valeur) {
    TVecteur v = vecteurPolaire(direction.theta, direction.phi);
    v.initNorme(valeur);
    FLesDirectionsRisqueMax.init(d, v);
}

void TDirectionRisqueMax::rechercheDirectionRisqueMax(bool calc_risque_peau,
                                                      TContribSource& contribution,
                                                      const TabSource& sources,
                                                      const TPoint3DLvx& centre, double t) {
    TSurfaceReceptrice surface(centre, TVecteur());
    rechercheDirectionRisqueMax(calc_risque_peau, contribution, sources, centre, t, surface);
}

void TDirectionRisqueMax::rechercheDirectionRisqueMax(bool calc_risque_peau,
                                                      TContribSource& contribution,
                                                      const TabSource& sources,
                                                      const TPoint3DLvx& centre, double t,
                                                      TSurfaceReceptrice& surface) {
    FNbEvaluations = 0;
    surface.initCentre(centre);
    candidatsDuFil().vide();
    initDirectionsInitiales();
    evalueDirectionsInitiales(calc_risque_peau, sources, t, surface);
    for (int d = 0; d <= 9; ++d) {
        if (!domaineCherche(d, calc_risque_peau))
            continue;
        const auto dom = static_cast<NomDomaine>(d);
        std::array<double, kNbDirectionsInitiales> colonne{};
        for (std::size_t r = 0; r < colonne.size(); ++r)
            colonne[r] = FIndices[r][static_cast<std::size_t>(d)];
        const std::int32_t b = indiceDuMaximum(colonne.data(), FNbvaleursTabInitial);
        if (b < 0)
            continue;
        Direction meilleure = FDirections[static_cast<std::size_t>(b)];
        double v = colonne[static_cast<std::size_t>(b)];
        if (v > kSeuilAffinage)
            affineDirection(dom, contribution, sources, t, surface, meilleure, v);
        memoriseDirection(dom, meilleure, v);
    }
}

} // namespace lvx
