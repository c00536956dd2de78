// Small pieces the three result windows share.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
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
// Whether "Ajouter au rapport" can write into an open report: a report is open and the project
// has its report directory.
bool rapportDisponible(const TProjet& projet);
// Erreur catalogue: "the report directory %1 cannot be written: %2".
inline constexpr int kMsgRapportNonEcrit = 100;
// One press of "Ajouter au rapport": `ecrit` writes the section's files into the report
// directory it is given. A failure (a directory that cannot be written) is shown naming the
// directory; the window, the project and the open report stay as they were. True when written.
bool ajouteAuRapport(QWidget* fenetre, const TProjet& projet,
                     const std::function<void(const std::string& rep_rapport)>& ecrit);
// A path of the report directory as Qt opens it.
QString cheminRapport(const std::string& chemin);
// Message 93 and the line of sight x, y, z, 4 decimals each, separated by ", ".
QString texteAxeVision(const TVecteur& axe);
// The file a table's CSV export proposes: in the project's folder, named after the project
// file (its title while unsaved), then `quoi` and the item's number ("Atelier_Grille2.csv").
QString fichierCsvPropose(const TProjet& projet, const QString& quoi, std::int32_t n);

} // namespace lvx
