// One point of the room (a source's position), typed or dragged, shown at once in the view.
#pragma once

#include "app/TFrame_Graph_Base.hpp"

#include <cstdint>
#include <optional>

namespace lvx {

class TFrame_Graph_Coordonnee : public TFrame_Graph_Base {
    Q_OBJECT

public:
    explicit TFrame_Graph_Coordonnee(QWidget* parent = nullptr);

    // The room: sliders, labels, axes; the point goes back to the origin.
    void initDimensionLocal(const TPoint3DLvx& dimensions);
    void initDonnees(const TPoint3DLvx& point, std::uint8_t modele);
    void nouveauPoint(std::uint8_t modele);
    void modifieCouleurPoint(std::uint8_t modele);
    void getCoordonnees(TPoint3DLvx& point);
    void libere();

    std::uint8_t modelePoint() const { return FModelePoint; }

protected:
    void redessine() override;

private:
    std::optional<TPoint3DLvx> FSeriesPoint; // the one point of the view, once the room is known
    TPoint3DLvx FCoord;
    std::uint8_t FModelePoint = 1;
};

} // namespace lvx
