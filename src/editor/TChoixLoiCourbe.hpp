// A small chooser of the photometric curve of a source among the analytic laws: the cosine law
// (a Lambertian emitter) or the uniform law.
#pragma once

#include <QDialog>

class QRadioButton;

namespace lvx {

class TCourbe;
class TFrame_Valide;

class TChoixLoiCourbe : public QDialog {
    Q_OBJECT

public:
    explicit TChoixLoiCourbe(QWidget* parent = nullptr);

    // Shows the law of the working curve (the cosine law for a table or no law); OK makes the
    // curve that law.
    void InitCourbe(TCourbe& VCourbe);

    void done(int resultat) override;

    QRadioButton* RadioCosinus = nullptr;
    QRadioButton* RadioUniforme = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    TCourbe* FCourbe = nullptr; // not owned
};

} // namespace lvx
