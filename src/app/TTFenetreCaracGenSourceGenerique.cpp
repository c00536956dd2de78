// The general characteristics window of a generic lamp with its reflector.
#include "app/TTFenetreCaracGenSourceGenerique.hpp"

#include "app/TFenetre_Caracteristiques.hpp"
#include "sources/TContexteApplication.hpp"

#include "sources/TLampeGenerique.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

namespace {

QString texteLocal(double v) {
    return QLocale().toString(v, 'g', 6);
}

QLabel* valeur(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

void TTFenetreCaracGenSourceGenerique::affichageCaracteristiquesGenerales(const TSource& source,
                                                                          QWidget* owner) {
    TTFenetreCaracGenSourceGenerique fenetre(source, owner);
    fenetre.exec();
}

TTFenetreCaracGenSourceGenerique::TTFenetreCaracGenSourceGenerique(const TSource& source,
                                                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TFenetreCaracGenSourceGenerique"));
    setWindowTitle(libelle(396));
    auto* disposition = new QVBoxLayout(this);

    PanelLampe = new QGroupBox(libelle(398), this);
    auto* lampe = new QFormLayout(PanelLampe);
    LabelNomLampe = valeur(PanelLampe);
    LabelVitrage = valeur(PanelLampe);
    LabelPuissance = valeur(PanelLampe);
    lampe->addRow(libelle(369), LabelNomLampe);
    lampe->addRow(libelle(861) + QLatin1Char(':'), LabelVitrage);
    lampe->addRow(libelle(370), LabelPuissance);
    disposition->addWidget(PanelLampe);

    PanelReflecteur = new QGroupBox(libelle(397), this);
    auto* reflecteur = new QFormLayout(PanelReflecteur);
    LabelTypeReflecteur = valeur(PanelReflecteur);
    reflecteur->addRow(libelle(399), LabelTypeReflecteur);
    disposition->addWidget(PanelReflecteur);

    if (const auto* lg = dynamic_cast<const TLampeGenerique*>(source.getEmetteurPrimaire().get())) {
        LabelNomLampe->setText(libelle(
            TLampeGenerique::indiceTraductionLampe(lvx::contexteInstalle(), lg->codeTovelLampe())));
        LabelVitrage->setText(libelle(863 + static_cast<int>(lg->vitrageProtection())));
        LabelPuissance->setText(texteLocal(lg->puissanceElectriqueConsommee()));
    }
    if (const auto& refl = source.getReflecteurGenerique()) {
        const std::string code = refl->codeDeReflecteur();
        LabelTypeReflecteur->setText(libelle(TReflecteursGeneriques::traduireTypeReflecteur(code)));
        for (std::int32_t i = 0; i < refl->nombreDeDescripteurs(); ++i) {
            const std::string d = refl->codeDescripteur(i);
            const QString ligne =
                libelle(TReflecteursGeneriques::traduireDescripteurReflecteur(code, d)) +
                QStringLiteral(" : ") + texteLocal(refl->valeurDescripteur(d));
            FLignesDescripteurs << ligne;
            QLabel* l = valeur(PanelReflecteur);
            l->setText(ligne);
            reflecteur->addRow(l);
        }
    }

    ajoutePiedCaracteristiques(*this, *disposition);
}

} // namespace lvx
