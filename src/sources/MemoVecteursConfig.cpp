// The elements of one source seen from one observer point, kept while the viewing direction
// changes.
#include "sources/MemoVecteursConfig.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <deque>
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
    const RcObservateur versCentre{h, FAxe[0], FAxe[1], FAxe[2]};
    FVecteurs.clear();
    FEtendues.clear();
    FElements.vider();
    FDebuts.clear();
    for (const auto& surface : surfaces) {
        FDebuts.push_back(FElements.nombre());
        FVecteurs.push_back(surface->calculeVecteur(versCentre, xc, yc, &FElements));
        FEtendues.push_back(angle(FVecteurs.back().cosMin));
    }
    FDebuts.push_back(FElements.nombre());
    FPret = true;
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
    // The angle between the viewing direction and the axis: a shape's elements lie within its
    // spread of the axis, so within phi +- spread of the viewing direction.
    const double phi = angle(ax * FAxe[0] + ay * FAxe[1] + az * FAxe[2]);
    prepareCones(cosinus);
    const std::size_t nb_cones = FNbCones;
    const auto& cos_cone = FCosCone;
    const auto& theta = FTheta;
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
        const double etendue = FEtendues[k];
        const double produit = ax * v.vx + ay * v.vy + az * v.vz;
        bool coupee = false;
        for (std::size_t u = 0; u < nb_cones && !coupee; ++u) {
            if (phi + etendue < theta[u] - kMarge)
                f[u] = produit;
            else if (phi - etendue > theta[u] + kMarge)
                f[u] = 0;
            else
                coupee = true;
        }
        if (coupee) {
            // A cone's edge crosses the shape: each element counts where its cone holds it, as
            // the element sum does (negative weights, behind the viewer, counted as 0).
            ++FNbSommes;
            f.fill(0);
            const std::size_t debut = FDebuts[k];
            const std::size_t fin = FDebuts[k + 1];
            const auto sommeElements = [&]<std::size_t N>(std::integral_constant<std::size_t, N>) {
                for (std::size_t e = debut; e < fin; ++e) {
                    const double c =
                        FElements.ux[e] * ax + FElements.uy[e] * ay + FElements.uz[e] * az;
                    double w = FElements.poids[e] * c;
                    if (w < 0)
                        w = 0;
                    const double cos_obs = std::min(c, 1.0);
                    for (std::size_t u = 0; u < N; ++u)
                        f[u] += cos_obs > cos_cone[u] ? w : 0.0;
                }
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
