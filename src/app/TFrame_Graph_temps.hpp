// The daily exposure time as hours, minutes and seconds: at most 8 h, at least 1 s.
#pragma once

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace lvx {

class TFrame_Graph_temps : public QWidget {
    Q_OBJECT

public:
    explicit TFrame_Graph_temps(QWidget* parent = nullptr);

    // Shows a duration in seconds.
    void init_Temps(double duree_exposition);
    // The duration shown, seconds: 8 h allows no minutes or seconds, and a zero time counts 1 s.
    double Temps() const;

    // The seconds arrows step the stored seconds by 1 within 0 .. 59.
    void SpinButtonSecDownClick();
    void SpinButtonSecUpClick();

    QGroupBox* GroupBox1 = nullptr;
    QSpinBox* EditHeure = nullptr;
    QSpinBox* EditMinute = nullptr;
    QLineEdit* EditSeconde = nullptr;
    QToolButton* SpinButtonSecUp = nullptr;
    QToolButton* SpinButtonSecDown = nullptr;

private:
    void afficheSecondes();
    void EditSecondeExit();

    int FHeure = 0;
    int FMinute = 0;
    double FSeconde = 1;
    bool FEnCoursDeSaisie = false;
};

} // namespace lvx
