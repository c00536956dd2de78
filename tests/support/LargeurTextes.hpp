// Test support: the texts a window cuts off. Every visible label, button, check box, radio
// button and combo box whose text needs more room than the widget gives it, as readable lines
// ("QLabel LblX 'Longueur d'onde de crête (nm)': 182 px, 120 px shown").
#pragma once

#include <QStringList>

class QWidget;

namespace lvx::test {

// The window must have been shown (its layouts done). Word-wrapped and rich-text labels are
// left out: they break their lines rather than cut them.
QStringList textesCoupes(QWidget& fenetre);

} // namespace lvx::test
