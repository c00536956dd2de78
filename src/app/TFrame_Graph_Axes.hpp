// The room's length, width and height, shown as the box of axes of a small view.
#pragma once

#include "geometry/TPoint3DLvx.hpp"

#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QLineEdit;

namespace lvx {

class TVueEntree;

class TFrame_Graph_Axes : public QWidget {
    Q_OBJECT

public:
    explicit TFrame_Graph_Axes(QWidget* parent = nullptr);

    // Shows the dimensions with 3 decimals; the frame holds them as shown.
    void initDimensionLocal(const TPoint3DLvx& dimensions);
    // The three fields as they stand (a field that does not read keeps the last good value).
    void getDimLocal(TPoint3DLvx& dimensions);
    void libere();
    // A field was left: rewritten with 3 decimals, or, when unreadable, message 1 and the field
    // back to the last good value.
    void EditExit(int axe);

    TVueEntree* Chart_Coord = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QLineEdit*, 3> Edit{}; // EditX, EditY, EditZ

private:
    void relitChamps();

    std::optional<TPoint3DLvx> FDimLocal;
    bool FEnCoursDeSaisie = false;
};

} // namespace lvx
