// Small pieces the three result windows share.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace lvx {

class TPoint3DLvx;
class TProjet;
class TVecteur;

// F1 in the window opens the user guide at that page.
void installeAide(QWidget* fenetre, int page);
// 1-based table of the room's source numbers (element 0 unused).
std::vector<std::int32_t> numerosSources(const TProjet& projet);
// The room's length, width and height, the extent of the result charts.
TPoint3DLvx dimensionsLocal(const TProjet& projet);
// Whether "Ajouter au rapport" can write into an open report.
bool rapportDisponible(const TProjet& projet);
// Message 93 and the line of sight x, y, z, 4 decimals each, separated by ", ".
QString texteAxeVision(const TVecteur& axe);

} // namespace lvx
