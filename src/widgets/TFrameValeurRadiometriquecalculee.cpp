// The effective-value frame: letters, band, the value and its display unit.
#include "widgets/TFrameValeurRadiometriquecalculee.hpp"

#include "widgets/TextesCatalogue.hpp"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace lvx {

// Non-finite values fail the first test and take the fixed branch. For example, 0.0123 gives
// "0.012", and 12345678901 (eleven integer digits) takes the 'g' branch with ten significant
// digits.
QString texteValeurFixe3(double valeur) {
    // Fixed notation without thousands separators, as an entry field shows a number.
    QLocale locale;
    // With the default options, QLocale inserts group separators, so 1234.5 would read "1,234.500"
    // in an English locale rather than "1234.500".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The bound 1e10 is the first value with eleven integer digits, so up to ten integer digits
    // still print in fixed notation.
    if (std::isfinite(valeur) && std::fabs(valeur) >= 1e10)
        return locale.toString(valeur, 'g', 10);
    return locale.toString(valeur, 'f', 3);
}

// The grid stacks the letters in row 0, the band in row 1, the caption in row 2 and the read-only
// value in row 3. The three unit buttons fill column 1 across all four rows. They share this
// widget as parent, so as auto-exclusive radio buttons only one can be checked at a time.
TFrameValeurRadiometriquecalculee::TFrameValeurRadiometriquecalculee(QWidget* parent)
    : QWidget(parent) {
    auto* grille = new QGridLayout(this);
    auto* lettres = new QHBoxLayout;
    lettres->setSpacing(0);
    LblValeur = new QLabel(this);
    QFont grande = LblValeur->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    LblValeur->setFont(grande);
    LblIndice = new QLabel(this);
    // Aligning the weighting letters to the bottom, beside the larger bold quantity letter, makes
    // them read as a subscript.
    LblIndice->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    lettres->addWidget(LblValeur);
    lettres->addWidget(LblIndice, 0, Qt::AlignBottom);
    lettres->addStretch();
    LbLLambda = new QLabel(this);
    LblMes = new QLabel(this);
    EdtValeurMes = new QLineEdit(this);
    EdtValeurMes->setReadOnly(true);
    EdtValeurMes->setAlignment(Qt::AlignRight);
    auto* unites = new QVBoxLayout;
    RdBtnWm2 = new QRadioButton(this);
    RdBtnMilliWm2 = new QRadioButton(this);
    RdBtnMicroWm2 = new QRadioButton(this);
    unites->addWidget(RdBtnWm2);
    unites->addWidget(RdBtnMilliWm2);
    unites->addWidget(RdBtnMicroWm2);
    grille->addLayout(lettres, 0, 0);
    grille->addWidget(LbLLambda, 1, 0);
    grille->addWidget(LblMes, 2, 0);
    grille->addWidget(EdtValeurMes, 3, 0);
    grille->addLayout(unites, 0, 1, 4, 1);

    // clicked fires only on a user click, not on setChecked, so initLabelEtValeurMesuree calls the
    // handlers itself after choosing the unit.
    connect(RdBtnWm2, &QRadioButton::clicked, this, [this] { RdBtnWm2Click(); });
    connect(RdBtnMilliWm2, &QRadioButton::clicked, this, [this] { RdBtnMilliWm2Click(); });
    connect(RdBtnMicroWm2, &QRadioButton::clicked, this, [this] { RdBtnMicroWm2Click(); });
}

// Only the three letter and band labels take the colour; the caption and the value field keep the
// default palette.
void TFrameValeurRadiometriquecalculee::initCouleur(const QColor& couleur_initiale) {
    for (QLabel* label : {LblValeur, LblIndice, LbLLambda}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, couleur_initiale);
        label->setPalette(palette);
    }
}

void TFrameValeurRadiometriquecalculee::initLabelEtValeurMesuree(const QString& label_valeurs,
                                                                 const QString& label_indice,
                                                                 const QString& label_lg_onde,
                                                                 double valeurs_mesurees) {
    // The text and unit factor are reset first, so the field never shows a stale value if no
    // button ends up checked.
    EdtValeurMes->setText(QStringLiteral("0"));
    fCoefUnite = 1.0;
    LblMes->setText(intitule(267));
    LblValeur->setText(label_valeurs);
    LblIndice->setText(label_indice);
    LbLLambda->setText(label_lg_onde);
    LbLLambda->setHidden(label_lg_onde.isEmpty());
    // This is an exact, case-sensitive match: any other letter, or an empty string, gets the
    // per-steradian captions.
    if (label_valeurs == QStringLiteral("E")) {
        RdBtnWm2->setText(QStringLiteral("W\u00B7m\u207B\u00B2"));
        RdBtnMilliWm2->setText(QStringLiteral("mW\u00B7m\u207B\u00B2"));
        RdBtnMicroWm2->setText(QStringLiteral("\u00B5W\u00B7m\u207B\u00B2"));
    } else {
        RdBtnWm2->setText(QStringLiteral("W\u00B7m\u207B\u00B2\u00B7sr\u207B\u00B9"));
        RdBtnMilliWm2->setText(QStringLiteral("mW\u00B7m\u207B\u00B2\u00B7sr\u207B\u00B9"));
        RdBtnMicroWm2->setText(QStringLiteral("\u00B5W\u00B7m\u207B\u00B2\u00B7sr\u207B\u00B9"));
    }
    FValeurMesuree = valeurs_mesurees;
    const double v = valeurs_mesurees;
    // Worked cases: 0.05 checks mW and shows "50.000"; 0.0005 checks µW and shows "500.000"; 0.5
    // stays in W. A NaN fails both comparisons and lands on mW.
    if (v > 0.1)
        RdBtnWm2->setChecked(true);
    else if (v < 0.001)
        RdBtnMicroWm2->setChecked(true);
    else
        RdBtnMilliWm2->setChecked(true);
    // All three handlers are called because only the checked one acts, so their order does not
    // matter and exactly one refreshes the field.
    RdBtnWm2Click();
    RdBtnMilliWm2Click();
    RdBtnMicroWm2Click();
}

// This is called for every unit click but returns early unless the given button is the checked
// one, so the factor and the text always follow the checked button.
void TFrameValeurRadiometriquecalculee::afficheDansUnite(QRadioButton* bouton, double coef) {
    if (!bouton->isChecked())
        return;
    fCoefUnite = coef;
    // For example, 2.5e-4 with factor 0.000001 gives 250, shown as "250.000".
    EdtValeurMes->setText(texteValeurFixe3(FValeurMesuree / fCoefUnite));
}

void TFrameValeurRadiometriquecalculee::RdBtnWm2Click() {
    afficheDansUnite(RdBtnWm2, 1.0);
}
void TFrameValeurRadiometriquecalculee::RdBtnMilliWm2Click() {
    afficheDansUnite(RdBtnMilliWm2, 0.001);
}
void TFrameValeurRadiometriquecalculee::RdBtnMicroWm2Click() {
    afficheDansUnite(RdBtnMicroWm2, 0.000001);
}

} // namespace lvx
