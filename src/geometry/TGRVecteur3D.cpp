// The arrows of a 3D chart.
#include "geometry/TGRVecteur3D.hpp"

#include "common/Erreurs.hpp"

#include <cmath>
#include <string>

namespace lvx {

// Every accessor and modifier maps the arrow number through here. An out-of-range number raises
// ErreurLvx before any vector changes and before the series is told, so the local data and the
// chart stay in step.
std::size_t TGRVecteur3D::verifier(std::int32_t num_point) const {
    if (num_point < 0 || num_point >= FNbVal)
        throw ErreurLvx("arrow " + std::to_string(num_point) + " outside 0.." +
                        std::to_string(FNbVal - 1));
    return static_cast<std::size_t>(num_point);
}

void TGRVecteur3D::initSerie(ISerieVecteurs3D* vecteur_3D_series, const TPoint3DLvx& coef_echelle) {
    FVecteur3Dseries = vecteur_3D_series;
    FEchelle = coef_echelle;
}

TPoint3DLvx TGRVecteur3D::extremite(std::int32_t num_point) const {
    const std::size_t k = verifier(num_point);
    const TVecteur& v = FVecteur[k];
    double a = 1;
    // Worked example: vector (2, 0, -1) with scale (0.5, 0, 1) gives a = 2·0.5 + 0·0 + 1·1 = 2, so
    // the end is O + (2, 0, -1)·2n. A scale of (0, 0, 0) keeps a = 1 and draws the vector times
    // its stored norm.
    if (FEchelle.getX() != 0 || FEchelle.getY() != 0 || FEchelle.getZ() != 0)
        a = std::abs(v.getX()) * FEchelle.getX() + std::abs(v.getY()) * FEchelle.getY() +
            std::abs(v.getZ()) * FEchelle.getZ();
    TPoint3DLvx fin(v.getX(), v.getY(), v.getZ());
    fin.multipliePar(v.getN() * a);
    fin.translatePlus(FOrigine[k]);
    return fin;
}

void TGRVecteur3D::ajouteVecteur3D(const TPoint3DLvx& point, const TVecteur& vecteur,
                                   std::uint32_t couleur) {
    FOrigine.push_back(point);
    FVecteur.push_back(vecteur);
    FCouleur.push_back(couleur);
    // The count must be raised before extremite runs, because extremite checks FNbVal - 1 against
    // FNbVal and would throw for the new arrow otherwise.
    ++FNbVal;
    if (FVecteur3Dseries != nullptr)
        FVecteur3Dseries->ajouterFleche(point, extremite(FNbVal - 1), couleur);
}

void TGRVecteur3D::modifieVecteur3D(const TPoint3DLvx& point, const TVecteur& vecteur,
                                    std::int32_t num_point) {
    const std::size_t k = verifier(num_point);
    // The colour is kept; only origin and vector are replaced, and the series gets the end
    // computed with the current scale.
    FOrigine[k] = point;
    FVecteur[k] = vecteur;
    if (FVecteur3Dseries != nullptr)
        FVecteur3Dseries->modifierFleche(num_point, point, extremite(num_point));
}

void TGRVecteur3D::supprimeVecteur3D(std::int32_t num_point) {
    const auto k = static_cast<std::ptrdiff_t>(verifier(num_point));
    FOrigine.erase(FOrigine.begin() + k);
    FVecteur.erase(FVecteur.begin() + k);
    FCouleur.erase(FCouleur.begin() + k);
    // The series is told only after the local erase succeeds, and with the same number, so both
    // sides drop the same arrow.
    --FNbVal;
    if (FVecteur3Dseries != nullptr)
        FVecteur3Dseries->supprimerFleche(num_point);
}

void TGRVecteur3D::modifieCouleur(std::int32_t num_point, std::uint32_t couleur) {
    // Only the colour is sent; the arrow's position is not recomputed.
    FCouleur[verifier(num_point)] = couleur;
    if (FVecteur3Dseries != nullptr)
        FVecteur3Dseries->modifierCouleur(num_point, couleur);
}

void TGRVecteur3D::ModifieEchelle(const TPoint3DLvx& coef_echelle) {
    FEchelle = coef_echelle;
    if (FVecteur3Dseries == nullptr)
        return;
    // Each end depends on the scale, so every arrow is sent again with its unchanged origin and
    // its new end. Without a series, only FEchelle changes.
    for (std::int32_t k = 0; k < FNbVal; ++k)
        FVecteur3Dseries->modifierFleche(k, FOrigine[static_cast<std::size_t>(k)], extremite(k));
}

void TGRVecteur3D::clear() {
    FOrigine.clear();
    FVecteur.clear();
    FCouleur.clear();
    // The count is reset along with the vectors, so the next ajouteVecteur3D numbers from 0 again.
    // The scale and the attached series are kept.
    FNbVal = 0;
    if (FVecteur3Dseries != nullptr)
        FVecteur3Dseries->vider();
}

const TPoint3DLvx& TGRVecteur3D::getOrigine(std::int32_t num_point) const {
    // These getters return references into std::vector storage, which a later add or remove can
    // invalidate.
    return FOrigine[verifier(num_point)];
}

const TVecteur& TGRVecteur3D::getVecteur(std::int32_t num_point) const {
    return FVecteur[verifier(num_point)];
}

std::uint32_t TGRVecteur3D::getCouleur(std::int32_t num_point) const {
    return FCouleur[verifier(num_point)];
}

} // namespace lvx
