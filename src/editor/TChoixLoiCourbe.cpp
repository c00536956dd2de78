// The chooser of an analytic law.
#include "editor/TChoixLoiCourbe.hpp"

#include "editor/MessagesEditeur.hpp"
#include "sources/TCourbe.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QRadioButton>
#include <QVBoxLayout>

namespace lvx {

TChoixLoiCourbe::TChoixLoiCourbe(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoixLoiCourbe"));
    setWindowTitle(intitule(kMsgChoixCourbe));
    auto* disposition = new QVBoxLayout(this);
    RadioCosinus = new QRadioButton(intitule(kMsgLoiCosinus), this);
    RadioCosinus->setObjectName(QStringLiteral("RadioCosinus"));
    RadioUniforme = new QRadioButton(intitule(kMsgLoiUniforme), this);
    RadioUniforme->setObjectName(QStringLiteral("RadioUniforme"));
    // Cosine is checked from construction, so OK applies a law even when InitCourbe has not chosen
    // one; InitCourbe then checks the button matching the curve.
    RadioCosinus->setChecked(true);
    disposition->addWidget(RadioCosinus);
    disposition->addWidget(RadioUniforme);
    disposition->addStretch();
    Frame_Valide1 = new TFrame_Valide(this);
    disposition->addWidget(Frame_Valide1);
}

void TChoixLoiCourbe::InitCourbe(TCourbe& VCourbe) {
    // Only the address is kept, and the curve is written only in done on OK, so Cancel leaves it
    // as it was.
    FCourbe = &VCourbe;
    (VCourbe.getIegal1() ? RadioUniforme : RadioCosinus)->setChecked(true);
}

void TChoixLoiCourbe::done(int resultat) {
    // Without InitCourbe the pointer stays null and OK just closes the dialog.
    if (resultat == QDialog::Accepted && FCourbe != nullptr) {
        // The curve is reset first, then exactly one law is set from the checked radio button.
        FCourbe->remiseAZero();
        if (RadioUniforme->isChecked())
            FCourbe->setIegal1OK();
        else
            FCourbe->setIcosGammaOK();
    }
    QDialog::done(resultat);
}

} // namespace lvx
