// Small pieces the three result windows share.
#pragma once

#include "exposure/TypesExposition.hpp"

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

// F1 in the window opens the user guide at that topic (widgets/SujetsAide.hpp).
void installeAide(QWidget* fenetre, const char* sujet);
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
// directory; the window, the project and the open report stay as they were. True when written,
// and then said in the main window's status bar, named by the window's title.
bool ajouteAuRapport(QWidget* fenetre, const TProjet& projet,
                     const std::function<void(const std::string& rep_rapport)>& ecrit);
// The same for the section of one location (a grid, a fixed or a mobile workstation): when the
// report already holds a section of that location the user is asked first; once written, the
// main window's status bar says what was added.
bool ajouteAuRapport(QWidget* fenetre, const TProjet& projet, TypePoste type, std::int32_t numero,
                     const std::function<void(const std::string& rep_rapport)>& ecrit);
// The name of a location as the windows show it: "Fixed workstation 2".
QString nomLieuRapport(TypePoste type, std::int32_t numero);
// Shows a text in the status bar of the main window that `fenetre` belongs to, if any.
void annonceDansBarreEtat(QWidget* fenetre, const QString& texte);
// A path of the report directory as Qt opens it.
QString cheminRapport(const std::string& chemin);
// Message 93 and the line of sight x, y, z, 4 decimals each, separated by ", ".
QString texteAxeVision(const TVecteur& axe);
// The file a table's CSV export proposes: in the project's folder, named after the project
// file (its title while unsaved), then `quoi` and the item's number ("Atelier_Grille2.csv").
QString fichierCsvPropose(const TProjet& projet, const QString& quoi, std::int32_t n);

} // namespace lvx
