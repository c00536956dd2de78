// The hazard-index chart of workstations as a model and a painter. The model is plain data: the
// room's box, the texts, copies of the room view's sources (with arrows and filter marks) and
// workstations, each workstation point coloured by its index (green up to 0.8, white up to the
// limit 1, red above), and the line of sight of a fixed workstation or the lines of sight along
// a route. The painter draws it at any size and resolution; the result frames show it
// (TFrame_Graph_indices_Postes.hpp) and the report draws its picture from it.
#pragma once

#include "geometry/TGRVecteur3D.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"
#include "widgets/DessinScene3D.hpp"
#include "widgets/SeriesGraphe.hpp"

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;
class QRectF;

namespace lvx {

struct ModeleIndicesPoste {
    // A fixed workstation's chart draws one line of sight (a red arrow); the others draw one
    // arrow per route point (dark green).
    enum class Usage { PosteFixe, PosteMobile };

    explicit ModeleIndicesPoste(Usage usage = Usage::PosteMobile);

    Usage usage;
    // Axes (the room), the default view (oblique at 40 degrees) and the texts: title, sub-title
    // (the workstation or the point), sub-foot (the caption of the index) and foot (the index).
    VueScene3D vue;
    // The lines of sight as (origin, direction) with the room's arrow scale; their arrows are
    // `visees` below, recomputed when the scale changes.
    TGRVecteur3D geometrieVisees;

    // The series, in drawing order (routes and arrows below, points and marks above).
    TSeriePoints3D postesMobiles;
    TSerieVecteurs3D viseesMobiles;
    TSeriePoints3D postesFixes;
    TSerieVecteurs3D viseeFixe;
    TSerieVecteurs3D flechesSources;
    TSeriePoints3D sources;
    TSeriePoints3D filtresSources;
    TSeriePoints3D filtresPostes;
    std::vector<const TSerie3D*> series() const;

    // ---- filling it ----
    void initDimensionLocal(const TPoint3DLvx& dimensions, const TPoint3DLvx& echelle);
    // Sub-title: `libelle` (the caption of a workstation) and the number.
    void numeroPoste(const QString& libelle, std::int32_t numero);
    // Sub-title "Point N° n"; foot: the index with 1 decimal in the user's locale, in red above
    // 1, black above 0.8, dark green otherwise (the sub-foot follows the same colour).
    void numeroPoint(std::int32_t numero, double valeur_indice);
    // The foot as above, the sub-title unchanged.
    void indiceAffiche(double valeur_indice);

    // Copies of the room view's series; the sources' marks shown.
    void copieSources(const TSeriePoints3D& points, const TSerieVecteurs3D& fleches);
    // Fixed workstation n (from 1) coloured by its index.
    void couleurPosteFixe(std::int32_t numero, double valeur_indice);
    // The fixed workstation's line of sight: arrow 0 from the origin along the vector.
    void viseePosteFixe(const TPoint3DLvx& origine, const TVecteur& vecteur);
    // The route and, for k = 1 .. size - 1 of the 1-based tables, a line of sight from
    // points_origine[k] along axes_de_vision[k].
    void copieRoute(const TSeriePoints3D& route, const std::vector<TPoint3DLvx>& points_origine,
                    const std::vector<TVecteur>& axes_de_vision);
    // Route point k - 1 coloured by valeurs_indices[k], k = 1 .. size - 1 (1-based table).
    void couleursRoute(const std::vector<double>& valeurs_indices);
    // One filter mark at the workstation's origin, of that depth (metres).
    void marqueFiltrePoste(const TPoint3DLvx& origine, double profondeur);

private:
    TSerieVecteurs3D& seriesVisees();
    void traceVisees();
};

// The colour of an index: red above 1, white above 0.8, green otherwise, grey when it is not a
// number.
QColor couleurIndice(double valeur_indice);

// Draws the chart in `zone`; sizes are screen pixels times `echelle` (ImageGraphe.hpp).
void dessineIndicesPoste(QPainter& peintre, const ModeleIndicesPoste& modele, const QRectF& zone,
                         double echelle);

} // namespace lvx
