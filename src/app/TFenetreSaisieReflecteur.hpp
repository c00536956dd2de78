// A generic reflector's dimensions in whole millimetres and its reflectance in whole percent:
// the main length in a spin box, the lengths bounded by it on sliders that follow it, further
// lengths in spin boxes. A slider whose value had to be brought back into its new range shows
// an alert at its next move.
#pragma once

#include "app/PlagesReflecteurs.hpp"

#include <QDialog>

#include <vector>

class QLabel;
class QSlider;
class QSpinBox;
class QToolButton;

namespace lvx {

class TFrame_Valide;

class TFenetreSaisieReflecteur : public QDialog {
    Q_OBJECT

public:
    // The window of that kind, showing `valeurs` (main, dependent and further lengths in mm,
    // then the reflectance in percent) or the kind's defaults when it is empty. A missing
    // scheme picture raises ErreurFichier naming it; one that cannot be read is left out.
    TFenetreSaisieReflecteur(GenreReflecteur genre, const std::vector<int>& valeurs,
                             QWidget* parent = nullptr);

    // Main, dependent and further lengths (mm), then the reflectance (%), in window order.
    std::vector<int> valeurs() const;
    // The range each dependent slider has now.
    Plage plageDependant(std::size_t i) const;
    void modifiePrincipal(int millimetres);

    QSpinBox* SpinPrincipal = nullptr;
    std::vector<QSlider*> CurseursDependants;
    std::vector<QLabel*> ValeursDependants;
    std::vector<QToolButton*> AlertesDependants;
    std::vector<QSpinBox*> SpinsLibres;
    QSlider* CurseurBrillance = nullptr;
    QLabel* Schema = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    void bornesDependants();

    const DescriptionReflecteur& FDescription;
    std::vector<bool> FRamene; // value brought back into range, alert pending
};

} // namespace lvx
