// The simplified configuration's observer: the distance to the source and the daily exposure
// time, beside a diagram and the source's picture.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace lvx {

class TFrame_Graph_temps;

class TFrameSaisieDistanceTemps : public QWidget {
    Q_OBJECT

public:
    explicit TFrameSaisieDistanceTemps(QWidget* parent = nullptr);

    void initDistanceTemps(double dist_expos, double temps_expos);
    // Loads the source's picture; false (picture hidden) when it cannot be read.
    bool initImagesource(const QString& nom_fich_image_source);
    // The distance typed, metres; ok false (and the last good distance) when it is no number
    // or not above 0.
    double getDistanceExpositionMetre(bool* ok = nullptr);
    double getTempsExposition() const;

    // The arrows step the stored distance by 0.5 m, never down to 0.5 m or less from 0.6.
    void SpinButtonDownClick();
    void SpinButtonUpClick();

    QLabel* ImageSchemaConfig = nullptr;
    QLabel* ImageSource = nullptr;
    QLineEdit* EditDistance = nullptr;
    QToolButton* SpinButtonUp = nullptr;
    QToolButton* SpinButtonDown = nullptr;
    TFrame_Graph_temps* Frame_Graph_temps1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void afficheDistance();
    void ajusteImage();

    double FDistance = 1;
    QPixmap FImage;
};

} // namespace lvx
