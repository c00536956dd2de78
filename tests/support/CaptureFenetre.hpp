// Test support: pictures of windows. A capture is saved under build/<preset>/screenshots/ named
// after the window's class, for a person to look at; a picture can also be compared with a
// stored reference within a tolerance.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace lvx::test {

// Shows the widget if needed, grabs it and saves it as <nom>.png in the screenshot folder.
// Returns the picture (a null picture when it could not be saved).
QImage capturerFenetre(QWidget& fenetre, const QString& nom);
// The screenshot folder (created when missing).
QString dossierCaptures();

// Compares `actuelle` with the reference picture `dossier_references`/<nom>.png. Two pixels
// differ when one of their channels differs by more than `tolerance_canal`; the pictures match
// when they have the same size and at most `part_differente` of their pixels differ. On a
// mismatch the actual picture and a difference picture (differing pixels in red over a faded
// copy of the reference) are written to build/<preset>/images-actuelles/ and the returned text
// says what differs and where they are; an empty text means a match.
// With LVX_REFRESH_REFERENCES=1 in the environment the reference is written instead (the
// target lvx_golden_refresh does it) and the comparison passes.
QString comparerAvecReference(const QImage& actuelle, const QString& dossier_references,
                              const QString& nom, int tolerance_canal = 24,
                              double part_differente = 0.003);

} // namespace lvx::test
