// What the point and grid entry frames share: the small view of the room, the two orientation
// buttons, and for each axis a slider over the room's dimension with its field.
#pragma once

#include "geometry/TPoint3DLvx.hpp"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace lvx {

class TVueEntree;

class TFrame_Graph_Base : public QWidget {
    Q_OBJECT

public:
    // echelle: slider positions per metre (1000 for the points, 100 for the grids).
    TFrame_Graph_Base(int echelle, QWidget* parent);
    ~TFrame_Graph_Base() override = default;

    // The slider of an axis moved: its field shows the position in metres, then the frame
    // follows (redraw).
    virtual void TrackBarChange(int axe);
    // The field of an axis was left: read, brought to the room by its slider, written back; an
    // unreadable text gives message 1 and puts field and slider at 0.
    void EditExit(int axe);

    TVueEntree* Chart_Coord = nullptr;
    QRadioButton* RadioButtonRotActive = nullptr;
    QRadioButton* RadioButtonRotDefaut = nullptr;
    QGroupBox* GroupBoxCoord = nullptr;
    std::array<QSlider*, 3> TrackBar{};
    std::array<QLabel*, 3> LabelAxe{}; // "X", "Y", "Z"
    std::array<QLabel*, 3> LabelMax{};
    std::array<QLineEdit*, 3> Edit{};

protected:
    // Slider ranges, ticks and maximum labels for the room; the view's axes.
    void initAxes(const TPoint3DLvx& dimensions);
    // The three fields read in the locale into p; false (p unchanged) when one is not a number.
    bool lireChamps(TPoint3DLvx& p) const;
    // Fields and sliders show the point.
    void afficheCoord(const TPoint3DLvx& p);
    // Called after each change of a coordinate.
    virtual void redessine() = 0;

    int FEchelle;
    TPoint3DLvx FDimensions{1, 1, 1};
    QWidget* FZoneChamps = nullptr; // where the derived frames add their own boxes

private:
    bool FEnCoursDeSaisie = false;
};

} // namespace lvx
