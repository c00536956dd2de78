// A generic black-body furnace: the shape of its opening, its temperature in whole degrees
// Celsius and its dimensions in whole centimetres.
#pragma once

#include <QDialog>

#include <cstdint>

class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace lvx {

class TFrame_Valide;
class TSource;

struct FourSaisi {
    std::int32_t forme = 0; // 0 circular, 1 rectangular
    double temperatureDegre = 1050;
    double diametreMetre = 0.5;
    double largeurMetre = 0.5;
    double hauteurMetre = 0.5;
};

class TFenetreSaisieFourGenerique : public QDialog {
    Q_OBJECT

public:
    // Starts from `four` (the source's own furnace when modifying one, else the defaults).
    explicit TFenetreSaisieFourGenerique(const FourSaisi& four, QWidget* parent = nullptr);
    // The furnace of a generic furnace source, or the defaults for any other source.
    static FourSaisi fourDeSource(const TSource& source);
    FourSaisi four() const;

    QRadioButton* RadioCirculaire = nullptr;
    QRadioButton* RadioRectangulaire = nullptr;
    QSpinBox* SpinTemperature = nullptr;
    QGroupBox* GroupDiametre = nullptr;
    QSpinBox* SpinDiametre = nullptr;
    QGroupBox* GroupRectangle = nullptr;
    QSpinBox* SpinHauteur = nullptr;
    QSpinBox* SpinLargeur = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    void formeChoisie();
};

} // namespace lvx
