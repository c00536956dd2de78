// The look that the room view, the result charts and the entry frames share: point models with
// their colours and markers, and the helpers that fill, colour, label and copy point series.
#pragma once

#include "geometry/TPoint3DLvx.hpp"
#include "widgets/SeriesGraphe.hpp"

#include <QColor>

#include <cstdint>
#include <vector>

namespace lvx {

class TScene3D;

// Point models: 1 .. 5, 9, 11, 12 the source genres; 6 a fixed workstation; 7 a point of a
// route; 10 a filter mark; 8 and any other number a neutral grey.
inline constexpr int kModelePosteFixe = 6;
inline constexpr int kModelePointTrajet = 7;
inline constexpr int kModeleFiltre = 10;

QColor couleurModelePoint(int modele);
FormeMarqueur formeModelePoint(int modele);
int tailleModelePoint(int modele);
// The colour of an item being chosen.
QColor couleurSurlignage();

// Appends the point, labels it with its position in the series (1, 2, ...), sets the series'
// marker depth (metres) and marker, and gives the point its model's colour.
void ajoutePoint3D(const TPoint3DLvx& point, TSeriePoints3D& serie, int modele, double profondeur);
// Moves point index (from 0) and gives it the model's colour; for route points (model 7) every
// point gets the model's colour again and point index the highlight colour.
void modifiePoint3D(const TPoint3DLvx& point, int index, TSeriePoints3D& serie, int modele);
void surlignePoint3D(int index, TSeriePoints3D& serie);
void retablitCouleurPoint3D(int index, TSeriePoints3D& serie, int modele);

// Copies: the target is emptied and takes every setting and point of the source.
void copieSeriePoint3D(const TSeriePoints3D& source, TSeriePoints3D& cible);
// The points in plan: (room x, room y) with their colours and labels.
void copieSeriePlan(const TSeriePoints3D& source, TSeriePoints2D& cible);
void copieSerieVecteur3D(const TSerieVecteurs3D& source, TSerieVecteurs3D& cible);

// Point k (from 0) is labelled numeros[k + 1] (a 1-based table); points beyond the table keep
// their label.
void etiquettesValeurs(TSeriePoints3D& serie, const std::vector<std::int32_t>& numeros);
void etiquettesValeurs(TSeriePoints2D& serie, const std::vector<std::int32_t>& numeros);
// For k from 1 to the number of points, point numeros[k] - 1 is labelled k: each source shows
// its rank in the order given (numbers outside the series are skipped).
void etiquettesRangs(TSeriePoints3D& serie, const std::vector<std::int32_t>& numeros);
void etiquettesRangs(TSeriePoints2D& serie, const std::vector<std::int32_t>& numeros);

// ---- wire meshes of grids ----

// A grid's mesh: a red wire frame titled "ZONE DE TRAVAIL ".
void initSerieGrille(TSerieSurface3D& serie);
// The mesh is emptied and given nx + 1 nodes across and ny + 1 in depth: node (i, k) at
// (origin.x + i lx / nx, origin.y + k ly / ny) at the origin's height.
void traceGrille(const TPoint3DLvx& origine, std::int32_t nx, std::int32_t ny,
                 TSerieSurface3D& serie, double ly, double lx);

} // namespace lvx
