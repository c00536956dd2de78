// The entry windows of a source's spectrum and photometric curve, as the editor's part buttons
// open them. Until the full entry windows are part of the editor, the spectrum is copied from a
// source of the installed catalogue and the curve chosen among the analytic laws; the full
// windows take their place here, and nowhere else.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

namespace lvx {

class TCourbe;
class TSpectreEtGeom;

// Shows a prepared modal window and returns its result (QDialog::exec, or a scripted answer).
using ExecuteurDialogueEditeur = std::function<int(QDialog&)>;

// The spectrum entry on the working record; true on OK (the record then holds the new part).
bool executeSaisieSpectre(QWidget& parent, const std::string& repAppli, TSpectreEtGeom& travail,
                          const ExecuteurDialogueEditeur& executeur);
// The curve entry on the working curve (`modification`: the source already has its curve).
bool executeSaisieCourbe(QWidget& parent, TCourbe& travail, bool modification,
                         const ExecuteurDialogueEditeur& executeur);

} // namespace lvx
