// The general characteristics of a generic furnace: the opening's diameter, or its height and
// width, in centimetres, and the temperature; only the group of the opening's shape is shown.
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;

namespace lvx {

class TFourGenerique;

class TFormCaracFourGenerique : public QDialog {
    Q_OBJECT

public:
    explicit TFormCaracFourGenerique(const TFourGenerique& four, QWidget* parent = nullptr);

    QGroupBox* GroupDiametre = nullptr;
    QLineEdit* EditDiametre = nullptr;
    QGroupBox* GroupRectangle = nullptr;
    QLineEdit* EditHauteur = nullptr;
    QLineEdit* EditLargeur = nullptr;
    QLineEdit* EditTemperature = nullptr;
};

} // namespace lvx
