// The measured/computed pair of one hazard domain.
#include "editor/mesures/TFrameMesureRadiometrique.hpp"

#include "common/MessagesMesures.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace lvx::editeur {

namespace {

constexpr double kCoefs[3] = {1.0, 1e-3, 1e-6};

} // namespace

TFrameMesureRadiometrique::TFrameMesureRadiometrique(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(4, 4, 4, 4);
    LblLettre = new QLabel(this);
    QFont grand = LblLettre->font();
    grand.setPointSizeF(grand.pointSizeF() * 1.6);
    grand.setBold(true);
    LblLettre->setFont(grand);
    LblIndice = new QLabel(this);
    LblBande = new QLabel(this);
    EdtCalcul = new QLineEdit(this);
    EdtCalcul->setReadOnly(true);
    EdtCalcul->setAlignment(Qt::AlignRight);
    EdtMesure = new QLineEdit(this);
    EdtMesure->setAlignment(Qt::AlignRight);
    EdtCalcul->setMinimumWidth(110);
    EdtMesure->setMinimumWidth(110);
    installeFiltre(EdtMesure, filtreSaisieReel);
    auto* groupe = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        FBoutons[i] = new QRadioButton(this);
        groupe->addButton(FBoutons[i], i);
    }
    grille->addWidget(LblLettre, 0, 0, 2, 1);
    grille->addWidget(LblIndice, 0, 1);
    grille->addWidget(LblBande, 1, 1);
    grille->addWidget(new QLabel(intitule(kMsgCalcul), this), 2, 0, 1, 2);
    grille->addWidget(EdtCalcul, 2, 2);
    grille->addWidget(new QLabel(intitule(kMsgMesure), this), 3, 0, 1, 2);
    grille->addWidget(EdtMesure, 3, 2);
    for (int i = 0; i < 3; ++i)
        grille->addWidget(FBoutons[i], i, 3);
    grille->setColumnStretch(2, 1);
    FBoutons[0]->setChecked(true);
    connect(groupe, &QButtonGroup::idClicked, this, [this](int i) {
        // The field holds the value in the former unit: read it before changing the factor.
        const double mesure = valeurMesuree();
        appliquerUnite(kCoefs[i]);
        EdtMesure->setText(QLocale().toString(mesure / FCoefUnite, 'g', 6));
        afficher();
    });
    connect(EdtMesure, &QLineEdit::editingFinished, this, [this] { Q_EMIT mesureModifiee(); });
}

void TFrameMesureRadiometrique::init(const QString& lettre, const QString& indice,
                                     const QString& bande, const QColor& couleur) {
    FLuminance = lettre != QStringLiteral("E");
    LblLettre->setText(lettre);
    LblIndice->setText(indice);
    LblBande->setText(bande);
    for (QLabel* l : {LblLettre, LblIndice, LblBande}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, couleur);
        l->setPalette(p);
    }
    const QString sr = FLuminance ? QStringLiteral("\u00B7sr\u207B\u00B9") : QString();
    FBoutons[0]->setText(QStringLiteral("W\u00B7m\u207B\u00B2") + sr);
    FBoutons[1]->setText(QStringLiteral("mW\u00B7m\u207B\u00B2") + sr);
    FBoutons[2]->setText(QStringLiteral("\u00B5W\u00B7m\u207B\u00B2") + sr);
}

void TFrameMesureRadiometrique::choisirUnite(double valeur) {
    appliquerUnite(valeur > 0.1 ? 1.0 : valeur < 0.001 ? 1e-6 : 1e-3);
}

void TFrameMesureRadiometrique::appliquerUnite(double coef) {
    FCoefUnite = coef;
    for (int i = 0; i < 3; ++i)
        if (kCoefs[i] == coef)
            FBoutons[i]->setChecked(true);
}

void TFrameMesureRadiometrique::setValeurMesuree(double valeur) {
    choisirUnite(valeur);
    EdtMesure->setText(QLocale().toString(valeur / FCoefUnite, 'g', 6));
    afficher();
}

void TFrameMesureRadiometrique::setValeurCalculee(double valeur) {
    FValeurCalculee = valeur;
    if (valeurMesuree() == 0) {
        choisirUnite(valeur);
        EdtMesure->setText(QStringLiteral("0"));
    }
    afficher();
}

void TFrameMesureRadiometrique::afficher() {
    EdtCalcul->setText(texteFixe(FValeurCalculee / FCoefUnite, 3));
}

double TFrameMesureRadiometrique::valeurMesuree() const {
    bool ok = false;
    const double v = lireNombre(EdtMesure->text(), &ok);
    return ok ? v * FCoefUnite : 0.0;
}

void TFrameMesureRadiometrique::setLectureSeule(bool lecture_seule) {
    EdtMesure->setReadOnly(lecture_seule);
    EdtMesure->setEnabled(!lecture_seule);
    if (lecture_seule)
        EdtMesure->setText(QStringLiteral("0"));
}

bool TFrameMesureRadiometrique::lectureSeule() const {
    return EdtMesure->isReadOnly();
}

} // namespace lvx::editeur
