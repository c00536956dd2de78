// Main window of Lumivex4.
#include "app/TSDIAppForm.hpp"

#include "app/IconesCommandes.hpp"
#include "common/Chemins.hpp"
#include "common/ExecutionParallele.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "exposure/TAvancement.hpp"
#include "exposure/TProjet.hpp"
#include "exposure/TravailCalcul.hpp"
#include "report/TDocRTFLumivex.hpp"
#include "sources/TContexteApplication.hpp"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <exception>
#include <map>

namespace lvx {

namespace {

constexpr int kNbProjetsRecents = 8;
const QString kCleRecents = QStringLiteral("projetsRecents");
const QString kCleGeometrie = QStringLiteral("fenetrePrincipale/geometrie");

QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

std::string chemin(const QString& s) {
    return s.toStdString();
}

// The folder of a file, ending with a separator, as the project expects it.
std::string dossierDe(const QString& fichier) {
    return chemin(QFileInfo(fichier).absolutePath() + QLatin1Char('/'));
}

QSettings reglages() {
    return QSettings(QStringLiteral("Lumivex"), QStringLiteral("Lumivex4"));
}

} // namespace

TSDIAppForm::TSDIAppForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("SDIAppForm"));
    setWindowTitle(QStringLiteral("Lumivex 4"));
    resize(1100, 760);
    FQuestion = [](QWidget* fenetre, const QString& question) {
        return QMessageBox::question(fenetre, QStringLiteral(" "), question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    FErreur = [](QWidget* fenetre, const QString& message) {
        afficherErreurApplication(fenetre, message);
    };
    FAvertissement = [](QWidget* fenetre, const QString& message) {
        QMessageBox::warning(fenetre, QStringLiteral("Lumivex 4"), message);
    };

    creeActions();
    creeMenus();
    creeBarresOutils();
    connecteCommandes();

    FCentre = new QStackedWidget(this);
    ImageAccueil = new QLabel(FCentre);
    ImageAccueil->setObjectName(QStringLiteral("ImageAccueil"));
    ImageAccueil->setAlignment(Qt::AlignCenter);
    Frame_Graph_general = new TFrame_Graph_general(FCentre);
    connect(Frame_Graph_general, &TFrame_Graph_general::elementClique, this,
            [this](int genre, std::int32_t numero) {
                if (genre == kGenreVuePosteFixe)
                    clicVue(TypeObjetLocal::PosteFixe, numero - 1, 0);
                else if (genre == kGenreVuePosteMobile)
                    clicVue(TypeObjetLocal::PosteMobile, 0, numero);
                else if (genre == kGenreVueGrille)
                    clicVue(TypeObjetLocal::Grille, 0, numero);
                else
                    clicVue(TypeObjetLocal::Source, numero - 1, 0);
            });
    FCentre->addWidget(ImageAccueil);
    FCentre->addWidget(Frame_Graph_general);
    setCentralWidget(FCentre);
    afficheVue(false);

    FEtiquetteVersion = new QLabel(this);
    FEtiquetteProjet = new QLabel(this);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(FEtiquetteProjet, 1);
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
    FExecuteur.attend();
}

// --- Building the window ---------------------------------------------------------------------

void TSDIAppForm::creeActions() {
    for (const DescriptionCommande& d : descriptionsCommandes()) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(d.nom));
        a->setIcon(iconeCommande(d.commande));
        FActions[indice(d.commande)] = a;
    }
    action(Commande::FileOpen1)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    action(Commande::FileSave1)->setShortcut(QKeySequence::Save);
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
    relie(C::Act_FiltrePWF_automatique, [this] { listeFiltres(1); });
    relie(C::Act_FiltrePWM_ajouter, [this] { filtre(T::PosteMobile, TypeMode::Ajout); });
    relie(C::Act_FiltrePWM_Modifier, [this] { filtre(T::PosteMobile, TypeMode::Modif); });
    relie(C::Act_FiltrePWM_Supprimer, [this] { filtre(T::PosteMobile, TypeMode::Supprime); });
    relie(C::Act_FiltrePWM_automatique, [this] { listeFiltres(2); });
    relie(C::Act_FiltreSource_ajouter, [this] { filtre(T::Source, TypeMode::Ajout); });
    relie(C::Act_FiltreSource_Modifier, [this] { filtre(T::Source, TypeMode::Modif); });
    relie(C::Act_FiltreSource_Supprimer, [this] { filtre(T::Source, TypeMode::Supprime); });
    relie(C::Act_FiltreGrille_Automatique, [this] { listeFiltres(0); });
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
        FEtiquetteVersion->setText(QStringLiteral("Version ") + texte(versionLogiciel()));
        const QString erreurVue = Frame_Graph_general->appliquerTextes();
        if (!erreurVue.isEmpty())
            return erreurVue;

        const std::string racine = repertoireRacine();
        const QString image = texte(
            resoudreChemin(racine + "Images\\imageAccueil\\accueil_trans_lvx5" + code + ".bmp"));
        const QPixmap accueil(image);
        if (!accueil.isNull())
            ImageAccueil->setPixmap(accueil);
        else
            ImageAccueil->setPixmap(imageAccueil(intitule(101), intitule(102)));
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
    const QStringList recents = reglages().value(kCleRecents).toStringList();
    for (const QString& fichier : recents) {
        QAction* a = FMenuRecents->addAction(QDir::toNativeSeparators(fichier));
        connect(a, &QAction::triggered, this, [this, fichier] {
            proposeEnregistrement();
            ouvreProjet(fichier);
        });
    }
    FMenuRecents->setEnabled(!recents.isEmpty());
}

void TSDIAppForm::ajouteProjetRecent(const QString& fichier) {
    QSettings s = reglages();
    QStringList recents = s.value(kCleRecents).toStringList();
    const QString absolu = QFileInfo(fichier).absoluteFilePath();
    recents.removeAll(absolu);
    recents.prepend(absolu);
    while (recents.size() > kNbProjetsRecents)
        recents.removeLast();
    s.setValue(kCleRecents, recents);
    majProjetsRecents();
}

// --- Enabling rules ----------------------------------------------------------------------------

void TSDIAppForm::TesteActivationBouton() {
    Disponibilites d;
    d.rapport = true;
    d.guide = !FGuide.isEmpty() && QFileInfo::exists(FGuide);
    FEtatCommandes = calculeEtatCommandes(FProjet.get(), FFenetres, d);
    for (std::size_t i = 0; i < kNbCommandes; ++i)
        FActions[i]->setEnabled(FEtatCommandes.actif[i]);
    action(Commande::Act_Rapport_Creer)->setChecked(FEtatCommandes.rapportCoche);
    Frame_Graph_general->setEnabled(FEtatCommandes.vueActive);
    Frame_Graph_general->ChkBx_NumSource()->setEnabled(FEtatCommandes.numerosSources);
}

// --- Project life ------------------------------------------------------------------------------

void TSDIAppForm::ouvreProjetCourant(std::unique_ptr<TProjet> projet) {
    FProjet = std::move(projet);
    FEtat.projetCourant = FProjet.get();
    FEdition = std::make_unique<TEditionLocal>(*FProjet, repertoireRacine());
    // Every change of the room leaves the results invalid: an open report is written out
    // first, while it still describes the room it was collected on.
    connect(FEdition.get(), &TEditionLocal::avantModification, this,
            &TSDIAppForm::fermeRapportOuvert);
    connect(FEdition.get(), &TEditionLocal::localModifie, this,
            [this](TypeObjetLocal type, std::int32_t n, OperationLocal operation) {
                vueObjetModifie(type, n, operation);
                TesteActivationBouton();
            });
    FEtat.dimensionsLocal =
        TPoint3DLvx(FProjet->getLongueur(), FProjet->getLargeur(), FProjet->getHauteur());
    FEtat.grilleCourante.initMaille(TPoint3DLvx(), FEtat.dimensionsLocal.getX(),
                                    FEtat.dimensionsLocal.getY(), 1, 1);
    FEtat.modeCourant = TypeMode::AucuneAction;
    FEtat.numeroCourant = 0;
    try {
        const TContexteApplication* contexte = TContexteApplication::installe();
        FEtat.sourceCourante = contexte != nullptr ? std::make_unique<TSource>(*contexte)
                                                   : std::make_unique<TSource>();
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
    if (FProjet)
        fermeRapportOuvert();
    FEdition.reset();
    FEtat.sourceCourante.reset();
    FEtat.projetCourant = nullptr;
    FProjet.reset();
    vueInitialise();
    setWindowTitle(QStringLiteral("Lumivex 4"));
    FEtiquetteProjet->clear();
    TesteActivationBouton();
}

void TSDIAppForm::fermeRapportOuvert() {
    if (!FProjet || !FProjet->rapportOuvert())
        return;
    try {
        FProjet->fermeRapport();
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
    }
    TesteActivationBouton();
}

void TSDIAppForm::majTitreFenetre(const QString& texte, const QString& nom) {
    if (FProjet) {
        QString titres = QString::fromStdString(FProjet->getTitre());
        if (!FProjet->getSousTitre().empty())
            titres += QStringLiteral(" \u2014 ") + QString::fromStdString(FProjet->getSousTitre());
        FEtiquetteProjet->setText(titres);
    }
    const QString n = nom.isEmpty() ? QStringLiteral("(") + intitule(1) + QStringLiteral(")") : nom;
    setWindowTitle(texte + QStringLiteral(" : ") + n);
}

void TSDIAppForm::proposeEnregistrement() {
    if (!FProjet || !FQuestion(this, info(4)))
        return;
    if (!FProjet->getNomFich().empty())
        enregistre();
    else
        enregistreSousDialogue();
}

void TSDIAppForm::FileNew1Execute() {
    proposeEnregistrement();
    TSaisieProjet saisie;
    saisie.legende = intitule(1);
    saisie.choixModeActif = true;
    if (FFenetres.saisieProjet && !FFenetres.saisieProjet(this, saisie))
        return;
    fermeProjetCourant();
    auto projet = std::make_unique<TProjet>(repertoireRacine());
    const std::string titre = saisie.titre.empty() ? chemin(intitule(1)) : saisie.titre;
    projet->initTitresModeSaisieConfig(titre, saisie.sousTitre, saisie.mode);
    ouvreProjetCourant(std::move(projet));
    majTitreFenetre(QStringLiteral("Lumivex - ") + texte(titre), QString());
    TesteActivationBouton();
    if (saisie.mode == TypeModeSaisieConfiguration::Simple)
        Act_UneSource_UnObserv_AjouterExecute();
}

void TSDIAppForm::FileOpen1Execute() {
    proposeEnregistrement();
    const QString repertoire = texte(resoudreChemin(repertoireRacine() + "Projets"));
    const QString fichier = QFileDialog::getOpenFileName(this, intitule(211), repertoire,
                                                         QStringLiteral("*.QZ3 (*.QZ3 *.qz3)"));
    if (!fichier.isEmpty())
        ouvreProjet(fichier);
}

bool TSDIAppForm::ouvreProjet(const QString& fichier) {
    const QFileInfo info_fichier(fichier);
    // The project is read into a new one, which replaces the open project only once all is read:
    // a file that cannot be read leaves the open project as it was.
    auto projet = std::make_unique<TProjet>(repertoireRacine());
    // With the program's context the sources are weighted with its table; without one (a
    // faulty installation table) the table file is read.
    const TContexteApplication* contexte = TContexteApplication::installe();
    const std::string dossier = dossierDe(info_fichier.absoluteFilePath());
    const std::string nom = chemin(info_fichier.fileName());
    const std::string erreurChargement = executeTache(
        info(1),
        contexte != nullptr ? travailChargeProjet(*projet, *contexte, dossier, nom)
                            : travailChargeProjet(*projet, repertoireRacine(), dossier, nom),
        nullptr);
    if (!erreurChargement.empty()) {
        FErreur(this, texte(erreurChargement));
        Q_EMIT tacheTerminee(texte(erreurChargement));
        return false;
    }
    fermeProjetCourant();
    ouvreProjetCourant(std::move(projet));
    majTitreFenetre(QStringLiteral("Lumivex - ") + texte(FProjet->getTitre()),
                    texte(FProjet->getNomFich()));
    ajouteProjetRecent(info_fichier.absoluteFilePath());
    TesteActivationBouton();
    // Opened, with what the user must know of it: one paragraph per warning.
    if (!FProjet->avertissementsOuverture().empty()) {
        QStringList paragraphes;
        for (const std::string& a : FProjet->avertissementsOuverture())
            paragraphes << texte(a);
        FAvertissement(this, paragraphes.join(QStringLiteral("\n\n")));
    }
    Q_EMIT tacheTerminee(QString());
    return true;
}

bool TSDIAppForm::fichierProtege(const QString& fichier) {
    // A file the user cannot write, or whose owner made it read-only (which the system
    // administrator could still overwrite): the project is not saved over it.
    const QFileInfo f(fichier);
    if (!f.exists() || (f.isWritable() && (f.permissions() & QFileDevice::WriteOwner)))
        return false;
    FErreur(this, erreur(3));
    return true;
}

bool TSDIAppForm::enregistre() {
    if (!FProjet)
        return false;
    if (FProjet->getNomFich().empty())
        return enregistreSousDialogue();
    const QString fichier =
        texte(resoudreChemin(FProjet->getRepertoireProjet() + FProjet->getNomFich()));
    if (fichierProtege(fichier))
        return false;
    try {
        FProjet->sauvegardeProjet();
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
        return false;
    }
    majTitreFenetre(QStringLiteral("Lumivex - ") + texte(FProjet->getTitre()),
                    texte(FProjet->getNomFich()));
    return true;
}

bool TSDIAppForm::enregistreSousDialogue() {
    if (!FProjet)
        return false;
    const QString repertoire = texte(resoudreChemin(FProjet->getRepertoireProjet()));
    const QString fichier = QFileDialog::getSaveFileName(this, intitule(210), repertoire,
                                                         QStringLiteral("*.QZ3 (*.QZ3)"));
    if (fichier.isEmpty())
        return false;
    return enregistreSous(fichier);
}

bool TSDIAppForm::enregistreSous(const QString& fichier) {
    if (!FProjet)
        return false;
    QFileInfo f(fichier);
    QString nom = f.fileName();
    if (!nom.contains(QStringLiteral(".QZ3")))
        nom += QStringLiteral(".QZ3");
    if (fichierProtege(f.absolutePath() + QLatin1Char('/') + nom))
        return false;
    fermeRapportOuvert();
    try {
        FProjet->sauvegardeProjet(dossierDe(f.absoluteFilePath()), chemin(nom));
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
        TesteActivationBouton();
        return false;
    }
    majTitreFenetre(texte(FProjet->getTitre()), texte(FProjet->getNomFich()));
    ajouteProjetRecent(f.absolutePath() + QLatin1Char('/') + nom);
    TesteActivationBouton();
    return true;
}

void TSDIAppForm::Act_Projet_ModifierTitreExecute() {
    if (!FProjet || !FFenetres.saisieProjet)
        return;
    TSaisieProjet saisie;
    saisie.legende = intitule(2);
    saisie.titre = FProjet->getTitre();
    saisie.sousTitre = FProjet->getSousTitre();
    saisie.mode = FProjet->getModeSaisieConfig();
    // A project entered in full cannot become a simplified one.
    saisie.choixModeActif = saisie.mode == TypeModeSaisieConfiguration::Simple;
    if (!FFenetres.saisieProjet(this, saisie))
        return;
    FProjet->initTitresModeSaisieConfig(saisie.titre, saisie.sousTitre, saisie.mode);
    majTitreFenetre(QStringLiteral("Lumivex : ") + texte(saisie.titre),
                    texte(FProjet->getNomFich()));
    TesteActivationBouton();
    if (saisie.mode == TypeModeSaisieConfiguration::Simple && FProjet->getNbSource() > 0)
        Act_UneSource_UnObserv_ModifierExecute();
}

void TSDIAppForm::Act_Rapport_CreerExecute() {
    if (!FProjet)
        return;
    // An open report is written out before a new one starts: the user says so first.
    if (FProjet->rapportOuvert() && !FQuestion(this, info(6))) {
        TesteActivationBouton();
        return;
    }
    try {
        FProjet->creeRapport(fabriqueRapportLumivex(langueRapport(langueCourante())));
        Frame_Graph_general->sauveImageGraphGeneral(
            texte(resoudreChemin(FProjet->getRepertoireRapport() + "LOCAL.png")));
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
    }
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
    FErreurTache.clear();
    // The end of the task is handed to the main thread: no window is touched from the task.
    const bool lancee = FExecuteur.lance(std::move(travail), [this](const std::string& erreur) {
        QMetaObject::invokeMethod(
            this, [this, erreur] { finTache(erreur); }, Qt::QueuedConnection);
    });
    if (!lancee) {
        FAttente = nullptr;
        return chemin(QStringLiteral("cas non géré"));
    }
    if (!FTacheFinie)
        attente.exec();
    FExecuteur.attend();
    FAttente = nullptr;
    return FErreurTache;
}

void TSDIAppForm::finTache(const std::string& erreur) {
    FTacheFinie = true;
    FErreurTache = erreur;
    if (FAttente)
        FAttente->termine();
    QApplication::beep();
}

// A computation of hours is refused, a long one asked about, before anything starts: the texts
// state the points, the sources and the estimated minutes.
bool TSDIAppForm::calculAccepte() {
    const TravailCalcul travail = travailDuLocal(*FProjet);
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
    if (!FProjet)
        return false;
    if (!calculAccepte()) {
        Q_EMIT tacheTerminee(QString());
        return FProjet->getCalculEffectue();
    }
    TAvancement avancement;
    const TypeRefVLE ancien = FProjet->getRefVLE();
    const bool valides = FProjet->getCalculEffectue();
    FProjet->initRefVLE(referentiel);
    const std::string e =
        executeTache(info(2), travailLanceCalcul(*FProjet, &avancement), &avancement);
    // A cancelled computation may leave the former results standing: they keep the framework
    // they were computed under, never the one just asked for.
    if (avancement.annulationDemandee() && valides && FProjet->getCalculEffectue())
        FProjet->initRefVLE(ancien);
    if (!e.empty())
        FErreur(this, texte(e));
    if (!FProjet->getCalculEffectue())
        fermeRapportOuvert();
    TesteActivationBouton();
    Q_EMIT tacheTerminee(texte(e));
    return FProjet->getCalculEffectue();
}

bool TSDIAppForm::etablitListeFiltre(std::int32_t typePoste) {
    if (!FProjet)
        return false;
    const auto calcule = [&] {
        switch (typePoste) {
        case 0:
            return FProjet->getListeFiltreGrille_calcule();
        case 1:
            return FProjet->getListeFiltrePFixe_calcule();
        default:
            return FProjet->getListeFiltrePMobile_calcule();
        }
    };
    if (calcule())
        return true;
    const TContexteApplication* contexte = TContexteApplication::installe();
    if (contexte == nullptr)
        return false;
    const std::string e =
        executeTache(info(3), travailListeFiltre(*FProjet, typePoste, *contexte), nullptr);
    if (!e.empty())
        FErreur(this, texte(e));
    TesteActivationBouton();
    Q_EMIT tacheTerminee(texte(e));
    return e.empty() && calcule();
}

// --- Room edits ----------------------------------------------------------------------------------

QString TSDIAppForm::libelleReferentiel() const {
    if (FProjet && FProjet->getRefVLE() == TypeRefVLE::ICNIRP2013)
        return QStringLiteral("ICNIRP 2013");
    return intitule(308);
}

std::uint8_t TSDIAppForm::genreSource() const {
    if (!FProjet || FProjet->getNbSource() == 0)
        return 0;
    return FProjet->getListeSource(1).getNumGenreSource();
}

bool TSDIAppForm::choisit(std::int32_t legende, std::uint8_t genre, bool avecFiltres) {
    if (!FFenetres.selection)
        return false;
    FEtat.genreCourant = genre;
    const bool ok =
        FFenetres.selection(this, FEtat, TDemandeSelection{legende, genre, avecFiltres});
    return ok && FEtat.modeCourant != TypeMode::Annule && FEtat.numeroCourant >= 1;
}

void TSDIAppForm::ajouteObjet(TypeObjetLocal type) {
    if (!FEdition)
        return;
    FEtat.modeCourant = TypeMode::Ajout;
    try {
        switch (type) {
        case TypeObjetLocal::PosteFixe:
            if (!FFenetres.saisiePosteFixe || !FFenetres.saisiePosteFixe(this, FEtat))
                return;
            QApplication::beep();
            FEdition->ajoutePosteFixe(FEtat.posteFixeCourant);
            break;
        case TypeObjetLocal::PosteMobile:
            FEtat.posteMobileCourant.trajetAZero();
            if (!FFenetres.saisiePosteMobile || !FFenetres.saisiePosteMobile(this, FEtat))
                return;
            QApplication::beep();
            FEdition->ajoutePosteMobile(FEtat.posteMobileCourant);
            break;
        case TypeObjetLocal::Grille:
            if (!FFenetres.saisieGrille || !FFenetres.saisieGrille(this, FEtat))
                return;
            QApplication::beep();
            FEdition->ajouteGrille(FEtat.grilleCourante);
            break;
        case TypeObjetLocal::Source:
            Act_Source_AjouterExecute();
            break;
        }
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
        TesteActivationBouton();
    }
}

void TSDIAppForm::Act_Source_AjouterExecute() {
    if (!FEdition || !FFenetres.saisieSource || !FEtat.sourceCourante)
        return;
    FEtat.modeCourant = TypeMode::Ajout;
    TSaisieSource saisie;
    saisie.modeProjet = FProjet->getModeSaisieConfig();
    if (!FFenetres.saisieSource(this, FEtat, saisie))
        return;
    QApplication::beep();
    try {
        if (saisie.nx * saisie.ny < 2) {
            FEdition->ajouteSource(*FEtat.sourceCourante);
        } else {
            // A layout of copies, row by row from the entered centre.
            const TPoint3DLvx c = FEtat.sourceCourante->getCentreSourceDansRepereGeneral();
            for (std::int32_t i = 1; i <= saisie.ny; ++i)
                for (std::int32_t j = 1; j <= saisie.nx; ++j) {
                    FEtat.sourceCourante->positionne(TPoint3DLvx(
                        c.getX() + (j - 1) * saisie.dx, c.getY() + (i - 1) * saisie.dy, c.getZ()));
                    FEdition->ajouteSource(*FEtat.sourceCourante);
                }
            FEtat.sourceCourante->positionne(c);
        }
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
        TesteActivationBouton();
    }
}

void TSDIAppForm::modifieObjet(TypeObjetLocal type, bool depuisVue) {
    if (!FEdition)
        return;
    FEtat.modeCourant = TypeMode::Modif;
    std::int32_t legende = 9;
    std::uint8_t genre = genreSource();
    switch (type) {
    case TypeObjetLocal::PosteFixe:
        legende = 3;
        genre = kGenrePosteFixe;
        break;
    case TypeObjetLocal::PosteMobile:
        legende = 5;
        genre = kGenrePosteMobile;
        break;
    case TypeObjetLocal::Grille:
        legende = 7;
        genre = kGenreGrille;
        break;
    case TypeObjetLocal::Source:
        break;
    }
    if (depuisVue)
        vueSurligne(type, FEtat.numeroCourant, true);
    else if (!choisit(legende, genre, false)) {
        vueSurligne(type, FEtat.numeroCourant, false);
        return;
    }
    const std::int32_t n = FEtat.numeroCourant;
    try {
        switch (type) {
        case TypeObjetLocal::Source: {
            if (!FEtat.sourceCourante)
                break;
            TSaisieSource saisie;
            saisie.modeProjet = FProjet->getModeSaisieConfig();
            FEtat.sourceCourante->init(FProjet->getListeSource(n));
            if (FFenetres.saisieSource && FFenetres.saisieSource(this, FEtat, saisie)) {
                QApplication::beep();
                FEdition->modifieSource(*FEtat.sourceCourante, n);
            }
            break;
        }
        case TypeObjetLocal::PosteFixe:
            FEtat.posteFixeCourant.init(FProjet->getListePosteFixe(n));
            if (FFenetres.saisiePosteFixe && FFenetres.saisiePosteFixe(this, FEtat)) {
                QApplication::beep();
                FEdition->modifiePosteFixe(FEtat.posteFixeCourant, n);
            }
            break;
        case TypeObjetLocal::PosteMobile:
            FEtat.posteMobileCourant.init(FProjet->getListePosteMobile(n));
            if (FFenetres.saisiePosteMobile && FFenetres.saisiePosteMobile(this, FEtat)) {
                QApplication::beep();
                FEdition->modifiePosteMobile(FEtat.posteMobileCourant, n);
            }
            break;
        case TypeObjetLocal::Grille:
            FEtat.grilleCourante.init(FProjet->getListeGrille(n));
            if (FFenetres.saisieGrille && FFenetres.saisieGrille(this, FEtat)) {
                QApplication::beep();
                FEdition->modifieGrille(FEtat.grilleCourante, n);
            }
            break;
        }
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
    }
    vueSurligne(type, n, false);
    TesteActivationBouton();
}

void TSDIAppForm::supprimeObjet(TypeObjetLocal type) {
    if (!FEdition)
        return;
    FEtat.modeCourant = TypeMode::Supprime;
    std::int32_t legende = 10;
    std::uint8_t genre = genreSource();
    switch (type) {
    case TypeObjetLocal::PosteFixe:
        legende = 4;
        genre = kGenrePosteFixe;
        break;
    case TypeObjetLocal::PosteMobile:
        legende = 6;
        genre = kGenrePosteMobile;
        break;
    case TypeObjetLocal::Grille:
        legende = 8;
        genre = kGenreGrille;
        break;
    case TypeObjetLocal::Source:
        break;
    }
    if (!choisit(legende, genre, false)) {
        vueSurligne(type, FEtat.numeroCourant, false);
        return;
    }
    QApplication::beep();
    const std::int32_t n = FEtat.numeroCourant;
    try {
        switch (type) {
        case TypeObjetLocal::Source:
            FEdition->supprimeSource(n);
            break;
        case TypeObjetLocal::PosteFixe:
            FEdition->supprimePosteFixe(n);
            break;
        case TypeObjetLocal::PosteMobile:
            FEdition->supprimePosteMobile(n);
            break;
        case TypeObjetLocal::Grille:
            FEdition->supprimeGrille(n);
            break;
        }
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
        TesteActivationBouton();
    }
}

void TSDIAppForm::Act_Local_ModifierExecute() {
    if (!FProjet || !FFenetres.saisieLocal)
        return;
    FEtat.dimensionsLocal =
        TPoint3DLvx(FProjet->getLongueur(), FProjet->getLargeur(), FProjet->getHauteur());
    if (!FFenetres.saisieLocal(this, FEtat))
        return;
    if (!FProjet->initDimensionsLocal(FEtat.dimensionsLocal.getX(), FEtat.dimensionsLocal.getY(),
                                      FEtat.dimensionsLocal.getZ())) {
        FErreur(this, erreur(2));
        return;
    }
    vueInitialise();
    TesteActivationBouton();
}

void TSDIAppForm::Act_UneSource_UnObserv_AjouterExecute() {
    if (!FEdition || !FFenetres.saisieSource || !FEtat.sourceCourante)
        return;
    FEtat.modeCourant = TypeMode::Ajout;
    FEtat.numeroCourant = 1;
    TSaisieSource saisie;
    saisie.modeProjet = TypeModeSaisieConfiguration::Simple;
    saisie.simplifie = true;
    if (!FFenetres.saisieSource(this, FEtat, saisie))
        return;
    QApplication::beep();
    try {
        FEdition->ajouteSource(*FEtat.sourceCourante);
        TPoint3DLvx point = FEtat.sourceCourante->getCentreSourceDansRepereGeneral();
        point.modifCoord(saisie.distance, point.getY(), point.getZ());
        FEtat.posteMobileCourant.trajetAZero();
        FEtat.posteMobileCourant.valeurCalculeeAzero();
        FEtat.posteMobileCourant.ajoutePoint(point, saisie.duree, 0, 90, 0);
        FEdition->ajoutePosteMobile(FEtat.posteMobileCourant);
        FProjet->initDimensionsLocal(point.getX() + 1, FProjet->getLargeur(),
                                     FProjet->getHauteur());
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
        TesteActivationBouton();
        return;
    }
    vueInitialise();
    calcule(TypeRefVLE::Reglement);
    if (FFenetres.resultatPosteMobile && FProjet->getCalculEffectue())
        FFenetres.resultatPosteMobile(this, FEtat, intitule(308), intitule(223));
}

void TSDIAppForm::Act_UneSource_UnObserv_ModifierExecute() {
    if (!FEdition || !FFenetres.saisieSource || !FEtat.sourceCourante ||
        FProjet->getNbSource() < 1 || FProjet->getNbPWMobil() < 1)
        return;
    FEtat.modeCourant = TypeMode::Modif;
    FEtat.numeroCourant = 1;
    FEtat.posteMobileCourant.init(FProjet->getListePosteMobile(1));
    FEtat.sourceCourante->init(FProjet->getListeSource(1));
    TSaisieSource saisie;
    saisie.modeProjet = TypeModeSaisieConfiguration::Simple;
    saisie.simplifie = true;
    saisie.distance = FEtat.posteMobileCourant.getOrigine().getX();
    saisie.duree = FEtat.posteMobileCourant.getTempsPoint(1);
    if (!FFenetres.saisieSource(this, FEtat, saisie))
        return;
    QApplication::beep();
    try {
        FEdition->modifieSource(*FEtat.sourceCourante, 1);
        TPoint3DLvx point = FEtat.sourceCourante->getCentreSourceDansRepereGeneral();
        point.modifCoord(saisie.distance, point.getY(), point.getZ());
        // The room grows first when the observer moves away.
        FProjet->initDimensionsLocal(std::max(point.getX() + 1, FProjet->getLongueur()),
                                     FProjet->getLargeur(), FProjet->getHauteur());
        FEtat.posteMobileCourant.valeurCalculeeAzero();
        FEtat.posteMobileCourant.modifiePoint(1, point, saisie.duree, 0, 90, 0);
        FEdition->modifiePosteMobile(FEtat.posteMobileCourant, 1);
        FProjet->initDimensionsLocal(point.getX() + 1, FProjet->getLargeur(),
                                     FProjet->getHauteur());
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
        TesteActivationBouton();
        return;
    }
    vueInitialise();
    calcule(TypeRefVLE::Reglement);
    if (FFenetres.resultatPosteMobile && FProjet->getCalculEffectue())
        FFenetres.resultatPosteMobile(this, FEtat, intitule(308), intitule(223));
}

void TSDIAppForm::Act_ConfigMesure_AjouterExecute() {
    if (!FEdition || !FFenetres.saisieMesure || !FEtat.sourceCourante)
        return;
    FEtat.modeCourant = TypeMode::Ajout;
    if (!FFenetres.saisieMesure(this, FEtat))
        return;
    QApplication::beep();
    try {
        const TPoint3DLvx c = FEtat.sourceCourante->getCentreSourceDansRepereGeneral();
        const TPoint3DLvx p = FEtat.posteMobileCourant.coordPoint(1);
        FProjet->initDimensionsLocal(std::max(c.getX(), p.getX()) + 1,
                                     std::max(c.getY(), p.getY()) + 1,
                                     std::max(c.getZ(), p.getZ()) + 1);
        FEdition->ajouteSource(*FEtat.sourceCourante);
        FEdition->ajoutePosteMobile(FEtat.posteMobileCourant);
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
        TesteActivationBouton();
        return;
    }
    vueInitialise();
    if (!calcule(TypeRefVLE::Reglement))
        return;
    FEtat.numeroCourant = 1;
    if (FFenetres.resultatPosteMobile)
        FFenetres.resultatPosteMobile(this, FEtat, intitule(308), intitule(223));
    vueSurligne(TypeObjetLocal::PosteMobile, 1, false);
}

void TSDIAppForm::filtre(TypeObjetLocal type, TypeMode mode) {
    if (!FEdition)
        return;
    FEtat.modeCourant = mode;
    const std::int32_t decalage = mode == TypeMode::Ajout ? 0 : mode == TypeMode::Modif ? 1 : 2;
    std::int32_t legende = 17 + decalage;
    std::uint8_t genre = genreSource();
    std::string famille = "FILTRE_Col";
    if (type == TypeObjetLocal::PosteFixe) {
        legende = 11 + decalage;
        genre = kGenrePosteFixe;
        famille = "FILTRE_Ind";
    } else if (type == TypeObjetLocal::PosteMobile) {
        legende = 14 + decalage;
        genre = kGenrePosteMobile;
        famille = "FILTRE_ind";
    }
    if (!choisit(legende, genre, true)) {
        vueSurligne(type, FEtat.numeroCourant, false);
        return;
    }
    const std::int32_t n = FEtat.numeroCourant;
    try {
        if (mode == TypeMode::Supprime) {
            if (type != TypeObjetLocal::PosteFixe)
                QApplication::beep();
            FEdition->retireFiltre(type, n);
        } else if (FFenetres.saisieFiltre &&
                   FFenetres.saisieFiltre(this, FEtat, famille,
                                          mode == TypeMode::Modif ? genre : std::uint8_t(0))) {
            QApplication::beep();
            FEdition->poseFiltre(type, n, FEtat.filtreCourant);
        }
    } catch (const std::exception& e) {
        FErreur(this, texte(e.what()));
    }
    vueSurligne(type, n, false);
    TesteActivationBouton();
}

void TSDIAppForm::resultats(TypeObjetLocal type) {
    if (!FProjet)
        return;
    FEtat.modeCourant = TypeMode::AucuneAction;
    const QString referentiel = libelleReferentiel();
    switch (type) {
    case TypeObjetLocal::PosteFixe:
        if (FFenetres.resultatPosteFixe)
            FFenetres.resultatPosteFixe(this, FEtat, referentiel);
        return;
    case TypeObjetLocal::PosteMobile:
        if (choisit(21, kGenrePosteMobile, false) && FFenetres.resultatPosteMobile)
            FFenetres.resultatPosteMobile(this, FEtat, referentiel, QString());
        vueSurligne(type, FEtat.numeroCourant, false);
        return;
    case TypeObjetLocal::Grille:
        if (choisit(20, kGenreGrille, false) && FFenetres.resultatGrille)
            FFenetres.resultatGrille(this, FEtat, referentiel);
        vueSurligne(type, FEtat.numeroCourant, false);
        return;
    case TypeObjetLocal::Source:
        return;
    }
}

void TSDIAppForm::listeFiltres(std::int32_t typePoste) {
    if (!FProjet || !FFenetres.listeFiltre || !etablitListeFiltre(typePoste))
        return;
    if (typePoste == 0) {
        FEtat.modeCourant = TypeMode::AucuneAction;
        if (choisit(22, kGenreGrille, false))
            FFenetres.listeFiltre(this, FEtat, "FILTRE_Col", 0);
        vueSurligne(TypeObjetLocal::Grille, FEtat.numeroCourant, false);
        return;
    }
    FEtat.numeroCourant = 1;
    FFenetres.listeFiltre(this, FEtat, "FILTRE_Ind", typePoste);
}

void TSDIAppForm::clicVue(TypeObjetLocal type, std::int32_t indexPoint, std::int32_t numeroPoste) {
    if (!FProjet || !FEtatCommandes.vueActive || indexPoint < 0)
        return;
    switch (type) {
    case TypeObjetLocal::Source:
        FEtat.numeroCourant = indexPoint + 1;
        if (action(Commande::Act_Source_Modifier)->isEnabled())
            modifieObjet(type, true);
        return;
    case TypeObjetLocal::PosteFixe:
        FEtat.numeroCourant = indexPoint + 1;
        if (action(Commande::Act_PWF_Modifier)->isEnabled())
            modifieObjet(type, true);
        return;
    case TypeObjetLocal::PosteMobile:
        FEtat.numeroCourant = numeroPoste;
        if (action(Commande::Act_PWM_Modifier)->isEnabled())
            modifieObjet(type, true);
        return;
    case TypeObjetLocal::Grille:
        // The meshes carry no grid number: a click on them opens nothing.
        return;
    }
}

void TSDIAppForm::Act_Aide_SommaireExecute() {
    if (!FGuide.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(FGuide));
}

// --- Room view -----------------------------------------------------------------------------------

void TSDIAppForm::afficheVue(bool visible) {
    FCentre->setCurrentWidget(visible ? static_cast<QWidget*>(Frame_Graph_general)
                                      : static_cast<QWidget*>(ImageAccueil));
}

void TSDIAppForm::vueInitialise() {
    if (!FProjet) {
        Frame_Graph_general->libereGraphGeneral();
        return;
    }
    FEtat.dimensionsLocal =
        TPoint3DLvx(FProjet->getLongueur(), FProjet->getLargeur(), FProjet->getHauteur());
    Frame_Graph_general->initDimensionLocal(FEtat.dimensionsLocal, FProjet->getEchelle());
    Frame_Graph_general->afficheLocal(*FProjet);
}

void TSDIAppForm::vueObjetModifie(TypeObjetLocal type, std::int32_t n, OperationLocal operation) {
    TFrame_Graph_general& v = *Frame_Graph_general;
    switch (type) {
    case TypeObjetLocal::Source:
        if (operation == OperationLocal::Suppression) {
            v.supprimeSeriesSource(n);
            return;
        }
        if (operation == OperationLocal::Ajout)
            v.ajouteSeriesSource(FProjet->getListeSource(n));
        else if (operation == OperationLocal::Modification)
            v.modifieSeriesSource(FProjet->getListeSource(n), n);
        v.modifieSeriesFiltreSource(FProjet->getListeSource(n), n);
        return;
    case TypeObjetLocal::PosteFixe:
        if (operation == OperationLocal::Suppression) {
            v.supprimeSeriesPWFixe(n);
            return;
        }
        if (operation == OperationLocal::Ajout)
            v.ajouteSeriesPWFixe(FProjet->getListePosteFixe(n));
        else if (operation == OperationLocal::Modification)
            v.modifieSeriesPWFixe(FProjet->getListePosteFixe(n), n);
        v.modifieSeriesFiltrePWFixe(FProjet->getListePosteFixe(n), n);
        return;
    case TypeObjetLocal::PosteMobile:
        if (operation == OperationLocal::Suppression) {
            v.supprimeSeriesPWMobile(n);
            return;
        }
        if (operation == OperationLocal::Ajout)
            v.ajouteSeriesPWMobile(FProjet->getListePosteMobile(n));
        else if (operation == OperationLocal::Modification)
            v.modifieSeriesPWMobile(FProjet->getListePosteMobile(n), n);
        v.modifieSeriesFiltrePWMobile(FProjet->getListePosteMobile(n), n);
        return;
    case TypeObjetLocal::Grille:
        if (operation == OperationLocal::Suppression)
            v.supprimeSeriesGrille(n);
        else if (operation == OperationLocal::Ajout)
            v.ajouteSeriesGrille(FProjet->getListeGrille(n));
        else
            v.modifieSeriesGrille(FProjet->getListeGrille(n), n);
        return;
    }
}

void TSDIAppForm::vueSurligne(TypeObjetLocal type, std::int32_t n, bool surligne) {
    if (!FProjet || n < 1)
        return;
    int genre = kGenreVueGrille;
    switch (type) {
    case TypeObjetLocal::Source:
        if (n > FProjet->getNbSource())
            return;
        genre = FProjet->getListeSource(n).getNumGenreSource();
        break;
    case TypeObjetLocal::PosteFixe:
        genre = kGenreVuePosteFixe;
        break;
    case TypeObjetLocal::PosteMobile:
        genre = kGenreVuePosteMobile;
        break;
    case TypeObjetLocal::Grille:
        break;
    }
    if (surligne)
        Frame_Graph_general->modifieCouleurPoint(n, genre);
    else
        Frame_Graph_general->retabliCouleurPoint(n, genre);
}

// --- Closing -------------------------------------------------------------------------------------

void TSDIAppForm::closeEvent(QCloseEvent* event) {
    if (FExecuteur.enCours()) {
        event->ignore();
        return;
    }
    proposeEnregistrement();
    fermeProjetCourant();
    reglages().setValue(kCleGeometrie, saveGeometry());
    event->accept();
}

void TSDIAppForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        Act_Aide_SommaireExecute();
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

void afficherErreurApplication(QWidget* parent, const QString& texte) {
    QMessageBox::critical(parent, QStringLiteral("Lumivex 4"), texte);
}

} // namespace lvx
