// Configuration factors of a source type and the radiance ray test.
#include "sources/TFacteurConfig.hpp"

#include "common/Erreurs.hpp"
#include "common/FormatTexte.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "sources/GenerateurAleatoire.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TCourbe.hpp"

#include <cmath>

namespace lvx {

void TFacteurConfig::sommeSurfaces(ListeSurfaces& surfaces, const RcObservateur& observateur,
                                   const DomainesSource& cosinus, DomainesSource& somme) {
    somme = {};
    for (auto& surface : surfaces) {
        surface->calculeConfigParDomaine(observateur, cosinus);
        const DomainesSource& f = surface->facteurConfigParDomaine();
        for (ChampDomaine champ : kDomainesEclairement)
            somme.*champ += f.*champ;
    }
}

void TFacteurConfig::calculeFacteurConfigReference(ListeSurfaces& surfaces_de_base,
                                                   const RcObservateur& repere_observateur) {
    const TAngleAdmission hemisphere;
    sommeSurfaces(surfaces_de_base, repere_observateur, hemisphere.getCosDemiAnglesAdmission(),
                  FFacteurConfigReference);
}

void TFacteurConfig::calculeFacteurLumReference(TSurfBase& surface_centre_source,
                                                const RcObservateur& repere_observateur) {
    FFacteurLumReference = surface_centre_source.facteurLumReference(repere_observateur);
}

void TFacteurConfig::calculeFacteurConfigDansAngleAdmissParDomaine(
    ListeSurfaces& surfaces_de_base, const RcObservateur& repere_observateur_dans_repere_source,
    const TAngleAdmission& angle_admission_par_domaine) {
    sommeSurfaces(surfaces_de_base, repere_observateur_dans_repere_source,
                  angle_admission_par_domaine.getCosDemiAnglesAdmission(),
                  FFacteurConfigParDomaine);
}

void TFacteurConfig::calculeSurfaceDansAngleAdmissParDomaine(
    const ListeSurfaces& surfaces_de_base, const RcObservateur& repere_observateur,
    TAngleAdmission& angle_admission_par_domaine, const TPoint3DLvx& centre_source_dans_son_plan) {
    if (surfaces_de_base.vide())
        throw ErreurLvx(kCasNonGere);

    TCacheRayons& cache = angle_admission_par_domaine.cacheRayons();
    cache.prepare(angle_admission_par_domaine);
    const double c_min = cache.cosMin();
    if (c_min <= 1e-6)
        throw ErreurLvx("Angle d ouverture impossible car cos = " + formatReelCourt(c_min));
    const double c_vis_l = cache.cosVis_L();
    const double c_visira = cache.cosVisIra();
    const double c_ira = cache.cosIra();
    const double tangente = cache.tangenteMax();
    const std::int64_t nb_rayons = cache.nbRayons();

    const double h = repere_observateur.dist;
    const double ax = repere_observateur.xn;
    const double ay = repere_observateur.yn;
    const double az = repere_observateur.zn;

    // A basis (u1, u2) of the plane across the viewing axis.
    double u1x = 0, u1y = 1, u1z = 0;
    double u2x = -1, u2y = 0, u2z = 0;
    if (std::abs(ax) >= 1e-6 || std::abs(ay) >= 1e-6) {
        const double n1 = std::sqrt(ax * ax + ay * ay);
        u1x = -ay / n1, u1y = ax / n1, u1z = 0;
        u2x = u1y * az - u1z * ay;
        u2y = u1z * ax - u1x * az;
        u2z = u1x * ay - u1y * ax;
        const double n2 = std::sqrt(u2x * u2x + u2y * u2y + u2z * u2z);
        u2x /= n2, u2y /= n2, u2z /= n2;
    }

    const TSurfBase& premiere = *surfaces_de_base[1];
    const double cx = premiere.getCentre().getX();
    const double cy = premiere.getCentre().getY();

    // One generator per evaluation, seeded from everything the evaluation depends on.
    std::uint64_t graine = cache.getGraineBase();
    for (double v :
         {h, ax, ay, az, cx, cy, centre_source_dans_son_plan.getX(),
          centre_source_dans_son_plan.getY(), angle_admission_par_domaine.getDureeExposition()})
        graine = GenerateurAleatoire::melange(graine, v);
    GenerateurAleatoire aleatoire(graine);

    double teste_vis_l = 0, teste_visira = 0, teste_ira = 0;
    double touche_vis_l = 0, touche_visira = 0, touche_ira = 0;
    const auto compte = [&](double dx, double dy, double dz, double q, bool touche) {
        const double k = dx * ax + dy * ay + dz * az;
        if (k >= c_vis_l) {
            teste_vis_l += q;
            if (touche)
                touche_vis_l += q;
        }
        if (touche && k >= c_visira) {
            teste_visira += q;
            touche_visira += q;
        }
        if (touche && k >= c_ira) {
            teste_ira += q;
            touche_ira += q;
        }
    };
    const auto touche = [&](double dx, double dy, double dz) {
        double xi = 0, yi = 0;
        if (!TSurfBase::intersectePlanSource(0, 0, h, dx, dy, dz, xi, yi))
            return false;
        for (const auto& surface : surfaces_de_base)
            if (surface->estDansForme(xi - cx, yi - cy))
                return true;
        return false;
    };

    for (std::int64_t rayon = 1; rayon <= nb_rayons; ++rayon) {
        if (rayon == 1) {
            // Toward the source centre: it always belongs to the source.
            const double n = std::sqrt(cx * cx + cy * cy + h * h);
            compte(cx / n, cy / n, -h / n, std::sqrt(cx * cx + cy * cy), true);
            continue;
        }
        double dx = ax, dy = ay, dz = az, q = 0.01;
        if (rayon > 2) {
            const double beta = aleatoire.uniforme(-1, 1);
            const double gamma = aleatoire.uniforme(-1, 1);
            const double delta = std::sqrt(beta * beta + gamma * gamma);
            if (std::abs(delta) >= 1e-6) {
                const double r = aleatoire.uniforme();
                double lx = beta * r * tangente / delta;
                double ly = gamma * r * tangente / delta;
                const double n = std::sqrt(lx * lx + ly * ly + 1);
                lx /= n, ly /= n;
                const double lz = 1 / n;
                dx = lx * u2x + ly * u1x + lz * ax;
                dy = lx * u2y + ly * u1y + lz * ay;
                dz = lx * u2z + ly * u1z + lz * az;
                q = r;
            }
        }
        compte(dx, dy, dz, q, touche(dx, dy, dz));
    }
    angle_admission_par_domaine.ajouteRayonsTestesParDomaine(teste_vis_l, NomDomaine::Dom_Vis_L);
    angle_admission_par_domaine.ajouteRayonsTestesParDomaine(teste_visira, NomDomaine::Dom_VisIra);
    angle_admission_par_domaine.ajouteRayonsTestesParDomaine(teste_ira, NomDomaine::Dom_Ira);

    // Luminance factor toward the observer: intensity per unit projected area.
    const double cxs = centre_source_dans_son_plan.getX();
    const double cys = centre_source_dans_son_plan.getY();
    const double f = premiere.getCourbe().intensiteRelative(cxs, cys, h) /
                     (h / std::sqrt(cxs * cxs + cys * cys + h * h));

    FSurfSourceCompriseDansAngleAdmissionParDomaine = {};
    FSurfSourceCompriseDansAngleAdmissionParDomaine.Vis_L = touche_vis_l * f;
    FSurfSourceCompriseDansAngleAdmissionParDomaine.VisIra = touche_visira * f;
    FSurfSourceCompriseDansAngleAdmissionParDomaine.Ira = touche_ira * f;
}

DomainesSource TFacteurConfig::facteurConfigSurConfigRef() const {
    DomainesSource r;
    for (ChampDomaine champ : kDomainesEclairement)
        r.*champ = FFacteurConfigParDomaine.*champ / FFacteurConfigReference.*champ;
    return r;
}

DomainesSource TFacteurConfig::surfDansAngleAdmissionSurFacteurLumReference() const {
    DomainesSource r;
    for (ChampDomaine champ : {&DomainesSource::Vis_L, &DomainesSource::VisIra,
                               &DomainesSource::Ira, &DomainesSource::Lumineux_L})
        r.*champ = FSurfSourceCompriseDansAngleAdmissionParDomaine.*champ / FFacteurLumReference;
    return r;
}

} // namespace lvx
