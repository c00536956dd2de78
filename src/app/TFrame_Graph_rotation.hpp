// Three angles of rotation (degrees) about x, y and z, with a preview of the turned frame and
// the line of sight it gives (its third axis).
#pragma once

#include "geometry/TVecteur.hpp"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace lvx {

class TVueEntree;

class TFrame_Graph_rotation : public QWidget {
    Q_OBJECT

public:
    explicit TFrame_Graph_rotation(QWidget* parent = nullptr);

    // Sliders and fields at the angles rounded to whole degrees.
    void init(double rot_X, double rot_Y, double rot_Z);
    void recupAngleRotation(double& rot_X, double& rot_Y, double& rot_Z) const;
    // The line of sight of the angles shown: the third row of the rotation.
    void renvoieAxeZ(double& x_axe, double& y_axe, double& z_axe);
    // The preview's caption: the line of sight the window evaluated (exact, when it turned to a
    // source or a maximum rather than to the whole-degree angles of the sliders).
    void montreAxeCalcule(const TVecteur& axe);
    // Saves the preview as a picture on white (format from the extension; ".emf" is written
    // as ".png"). Throws ErreurFichier on failure.
    void SauveImageGraph(const QString& Nomfich);

    void TrackBarChange(int axe);
    void EditExit(int axe);

    TVueEntree* Chart_rotation = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QSlider*, 3> TrackBar{};
    std::array<QLineEdit*, 3> Edit{};
    std::array<QLabel*, 3> LabelRot{};

Q_SIGNALS:
    // An angle changed (slider or field).
    void angleModifie();

private:
    void redessine();
    int angleChamp(int axe) const;

    TVecteur FVecteurZ{0, 0, 1};
    bool FEnCoursDeSaisie = false;
};

} // namespace lvx
