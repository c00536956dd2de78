// Main window of Lumivex4.
#include "app/TSDIAppForm.hpp"

#include "app/FamillesSource.hpp"

#include "app/GenresFenetres.hpp"
#include "app/IconesCommandes.hpp"
#include "app/MessagesFenetres.hpp"
#include "app/MessagesRapport.hpp"
#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/ExecutionParallele.hpp"
#include "common/MessagesMesures.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "exposure/TAvancement.hpp"
#include "exposure/TProjet.hpp"
#include "exposure/TravailCalcul.hpp"
#include "report/ConversionPdf.hpp"
#include "report/MaterielRapport.hpp"
#include "report/TDocRTFLumivex.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/DossiersUtilisateur.hpp"
#include "widgets/TForm_message_calcul.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <map>
#include <memory>

namespace lvx {

namespace {

const QString kCleGeometrie = QStringLiteral("fenetrePrincipale/geometrie");
constexpr int kPageAideFenetrePrincipale = 8; // the guide's page of the main window

QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

std::string chemin(const QString& s) {
    return s.toStdString();
}

QSettings reglages() {
    return QSettings(QStringLiteral("Lumivex"), QStringLiteral("Lumivex4"));
}

} // namespace

TSDIAppForm::TSDIAppForm(QWidget* parent)
    : QMainWindow(parent), FControleur(std::make_unique<TControleurProjet>(repertoireRacine())) {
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

// --- Building the window ---------------------------------------------------------------------

void TSDIAppForm::creeActions() {
    for (const DescriptionCommande& d : descriptionsCommandes()) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(d.nom));
        a->setIcon(iconeCommande(d.commande));
        FActions[indice(d.commande)] = a;
    }
    action(Commande::FileNew1)->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    action(Commande::FileOpen1)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    action(Commande::FileSave1)->setShortcut(QKeySequence::Save);
    action(Commande::FileSaveAs1)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // Undo and redo act on the open project's stack, whichever it is.
    FAnnulations = new QUndoGroup(this);
    FActionAnnuler = new QAction(this);
    FActionAnnuler->setObjectName(QStringLiteral("ActAnnuler"));
    FActionAnnuler->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    FActionAnnuler->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
    FActionRetablir = new QAction(this);
    FActionRetablir->setObjectName(QStringLiteral("ActRetablir"));
    FActionRetablir->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    FActionRetablir->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo")));
    connect(FActionAnnuler, &QAction::triggered, FAnnulations, &QUndoGroup::undo);
    connect(FActionRetablir, &QAction::triggered, FAnnulations, &QUndoGroup::redo);
    for (auto signal : {&QUndoGroup::canUndoChanged, &QUndoGroup::canRedoChanged})
        connect(FAnnulations, signal, this, [this] { majActionsAnnulation(); });
    for (auto signal : {&QUndoGroup::undoTextChanged, &QUndoGroup::redoTextChanged})
        connect(FAnnulations, signal, this, [this] { majActionsAnnulation(); });
    connect(FAnnulations, &QUndoGroup::cleanChanged, this, [this] { majModifie(); });
    majActionsAnnulation();
    action(Commande::FileExit1)->setShortcut(QKeySequence::Quit);
    action(Commande::Act_Rapport_Creer)->setCheckable(true);
}

void TSDIAppForm::creeMenus() {
    using M = MenuLumivex;
    QMenuBar* barre = menuBar();
    barre->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    const auto menu = [this](QMenu* parent, QMenuBar* b, std::int32_t legende) {
        QMenu* m = parent ? parent->addMenu(QString()) : b->addMenu(QString());
        FMenus.emplace_back(m, legende);
        return m;
    };
    FMenuFichier = menu(nullptr, barre, 100);
    FMenuEdition = menu(nullptr, barre, kMsgMenuEdition);
    FMenuEdition->addAction(FActionAnnuler);
    FMenuEdition->addAction(FActionRetablir);
    QMenu* configuration = menu(nullptr, barre, 108);
    QMenu* calcul = menu(nullptr, barre, 117);
    QMenu* resultats = menu(nullptr, barre, 119);
    QMenu* individuelle = menu(nullptr, barre, 120);
    QMenu* collective = menu(nullptr, barre, 125);
    QMenu* aide = menu(nullptr, barre, 130);
    std::map<M, QMenu*> menus{
        {M::Fichier, FMenuFichier},
        {M::Local, menu(configuration, nullptr, 109)},
        {M::Source, menu(configuration, nullptr, 110)},
        {M::PosteFixe, menu(configuration, nullptr, 111)},
        {M::PosteMobile, menu(configuration, nullptr, 112)},
        {M::Grille, menu(configuration, nullptr, 113)},
        {M::Simplifie, menu(configuration, nullptr, 300)},
        {M::Mesure, menu(configuration, nullptr, 220)},
        {M::Calcul, calcul},
        {M::Resultats, resultats},
        {M::ProtectionPosteFixe, menu(individuelle, nullptr, 111)},
        {M::ProtectionPosteMobile, menu(individuelle, nullptr, 112)},
        {M::ProtectionCollective, collective},
        {M::Aide, aide},
    };
    for (const DescriptionCommande& d : descriptionsCommandes()) {
        if (d.menu == M::Aucun)
            continue;
        if (d.commande == Commande::FileExit1) {
            FMenuRecents = FMenuFichier->addMenu(QString());
            FMenuRecents->setObjectName(QStringLiteral("MenuProjetsRecents"));
            FMenuFichier->addSeparator();
        }
        menus.at(d.menu)->addAction(action(d.commande));
    }
}

void TSDIAppForm::creeBarresOutils() {
    const auto remplit = [this](QToolBar* barre, const std::vector<Commande>& commandes) {
        barre->setIconSize(QSize(24, 24));
        for (Commande c : commandes) {
            if (c == Commande::Nombre)
                barre->addSeparator();
            else
                barre->addAction(action(c));
        }
        addToolBar(Qt::TopToolBarArea, barre);
    };
    ActionToolBar1 = new QToolBar(this);
    ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
    remplit(ActionToolBar1, lvx::barreOutils1());
    addToolBarBreak();
    ActionToolBar2 = new QToolBar(this);
    ActionToolBar2->setObjectName(QStringLiteral("ActionToolBar2"));
    remplit(ActionToolBar2, lvx::barreOutils2());
}

void TSDIAppForm::connecteCommandes() {
    using C = Commande;
    using T = TypeObjetLocal;
    const auto relie = [this](C c, auto fonction) {
        connect(action(c), &QAction::triggered, this, fonction);
    };
    relie(C::FileNew1, [this] { FileNew1Execute(); });
    relie(C::FileOpen1, [this] { FileOpen1Execute(); });
    relie(C::Act_Projet_ModifierTitre, [this] { Act_Projet_ModifierTitreExecute(); });
    relie(C::FileSave1, [this] { enregistre(); });
    relie(C::FileSaveAs1, [this] { enregistreSousDialogue(); });
    relie(C::Act_Rapport_Creer, [this] { Act_Rapport_CreerExecute(); });
    relie(C::Act_Rapport_Fermer, [this] { fermeRapport(true); });
    relie(C::Act_Rapport_TexteEvaluateur, [this] { Act_Rapport_TexteEvaluateurExecute(); });
    relie(C::Act_ConversionFichiersRes, [this] { Act_ConversionFichiersResExecute(); });
    relie(C::FileExit1, [this] { close(); });
    relie(C::Act_Local_Modifier, [this] { Act_Local_ModifierExecute(); });
    relie(C::Act_Source_Ajouter, [this] { Act_Source_AjouterExecute(); });
    relie(C::Act_Source_Modifier, [this] { modifieObjet(T::Source, false); });
    relie(C::Act_Source_Supprimer, [this] { supprimeObjet(T::Source); });
    relie(C::Act_PWF_ajouter, [this] { ajouteObjet(T::PosteFixe); });
    relie(C::Act_PWF_Modifier, [this] { modifieObjet(T::PosteFixe, false); });
    relie(C::Act_PWF_Supprimer, [this] { supprimeObjet(T::PosteFixe); });
    relie(C::Act_PWM_ajouter, [this] { ajouteObjet(T::PosteMobile); });
    relie(C::Act_PWM_Modifier, [this] { modifieObjet(T::PosteMobile, false); });
    relie(C::Act_PWM_Supprimer, [this] { supprimeObjet(T::PosteMobile); });
    relie(C::Act_Grille_Ajouter, [this] { ajouteObjet(T::Grille); });
    relie(C::Act_Grille_Modifier, [this] { modifieObjet(T::Grille, false); });
    relie(C::Act_Grille_Supprimer, [this] { supprimeObjet(T::Grille); });
    relie(C::Act_UneSource_UnObserv_Ajouter, [this] { Act_UneSource_UnObserv_AjouterExecute(); });
    relie(C::Act_UneSource_UnObserv_Modifier, [this] { Act_UneSource_UnObserv_ModifierExecute(); });
    relie(C::Act_ConfigMesure_Ajouter, [this] { Act_ConfigMesure_AjouterExecute(); });
    relie(C::Act_Calcul_EvalRisque, [this] { calcule(TypeRefVLE::Reglement); });
    relie(C::Act_Calcul_EvalRisque_ICNIRP2013, [this] { calcule(TypeRefVLE::ICNIRP2013); });
    relie(C::Act_resultats_PWFixe, [this] { resultats(T::PosteFixe); });
    relie(C::Act_resultats_PWMobile, [this] { resultats(T::PosteMobile); });
    relie(C::Act_resultats_Grille, [this] { resultats(T::Grille); });
    relie(C::Act_FiltrePWF_ajouter, [this] { filtre(T::PosteFixe, TypeMode::Ajout); });
    relie(C::Act_FiltrePWF_Modifier, [this] { filtre(T::PosteFixe, TypeMode::Modif); });
    relie(C::Act_FiltrePWF_Supprimer, [this] { filtre(T::PosteFixe, TypeMode::Supprime); });
    relie(C::Act_FiltrePWF_automatique, [this] { listeFiltres(TypePoste::PFixe); });
    relie(C::Act_FiltrePWM_ajouter, [this] { filtre(T::PosteMobile, TypeMode::Ajout); });
    relie(C::Act_FiltrePWM_Modifier, [this] { filtre(T::PosteMobile, TypeMode::Modif); });
    relie(C::Act_FiltrePWM_Supprimer, [this] { filtre(T::PosteMobile, TypeMode::Supprime); });
    relie(C::Act_FiltrePWM_automatique, [this] { listeFiltres(TypePoste::PMobile); });
    relie(C::Act_FiltreSource_ajouter, [this] { filtre(T::Source, TypeMode::Ajout); });
    relie(C::Act_FiltreSource_Modifier, [this] { filtre(T::Source, TypeMode::Modif); });
    relie(C::Act_FiltreSource_Supprimer, [this] { filtre(T::Source, TypeMode::Supprime); });
    relie(C::Act_FiltreGrille_Automatique, [this] { listeFiltres(TypePoste::grille); });
    relie(C::Act_Aide_Sommaire, [this] { Act_Aide_SommaireExecute(); });
    relie(C::Act_Aide_Nouveautes, [this] {
        if (FFenetres.nouveautes)
            FFenetres.nouveautes(this);
    });
    relie(C::Act_Aide_Apropos, [this] {
        if (FFenetres.aPropos)
            FFenetres.aPropos(this);
    });
}

QString TSDIAppForm::appliquerTextes() {
    try {
        // Read once here so that a missing catalogue is reported by name.
        TMessageLvx::recupererMessage(1, TypeMessage::Intitule);
        const std::string code = codeLangue(langueCourante());
        for (const auto& [menu, legende] : FMenus)
            menu->setTitle(intitule(legende));
        for (const DescriptionCommande& d : descriptionsCommandes()) {
            QAction* a = action(d.commande);
            a->setText(intitule(d.legende));
            QString aide;
            if (d.aideA != 0)
                aide = intitule(d.aideA);
            if (d.aideB != 0)
                aide += QStringLiteral(" / ") + intitule(d.aideB);
            a->setToolTip(aide.isEmpty() ? a->text() : aide);
            a->setStatusTip(aide);
        }
        FMenuRecents->setTitle(intitule(840));
        majActionsAnnulation();
        FEtiquetteVersion->setText(QStringLiteral("Version ") + texte(versionLogiciel()));
        const QString erreurVue = Frame_Graph_general->appliquerTextes();
        if (!erreurVue.isEmpty())
            return erreurVue;
        std::vector<std::pair<int, QString>> familles;
        for (const FamilleSource& f : famillesSource())
            familles.emplace_back(f.genre, intitule(f.messageBouton));
        Frame_Graph_general->setFamillesSources(familles);

        const std::string racine = repertoireRacine();
        const QString image = texte(
            resoudreChemin(racine + "Images\\imageAccueil\\accueil_trans_lvx5" + code + ".bmp"));
        const QPixmap accueil(image);
        if (!accueil.isNull())
            ImageAccueil->setPixmap(accueil);
        else
            ImageAccueil->setPixmap(imageAccueil());
        BtnNouveauProjet->setText(intitule(101));
        BtnOuvrirProjet->setText(intitule(102));
        FGuide = texte(resoudreChemin(racine + "PDF\\Guide_UtilisationLumivex" + code + ".pdf"));
        TesteActivationBouton();
        return {};
    } catch (const std::exception& e) {
        return texte(e.what());
    }
}

void TSDIAppForm::lanceVerificationVersion(int pauseMs) {
    if (!FVerification) {
        FVerification = new TVerificationVersion(this);
        connect(FVerification, &TVerificationVersion::termine, this,
                &TSDIAppForm::afficheResultatVersion);
    }
    QTimer::singleShot(pauseMs, FVerification, [v = FVerification] { v->lance(); });
}

void TSDIAppForm::afficheResultatVersion(ResultatVersion resultat) {
    FResultatVersion = resultat;
    const QString adresse = FVerification ? FVerification->adresse().toString() : QString();
    const char* fichier = "version_inverifiable.bmp";
    QStyle::StandardPixmap standard = QStyle::SP_MessageBoxQuestion;
    QString aide;
    switch (resultat) {
    case ResultatVersion::AJour:
        fichier = "version_ajour.bmp";
        standard = QStyle::SP_DialogApplyButton;
        aide = intitule(603);
        break;
    case ResultatVersion::Obsolete:
        fichier = "version_obsolete.bmp";
        standard = QStyle::SP_MessageBoxWarning;
        aide = QStringList{intitule(604), intitule(605), adresse, intitule(606)}.join(
            QLatin1Char('\n'));
        break;
    case ResultatVersion::Inverifiable:
        aide = QStringList{intitule(607), intitule(605), adresse, intitule(606)}.join(
            QLatin1Char('\n'));
        break;
    }
    QIcon icone(texte(resoudreChemin(cheminIcone(fichier))));
    if (icone.availableSizes().isEmpty())
        icone = style()->standardIcon(standard);
    BitBtnVersion->setIcon(icone);
    BitBtnVersion->setToolTip(aide);
    if (resultat == ResultatVersion::Obsolete) {
        // A warning that does not hold the window up.
        auto* boite = new QMessageBox(QMessageBox::Warning, QStringLiteral(" "), aide,
                                      QMessageBox::Yes, this);
        boite->setAttribute(Qt::WA_DeleteOnClose);
        boite->open();
    }
}

void TSDIAppForm::majProjetsRecents() {
    FMenuRecents->clear();
    const QStringList recents = FControleur->projetsRecents();
    for (const QString& fichier : recents) {
        QAction* a = FMenuRecents->addAction(QDir::toNativeSeparators(fichier));
        connect(a, &QAction::triggered, this, [this, fichier] { ouvreProjetDemande(fichier); });
    }
    FMenuRecents->setEnabled(!recents.isEmpty());
}

// --- Enabling rules ----------------------------------------------------------------------------

void TSDIAppForm::TesteActivationBouton() {
    Disponibilites d;
    d.rapport = true;
    d.guide = !FGuide.isEmpty() && QFileInfo::exists(FGuide);
    FEtatCommandes = calculeEtatCommandes(projetCourant(), FFenetres, d);
    for (std::size_t i = 0; i < kNbCommandes; ++i)
        FActions[i]->setEnabled(FEtatCommandes.actif[i]);
    action(Commande::Act_Rapport_Creer)->setChecked(FEtatCommandes.rapportCoche);
    Frame_Graph_general->setEnabled(FEtatCommandes.vueActive);
    Frame_Graph_general->ChkBx_NumSource()->setEnabled(FEtatCommandes.numerosSources);
}

// --- Project life ------------------------------------------------------------------------------

void TSDIAppForm::montre(const Issue& issue) {
    if (issue.etat == Issue::Etat::FichierProtege)
        FErreur(this, erreur(3));
    else if (issue.etat == Issue::Etat::Erreur)
        FErreur(this, texte(issue.texte()));
}

// The working objects and the room view follow the project the controller holds.
void TSDIAppForm::suitProjet() {
    TProjet* projet = projetCourant();
    FEtat.projetCourant = projet;
    if (projet == nullptr) {
        FEtat.sourceCourante.reset();
        vueInitialise();
        setWindowTitle(QStringLiteral("Lumivex 4"));
        FEtiquetteProjet->clear();
        TesteActivationBouton();
        return;
    }
    // Every change of the room leaves the results invalid: an open report is written out
    // first, while it still describes the room it was collected on.
    connect(edition(), &TEditionLocal::avantModification, this, &TSDIAppForm::fermeRapportOuvert);
    // The room view follows the changes itself, before the commands are enabled anew.
    connect(edition(), &TEditionLocal::localModifie, Frame_Graph_general,
            &TFrame_Graph_general::objetModifie);
    connect(edition(), &TEditionLocal::localModifie, this, [this] { TesteActivationBouton(); });
    connect(edition(), &TEditionLocal::dimensionsModifiees, this, [this] {
        vueInitialise();
        TesteActivationBouton();
    });
    FAnnulations->addStack(edition()->pile());
    FAnnulations->setActiveStack(edition()->pile());
    FModifieHorsPile = false;
    FEtat.dimensionsLocal =
        TPoint3DLvx(projet->getLongueur(), projet->getLargeur(), projet->getHauteur());
    FEtat.grilleCourante.initMaille(TPoint3DLvx(), FEtat.dimensionsLocal.getX(),
                                    FEtat.dimensionsLocal.getY(), 1, 1);
    FEtat.modeCourant = TypeMode::AucuneAction;
    FEtat.numeroCourant = 0;
    try {
        const TContexteApplication* contexte = TContexteApplication::installe();
        FEtat.sourceCourante =
            contexte != nullptr ? std::make_unique<TSource>(*contexte) : std::unique_ptr<TSource>();
    } catch (const std::exception& e) {
        // Without the catalogue no source can be entered; the rest of the project still works.
        FEtat.sourceCourante.reset();
        tracerDebug(std::string("source courante : ") + e.what());
    }
    vueInitialise();
    afficheVue(true);
}

void TSDIAppForm::fermeProjetCourant() {
    afficheVue(false);
    montre(FControleur->fermeProjet());
}

void TSDIAppForm::fermeRapportOuvert() {
    fermeRapport(false);
}

void TSDIAppForm::fermeRapport(bool explicite) {
    if (!projetCourant() || !projetCourant()->rapportOuvert())
        return;
    if (!explicite && !materielCollecte(projetCourant()->getRepertoireRapport())) {
        projetCourant()->abandonneRapport();
        TesteActivationBouton();
        return;
    }
    const std::string document = projetCourant()->getNomFichRapport();
    const Issue issue = FControleur->fermeRapportOuvert();
    montre(issue);
    TesteActivationBouton();
    if (issue)
        annonceRapportEcrit(document);
}

void TSDIAppForm::annonceRapportEcrit(const std::string& document) {
    FDernierRapport = texte(resoudreChemin(document).string());
    FBoutonRapport->setVisible(true);
    FBoutonRapport->setToolTip(QDir::toNativeSeparators(FDernierRapport));
    QString message = libelle(kMsgRapportEcrit).arg(QDir::toNativeSeparators(FDernierRapport));
    // The PDF beside it, made in the background behind the waiting window.
    if (programmeLibreOffice().empty()) {
        message += QStringLiteral("  ") + libelle(kMsgSansLibreOffice);
    } else {
        const std::string rtf = chemin(FDernierRapport);
        const std::string profil =
            chemin(QFileInfo(FDernierRapport).absolutePath()) + "/.profil-libreoffice";
        auto pdf = std::make_shared<std::string>();
        const std::string erreurPdf = executeTache(
            libelle(kMsgConversionPdf), [rtf, profil, pdf] { *pdf = convertitEnPdf(rtf, profil); },
            nullptr);
        if (erreurPdf.empty()) {
            FDernierRapport = texte(*pdf);
            FBoutonRapport->setToolTip(QDir::toNativeSeparators(FDernierRapport));
            message += QStringLiteral("  ") +
                       libelle(kMsgPdfEcrit).arg(QDir::toNativeSeparators(FDernierRapport));
        } else {
            FErreur(this, texte(erreurPdf));
        }
    }
    statusBar()->showMessage(message);
}

void TSDIAppForm::Act_Rapport_TexteEvaluateurExecute() {
    if (!projetCourant() || !FFenetres.texteEvaluateur)
        return;
    FicheEvaluation fiche = projetCourant()->getFicheEvaluation();
    if (FFenetres.texteEvaluateur(this, fiche))
        projetCourant()->initFicheEvaluation(fiche);
}

void TSDIAppForm::Act_ConversionFichiersResExecute() {
    const std::string racine = repertoireRacine();
    const std::string dossier = racine + "Source32\\Nouveaux_FichiersRes";
    try {
        const BilanConversionRes bilan = convertirFichiersResBilan(dossier, racine + "Source32\\");
        if (bilan.convertis.empty() && bilan.refuses.empty()) {
            FAvertissement(this,
                           libelle(kMsgConversionResAucun).arg(QString::fromStdString(dossier)));
            return;
        }
        QStringList texte{
            libelle(kMsgConversionResBilan).arg(bilan.convertis.size()).arg(bilan.refuses.size())};
        if (!bilan.convertis.empty()) {
            QStringList noms;
            for (const std::string& n : bilan.convertis)
                noms << QString::fromStdString(n);
            texte << QString() << libelle(kMsgConvertis) << noms.join(QStringLiteral(", "));
        }
        if (!bilan.refuses.empty()) {
            texte << QString() << libelle(kMsgRefuses);
            for (const auto& [nom, erreur] : bilan.refuses)
                texte << QString::fromStdString(erreur);
        }
        FAvertissement(this, texte.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        FErreur(this, QString::fromUtf8(e.what()));
    }
}

void TSDIAppForm::majTitreFenetre(const QString& texte, const QString& nom) {
    if (projetCourant()) {
        QString titres = QString::fromStdString(projetCourant()->getTitre());
        if (!projetCourant()->getSousTitre().empty())
            // The subtitle on a line of its own: the status bar never cuts it.
            titres += QLatin1Char('\n') + QString::fromStdString(projetCourant()->getSousTitre());
        FEtiquetteProjet->setText(titres);
    }
    const QString n = nom.isEmpty() ? QStringLiteral("(") + intitule(1) + QStringLiteral(")") : nom;
    setWindowTitle(texte + QStringLiteral(" : ") + n + QStringLiteral("[*]"));
    majModifie();
}

void TSDIAppForm::majModifie() {
    const QUndoStack* pile = FAnnulations->activeStack();
    setWindowModified(projetCourant() != nullptr &&
                      (FModifieHorsPile || (pile != nullptr && !pile->isClean())));
}

void TSDIAppForm::majActionsAnnulation() {
    const auto prefixe = [](int message, const QString& etape) {
        return etape.isEmpty() ? intitule(message)
                               : intitule(message) + QStringLiteral(" : ") + etape;
    };
    FActionAnnuler->setText(prefixe(kMsgAnnuler, FAnnulations->undoText()));
    FActionAnnuler->setEnabled(FAnnulations->canUndo());
    FActionRetablir->setText(prefixe(kMsgRetablir, FAnnulations->redoText()));
    FActionRetablir->setEnabled(FAnnulations->canRedo());
    if (FMenuEdition != nullptr)
        FMenuEdition->setTitle(intitule(kMsgMenuEdition));
}

void TSDIAppForm::definitQuestion(Question q) {
    FQuestion = std::move(q);
    FQuestionEnregistrement = [this](QWidget* fenetre, const QString& question) {
        return FQuestion(fenetre, question) ? ReponseEnregistrement::Enregistrer
                                            : ReponseEnregistrement::NePasEnregistrer;
    };
}

bool TSDIAppForm::proposeEnregistrement() {
    if (!projetCourant())
        return true;
    switch (FQuestionEnregistrement(this, info(4))) {
    case ReponseEnregistrement::Annuler:
        return false;
    case ReponseEnregistrement::NePasEnregistrer:
        return true;
    case ReponseEnregistrement::Enregistrer:
        // A save that fails or whose dialog is cancelled keeps the project open.
        return enregistre();
    }
    LVX_INATTEIGNABLE("save answer");
}

void TSDIAppForm::FileNew1Execute() {
    if (!proposeEnregistrement())
        return;
    TSaisieProjet saisie;
    saisie.legende = intitule(1);
    saisie.choixModeActif = true;
    if (FFenetres.saisieProjet && !FFenetres.saisieProjet(this, saisie))
        return;
    fermeProjetCourant();
    const std::string titre = saisie.titre.empty() ? chemin(intitule(1)) : saisie.titre;
    FControleur->nouveauProjet(titre, saisie.sousTitre, saisie.mode);
    projetCourant()->initFicheEvaluation(saisie.fiche);
    majTitreFenetre(QStringLiteral("Lumivex - ") + texte(titre), QString());
    TesteActivationBouton();
    if (saisie.mode == TypeModeSaisieConfiguration::Simple)
        Act_UneSource_UnObserv_AjouterExecute();
}

void TSDIAppForm::FileOpen1Execute() {
    if (!proposeEnregistrement())
        return;
    const QString repertoire = dossierProjets(repertoireRacine());
    const QString fichier = QFileDialog::getOpenFileName(this, intitule(211), repertoire,
                                                         QStringLiteral("*.QZ3 (*.QZ3 *.qz3)"));
    if (!fichier.isEmpty())
        ouvreProjet(fichier);
}

void TSDIAppForm::ouvreProjetDemande(const QString& fichier) {
    // From the desktop the window may lie under others: it comes forward before it asks.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (proposeEnregistrement())
        ouvreProjet(fichier);
}

bool TSDIAppForm::ouvreProjet(const QString& fichier) {
    // Without the installation's tables no project opens: their error, shown at start, is
    // shown again.
    const TContexteApplication* contexte = TContexteApplication::installe();
    if (contexte == nullptr) {
        if (!FErreurInstallation.isEmpty())
            FErreur(this, FErreurInstallation);
        return false;
    }
    const QString absolu = QFileInfo(fichier).absoluteFilePath();
    const std::string erreurChargement =
        executeTache(info(1), FControleur->travailOuverture(chemin(absolu), *contexte), nullptr);
    if (!erreurChargement.empty()) {
        FErreur(this, texte(erreurChargement));
        Q_EMIT tacheTerminee(texte(erreurChargement));
        return false;
    }
    fermeProjetCourant();
    FControleur->termineOuverture(absolu);
    majTitreFenetre(QStringLiteral("Lumivex - ") + texte(projetCourant()->getTitre()),
                    texte(projetCourant()->getNomFich()));
    TesteActivationBouton();
    // Opened, with what the user must know of it: one paragraph per warning.
    if (!projetCourant()->avertissementsOuverture().empty()) {
        QStringList paragraphes;
        for (const std::string& a : projetCourant()->avertissementsOuverture())
            paragraphes << texte(a);
        FAvertissement(this, paragraphes.join(QStringLiteral("\n\n")));
    }
    Q_EMIT tacheTerminee(QString());
    return true;
}

bool TSDIAppForm::enregistre() {
    if (!projetCourant())
        return false;
    if (projetCourant()->getNomFich().empty())
        return enregistreSousDialogue();
    const Issue issue = FControleur->enregistre();
    montre(issue);
    if (!issue)
        return false;
    FModifieHorsPile = false;
    majTitreFenetre(QStringLiteral("Lumivex - ") + texte(projetCourant()->getTitre()),
                    texte(projetCourant()->getNomFich()));
    return true;
}

bool TSDIAppForm::enregistreSousDialogue() {
    if (!projetCourant())
        return false;
    // A project opened from an installation the user cannot write to is saved in the user's
    // own folder.
    QString repertoire = texte(resoudreChemin(projetCourant()->getRepertoireProjet()));
    if (!QFileInfo(repertoire).isWritable())
        repertoire = dossierProjets(repertoireRacine());
    const QString fichier = QFileDialog::getSaveFileName(this, intitule(210), repertoire,
                                                         QStringLiteral("*.QZ3 (*.QZ3)"));
    if (fichier.isEmpty())
        return false;
    return enregistreSous(fichier);
}

bool TSDIAppForm::enregistreSous(const QString& fichier) {
    if (!projetCourant())
        return false;
    if (FControleur->fichierProtege(TControleurProjet::fichierProjet(fichier))) {
        FErreur(this, erreur(3));
        return false;
    }
    fermeRapportOuvert();
    const Issue issue = FControleur->enregistreSous(fichier);
    montre(issue);
    if (issue) {
        FModifieHorsPile = false;
        majTitreFenetre(texte(projetCourant()->getTitre()), texte(projetCourant()->getNomFich()));
    }
    TesteActivationBouton();
    return static_cast<bool>(issue);
}

void TSDIAppForm::Act_Projet_ModifierTitreExecute() {
    if (!projetCourant() || !FFenetres.saisieProjet)
        return;
    TSaisieProjet saisie;
    saisie.legende = intitule(2);
    saisie.titre = projetCourant()->getTitre();
    saisie.sousTitre = projetCourant()->getSousTitre();
    saisie.mode = projetCourant()->getModeSaisieConfig();
    saisie.fiche = projetCourant()->getFicheEvaluation();
    // A project entered in full cannot become a simplified one.
    saisie.choixModeActif = saisie.mode == TypeModeSaisieConfiguration::Simple;
    if (!FFenetres.saisieProjet(this, saisie))
        return;
    projetCourant()->initTitresModeSaisieConfig(saisie.titre, saisie.sousTitre, saisie.mode);
    projetCourant()->initFicheEvaluation(saisie.fiche);
    FModifieHorsPile = true;
    majTitreFenetre(QStringLiteral("Lumivex : ") + texte(saisie.titre),
                    texte(projetCourant()->getNomFich()));
    TesteActivationBouton();
    if (saisie.mode == TypeModeSaisieConfiguration::Simple && projetCourant()->getNbSource() > 0)
        Act_UneSource_UnObserv_ModifierExecute();
}

void TSDIAppForm::Act_Rapport_CreerExecute() {
    if (!projetCourant())
        return;
    // An open report is written out before a new one starts: the user says so first.
    if (projetCourant()->rapportOuvert() && !FQuestion(this, info(6))) {
        TesteActivationBouton();
        return;
    }
    // The open report is written out here, so that its path is shown.
    fermeRapport(true);
    if (projetCourant()->rapportOuvert()) {
        TesteActivationBouton();
        return; // it could not be written: its error was shown
    }
    Issue issue;
    try {
        issue = FControleur->creeRapport(langueCourante());
        if (issue)
            Frame_Graph_general->sauveImageGraphGeneral(
                texte(resoudreChemin(projetCourant()->getRepertoireRapport() + "LOCAL.png")));
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
    }
    montre(issue);
    TesteActivationBouton();
}

// --- Background tasks ----------------------------------------------------------------------------

std::string TSDIAppForm::executeTache(const QString& libelle, TExecuteurTaches::Travail travail,
                                      TAvancement* avancement) {
    TForm_message_calcul attente(this);
    attente.initLibelle(libelle);
    attente.suitAvancement(avancement);
    FAttente = &attente;
    FTacheFinie = false;
    FErreurTache = nullptr;
    // The end of the task comes back on the main thread: no window is touched from the task.
    if (!FControleur->lanceTache(std::move(travail))) {
        FAttente = nullptr;
        return chemin(QStringLiteral("cas non géré"));
    }
    if (!FTacheFinie)
        attente.exec();
    FControleur->attendTache();
    FAttente = nullptr;
    // The error is worded here, on the main thread, in the language of the windows.
    return texteErreur(FErreurTache);
}

void TSDIAppForm::finTache(std::exception_ptr erreur) {
    FTacheFinie = true;
    FErreurTache = erreur;
    if (FAttente)
        FAttente->termine();
    QApplication::beep();
}

// A computation of hours is refused, a long one asked about, before anything starts: the texts
// state the points, the sources and the estimated minutes.
bool TSDIAppForm::calculAccepte() {
    const TravailCalcul travail = travailDuLocal(*projetCourant());
    const AvisTravail avis = avisTravail(travail);
    if (avis == AvisTravail::court)
        return true;
    const QLocale l;
    const QString texte =
        (avis == AvisTravail::refuse ? erreur(14) : info(16))
            .arg(l.toString(static_cast<qlonglong>(travail.points)), l.toString(travail.sources),
                 l.toString(static_cast<qlonglong>(travail.evaluations())),
                 l.toString(static_cast<qlonglong>(travail.minutesEstimees(nombreThreads()))),
                 l.toString(static_cast<qlonglong>(borneFranchie(avis))));
    if (avis == AvisTravail::refuse) {
        FErreur(this, texte);
        return false;
    }
    return FQuestion(this, texte);
}

bool TSDIAppForm::calcule(TypeRefVLE referentiel) {
    if (!projetCourant())
        return false;
    if (!calculAccepte()) {
        Q_EMIT tacheTerminee(QString());
        return projetCourant()->getCalculEffectue();
    }
    TAvancement avancement;
    const TypeRefVLE ancien = projetCourant()->getRefVLE();
    const bool valides = projetCourant()->getCalculEffectue();
    projetCourant()->initRefVLE(referentiel);
    const std::string e =
        executeTache(info(2), travailLanceCalcul(*projetCourant(), &avancement), &avancement);
    // A cancelled computation may leave the former results standing: they keep the framework
    // they were computed under, never the one just asked for.
    if (avancement.annulationDemandee() && valides && projetCourant()->getCalculEffectue())
        projetCourant()->initRefVLE(ancien);
    if (!e.empty())
        FErreur(this, texte(e));
    if (!projetCourant()->getCalculEffectue())
        fermeRapportOuvert();
    else if (e.empty() && !avancement.annulationDemandee())
        FModifieHorsPile = true; // new results, saved with the project
    majModifie();
    TesteActivationBouton();
    Q_EMIT tacheTerminee(texte(e));
    return projetCourant()->getCalculEffectue();
}

bool TSDIAppForm::etablitListeFiltre(TypePoste typePoste) {
    if (!projetCourant())
        return false;
    const auto calcule = [&] { return projetCourant()->listeFiltreCalculee(typePoste); };
    if (calcule())
        return true;
    const TContexteApplication* contexte = TContexteApplication::installe();
    if (contexte == nullptr) {
        if (!FErreurInstallation.isEmpty())
            FErreur(this, FErreurInstallation);
        return false;
    }
    const std::string e =
        executeTache(info(3), travailListeFiltre(*projetCourant(), typePoste, *contexte), nullptr);
    if (!e.empty())
        FErreur(this, texte(e));
    TesteActivationBouton();
    Q_EMIT tacheTerminee(texte(e));
    return e.empty() && calcule();
}

void TSDIAppForm::Act_Aide_SommaireExecute() {
    ouvreAide(this, 1);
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
        ouvreAide(this, kPageAideFenetrePrincipale);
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
