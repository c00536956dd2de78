// The workstations' index chart: its model and its painter.
#include "widgets/GrapheIndicesPoste.hpp"

#include "widgets/Biblio_Gr_Point3D.hpp"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace lvx {

namespace {

// Dark green marks a low index, both in the foot text and in couleurIndice's route and workstation
// points.
const QColor kVertFonce(0, 128, 0);
const QColor kRouge(255, 0, 0);

} // namespace

// Both arrow series are drawn with a pen of width 2, and the source points always show their
// marks.
ModeleIndicesPoste::ModeleIndicesPoste(Usage u) : usage(u) {
    vue.angleOrthogonal = 40;
    viseesMobiles.setLargeurStylo(2);
    viseeFixe.setLargeurStylo(2);
    sources.setMarquesVisibles(true);
    // The fixed workstation's line of sight exists from the start and is moved onto it.
    if (usage == Usage::PosteFixe) {
        // Arrow 0 must exist before viseePosteFixe runs, because that method returns without
        // effect when geometrieVisees is empty; it then overwrites this arrow's origin and
        // direction.
        geometrieVisees.ajouteVecteur3D(TPoint3DLvx(0, 0, 0), TVecteur(1, 1, 1),
                                        rgbCouleur(kRouge));
        traceVisees();
    }
}

// The order of this list is the drawing order, so each later series is painted over the earlier
// ones.
std::vector<const TSerie3D*> ModeleIndicesPoste::series() const {
    return {&postesMobiles,  &viseesMobiles, &postesFixes,    &viseeFixe,
            &flechesSources, &sources,       &filtresSources, &filtresPostes};
}

TSerieVecteurs3D& ModeleIndicesPoste::seriesVisees() {
    // Only one of the two arrow series is ever filled, chosen by the usage fixed at construction.
    return usage == Usage::PosteFixe ? viseeFixe : viseesMobiles;
}

// Rebuilds the arrows from scratch out of geometrieVisees, so it must run after any change to that
// geometry or its scale, or the drawn arrows keep their old ends.
void ModeleIndicesPoste::traceVisees() {
    TSerieVecteurs3D& s = seriesVisees();
    s.vider();
    for (std::int32_t k = 0; k < geometrieVisees.getNbVal(); ++k)
        s.ajouterFleche(geometrieVisees.getOrigine(k), geometrieVisees.extremite(k),
                        geometrieVisees.getCouleur(k));
}

void ModeleIndicesPoste::initDimensionLocal(const TPoint3DLvx& dimensions,
                                            const TPoint3DLvx& echelle) {
    // A zero or negative dimension would divide by zero in the projection: keep a tiny axis.
    const auto borne = [](double v) { return v > 1e-9 ? v : 1e-9; };
    // Each axis maximum is at least 1e-9, so a room of zero length still gives a nonzero axis.
    vue.max = {borne(dimensions.getX()), borne(dimensions.getY()), borne(dimensions.getZ())};
    // A new arrow scale changes every extremity, so the arrows are traced again just after.
    geometrieVisees.ModifieEchelle(echelle);
    traceVisees();
}

void ModeleIndicesPoste::numeroPoste(const QString& libelle, std::int32_t numero) {
    vue.texte(EmplacementTexte3D::SousTitre).texte =
        libelle + QLatin1Char(' ') + QString::number(numero);
}

// Thresholds are strict: 0.8 gives dark green, 0.9 and exactly 1.0 give black, 1.01 gives red, and
// NaN gives grey (128, 128, 128).
void ModeleIndicesPoste::indiceAffiche(double valeur_indice) {
    const QColor c = std::isnan(valeur_indice) ? QColor(128, 128, 128)
                     : valeur_indice > 1       ? kRouge
                     : valeur_indice > 0.8     ? QColor(0, 0, 0)
                                               : kVertFonce;
    vue.texte(EmplacementTexte3D::Pied).texte = QLocale().toString(valeur_indice, 'f', 1);
    vue.texte(EmplacementTexte3D::Pied).couleur = c;
    vue.texte(EmplacementTexte3D::SousPied).couleur = c;
}

void ModeleIndicesPoste::numeroPoint(std::int32_t numero, double valeur_indice) {
    vue.texte(EmplacementTexte3D::SousTitre).texte =
        QStringLiteral("Point N° ") + QString::number(numero);
    indiceAffiche(valeur_indice);
}

// Unlike the foot text, the band (0.8, 1] is white here and the low band is pure green; for
// example 0.8 returns green and 0.85 returns white.
QColor couleurIndice(double valeur_indice) {
    // An index that is not a number is neither safe nor a known risk: grey, never green.
    if (std::isnan(valeur_indice))
        return {190, 193, 193};
    if (valeur_indice > 1)
        return kRouge;
    if (valeur_indice > 0.8)
        return {255, 255, 255};
    return {0, 255, 0};
}

void ModeleIndicesPoste::copieSources(const TSeriePoints3D& points,
                                      const TSerieVecteurs3D& fleches) {
    sources.copieDe(points);
    sources.setMarquesVisibles(true);
    flechesSources.copieDe(fleches);
}

// numero is 1-based, so workstation 1 is point 0. An out-of-range number leaves every point
// unchanged but still sets the foot text.
void ModeleIndicesPoste::couleurPosteFixe(std::int32_t numero, double valeur_indice) {
    if (numero >= 1 && numero <= postesFixes.nbPoints())
        postesFixes.setCouleur(numero - 1, couleurIndice(valeur_indice));
    indiceAffiche(valeur_indice);
}

void ModeleIndicesPoste::viseePosteFixe(const TPoint3DLvx& origine, const TVecteur& vecteur) {
    if (usage != Usage::PosteFixe || geometrieVisees.getNbVal() == 0)
        return;
    geometrieVisees.modifieVecteur3D(origine, vecteur, 0);
    traceVisees();
}

// The route points are copied for either usage, but lines of sight are rebuilt only for a mobile
// chart.
void ModeleIndicesPoste::copieRoute(const TSeriePoints3D& route,
                                    const std::vector<TPoint3DLvx>& points_origine,
                                    const std::vector<TVecteur>& axes_de_vision) {
    postesMobiles.copieDe(route);
    if (usage != Usage::PosteMobile)
        return;
    geometrieVisees.clear();
    // Only pairs present in both tables are used. Element 0 of each is skipped, because the tables
    // are 1-based.
    const std::size_t n = std::min(points_origine.size(), axes_de_vision.size());
    for (std::size_t k = 1; k < n; ++k)
        geometrieVisees.ajouteVecteur3D(points_origine[k], axes_de_vision[k],
                                        rgbCouleur(kVertFonce));
    traceVisees();
}

void ModeleIndicesPoste::couleursRoute(const std::vector<double>& valeurs_indices) {
    // Entry k colours point k - 1. For example, a table of 4 values colours points 0 to 2, and
    // indices beyond the route's point count are ignored.
    for (std::size_t k = 1; k < valeurs_indices.size(); ++k) {
        const int index = static_cast<int>(k) - 1;
        if (index < postesMobiles.nbPoints())
            postesMobiles.setCouleur(index, couleurIndice(valeurs_indices[k]));
    }
}

void ModeleIndicesPoste::marqueFiltrePoste(const TPoint3DLvx& origine, double profondeur) {
    // The filter series is emptied first, so it always holds a single mark.
    filtresPostes.vide();
    ajoutePoint3D(origine, filtresPostes, kModeleFiltre, profondeur);
}

void dessineIndicesPoste(QPainter& peintre, const ModeleIndicesPoste& modele, const QRectF& zone,
                         double echelle) {
    dessineScene3D(peintre, modele.vue, modele.series(), zone, echelle);
}

} // namespace lvx
