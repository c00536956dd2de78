// The room's dimensions.
#pragma once

#include <QDialog>

namespace lvx {

class TFrame_Graph_Axes;
class TFrame_Valide;
struct TEtatCourant;

class TForm_Saisie_Local : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Saisie_Local(TEtatCourant& etat, QWidget* parent = nullptr);

    // The frame shows the room's dimensions (dimensionsLocal takes them).
    void preparer();
    int executer();
    // Closing, whatever the button: dimensionsLocal takes the fields. OK is refused while a
    // dimension is not above 0.
    void done(int resultat) override;

    TFrame_Graph_Axes* Frame_Graph_Axes1 = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    TEtatCourant& FEtat;
};

} // namespace lvx
