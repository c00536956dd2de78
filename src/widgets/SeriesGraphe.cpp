// The series of the 3D scene and of the plan chart.
#include "widgets/SeriesGraphe.hpp"

#include "common/Erreurs.hpp"
#include "widgets/TScene3D.hpp"

#include <algorithm>
#include <string>

namespace lvx {

namespace {

// Negative indexes are refused before the cast to size_t, where they would wrap to huge values.
bool dans(int index, std::size_t taille) {
    return index >= 0 && static_cast<std::size_t>(index) < taille;
}

// The message names the item, the bad index and the valid range. For an empty series the range
// ends at -1, because the size is cast to long long before 1 is subtracted.
[[noreturn]] void horsSerie(const char* quoi, int index, std::size_t taille) {
    throw ErreurLvx(std::string(quoi) + " " + std::to_string(index) + " outside the series (0 .. " +
                    std::to_string(static_cast<long long>(taille) - 1) + ")");
}

} // namespace

// Unpacks 0xRRGGBB: 0xFF8000 gives red 255, green 128 and blue 0. Bits above the 24th are ignored,
// and the colour is opaque.
QColor couleurRgb(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
                  static_cast<int>(rgb & 0xFFu));
}

// This is the inverse of couleurRgb. The alpha of c is dropped, so QColor(255, 128, 0) gives
// 0xFF8000.
std::uint32_t rgbCouleur(const QColor& c) {
    return (static_cast<std::uint32_t>(c.red()) << 16) |
           (static_cast<std::uint32_t>(c.green()) << 8) | static_cast<std::uint32_t>(c.blue());
}

// ---- TSerie3D ----

void TSerie3D::setVisible(bool visible) {
    FVisible = visible;
    // Each setter of a drawn setting stores the value and then calls changee(), so the owning
    // scene repaints once per call.
    changee();
}

void TSerie3D::setMarquesVisibles(bool visibles) {
    FMarquesVisibles = visibles;
    changee();
}

void TSerie3D::setTaillePoliceMarques(int points) {
    FTaillePoliceMarques = points;
    changee();
}

// The nature and the settings are copied, but FScene keeps its nullptr default. The copy belongs
// to no scene, and its changes repaint nothing.
TSerie3D::TSerie3D(const TSerie3D& autre) : FNature(autre.FNature) {
    copieReglages(autre);
}

TSerie3D& TSerie3D::operator=(const TSerie3D& autre) {
    // FNature and FScene of this object are kept, so the repaint goes to the scene this series
    // already belongs to.
    if (this != &autre) {
        copieReglages(autre);
        changee();
    }
    return *this;
}

// Every common setting must be listed here, or the copy constructor, the assignment and both
// copieDe methods will lose it.
void TSerie3D::copieReglages(const TSerie3D& autre) {
    FTitre = autre.FTitre;
    FTag = autre.FTag;
    FVisible = autre.FVisible;
    FMarquesVisibles = autre.FMarquesVisibles;
    FTaillePoliceMarques = autre.FTaillePoliceMarques;
    FCliquable = autre.FCliquable;
}

void TSerie3D::changee() const {
    // A free-standing series has no scene, so a change only updates its data.
    if (FScene != nullptr)
        FScene->rafraichit();
}

// ---- TSeriePoints3D ----

const PointSerie3D& TSeriePoints3D::point(int index) const {
    // An index outside the series throws ErreurLvx rather than reading past the vector.
    if (!dans(index, FPoints.size()))
        horsSerie("point", index, FPoints.size());
    return FPoints[static_cast<std::size_t>(index)];
}

int TSeriePoints3D::ajoute(const TPoint3DLvx& position, const QColor& couleur,
                           const QString& etiquette) {
    FPoints.push_back({position, couleur, etiquette});
    changee();
    // The index is taken after the push_back, so the first point added returns 0.
    return nbPoints() - 1;
}

void TSeriePoints3D::deplace(int index, const TPoint3DLvx& position) {
    if (!dans(index, FPoints.size()))
        horsSerie("point", index, FPoints.size());
    FPoints[static_cast<std::size_t>(index)].position = position;
    changee();
}

void TSeriePoints3D::setCouleur(int index, const QColor& couleur) {
    if (!dans(index, FPoints.size()))
        horsSerie("point", index, FPoints.size());
    FPoints[static_cast<std::size_t>(index)].couleur = couleur;
    changee();
}

void TSeriePoints3D::setEtiquette(int index, const QString& etiquette) {
    if (!dans(index, FPoints.size()))
        horsSerie("point", index, FPoints.size());
    FPoints[static_cast<std::size_t>(index)].etiquette = etiquette;
    changee();
}

void TSeriePoints3D::supprime(int index) {
    // Unlike deplace, setCouleur and setEtiquette, a bad index here is silent: nothing is removed
    // and there is no repaint.
    if (!dans(index, FPoints.size()))
        return;
    FPoints.erase(FPoints.begin() + index);
    changee();
}

void TSeriePoints3D::vide() {
    FPoints.clear();
    changee();
}

void TSeriePoints3D::setMarqueur(FormeMarqueur forme, int taille) {
    FForme = forme;
    FTaille = taille;
    changee();
}

void TSeriePoints3D::setProfondeur(double metres) {
    FProfondeur = metres;
    changee();
}

void TSeriePoints3D::setLignesVisibles(bool visibles) {
    FLignesVisibles = visibles;
    changee();
}

void TSeriePoints3D::setCouleurLigne(const QColor& couleur) {
    FCouleurLigne = couleur;
    changee();
}

void TSeriePoints3D::copieDe(const TSeriePoints3D& autre) {
    // Copying a series onto itself returns at once, without a repaint.
    if (&autre == this)
        return;
    copieReglages(autre);
    // The points and the marker settings follow the common settings. The scene is untouched, so
    // the single changee() at the end repaints this series' own scene.
    FPoints = autre.FPoints;
    FForme = autre.FForme;
    FTaille = autre.FTaille;
    FProfondeur = autre.FProfondeur;
    FLignesVisibles = autre.FLignesVisibles;
    FCouleurLigne = autre.FCouleurLigne;
    changee();
}

// ---- TSerieVecteurs3D ----

const Fleche3D& TSerieVecteurs3D::fleche(int index) const {
    if (!dans(index, FFleches.size()))
        horsSerie("arrow", index, FFleches.size());
    return FFleches[static_cast<std::size_t>(index)];
}

void TSerieVecteurs3D::setLargeurStylo(int pixels) {
    FLargeurStylo = pixels;
    changee();
}

void TSerieVecteurs3D::ajouterFleche(const TPoint3DLvx& debut, const TPoint3DLvx& fin,
                                     std::uint32_t couleur) {
    // The 0xRRGGBB colour becomes an opaque QColor, and the label starts empty.
    FFleches.push_back({debut, fin, couleurRgb(couleur), {}});
    changee();
}

void TSerieVecteurs3D::modifierFleche(std::int32_t num, const TPoint3DLvx& debut,
                                      const TPoint3DLvx& fin) {
    // For every ISerieVecteurs3D call here, an index outside the series changes nothing and
    // triggers no repaint.
    if (!dans(num, FFleches.size()))
        return;
    FFleches[static_cast<std::size_t>(num)].debut = debut;
    FFleches[static_cast<std::size_t>(num)].fin = fin;
    changee();
}

void TSerieVecteurs3D::modifierCouleur(std::int32_t num, std::uint32_t couleur) {
    if (!dans(num, FFleches.size()))
        return;
    FFleches[static_cast<std::size_t>(num)].couleur = couleurRgb(couleur);
    changee();
}

void TSerieVecteurs3D::supprimerFleche(std::int32_t num) {
    if (!dans(num, FFleches.size()))
        return;
    // The arrows after num shift down by one, so an index a caller held for a later arrow now
    // designates the next one.
    FFleches.erase(FFleches.begin() + num);
    changee();
}

void TSerieVecteurs3D::vider() {
    FFleches.clear();
    changee();
}

void TSerieVecteurs3D::setEtiquette(int index, const QString& etiquette) {
    if (!dans(index, FFleches.size()))
        return;
    FFleches[static_cast<std::size_t>(index)].etiquette = etiquette;
    changee();
}

void TSerieVecteurs3D::copieDe(const TSerieVecteurs3D& autre) {
    if (&autre == this)
        return;
    copieReglages(autre);
    FFleches = autre.FFleches;
    FLargeurStylo = autre.FLargeurStylo;
    changee();
}

// ---- TSerieSurface3D ----

void TSerieSurface3D::initTaille(int nb_noeuds_x, int nb_noeuds_profondeur) {
    // The old nodes are dropped before the new counts are set. max(0, …) keeps a negative product
    // from turning into a huge size_t reservation; 3 × 4 reserves 12.
    FNoeuds.clear();
    FNbX = nb_noeuds_x;
    FNbProfondeur = nb_noeuds_profondeur;
    FNoeuds.reserve(static_cast<std::size_t>(std::max(0, FNbX * FNbProfondeur)));
    changee();
}

void TSerieSurface3D::ajouteNoeud(const TPoint3DLvx& position) {
    // Nodes must be appended in index order i · nbNoeudsProfondeur + k. With 4 depth nodes, the
    // fifth node appended (index 4) is node (1, 0). Each append repaints.
    FNoeuds.push_back(position);
    changee();
}

const TPoint3DLvx& TSerieSurface3D::noeud(int i, int k) const {
    // With 4 depth nodes, (2, 1) maps to 9. Each coordinate is checked against its own count, so
    // (0, 5) is refused even when index 5 exists. The size check catches a mesh that is not
    // complete yet.
    const int index = i * FNbProfondeur + k;
    if (i < 0 || i >= FNbX || k < 0 || k >= FNbProfondeur || !dans(index, FNoeuds.size()))
        horsSerie("node", index, FNoeuds.size());
    return FNoeuds[static_cast<std::size_t>(index)];
}

void TSerieSurface3D::setCouleurStylo(const QColor& couleur) {
    FCouleurStylo = couleur;
    changee();
}

// ---- TSeriePoints2D ----

void TSeriePoints2D::setEtiquette(int index, const QString& etiquette) {
    // Unlike TSerieVecteurs3D::setEtiquette, a bad index throws here. There is no repaint, since
    // this series has no scene.
    if (!dans(index, FPoints.size()))
        horsSerie("point", index, FPoints.size());
    FPoints[static_cast<std::size_t>(index)].etiquette = etiquette;
}

} // namespace lvx
