// Main window of Lumivex4.
#include "app/TSDIAppForm.hpp"

#include "app/GenresFenetres.hpp"
#include "app/MessagesRapport.hpp"
#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUndoGroup>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace lvx {

namespace {

const QString kCleGeometrie = QStringLiteral("fenetrePrincipale/geometrie");

QSettings reglages() {
    return QSettings(QStringLiteral("Lumivex"), QStringLiteral("Lumivex4"));
}

} // namespace

TSDIAppForm::TSDIAppForm(std::string racine, QWidget* parent)
    : QMainWindow(parent), FControleur(std::make_unique<TControleurProjet>(std::move(racine))) {
    setObjectName(QStringLiteral("SDIAppForm"));
    setWindowTitle(QStringLiteral("Lumivex 4"));
    resize(1100, 760);
    FQuestion = [](QWidget* fenetre, const QString& question) {
        return QMessageBox::question(fenetre, QStringLiteral(" "), question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    FQuestionEnregistrement = demandeEnregistrement;
    FErreur = [](QWidget* fenetre, const QString& message) {
        afficherErreurApplication(fenetre, message);
    };
    FAvertissement = [](QWidget* fenetre, const QString& message) {
        QMessageBox::warning(fenetre, QStringLiteral("Lumivex 4"), message);
    };

    connect(FControleur.get(), &TControleurProjet::projetChange, this, &TSDIAppForm::suitProjet);
    connect(FControleur.get(), &TControleurProjet::recentsModifies, this,
            &TSDIAppForm::majProjetsRecents);
    connect(FControleur.get(), &TControleurProjet::tacheTerminee, this, &TSDIAppForm::finTache);

    creeActions();
    creeMenus();
    creeBarresOutils();
    connecteCommandes();

    FCentre = new QStackedWidget(this);
    FAccueil = new QWidget(FCentre);
    FAccueil->setObjectName(QStringLiteral("Accueil"));
    ImageAccueil = new QLabel(FAccueil);
    ImageAccueil->setObjectName(QStringLiteral("ImageAccueil"));
    ImageAccueil->setAlignment(Qt::AlignCenter);
    {
        // The two ways in, as buttons under the picture.
        auto* page = new QVBoxLayout(FAccueil);
        page->addStretch(1);
        page->addWidget(ImageAccueil);
        auto* boutons = new QHBoxLayout;
        boutons->addStretch(1);
        BtnNouveauProjet = new QPushButton(FAccueil);
        BtnNouveauProjet->setObjectName(QStringLiteral("BtnNouveauProjet"));
        BtnOuvrirProjet = new QPushButton(FAccueil);
        BtnOuvrirProjet->setObjectName(QStringLiteral("BtnOuvrirProjet"));
        for (auto [bouton, commande] : {std::pair{BtnNouveauProjet, Commande::FileNew1},
                                        std::pair{BtnOuvrirProjet, Commande::FileOpen1}}) {
            bouton->setIcon(action(commande)->icon());
            bouton->setIconSize(QSize(24, 24));
            bouton->setMinimumHeight(40);
            boutons->addWidget(bouton);
            connect(bouton, &QPushButton::clicked, action(commande), &QAction::trigger);
        }
        boutons->addStretch(1);
        page->addSpacing(16);
        page->addLayout(boutons);
        page->addStretch(1);
    }
    Frame_Graph_general = new TFrame_Graph_general(FCentre);
    connect(Frame_Graph_general, &TFrame_Graph_general::elementClique, this,
            [this](int genre, std::int32_t numero) {
                // A route is designated by its number, the other items by their point's index.
                const TypeObjetLocal type = typeObjetDuGenre(genre);
                if (type == TypeObjetLocal::PosteMobile || type == TypeObjetLocal::Grille)
                    clicVue(type, 0, numero);
                else
                    clicVue(type, numero - 1, 0);
            });
    FCentre->addWidget(FAccueil);
    FCentre->addWidget(Frame_Graph_general);
    setCentralWidget(FCentre);
    afficheVue(false);

    FEtiquetteVersion = new QLabel(this);
    FEtiquetteProjet = new QLabel(this);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(FEtiquetteProjet, 1);
    FBoutonRapport = new QPushButton(libelle(kMsgOuvrirRapport), this);
    FBoutonRapport->setObjectName(QStringLiteral("BoutonOuvrirRapport"));
    FBoutonRapport->setVisible(false);
    connect(FBoutonRapport, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(FDernierRapport)); });
    statusBar()->addPermanentWidget(FBoutonRapport);
    statusBar()->addPermanentWidget(FEtiquetteVersion);
    BitBtnVersion = new QToolButton(this);
    BitBtnVersion->setObjectName(QStringLiteral("BitBtnVersion"));
    BitBtnVersion->setAutoRaise(true);
    BitBtnVersion->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    statusBar()->addPermanentWidget(BitBtnVersion);
    connect(BitBtnVersion, &QToolButton::clicked, this, [this] {
        if (FResultatVersion == ResultatVersion::AJour || !FVerification ||
            FVerification->adresse().isEmpty())
            return;
        tracerDebug("ouverture navigateur externe");
        QDesktopServices::openUrl(FVerification->adresse());
    });

    const QByteArray geometrie = reglages().value(kCleGeometrie).toByteArray();
    if (!geometrie.isEmpty())
        restoreGeometry(geometrie);
    majProjetsRecents();
    TesteActivationBouton();
}

TSDIAppForm::~TSDIAppForm() {
    FControleur->attendTache();
    // The project's undo stack goes with the project: nothing to follow any more.
    FAnnulations->disconnect(this);
}

void TSDIAppForm::Act_Aide_SommaireExecute() {
    ouvreAide(this, kSujetSommaire);
}

// --- Room view ---------------------------------------------------------------------------------

void TSDIAppForm::afficheVue(bool visible) {
    FCentre->setCurrentWidget(visible ? static_cast<QWidget*>(Frame_Graph_general) : FAccueil);
}

// --- Closing -------------------------------------------------------------------------------------

void TSDIAppForm::closeEvent(QCloseEvent* event) {
    if (FControleur->tacheEnCours()) {
        event->ignore();
        return;
    }
    if (!proposeEnregistrement()) {
        event->ignore();
        return;
    }
    fermeProjetCourant();
    reglages().setValue(kCleGeometrie, saveGeometry());
    event->accept();
}

void TSDIAppForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ouvreAide(this, kSujetFenetrePrincipale);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void demarreFenetre(TSDIAppForm& fenetre, const std::vector<std::string>& arguments) {
    fenetre.lanceVerificationVersion();
    if (arguments.empty())
        return;
    const QString fichier = QString::fromStdString(arguments.front());
    QTimer::singleShot(0, &fenetre, [&fenetre, fichier] { fenetre.ouvreProjet(fichier); });
}

TSDIAppForm::ReponseEnregistrement demandeEnregistrement(QWidget* parent, const QString& question) {
    QMessageBox boite(QMessageBox::Question, QStringLiteral(" "), question,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    boite.setDefaultButton(QMessageBox::Yes);
    boite.setEscapeButton(QMessageBox::Cancel);
    switch (boite.exec()) {
    case QMessageBox::Yes:
        return TSDIAppForm::ReponseEnregistrement::Enregistrer;
    case QMessageBox::No:
        return TSDIAppForm::ReponseEnregistrement::NePasEnregistrer;
    default:
        return TSDIAppForm::ReponseEnregistrement::Annuler;
    }
}

void afficherErreurApplication(QWidget* parent, const QString& texte) {
    QMessageBox::critical(parent, QStringLiteral("Lumivex 4"), texte);
}

} // namespace lvx
