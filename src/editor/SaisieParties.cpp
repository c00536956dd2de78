// The spectrum and curve entry windows of the part buttons.
#include "editor/SaisieParties.hpp"

#include "editor/MessagesEditeur.hpp"
#include "editor/TChoixSpectreCatalogue.hpp"
#include "editor/TSpectreEtGeom.hpp"
#include "editor/mesures/TForm_SaisieSpectre.hpp"
#include "editor/mesures/TForm_saisieCourbePhotom.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QPushButton>

namespace lvx {

bool executeSaisieSpectre(QWidget& parent, const std::string& repAppli, TSpectreEtGeom& travail,
                          const ExecuteurDialogueEditeur& executeur) {
    editeur::TForm_SaisieSpectre fenetre(contexteInstalle().tablesPonderation(), &parent);
    fenetre.Init(travail);
    // Beside the import of a measured file: the spectrum of a source of the installed catalogue,
    // copied into the working record and shown in the table, which OK then takes.
    auto* catalogue = new QPushButton(intitule(kMsgChoixSpectre) + QStringLiteral("…"));
    catalogue->setObjectName(QStringLiteral("BtnSpectreCatalogue"));
    fenetre.ajouterBouton(catalogue);
    QObject::connect(catalogue, &QPushButton::clicked, &fenetre, [&] {
        TChoixSpectreCatalogue choix(&fenetre);
        choix.Init(repAppli, travail);
        if (executeur(choix) == QDialog::Accepted)
            fenetre.Init(travail);
    });
    return executeur(fenetre) == QDialog::Accepted;
}

bool executeSaisieCourbe(QWidget& parent, TCourbe& travail, bool modification,
                         const ExecuteurDialogueEditeur& executeur) {
    editeur::TForm_saisieCourbePhotom fenetre(&parent);
    fenetre.InitCourbe(travail, modification);
    return executeur(fenetre) == QDialog::Accepted;
}

} // namespace lvx
