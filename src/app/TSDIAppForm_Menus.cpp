// The main window's menus, tool bars and actions: building them, their captions in the user's
// language, the recent projects, the version check's button and the enabling rules.
#include "app/TSDIAppForm.hpp"

#include "app/FamillesSource.hpp"
#include "widgets/BoitesMessage.hpp"

#include "app/IconesCommandes.hpp"
#include "app/MessagesFenetres.hpp"
#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>

#include <map>

namespace lvx {

namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8; used for paths and the
// version number.
QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// --- Building the window ---------------------------------------------------------------------

void TSDIAppForm::creeActions() {
    // One QAction per command description, stored at its command's index. This must run before
    // creeMenus, creeBarresOutils and connecteCommandes, which all read FActions through action();
    // until then its entries are null.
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
    // Undo and redo live outside FActions, so TesteActivationBouton never enables or disables
    // them; majActionsAnnulation does that from the undo group's state.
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
    // Two loops rather than one because an initializer list needs one pointer type: canUndoChanged
    // and canRedoChanged both carry a bool, while undoTextChanged and redoTextChanged carry a
    // QString. The lambda ignores the argument and rereads the whole state.
    for (auto signal : {&QUndoGroup::canUndoChanged, &QUndoGroup::canRedoChanged})
        connect(FAnnulations, signal, this, [this] { majActionsAnnulation(); });
    for (auto signal : {&QUndoGroup::undoTextChanged, &QUndoGroup::redoTextChanged})
        connect(FAnnulations, signal, this, [this] { majActionsAnnulation(); });
    // The clean state changes on a save, an open, or an undo back to the saved point, so the
    // title's unsaved mark follows it.
    connect(FAnnulations, &QUndoGroup::cleanChanged, this, [this] { majModifie(); });
    // Runs before FMenuEdition exists and before the catalogues are applied; appliquerTextes calls
    // it again to set the real captions.
    majActionsAnnulation();
    action(Commande::FileExit1)->setShortcut(QKeySequence::Quit);
    // Its checked state is set in TesteActivationBouton from rapportCoche, not by the user's click
    // alone.
    action(Commande::Act_Rapport_Creer)->setCheckable(true);
}

void TSDIAppForm::creeMenus() {
    using M = MenuLumivex;
    QMenuBar* barre = menuBar();
    barre->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    // With a parent menu the new menu becomes its submenu; otherwise it goes on the menu bar.
    // Titles stay empty here: the message number is kept in FMenus so appliquerTextes can set them
    // in the user's language.
    const auto menu = [this](QMenu* parent, QMenuBar* b, std::int32_t legende) {
        QMenu* m = parent ? parent->addMenu(QString()) : b->addMenu(QString());
        FMenus.emplace_back(m, legende);
        return m;
    };
    // The numbers are caption message numbers. Message 111 is used twice, for the
    // fixed-workstation configuration submenu and its individual-protection submenu, and 112
    // likewise for the mobile one.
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
    // Maps each menu named in the command descriptions to its QMenu. menus.at throws
    // std::out_of_range for a MenuLumivex value absent from this map.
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
        // Commands with no menu still have an action, so they can appear in a tool bar.
        if (d.menu == M::Aucun)
            continue;
        // The recent-projects submenu and a separator go into File just before Exit is added.
        // FMenuRecents therefore exists only when Exit has a menu, and appliquerTextes and
        // majProjetsRecents use it without a check.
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
            // In a tool bar list, Commande::Nombre is not a command but marks a separator.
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
    // Puts the second tool bar on its own row below the first.
    addToolBarBreak();
    ActionToolBar2 = new QToolBar(this);
    ActionToolBar2->setObjectName(QStringLiteral("ActionToolBar2"));
    remplit(ActionToolBar2, lvx::barreOutils2());
}

void TSDIAppForm::connecteCommandes() {
    using C = Commande;
    using T = TypeObjetLocal;
    // triggered carries a checked flag, and Qt lets the lambda take no arguments. Passing this as
    // the context drops the connection when the window is destroyed.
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
    // Goes through closeEvent, just as the window's close box does.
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
    // Both evaluation commands share calcule and differ only in the limit-value reference passed.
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
    // The news and about windows are optional; when FFenetres leaves them unset, the command does
    // nothing.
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
        // The language code is appended to file names, so the welcome image and the guide are
        // looked up per language.
        const std::string code = codeLangue(langueCourante());
        for (const auto& [menu, legende] : FMenus)
            menu->setTitle(intitule(legende));
        // The hint joins the two help messages. With aideA 12 and aideB 0 it is message 12 alone;
        // with both set it is "A / B". An empty hint makes the tooltip fall back to the caption,
        // while the status tip stays empty.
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
        // The undo and redo captions are rebuilt now that the catalogues can be read.
        majActionsAnnulation();
        FEtiquetteVersion->setText(QStringLiteral("Version ") + texte(versionLogiciel()));
        // On an error from the room view, everything after it is skipped: source families, welcome
        // page, guide path and enabling rules.
        const QString erreurVue = Frame_Graph_general->appliquerTextes();
        if (!erreurVue.isEmpty())
            return erreurVue;
        // Each source family's genre is paired with the caption of its button in the view.
        std::vector<std::pair<int, QString>> familles;
        for (const FamilleSource& f : famillesSource())
            familles.emplace_back(f.genre, intitule(f.messageBouton));
        Frame_Graph_general->setFamillesSources(familles);

        const std::string racine = FControleur->racine();
        // The backslash path is handed to resoudreChemin. When the bitmap cannot be loaded (null
        // pixmap), the built-in welcome image is used instead.
        const QString image = texte(
            resoudreChemin(racine + "Images\\imageAccueil\\accueil_trans_lvx5" + code + ".bmp"));
        const QPixmap accueil(image);
        if (!accueil.isNull())
            ImageAccueil->setPixmap(accueil);
        else
            ImageAccueil->setPixmap(imageAccueil());
        BtnNouveauProjet->setText(intitule(101));
        BtnOuvrirProjet->setText(intitule(102));
        // The path is stored even if the file is absent; TesteActivationBouton checks that it
        // exists before enabling the guide.
        FGuide = texte(resoudreChemin(racine + "PDF\\Guide_UtilisationLumivex" + code + ".pdf"));
        // The enabling rules run last, once the captions and the guide path are known.
        TesteActivationBouton();
        return {};
    } catch (const std::exception& e) {
        // Any std::exception becomes the returned text. Captions set before the throw remain, and
        // the later ones stay empty.
        return texteException(e);
    }
}

void TSDIAppForm::lanceVerificationVersion(int pauseMs) {
    // The check object is created and connected once, so repeated calls schedule another run
    // without doubling the result handler.
    if (!FVerification) {
        FVerification = new TVerificationVersion(this);
        connect(FVerification, &TVerificationVersion::termine, this,
                &TSDIAppForm::afficheResultatVersion);
    }
    // The timer's context is the check object, so the call is dropped if that object is gone
    // before the pause ends; the window is never held up.
    QTimer::singleShot(pauseMs, FVerification, [v = FVerification] { v->lance(); });
}

void TSDIAppForm::afficheResultatVersion(ResultatVersion resultat) {
    FResultatVersion = resultat;
    // The address stays empty when no check object exists.
    const QString adresse = FVerification ? FVerification->adresse().toString() : QString();
    // These defaults are the unverifiable case's icon; the switch only replaces them for the other
    // results.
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
    // The bitmap from the installation is tried first. An icon with no available sizes did not
    // load, so the style's standard icon of the same meaning is used.
    QIcon icone(texte(resoudreChemin(cheminIcone(fichier))));
    if (icone.availableSizes().isEmpty())
        icone = style()->standardIcon(standard);
    BitBtnVersion->setIcon(icone);
    BitBtnVersion->setToolTip(aide);
    // Only an outdated version raises a box. open() shows it window-modal without waiting, and
    // WA_DeleteOnClose frees it once it is dismissed.
    if (resultat == ResultatVersion::Obsolete) {
        // A warning that does not hold the window up.
        auto* boite = new QMessageBox(QMessageBox::Warning, QStringLiteral(" "), aide,
                                      QMessageBox::Yes, this);
        boite->setAttribute(Qt::WA_DeleteOnClose);
        boite->open();
    }
}

void TSDIAppForm::majProjetsRecents() {
    // Rebuilt from scratch each time. The actions made by addAction(text) belong to the menu, so
    // clear() deletes them along with their connections.
    FMenuRecents->clear();
    const QStringList recents = FControleur->projetsRecents();
    for (const QString& fichier : recents) {
        QAction* a = FMenuRecents->addAction(QDir::toNativeSeparators(fichier));
        // The path is captured as the controller gave it, not in the native-separator form shown
        // in the menu.
        connect(a, &QAction::triggered, this, [this, fichier] { ouvreProjetDemande(fichier); });
    }
    // With no recent project, the submenu is greyed out rather than shown empty.
    FMenuRecents->setEnabled(!recents.isEmpty());
}

// --- Enabling rules ----------------------------------------------------------------------------

void TSDIAppForm::TesteActivationBouton() {
    // Report commands are always offered to the rules; the guide is offered only when its file
    // exists on disk. The result is kept in FEtatCommandes for the windows and tests.
    Disponibilites d;
    d.rapport = true;
    d.guide = !FGuide.isEmpty() && QFileInfo::exists(FGuide);
    FEtatCommandes = calculeEtatCommandes(projetCourant(), FFenetres, d);
    // Uses the same index as FActions, so each action takes its own flag. Undo and redo are not in
    // this array and are left alone.
    for (std::size_t i = 0; i < kNbCommandes; ++i)
        FActions[i]->setEnabled(FEtatCommandes.actif[i]);
    action(Commande::Act_Rapport_Creer)->setChecked(FEtatCommandes.rapportCoche);
    // The whole room view is disabled when the rules say so; the source-number box has a rule of
    // its own.
    Frame_Graph_general->setEnabled(FEtatCommandes.vueActive);
    Frame_Graph_general->ChkBx_NumSource()->setEnabled(FEtatCommandes.numerosSources);
}

void TSDIAppForm::majActionsAnnulation() {
    // An empty step text gives the bare caption. A step text "X" gives the caption followed by " :
    // X".
    const auto prefixe = [](int message, const QString& etape) {
        return etape.isEmpty() ? intitule(message)
                               : intitule(message) + QStringLiteral(" : ") + etape;
    };
    FActionAnnuler->setText(prefixe(kMsgAnnuler, FAnnulations->undoText()));
    FActionAnnuler->setEnabled(FAnnulations->canUndo());
    FActionRetablir->setText(prefixe(kMsgRetablir, FAnnulations->redoText()));
    FActionRetablir->setEnabled(FAnnulations->canRedo());
    // Null when called from creeActions, before creeMenus has built the Edit menu.
    if (FMenuEdition != nullptr)
        FMenuEdition->setTitle(intitule(kMsgMenuEdition));
}

} // namespace lvx
