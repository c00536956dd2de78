// The elements of one source seen from one observer point, kept while the viewing direction
// changes.
#include "sources/MemoVecteursConfig.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <deque>
#include <numbers>
#include <type_traits>

namespace lvx {

namespace {

bool memesBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

double angle(double cosinus) {
    return std::acos(std::clamp(cosinus, -1.0, 1.0));
}

// The margin, in radians, by which a shape must clear a cone's edge to be taken as wholly
// inside or outside it: far above the rounding of the arc cosines, far below any element.
constexpr double kMarge = 1e-9;

constexpr std::size_t kNbDomaines = kDomainesEclairement.size();

} // namespace

MemoVecteursConfig& MemoVecteursConfig::duFil(std::size_t rang) {
    // A deque: growing it leaves the memos already handed out where they are.
    thread_local std::deque<MemoVecteursConfig> memos;
    if (memos.size() <= rang)
        memos.resize(rang + 1);
    return memos[rang];
}

void MemoVecteursConfig::prepare(const ListeSurfaces& surfaces, std::uint64_t numero_source,
                                 double h, double xc, double yc) {
    if (FPret && numero_source == FNumeroSource && memesBits(h, FH) && memesBits(xc, FXc) &&
        memesBits(yc, FYc))
        return;
    FNumeroSource = numero_source;
    FH = h;
    FXc = xc;
    FYc = yc;
    const double n = std::sqrt(xc * xc + yc * yc + h * h);
    FAxe[0] = n > 0 ? xc / n : 0;
    FAxe[1] = n > 0 ? yc / n : 0;
    FAxe[2] = n > 0 ? -h / n : -1;
    FPret = true;
    FSeuilsPrets = false;
    if (reprend()) {
        ++FNbReprises;
        FElementsPrets = false;
        return;
    }
    coupe(surfaces);
    garde();
}

void MemoVecteursConfig::coupe(const ListeSurfaces& surfaces) {
    const RcObservateur versCentre{FH, FAxe[0], FAxe[1], FAxe[2]};
    FVecteurs.clear();
    FEtendues.clear();
    FElements.vider();
    FDebuts.clear();
    for (const auto& surface : surfaces) {
        FDebuts.push_back(FElements.nombre());
        FVecteurs.push_back(surface->calculeVecteur(versCentre, FXc, FYc, &FElements));
        FEtendues.push_back(angle(FVecteurs.back().cosMin));
    }
    FDebuts.push_back(FElements.nombre());
    FElementsPrets = true;
}

std::size_t MemoVecteursConfig::place(std::uint64_t numero_source, double h, double xc,
                                      double yc) const {
    std::uint64_t m = numero_source * 0x9E3779B97F4A7C15ULL;
    for (const double v : {h, xc, yc}) {
        m ^= std::bit_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ULL + (m << 6) + (m >> 2);
        m ^= m >> 31;
        m *= 0xBF58476D1CE4E5B9ULL;
    }
    m ^= m >> 29;
    return static_cast<std::size_t>(m) & (FTable.size() - 1);
}

bool MemoVecteursConfig::reprend() {
    if (FTable.empty())
        return false;
    for (std::size_t i = place(FNumeroSource, FH, FXc, FYc);; i = (i + 1) & (FTable.size() - 1)) {
        const PointGarde& g = FTable[i];
        if (g.numero == 0)
            return false;
        if (g.numero == FNumeroSource && memesBits(g.h, FH) && memesBits(g.xc, FXc) &&
            memesBits(g.yc, FYc)) {
            const auto debut = static_cast<std::ptrdiff_t>(g.debut);
            const auto fin = static_cast<std::ptrdiff_t>(g.debut + g.nombre);
            FVecteurs.assign(FPoolVecteurs.begin() + debut, FPoolVecteurs.begin() + fin);
            FEtendues.assign(FPoolEtendues.begin() + debut, FPoolEtendues.begin() + fin);
            return true;
        }
    }
}

void MemoVecteursConfig::garde() {
    // At most half the places taken; the table doubles up to kPlacesMax places, then starts
    // again empty (a grid of more cells than that is cut twice, as without the table).
    constexpr std::size_t kPlacesMin = 256;
    constexpr std::size_t kPlacesMax = 8192;
    if (2 * (FNbGardes + 1) > FTable.size()) {
        if (FTable.size() < kPlacesMax) {
            std::vector<PointGarde> ancienne(std::max(kPlacesMin, 2 * FTable.size()));
            ancienne.swap(FTable);
            for (const PointGarde& g : ancienne)
                if (g.numero != 0) {
                    std::size_t i = place(g.numero, g.h, g.xc, g.yc);
                    while (FTable[i].numero != 0)
                        i = (i + 1) & (FTable.size() - 1);
                    FTable[i] = g;
                }
        } else {
            std::fill(FTable.begin(), FTable.end(), PointGarde{});
            FNbGardes = 0;
            FPoolVecteurs.clear();
            FPoolEtendues.clear();
        }
    }
    std::size_t i = place(FNumeroSource, FH, FXc, FYc);
    while (FTable[i].numero != 0)
        i = (i + 1) & (FTable.size() - 1);
    FTable[i] = {FNumeroSource, FH, FXc, FYc, FPoolVecteurs.size(), FVecteurs.size()};
    FPoolVecteurs.insert(FPoolVecteurs.end(), FVecteurs.begin(), FVecteurs.end());
    FPoolEtendues.insert(FPoolEtendues.end(), FEtendues.begin(), FEtendues.end());
    ++FNbGardes;
}

void MemoVecteursConfig::prepareSeuils() {
    if (FSeuilsPrets)
        return;
    // A shape of spread e lies wholly inside the cone of half-angle theta when
    // phi + e < theta - kMarge, that is cos phi > cos(theta - e - kMarge) (never when that
    // angle is not positive), and wholly outside it when phi - e > theta + kMarge, that is
    // cos phi < cos(theta + e + kMarge) (never when that angle reaches pi).
    constexpr double kJamaisDedans = 2;
    constexpr double kJamaisDehors = -2;
    FSeuils.resize(FEtendues.size());
    for (std::size_t k = 0; k < FEtendues.size(); ++k)
        for (std::size_t u = 0; u < FNbCones; ++u) {
            const double dedans = FTheta[u] - FEtendues[k] - kMarge;
            const double dehors = FTheta[u] + FEtendues[k] + kMarge;
            FSeuils[k].dedans[u] = dedans > 0 ? std::cos(dedans) : kJamaisDedans;
            FSeuils[k].dehors[u] = dehors < std::numbers::pi ? std::cos(dehors) : kJamaisDehors;
        }
    FSeuilsPrets = true;
}

void MemoVecteursConfig::prepareCones(const DomainesSource& cosinus) {
    bool memes = FConesPrets;
    for (std::size_t j = 0; j < kNbDomaines && memes; ++j)
        memes = memesBits(cosinus.*kDomainesEclairement[j], FCosinus.*kDomainesEclairement[j]);
    if (memes)
        return;
    // The domains share a few cones (the hemisphere, the 80 degree cone): each distinct cone is
    // summed once, its sum given to every domain of that cone (the very same additions, so the
    // very same bits).
    FCosinus = cosinus;
    FNbCones = 0;
    FSeuilsPrets = false;
    for (std::size_t j = 0; j < kNbDomaines; ++j) {
        const double c = cosinus.*kDomainesEclairement[j];
        std::size_t u = 0;
        while (u < FNbCones && !memesBits(FCosCone[u], c))
            ++u;
        if (u == FNbCones) {
            FCosCone[u] = c;
            FTheta[u] = angle(c);
            ++FNbCones;
        }
        FConeDe[j] = u;
    }
    FConesPrets = true;
}

DomainesSource MemoVecteursConfig::facteurs(const ListeSurfaces& surfaces,
                                            std::uint64_t numero_source,
                                            const RcObservateur& observateur, double xc, double yc,
                                            const DomainesSource& cosinus) {
    prepare(surfaces, numero_source, observateur.dist, xc, yc);
    const double ax = observateur.xn;
    const double ay = observateur.yn;
    const double az = observateur.zn;
    // The cosine of the angle phi between the viewing direction and the axis: a shape's
    // elements lie within its spread of the axis, so within phi +- spread of the viewing
    // direction; the bounds on phi are compared as cosines (see prepareSeuils).
    const double cos_phi = std::clamp(ax * FAxe[0] + ay * FAxe[1] + az * FAxe[2], -1.0, 1.0);
    prepareCones(cosinus);
    prepareSeuils();
    const std::size_t nb_cones = FNbCones;
    const auto& cos_cone = FCosCone;
    const auto& cone_de = FConeDe;

    DomainesSource somme{};
    for (std::size_t k = 0; k < FVecteurs.size(); ++k) {
        const VecteurFacteurConfig& v = FVecteurs[k];
        std::array<double, kNbDomaines> f{};
        if (!v.valide) {
            // A point: one element, summed as it is.
            ++FNbSommes;
            const FacteursForme ff =
                surfaces[k + 1]->calculeConfigParDomaine(observateur, xc, yc, cosinus);
            for (std::size_t j = 0; j < kNbDomaines; ++j)
                somme.*kDomainesEclairement[j] += ff.facteurConfig.*kDomainesEclairement[j];
            continue;
        }
        const double produit = ax * v.vx + ay * v.vy + az * v.vz;
        const Seuils& seuils = FSeuils[k];
        bool coupee = false;
        for (std::size_t u = 0; u < nb_cones && !coupee; ++u) {
            if (cos_phi > seuils.dedans[u])
                f[u] = produit;
            else if (cos_phi < seuils.dehors[u])
                f[u] = 0;
            else
                coupee = true;
        }
        if (coupee) {
            // A cone's edge crosses the shape: each element counts where its cone holds it, as
            // the element sum does (negative weights, behind the viewer, counted as 0). A point
            // taken from the kept sums is cut now (the same sums, bit for bit).
            if (!FElementsPrets)
                coupe(surfaces);
            ++FNbSommes;
            f.fill(0);
            const std::size_t debut = FDebuts[k];
            const std::size_t fin = FDebuts[k + 1];
            // Four running sums per cone, the elements dealt to them in turn and the four added
            // at the end: four independent chains of additions rather than one.
            const double* const ux = FElements.ux.data();
            const double* const uy = FElements.uy.data();
            const double* const uz = FElements.uz.data();
            const double* const poids = FElements.poids.data();
            const auto sommeElements = [&]<std::size_t N>(std::integral_constant<std::size_t, N>) {
                std::array<std::array<double, N>, 4> partielles{};
                const auto ajoute = [&](std::size_t e, std::array<double, N>& somme_cones) {
                    const double c = ux[e] * ax + uy[e] * ay + uz[e] * az;
                    double w = poids[e] * c;
                    if (w < 0)
                        w = 0;
                    const double cos_obs = std::min(c, 1.0);
                    for (std::size_t u = 0; u < N; ++u)
                        somme_cones[u] += cos_obs > cos_cone[u] ? w : 0.0;
                };
                std::size_t e = debut;
                for (; e + 4 <= fin; e += 4)
                    for (std::size_t l = 0; l < 4; ++l)
                        ajoute(e + l, partielles[l]);
                for (; e < fin; ++e)
                    ajoute(e, partielles[0]);
                for (std::size_t u = 0; u < N; ++u)
                    f[u] = (partielles[0][u] + partielles[1][u]) +
                           (partielles[2][u] + partielles[3][u]);
            };
            if (nb_cones == 1)
                sommeElements(std::integral_constant<std::size_t, 1>{});
            else if (nb_cones == 2)
                sommeElements(std::integral_constant<std::size_t, 2>{});
            else if (nb_cones == 3)
                sommeElements(std::integral_constant<std::size_t, 3>{});
            else
                sommeElements(std::integral_constant<std::size_t, kNbDomaines>{});
        } else {
            ++FNbProduits;
        }
        for (std::size_t j = 0; j < kNbDomaines; ++j)
            somme.*kDomainesEclairement[j] += v.signe * f[cone_de[j]];
    }
    return somme;
}

} // namespace lvx
