// The generic lamp selection window.
#include "app/TFenetreSelectionLampeGenerique.hpp"

#include "app/PlagesReflecteurs.hpp"
#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TLampeGenerique.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace lvx {

TFenetreSelectionLampeGenerique::TFenetreSelectionLampeGenerique(const LampeChoisie& courante,
                                                                 QWidget* parent)
    : TFenetreSelectionDansBase(
          contexteInstalle().catalogue(TableSysteme::LampesGeneriques), {5}, {60}, libelle(369),
          QString::fromStdString(
              resoudreChemin(contexteInstalle().racine() + "Images\\lampe_plus_reflecteur.ico")
                  .string()),
          kSujetReflecteur, courante.code, parent) {
    setObjectName(QStringLiteral("FenetreSelectionLampeGenerique"));
    GroupBoxTrier->hide(); // every lamp is listed
    SpinPuissance = new QSpinBox(this);
    SpinPuissance->setObjectName(QStringLiteral("SpinPuissance"));
    SpinPuissance->setSuffix(QStringLiteral(" W"));
    auto* ligne = new QFormLayout;
    ligne->addRow(libelle(370), SpinPuissance);
    auto* disposition = static_cast<QVBoxLayout*>(layout());
    disposition->insertLayout(disposition->count() - 1, ligne);
    lampeChoisie(courante.puissance);
    connect(this, &TFenetreSelectionDansBase::enregistrementChange, this,
            [this] { lampeChoisie(0); });
}

void TFenetreSelectionLampeGenerique::lampeChoisie(int puissance_gardee) {
    if (codeChoisi().empty())
        return;
    const Plage p = plagePuissanceLampe(TLampeGenerique::puissanceElectriqueConsommeeMinimum(
        lvx::contexteInstalle(), codeChoisi()));
    SpinPuissance->setRange(p.min, p.max);
    SpinPuissance->setValue(
        puissance_gardee > p.min
            ? puissance_gardee
            : puissanceLampeParDefaut(codeChoisi(),
                                      TLampeGenerique::puissanceElectriqueConsommeeMinimum(
                                          lvx::contexteInstalle(), codeChoisi())));
}

LampeChoisie TFenetreSelectionLampeGenerique::lampe() const {
    return LampeChoisie{
        codeChoisi(),
        TLampeGenerique::categorieLampeCorrespondante(lvx::contexteInstalle(), codeChoisi()),
        SpinPuissance->value()};
}

} // namespace lvx
