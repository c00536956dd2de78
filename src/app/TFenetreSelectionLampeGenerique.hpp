// Picks a generic lamp: the generic lamp table listed by name, and its electrical power, which
// starts at the next whole watt above the lamp's minimum and cannot go below it.
#pragma once

#include "app/TFenetreSelectionDansBase.hpp"

#include <string>

class QSpinBox;

namespace lvx {

// The lamp chosen in the generic lamp table: its code, category and power (whole watts).
struct LampeChoisie {
    std::string code;
    std::string categorie;
    int puissance = 0;
};

class TFenetreSelectionLampeGenerique : public TFenetreSelectionDansBase {
    Q_OBJECT

public:
    // Opens on the lamp of `courante`, keeping its power when it is above the lamp's minimum.
    explicit TFenetreSelectionLampeGenerique(const LampeChoisie& courante,
                                             QWidget* parent = nullptr);

    // The selected lamp with the power shown.
    LampeChoisie lampe() const;

    QSpinBox* SpinPuissance = nullptr;

private:
    void lampeChoisie(int puissance_gardee);
};

} // namespace lvx
