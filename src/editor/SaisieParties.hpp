// The entry windows of a source's spectrum and photometric curve, as the editor's part buttons
// open them: the spectrum window (a measured file imported, or the spectrum of a source of the
// installed catalogue copied) and the curve window (a maker's file, the table, or a law).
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
