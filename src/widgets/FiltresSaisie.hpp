// Keystroke filters of the numeric fields: a refused character leaves the field unchanged and
// sounds the short system beep.
#pragma once

#include <QChar>

#include <functional>

class QLineEdit;
class QWidget;

namespace lvx {

// Each filter tells whether the character typed into the field may go in. Backspace always
// may; the decimal separator (the locale's, or a point) only when the field, its selection
// taken away, holds none; "-" only at the start of a field without one.
bool filtreSaisieReelSigne(const QLineEdit* champ, QChar c);
bool filtreSaisieReel(const QLineEdit* champ, QChar c);
bool filtreSaisieEntier(const QLineEdit* champ, QChar c);

using FiltreSaisie = std::function<bool(const QLineEdit*, QChar)>;

// Puts the filter on a field: a line edit, or a spin box (its line edit is then tested). Keys
// that type no character (arrows, tab, delete, shortcuts) always pass.
void installeFiltre(QWidget* champ, FiltreSaisie filtre);

} // namespace lvx
