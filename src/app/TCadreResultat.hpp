// The frame the three result windows (grid, fixed and mobile workstation) are built in: the
// chart column at the left, at the right the risk panel, the window's own pieces, its buttons,
// "Ajouter au rapport" and "Fermer" at the bottom; below both, the window's status line. It
// holds what the windows do alike: the risk effects of the project's framework, the report
// button enabled only with an open report, the source numbers shown on the chart as the box
// says, the help topic and the window's size.
#pragma once

#include "exposure/GenresObjet.hpp"

#include <QObject>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QPushButton;
class QVBoxLayout;

namespace lvx {

class TEffetsRayons;
class TPanneauRisques;
class TProjet;

class TCadreResultat : public QObject {
public:
    // Lays the frame out in the window; `sujet_aide` is the user guide's topic F1 opens.
    TCadreResultat(QDialog& fenetre, const char* sujet_aide);

    // Where the window puts its chart (and what goes with it), its own pieces at the right
    // (after the risk panel) and its status line.
    QVBoxLayout* gauche() const { return FGauche; }
    QVBoxLayout* droite() const { return FDroite; }
    QVBoxLayout* tout() const { return FTout; }

    // Ends the right column with the window's buttons, then "Ajouter au rapport" and, at the
    // bottom, "Fermer" (made here, after the window's pieces, for the order of the Tab key).
    // `dessine` redraws the chart for the domain chosen in the panel; `numeros` shows on the chart
    // the source numbers given (none when the box is cleared); `rapport` adds the window's section
    // to the open report.
    void termine(std::initializer_list<QPushButton*> boutons, std::function<void()> dessine,
                 std::function<void(const std::vector<std::int32_t>&)> numeros,
                 std::function<void()> rapport);

    // The window is filled for `projet`: the report button follows the report. Returns the
    // effects of the project's framework.
    std::unique_ptr<TEffetsRayons> initialise(const TProjet& projet);
    // The chart shows the source numbers as the box says (once its sources are drawn).
    void afficheNumeros() const;

    // The chooser of the item shown (a fixed workstation, a route or a grid of the room), at
    // the top of the right column; `choisi` gets the number (from 1) the user picks.
    void ajouteChoix(TypeObjetLocal type, std::function<void(std::int32_t)> choisi);
    // The chooser lists the room's items of its kind and shows item n (choisi is not called).
    void montreChoix(std::int32_t n);

    TPanneauRisques* Panneau = nullptr;
    // Placed by the window (under the chart, or in the right column).
    QCheckBox* ChkBxNumSource = nullptr;
    QPushButton* BtnRapport = nullptr; // from termine()
    QPushButton* BtnFermer = nullptr;
    QComboBox* CbxObjet = nullptr; // from ajouteChoix()

private:
    QDialog& FFenetre;
    QVBoxLayout* FGauche = nullptr;
    QVBoxLayout* FDroite = nullptr;
    QVBoxLayout* FTout = nullptr;
    const TProjet* FProjet = nullptr;
    TypeObjetLocal FType = TypeObjetLocal::PosteFixe;
    std::function<void(const std::vector<std::int32_t>&)> FNumeros;
};

} // namespace lvx
