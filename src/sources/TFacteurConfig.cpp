// Configuration factors of a source type and the radiance ray test.
#include "sources/TFacteurConfig.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FormatTexte.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "sources/EnveloppeFormes.hpp"
#include "sources/GenerateurAleatoire.hpp"
#include "sources/PartCone.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TCourbe.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace lvx {

namespace {

// Weight of the two rays that are not drawn (toward the source centre, along the axis), in
// drawn rays.
constexpr double kPoidsRayonFixe = 0.01;

// The sum over the surfaces of their factors, the source centre at (xc, yc).
DomainesSource sommeSurfaces(const ListeSurfaces& surfaces, const RcObservateur& observateur,
                             double xc, double yc, const DomainesSource& cosinus) {
    DomainesSource somme{};
    for (const auto& surface : surfaces) {
        const FacteursForme f = surface->calculeConfigParDomaine(observateur, xc, yc, cosinus);
        for (ChampDomaine champ : kDomainesEclairement)
            somme.*champ += f.facteurConfig.*champ;
    }
    return somme;
}

} // namespace

void TFacteurConfig::calculeFacteurConfigReference(ListeSurfaces& surfaces_de_base,
                                                   const RcObservateur& repere_observateur) {
    const TAngleAdmission hemisphere;
    DomainesSource somme{};
    for (auto& surface : surfaces_de_base) {
        const FacteursForme f =
            surface->calculeReference(repere_observateur, hemisphere.getCosDemiAnglesAdmission());
        for (ChampDomaine champ : kDomainesEclairement)
            somme.*champ += f.facteurConfig.*champ;
    }
    FFacteurConfigReference = somme;
}

void TFacteurConfig::calculeFacteurLumReference(const TSurfBase& surface_centre_source,
                                                const RcObservateur& repere_observateur) {
    FFacteurLumReference = surface_centre_source.facteurLumReference(repere_observateur);
}

DomainesSource TFacteurConfig::calculeFacteurConfigDansAngleAdmissParDomaine(
    const ListeSurfaces& surfaces_de_base,
    const RcObservateur& repere_observateur_dans_repere_source,
    const TPoint3DLvx& centre_source_dans_son_plan,
    const TAngleAdmission& angle_admission_par_domaine) const {
    return sommeSurfaces(surfaces_de_base, repere_observateur_dans_repere_source,
                         centre_source_dans_son_plan.getX(), centre_source_dans_son_plan.getY(),
                         angle_admission_par_domaine.getCosDemiAnglesAdmission());
}

DomainesSource TFacteurConfig::calculeFacteurConfigDansAngleAdmissParDomaine(
    const ListeSurfaces& surfaces_de_base,
    const RcObservateur& repere_observateur_dans_repere_source,
    const TAngleAdmission& angle_admission_par_domaine) const {
    if (surfaces_de_base.vide())
        return {};
    return calculeFacteurConfigDansAngleAdmissParDomaine(
        surfaces_de_base, repere_observateur_dans_repere_source, surfaces_de_base[1]->getCentre(),
        angle_admission_par_domaine);
}

DomainesSource TFacteurConfig::calculeSurfaceDansAngleAdmissParDomaine(
    const ListeSurfaces& surfaces_de_base, const RcObservateur& repere_observateur,
    TAngleAdmission& angle_admission_par_domaine,
    const TPoint3DLvx& centre_source_dans_son_plan) const {
    LVX_ASSERT(!surfaces_de_base.vide()); // a type has at least one surface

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

    const TSurfBase& premiere = *surfaces_de_base[1];
    const double cx = centre_source_dans_son_plan.getX();
    const double cy = centre_source_dans_son_plan.getY();

    // The shapes' rectangle: a source whose rectangle lies wholly outside a cone fills none of
    // it (no outline followed, no ray drawn), and rays that cross the plane outside it miss
    // without asking each shape.
    const EnveloppeFormes enveloppe = enveloppeDesFormes(surfaces_de_base);

    // Blue light is averaged over the whole cone, which counts once for the receiving point
    // whatever the number of sources. The two thermal radiances are each source's own radiance
    // wherever some of it lies in the cone (the exposure limits of these domains follow the
    // source's angular subtense, so sources are weighed one at a time): each source seen counts
    // one, and the mean over the sources seen is what a single surface returns.
    const auto termine = [&](double part_vis_l, bool vue_visira, bool vue_ira) {
        angle_admission_par_domaine.compteConeEntier(NomDomaine::Dom_Vis_L);
        angle_admission_par_domaine.ajouteRayonsTestesParDomaine(vue_visira ? 1.0 : 0.0,
                                                                 NomDomaine::Dom_VisIra);
        angle_admission_par_domaine.ajouteRayonsTestesParDomaine(vue_ira ? 1.0 : 0.0,
                                                                 NomDomaine::Dom_Ira);
        // Luminance factor toward the observer: intensity per unit projected area.
        const double cxs = centre_source_dans_son_plan.getX();
        const double cys = centre_source_dans_son_plan.getY();
        const double f = premiere.getCourbe().intensiteRelative(cxs, cys, h) /
                         (h / std::sqrt(cxs * cxs + cys * cys + h * h));
        DomainesSource surf{};
        surf.Vis_L = part_vis_l * f;
        surf.VisIra = vue_visira ? f : 0.0;
        surf.Ira = vue_ira ? f : 0.0;
        return surf;
    };

    // The exact shares, from the outlines of the shapes. The thermal domains also see a source
    // whose centre lies in their cone, as the ray toward the centre does (a point source has no
    // outline).
    if (cache.methode(FMethodePartCone) == MethodePartCone::Exacte) {
        const double n_centre = std::sqrt(cx * cx + cy * cy + h * h);
        const double k_centre = (cx * ax + cy * ay - h * az) / n_centre;
        double parts[3] = {0, 0, 0};
        const double cosinus[3] = {c_vis_l, c_visira, c_ira};
        bool exactes = true;
        for (int d = 0; d < 3 && exactes; ++d) {
            if (d > 0 && cosinus[d] == cosinus[d - 1]) {
                parts[d] = parts[d - 1];
                continue;
            }
            if (enveloppe.horsDuCone(h, ax, ay, az, cx, cy, cosinus[d]))
                continue;
            const double omega =
                angleSolideDansCone(surfaces_de_base, cx, cy, {h, ax, ay, az, cosinus[d]});
            if (omega < 0)
                exactes = false;
            else
                parts[d] = std::clamp(omega / angleSolideCone(cosinus[d]), 0.0, 1.0);
        }
        if (exactes)
            return termine(parts[0], parts[1] > 0 || k_centre >= c_visira,
                           parts[2] > 0 || k_centre >= c_ira);
    }
    // The rays.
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

    // One generator per evaluation, seeded from everything the evaluation depends on, each
    // rounded to 1e-12 first: a direction that comes back through a normalisation with its last
    // bits changed (a direction of maximum risk made the line of sight) draws the same rays.
    std::uint64_t graine = cache.getGraineBase();
    const auto arrondi = [](double v) { return std::nearbyint(v * 1e12) * 1e-12; };
    for (double v :
         {h, ax, ay, az, cx, cy, centre_source_dans_son_plan.getX(),
          centre_source_dans_son_plan.getY(), angle_admission_par_domaine.getDureeExposition()})
        graine = GenerateurAleatoire::melange(graine, arrondi(v));
    GenerateurAleatoire aleatoire(graine);

    // A source seen whole within a cone fills a share of it that the solid angle of its shapes
    // gives directly: the same wherever the eye aims inside the cone, where a few rays on a
    // small source would make it jump with the aim. When it lies whole within the three cones,
    // no ray is drawn.
    const bool entiere_vis_l = enveloppe.dansLeCone(h, ax, ay, az, cx, cy, c_vis_l);
    const bool entiere_visira = enveloppe.dansLeCone(h, ax, ay, az, cx, cy, c_visira);
    const bool entiere_ira = enveloppe.dansLeCone(h, ax, ay, az, cx, cy, c_ira);
    const bool hors_cone = enveloppe.horsDuCone(h, ax, ay, az, cx, cy, c_min) ||
                           (entiere_vis_l && entiere_visira && entiere_ira);

    // Per radiance domain, the weight of the rays within its cone (hit or not) and of those that
    // hit: their ratio is the share of the cone the source fills.
    double cone_vis_l = 0, cone_visira = 0, cone_ira = 0;
    double touche_vis_l = 0, touche_visira = 0, touche_ira = 0;
    const auto compte = [&](double dx, double dy, double dz, double q, bool touche) {
        const double k = dx * ax + dy * ay + dz * az;
        if (k >= c_vis_l) {
            cone_vis_l += q;
            touche_vis_l += touche ? q : 0;
        }
        if (k >= c_visira) {
            cone_visira += q;
            touche_visira += touche ? q : 0;
        }
        if (k >= c_ira) {
            cone_ira += q;
            touche_ira += touche ? q : 0;
        }
    };
    const auto touche = [&](double dx, double dy, double dz) {
        double xi = 0, yi = 0;
        if (!TSurfBase::intersectePlanSource(0, 0, h, dx, dy, dz, xi, yi) ||
            !enveloppe.peutContenir(xi - cx, yi - cy))
            return false;
        for (const auto& surface : surfaces_de_base)
            if (surface->estDansForme(xi - cx, yi - cy))
                return true;
        return false;
    };
    // A ray through (lx, ly) on the tangent disc of the widest cone (radius 1 at its edge): its
    // direction, and its weight q0 cos^3(theta). Drawn uniformly over the disc's area, rays of
    // weight cos^3(theta) (the projection of the disc on the sphere) are uniform over the cone's
    // solid angle, so the share converges to the exact solid-angle share.
    // The drawn rays wait in blocks, (r, phi) on the disc and q0: their directions are taken a
    // step at a time over a block, so that the sines, roots and divisions of successive rays
    // overlap; then each ray is tested and counted in the order it was drawn.
    constexpr std::size_t kBloc = 64;
    std::array<double, kBloc> bloc_r{}, bloc_phi{}, bloc_q{};
    std::array<double, kBloc> bloc_dx{}, bloc_dy{}, bloc_dz{}, bloc_lz{};
    std::size_t en_attente = 0;
    const auto lanceEnAttente = [&] {
        for (std::size_t k = 0; k < en_attente; ++k) {
            const double r = bloc_r[k];
            const double phi = bloc_phi[k];
            const double lx = r * std::cos(phi);
            const double ly = r * std::sin(phi);
            const double tx = lx * tangente, ty = ly * tangente;
            const double n = std::sqrt(tx * tx + ty * ty + 1);
            const double lz = 1 / n;
            bloc_lz[k] = lz;
            bloc_dx[k] = (tx * u2x + ty * u1x) / n + lz * ax;
            bloc_dy[k] = (tx * u2y + ty * u1y) / n + lz * ay;
            bloc_dz[k] = (tx * u2z + ty * u1z) / n + lz * az;
        }
        for (std::size_t k = 0; k < en_attente; ++k) {
            const double dx = bloc_dx[k], dy = bloc_dy[k], dz = bloc_dz[k], lz = bloc_lz[k];
            compte(dx, dy, dz, bloc_q[k] * lz * lz * lz, touche(dx, dy, dz));
        }
        en_attente = 0;
    };
    const auto lance = [&](double r, double phi, double q0) {
        bloc_r[en_attente] = r;
        bloc_phi[en_attente] = phi;
        bloc_q[en_attente] = q0;
        if (++en_attente == kBloc)
            lanceEnAttente();
    };

    // Ray 1, toward the source centre, always belongs to the source, and ray 2 is the axis
    // itself. Both weigh a hundredth of a drawn ray (times the same solid-angle factor): they
    // find a source smaller than the spacing of the draws without biasing the share of a larger
    // one, and a source met straight ahead counts like one beside the axis.
    {
        const double n = std::sqrt(cx * cx + cy * cy + h * h);
        const double dx = cx / n, dy = cy / n, dz = -h / n;
        const double k = dx * ax + dy * ay + dz * az;
        compte(dx, dy, dz, kPoidsRayonFixe * std::max(0.0, k * k * k), true);
    }
    if (nb_rayons >= 2)
        compte(ax, ay, az, kPoidsRayonFixe, touche(ax, ay, az));

    // The other rays: jittered strata over the disc, rings of equal width cut into sectors of
    // the azimuth (drawn uniformly), each ring holding a number of rays in proportion to its
    // area, each ray drawn uniformly over the area of its cell.
    const std::int64_t nb_tires = std::max<std::int64_t>(0, nb_rayons - 2);
    const auto nb_anneaux = std::max<std::int64_t>(
        1, std::llround(std::sqrt(static_cast<double>(nb_tires) / std::numbers::pi)));
    const auto n_anneaux = static_cast<double>(nb_anneaux);
    std::int64_t deja_tires = 0;
    for (std::int64_t i = 0; !hors_cone && i < nb_anneaux; ++i) {
        const auto di = static_cast<double>(i);
        const std::int64_t jusqua = i + 1 == nb_anneaux
                                        ? nb_tires
                                        : std::llround(static_cast<double>(nb_tires) * (di + 1) *
                                                       (di + 1) / (n_anneaux * n_anneaux));
        const std::int64_t nb_secteurs = jusqua - deja_tires;
        if (nb_secteurs <= 0)
            continue;
        // The ring's share of the disc over its share of the rays: 1 but for the rounding of
        // the ray counts, which would otherwise weigh some rings more than their area.
        const double poids = static_cast<double>(nb_tires) * (2 * di + 1) /
                             (n_anneaux * n_anneaux * static_cast<double>(nb_secteurs));
        // Within the ring the sectors also take distinct radial bands (band (j pas + decalage)
        // mod n for sector j, pas prime to n, decalage drawn): a round edge crossing the ring
        // is then met at every radius once, and each ray stays uniform over its sector.
        std::int64_t pas =
            std::max<std::int64_t>(1, std::llround(0.618 * static_cast<double>(nb_secteurs)));
        while (std::gcd(pas, nb_secteurs) != 1)
            ++pas;
        const auto decalage =
            static_cast<std::int64_t>(aleatoire.uniforme() * static_cast<double>(nb_secteurs));
        for (std::int64_t j = 0; j < nb_secteurs; ++j) {
            const auto bande = static_cast<double>((j * pas + decalage) % nb_secteurs);
            const double u = (bande + aleatoire.uniforme()) / static_cast<double>(nb_secteurs);
            const double r = std::sqrt(di * di + u * (2 * di + 1)) / n_anneaux;
            const double phi = 2 * std::numbers::pi *
                               (static_cast<double>(j) + aleatoire.uniforme()) /
                               static_cast<double>(nb_secteurs);
            lance(r, phi, poids);
        }
        deja_tires = std::max(deja_tires, jusqua);
    }
    lanceEnAttente();

    const auto part = [](double touche_, double cone) { return cone > 0 ? touche_ / cone : 0.0; };
    double part_vis_l = part(touche_vis_l, cone_vis_l);
    // The source's centre, ray 1, lies in every cone that holds its whole rectangle.
    const bool vue_visira = entiere_visira || part(touche_visira, cone_visira) > 0;
    const bool vue_ira = entiere_ira || part(touche_ira, cone_ira) > 0;
    if (entiere_vis_l) {
        const double cone = 2 * std::numbers::pi * (1 - c_vis_l);
        part_vis_l = cone > 0 ? angleSolideFormes(surfaces_de_base, h, cx, cy) / cone : 0.0;
    }
    return termine(part_vis_l, vue_visira, vue_ira);
}

DomainesSource TFacteurConfig::facteurConfigSurConfigRef(const DomainesSource& facteur) const {
    DomainesSource r;
    for (ChampDomaine champ : kDomainesEclairement)
        r.*champ = facteur.*champ / FFacteurConfigReference.*champ;
    return r;
}

DomainesSource
TFacteurConfig::surfDansAngleAdmissionSurFacteurLumReference(const DomainesSource& surf) const {
    DomainesSource r;
    for (ChampDomaine champ : {&DomainesSource::Vis_L, &DomainesSource::VisIra,
                               &DomainesSource::Ira, &DomainesSource::Lumineux_L})
        r.*champ = surf.*champ / FFacteurLumReference;
    return r;
}

} // namespace lvx
