// The chooser of a spectrum among the catalogue's sources.
#include "editor/TChoixSpectreCatalogue.hpp"

#include "editor/MessagesEditeur.hpp"
#include "editor/TSpectreEtGeom.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

TChoixSpectreCatalogue::TChoixSpectreCatalogue(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoixSpectreCatalogue"));
    setWindowTitle(intitule(kMsgChoixSpectre));
    auto* disposition = new QVBoxLayout(this);
    ListeSources = new QListWidget(this);
    ListeSources->setObjectName(QStringLiteral("ListeSources"));
    // Stretch factor 1 gives the list all the extra height of the dialog.
    disposition->addWidget(ListeSources, 1);
    Frame_Valide1 = new TFrame_Valide(this, nullptr, false);
    disposition->addWidget(Frame_Valide1);
    // OK and a double-click both go through accept(), so the copy of the radiation happens in done
    // only.
    connect(Frame_Valide1, &TFrame_Valide::okDemande, this, [this] { accept(); });
    connect(ListeSources, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    // OK is usable only while a row is selected; clearing the list reports row -1 and disables it.
    connect(ListeSources, &QListWidget::currentRowChanged, this,
            [this](int ligne) { Frame_Valide1->BitBtnOK->setEnabled(ligne >= 0); });
    resize(620, 460);
}

void TChoixSpectreCatalogue::Init(const std::string& repAppli, TSpectreEtGeom& VspectreEtGeom) {
    FRepAppli = repAppli;
    FSpectreEtGeom = &VspectreEtGeom;
    // Init may run again on the same dialog: the list and FCodes are emptied together because list
    // row i stands for FCodes[i].
    ListeSources->clear();
    FCodes.clear();
    // The five families of built-in sources, each in its table's order.
    for (const TableSysteme t :
         {TableSysteme::LampesSpeciales, TableSysteme::LampesGenerales, TableSysteme::Soudage,
          TableSysteme::Fours, TableSysteme::AutresSources}) {
        try {
            const TFichierCatalogue& table = contexteInstalle().catalogue(t);
            for (const auto& e : table.getEnregistrements()) {
                const std::string code = table.extraireCodeTovel(e);
                // A record without a code is left out of both the list and FCodes, which keeps
                // rows and codes aligned.
                if (code.empty())
                    continue;
                FCodes.push_back(code);
                ListeSources->addItem(QString::fromStdString(table.extraireReference(e)) +
                                      QStringLiteral("  (") + QString::fromStdString(code) +
                                      QStringLiteral(")"));
            }
        } catch (const std::exception& e) {
            // A failure on one table is shown and the families after it are not read; rows already
            // added stay listed.
            afficheErreurTexte(this, texteException(e));
            break;
        }
    }
    // The first source is preselected when there is any; an empty list leaves no row and OK
    // disabled.
    ListeSources->setCurrentRow(FCodes.empty() ? -1 : 0);
    Frame_Valide1->BitBtnOK->setEnabled(!FCodes.empty());
}

bool TChoixSpectreCatalogue::choisitCode(const std::string& code) {
    // Linear search over the codes; with duplicate codes the first row wins.
    for (std::size_t i = 0; i < FCodes.size(); ++i)
        if (FCodes[i] == code) {
            ListeSources->setCurrentRow(static_cast<int>(i));
            return true;
        }
    return false;
}

void TChoixSpectreCatalogue::done(int resultat) {
    if (resultat == QDialog::Accepted) {
        const int ligne = ListeSources->currentRow();
        // Accepted without a row or without a record returns before QDialog::done, so the dialog
        // stays open.
        if (ligne < 0 || FSpectreEtGeom == nullptr)
            return;
        try {
            // The selected row indexes FCodes directly because both were filled in the same order.
            const RcDonneeRef d = chargeFichierQZS(
                cheminQZSCatalogue(FRepAppli, FCodes[static_cast<std::size_t>(ligne)]));
            FSpectreEtGeom->initRayonnement(d.S_Rayonnement);
        } catch (const std::exception& e) {
            afficheErreurTexte(this, texteException(e));
            // On a read error the dialog stays open so another source can be picked.
            return;
        }
    }
    QDialog::done(resultat);
}

} // namespace lvx
