// Centre surface, element accumulation and bounding rectangle of a source type.
#include "sources/TSurfBase.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "sources/TCourbe.hpp"

#include <algorithm>
#include <cmath>

namespace lvx {

// --- TSurfBase --------------------------------------------------------------------------------

TSurfBase::TSurfBase(double centre_X, double centre_Y, const TCourbe& courbe_source)
    : FCourbe(&courbe_source), FCentreSource(centre_X, centre_Y, 0) {}

FacteursForme TSurfBase::calculeConfig(const RcObservateur&, double, double,
                                       const DomainesSource&) const {
    return {};
}

FacteursForme TSurfBase::calculeReference(const RcObservateur& repere_observateur,
                                          const DomainesSource& cos_demi_angles) {
    FacteursForme r = calculeConfigParDomaine(repere_observateur, cos_demi_angles);
    retientReference(r);
    return r;
}

VecteurFacteurConfig TSurfBase::calculeVecteur(const RcObservateur&, double, double,
                                               ElementsVus*) const {
    return {};
}

bool TSurfBase::estDansForme(double, double) const {
    return false;
}

void TSurfBase::ajouteAuRectangleEnglobant(TRectangleEnglobeSource&) const {}

std::unique_ptr<TSurfBase> TSurfBase::copie(const TCourbe& courbe) const {
    return copieDe(*this, courbe);
}

double TSurfBase::facteurLumReference(const RcObservateur& observ) const {
    const double h = observ.dist;
    TVecteur observateur_centre;
    observateur_centre.creeVecteurEntreDeuxPoints(TPoint3DLvx(0, 0, h), FCentreSource);
    const double i = FCourbe->intensiteRelative(FCentreSource.getX(), FCentreSource.getY(), h);
    return i / (h / observateur_centre.getN());
}

std::string TSurfBase::nomCourbe() const {
    return FCourbe->getNomCourbe();
}

bool TSurfBase::intersectePlanSource(const TPoint3DLvx& orig, const TVecteur& dir, double& x_inters,
                                     double& y_inters) const {
    return intersectePlanSource(orig.getX(), orig.getY(), orig.getZ(), dir.getX(), dir.getY(),
                                dir.getZ(), x_inters, y_inters);
}

bool TSurfBase::intersecteSource(const TPoint3DLvx& orig, const TVecteur& dir, double& x_inters,
                                 double& y_inters) const {
    if (!intersectePlanSource(orig, dir, x_inters, y_inters))
        return false;
    return estDansForme(x_inters - FCentreSource.getX(), y_inters - FCentreSource.getY());
}

// --- TSurfElement -----------------------------------------------------------------------------

double TSurfElement::tailleElement(double h) {
    // An element spans 2 h tan(0.025), about 0.05 rad seen from height h. For example, h = 10
    // gives about 0.5000. A negative h gives a negative size, which debutCalcul turns into 0.
    return 2 * h * std::tan(0.025);
}

double TSurfElement::debutCalcul(const RcObservateur& repere_observateur, double xc, double yc,
                                 const DomainesSource& cos_demi_angles, Calcul& calcul) const {
    // Every field of the Calcul is reset here, so that a Calcul is never carried over from an
    // earlier computation.
    calcul.obs = repere_observateur;
    calcul.xc = xc;
    calcul.yc = yc;
    calcul.r = {};
    calcul.nbEnAttente = 0;
    for (std::size_t k = 0; k < kDomainesEclairement.size(); ++k) {
        // Each cone cosine is copied through the member pointers in kDomainesEclairement order.
        // somme and finCalcul use that same order, so index k always means the same domain.
        calcul.cosDemiAngle[k] = cos_demi_angles.*kDomainesEclairement[k];
        calcul.somme[k] = 0;
    }
    // FFinesse divides the side. For example, h = 10 with FFinesse = 2 gives about 0.25. FFinesse
    // = 0 makes s infinite, and a NaN fails s > 0, so both end as 0.
    const double s = tailleElement(repere_observateur.dist) / FFinesse;
    // An observer on or behind the plane has no element size (and would loop forever).
    return s > 0 && std::isfinite(s) ? s : 0;
}

bool TSurfElement::devantObservateur(const Calcul& calcul, double x, double y) {
    const RcObservateur& obs = calcul.obs;
    const double h = obs.dist;
    // The point is given relative to the source centre. It is moved to the observer's foot before
    // its direction (xm, ym, -h) from (0, 0, h) is taken.
    const double xm = calcul.xc + x;
    const double ym = calcul.yc + y;
    const double d = std::sqrt(xm * xm + ym * ym + h * h);
    const double p = xm * obs.xn + ym * obs.yn - obs.zn * h;
    // p / d is the cosine between the viewing direction and the line to the point, and only a
    // positive cosine counts as in front.
    return p / d > 0;
}

FacteursForme TSurfElement::calculeConfig(const RcObservateur& repere_observateur, double xc,
                                          double yc, const DomainesSource& cos_demi_angles) const {
    Calcul calcul;
    const double s = debutCalcul(repere_observateur, xc, yc, cos_demi_angles, calcul);
    // Elements are cut only for a positive size and a visible shape. finCalcul runs either way, so
    // an unseen shape still gets its zero sums times signe.
    if (s > 0 && visible(calcul))
        genereElements(s, calcul);
    finCalcul(calcul, signe());
    return calcul.r;
}

VecteurFacteurConfig TSurfElement::calculeVecteur(const RcObservateur& repere_observateur,
                                                  double xc, double yc,
                                                  ElementsVus* elements) const {
    Calcul calcul;
    // No cones apply to the vector sum, so an empty DomainesSource is given. visible() is skipped,
    // which means every shape is cut.
    const double s = debutCalcul(repere_observateur, xc, yc, DomainesSource{}, calcul);
    calcul.pourVecteur = true;
    calcul.elementsVus = elements;
    if (s > 0)
        genereElements(s, calcul);
    // The vector form flushes the last block itself. It records signe in the result rather than
    // multiplying any sum by it.
    ajouteElementsEnAttente(calcul);
    calcul.vecteur.signe = signe();
    calcul.vecteur.valide = true;
    return calcul.vecteur;
}

void TSurfElement::ajouteElementsEnAttente(Calcul& calcul) const {
    // Each element adds w = A . I . p / d^3 (0 when negative) to the domains whose cone holds
    // it: min(p / d, 1) > c. A step at a time over the block, so that the roots and divisions
    // of successive elements overlap; the sums take the elements in the order they came.
    const std::size_t n = calcul.nbEnAttente;
    // The count is cleared before the block is read, so elements added later start a new block at
    // index 0. Only the first n slots of each array hold data.
    calcul.nbEnAttente = 0;
    const RcObservateur& obs = calcul.obs;
    const double h = obs.dist;
    std::array<double, Calcul::kBloc> rho2{};
    std::array<double, Calcul::kBloc> d2{};
    std::array<double, Calcul::kBloc> d{};
    std::array<double, Calcul::kBloc> p{};
    for (std::size_t k = 0; k < n; ++k) {
        const double x = calcul.x[k];
        const double y = calcul.y[k];
        rho2[k] = x * x + y * y;
        d2[k] = rho2[k] + h * h;
        d[k] = std::sqrt(d2[k]);
        p[k] = x * obs.xn + y * obs.yn - obs.zn * h;
    }
    // The curve is asked toward (Xm, Ym, h): the element's own x and y, as the source type's
    // reference computation did.
    std::array<double, Calcul::kBloc> intensite{};
    // The curve evaluates the whole block in one call, writing n intensities.
    FCourbe->intensitesRelatives(n, calcul.x.data(), calcul.y.data(), h, rho2.data(), d.data(),
                                 intensite.data());
    if (calcul.pourVecteur) {
        // One division per element: its weights and its direction taken from 1 / d.
        std::array<double, Calcul::kBloc> inverse{};
        std::array<double, Calcul::kBloc> poids{};
        for (std::size_t k = 0; k < n; ++k) {
            inverse[k] = 1 / d[k];
            // poids = A . I / d^2 is the weight kept in ElementsVus. Multiplying it by 1 / d once
            // more gives the w = A . I / d^3 of the vector sum.
            poids[k] = calcul.aire[k] * intensite[k] * (inverse[k] * inverse[k]);
        }
        // The block's sums in four running parts (elements dealt to them in turn), so that
        // the additions of successive elements do not wait on each other.
        VecteurFacteurConfig& v = calcul.vecteur;
        std::array<double, 4> sx{}, sy{}, sw{};
        for (std::size_t k = 0; k < n; ++k) {
            const double w = poids[k] * inverse[k];
            sx[k % 4] += w * calcul.x[k];
            sy[k % 4] += w * calcul.y[k];
            sw[k % 4] += w;
            // cosMin keeps the smallest p / d over all blocks, because v persists across flushes.
            v.cosMin = std::min(v.cosMin, p[k] * inverse[k]);
        }
        v.vx += (sx[0] + sx[1]) + (sx[2] + sx[3]);
        v.vy += (sy[0] + sy[1]) + (sy[2] + sy[3]);
        // The element direction is (x, y, -h), so the z part is the weight sum times -h.
        v.vz -= ((sw[0] + sw[1]) + (sw[2] + sw[3])) * h;
        if (ElementsVus* e = calcul.elementsVus) {
            // The lists grow by the block, then are written in place.
            const std::size_t debut = e->nombre();
            // The lists are resized so that this block is written after the elements already held
            // from earlier blocks or earlier calls.
            e->ux.resize(debut + n);
            e->uy.resize(debut + n);
            e->uz.resize(debut + n);
            e->poids.resize(debut + n);
            double* const ux = e->ux.data() + debut;
            double* const uy = e->uy.data() + debut;
            double* const uz = e->uz.data() + debut;
            double* const pe = e->poids.data() + debut;
            for (std::size_t k = 0; k < n; ++k) {
                ux[k] = calcul.x[k] * inverse[k];
                uy[k] = calcul.y[k] * inverse[k];
                uz[k] = -h * inverse[k];
                pe[k] = poids[k];
            }
        }
        return;
    }
    for (std::size_t k = 0; k < n; ++k) {
        // For example, with A = 0.01, I = 1, an element at the foot, h = 10 and a viewing
        // direction (0, 0, -1), p = 10 and d = 10, so w = 0.01 . 10 / 1000 = 1e-4.
        double w = calcul.aire[k] * intensite[k] * p[k] / (d2[k] * d[k]);
        if (w < 0)
            w = 0;
        // The clamp keeps rounding from giving a cosine above 1.
        const double cos_obs = std::min(p[k] / d[k], 1.0);
        // Adding 0 where the element lies outside the cone leaves the sum as it was (a sum
        // never holds -0: it starts at +0 and w is never below 0), without a branch per domain.
        for (std::size_t j = 0; j < calcul.somme.size(); ++j)
            calcul.somme[j] += cos_obs > calcul.cosDemiAngle[j] ? w : 0.0;
    }
}

void TSurfElement::finCalcul(Calcul& calcul, std::int16_t signe) const {
    // The elements still waiting must be flushed before the sums are read, or up to kBloc - 1 of
    // them would be lost.
    ajouteElementsEnAttente(calcul);
    for (std::size_t k = 0; k < kDomainesEclairement.size(); ++k)
        calcul.r.facteurConfig.*kDomainesEclairement[k] = calcul.somme[k] * signe;
    for (ChampDomaine champ : kTousLesDomaines)
        calcul.r.surfAdmission.*champ *= signe;
}

// --- TRectangleEnglobeSource ------------------------------------------------------------------

TRectangleEnglobeSource::TRectangleEnglobeSource() {
    FRect.signe = 1;
    // Minima start at +1e20 and maxima at -1e20, so the first ajoutePoint sets both bounds. For
    // example, ajoutePoint(2, 3) gives Xr0 = Xr1 = 2 and Yr0 = Yr1 = 3.
    FRect.Xr0 = 1e20;
    FRect.Yr0 = 1e20;
    FRect.Xr1 = -1e20;
    FRect.Yr1 = -1e20;
    rafraichitSommets();
}

void TRectangleEnglobeSource::ajouteSource(const TSurfBase& surface_ajoutee) {
    surface_ajoutee.ajouteAuRectangleEnglobant(*this);
    // ajoutePoint and fixePoint leave the corners stale, so they are recomputed once the shape has
    // grown the rectangle.
    rafraichitSommets();
}

void TRectangleEnglobeSource::ajoutePoint(double x, double y) {
    FRect.Xr0 = std::min(FRect.Xr0, x);
    FRect.Yr0 = std::min(FRect.Yr0, y);
    FRect.Xr1 = std::max(FRect.Xr1, x);
    FRect.Yr1 = std::max(FRect.Yr1, y);
}

void TRectangleEnglobeSource::fixePoint(double x, double y) {
    // This discards any extent gathered so far, collapsing the rectangle to one point.
    FRect.Xr0 = FRect.Xr1 = x;
    FRect.Yr0 = FRect.Yr1 = y;
}

double TRectangleEnglobeSource::getSommetX(std::int32_t indexSommet) const {
    LVX_ASSERT(indexSommet >= 1 && indexSommet <= 4);
    // Slot 0 of the corner arrays is unused, so the index is used as it stands.
    return FSommetX[static_cast<std::size_t>(indexSommet)];
}

double TRectangleEnglobeSource::getSommetY(std::int32_t indexSommet) const {
    LVX_ASSERT(indexSommet >= 1 && indexSommet <= 4);
    return FSommetY[static_cast<std::size_t>(indexSommet)];
}

bool TRectangleEnglobeSource::contientPoint(double x_pt, double y_pt) const {
    // The inequalities are strict, so a point on an edge is outside. An empty rectangle (Xr0 >
    // Xr1) contains nothing.
    return x_pt > FRect.Xr0 && x_pt < FRect.Xr1 && y_pt > FRect.Yr0 && y_pt < FRect.Yr1;
}

void TRectangleEnglobeSource::rafraichitSommets() {
    // Slot 0 is filled with 0, and slots 1 to 4 follow the corner order documented in the header.
    FSommetX = {0, FRect.Xr0, FRect.Xr0, FRect.Xr1, FRect.Xr1};
    FSommetY = {0, FRect.Yr0, FRect.Yr1, FRect.Yr1, FRect.Yr0};
}

} // namespace lvx
