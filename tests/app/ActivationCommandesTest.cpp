// The enabling rules of the main window over a scripted workflow: after each step, which commands
// are available — every command, the ones not listed are expected disabled. The input windows are
// replaced by scripts that fill the working objects as a user would.
#include "app/TSDIAppForm.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/TextesCatalogue.hpp"

#include "common/Chemins.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TScene3D.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/FenetreEssai.hpp"

#include <QAction>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;
using lvx::Commande;
using C = lvx::Commande;

// Every command always available once the window exists (no about box, news window or user
// guide here).
const std::set<Commande> kToujours{C::FileNew1, C::FileOpen1, C::Act_ConversionFichiersRes,
                                   C::FileExit1};

std::set<Commande> avec(std::initializer_list<Commande> liste, const std::set<Commande>& base) {
    std::set<Commande> s = base;
    s.insert(liste);
    return s;
}

std::set<Commande> sans(std::initializer_list<Commande> liste, const std::set<Commande>& base) {
    std::set<Commande> s = base;
    for (Commande c : liste)
        s.erase(c);
    return s;
}

QString nom(Commande c) {
    return QString::fromLatin1(lvx::descriptionsCommandes()[lvx::indice(c)].nom);
}

} // namespace

class ActivationCommandesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        FContexte.emplace(lvx::test::racineInstallee());
        lvx::enregistrerModelesGeneriques();
    }
    void cleanupTestCase() { FContexte.reset(); }

    void rulesAsATableOfStates();
    void commandsFollowTheRoom();
    void clickInTheViewDesignatesTheItem();
    void simplifiedProjectComputesItsObserver();

private:
    lvx::test::ReglagesEssai FReglages;
    std::optional<lvx::test::ContexteEssai> FContexte;
};

// The scripted windows: each fills its working object and confirms.
static void scripteFenetres(lvx::TSDIAppForm& f, std::int32_t& choix) {
    lvx::FenetresLumivex& w = f.fenetres();
    w.saisieProjet = [](QWidget*, lvx::TSaisieProjet& s) {
        s.titre = "Atelier";
        return true;
    };
    w.saisieLocal = [](QWidget*, lvx::TEtatCourant&) { return true; };
    w.selection = [&choix](QWidget*, lvx::TEtatCourant& e, const lvx::TDemandeSelection&) {
        e.numeroCourant = choix;
        return true;
    };
    w.saisieSource = [](QWidget*, lvx::TEtatCourant& e, lvx::TSaisieSource&) {
        const std::string r = lvx::test::racineInstallee();
        e.sourceCourante->initGenreSource(lvx::kGenreLampesGenerales);
        e.sourceCourante->initReferenceSource("Iodures", "00000004");
        e.sourceCourante->initTypeSource(lvx::contexteInstalle(), r + "Source32/", r + "Courbes/",
                                         "00000004.QZS", "00000004.CG");
        e.sourceCourante->positionne(lvx::TPoint3DLvx(5, 2.5, 2.8));
        e.sourceCourante->initInclinaison(180, 0, 0);
        return true;
    };
    w.saisieGrille = [](QWidget*, lvx::TEtatCourant& e) {
        e.grilleCourante.initMaille(lvx::TPoint3DLvx(1, 1, 1.5), 4, 2, 2, 1);
        return true;
    };
    w.saisiePosteFixe = [](QWidget*, lvx::TEtatCourant& e) {
        e.posteFixeCourant.initOrigine(lvx::TPoint3DLvx(4, 2, 1.6));
        e.posteFixeCourant.initDureeExpos(3600);
        return true;
    };
    w.saisiePosteMobile = [](QWidget*, lvx::TEtatCourant&) { return true; };
    w.saisieFiltre = [](QWidget*, lvx::TEtatCourant& e, const std::string&, std::uint8_t) {
        e.filtreCourant.init(lvx::repertoireRacine(), "5", "Filtre 5");
        return true;
    };
    w.resultatPosteFixe = [](QWidget*, lvx::TEtatCourant&, const QString&) {};
    w.resultatPosteMobile = [](QWidget*, lvx::TEtatCourant&, const QString&, const QString&) {};
    w.resultatGrille = [](QWidget*, lvx::TEtatCourant&, const QString&) {};
    w.listeFiltre = [](QWidget*, lvx::TEtatCourant&, const std::string&, lvx::TypePoste) {};
    w.saisieMesure = [](QWidget*, lvx::TEtatCourant&) { return false; };
    f.TesteActivationBouton();
}

// The rules alone, from a summary of the project: each row a state, and every command it
// enables (the others disabled), with every window present.
void ActivationCommandesTest::rulesAsATableOfStates() {
    lvx::FenetresLumivex w;
    w.saisieProjet = [](QWidget*, lvx::TSaisieProjet&) { return true; };
    w.saisieLocal = [](QWidget*, lvx::TEtatCourant&) { return true; };
    w.selection = [](QWidget*, lvx::TEtatCourant&, const lvx::TDemandeSelection&) { return true; };
    w.saisieSource = [](QWidget*, lvx::TEtatCourant&, lvx::TSaisieSource&) { return true; };
    w.saisiePosteFixe = [](QWidget*, lvx::TEtatCourant&) { return true; };
    w.saisiePosteMobile = [](QWidget*, lvx::TEtatCourant&) { return true; };
    w.saisieGrille = [](QWidget*, lvx::TEtatCourant&) { return true; };
    w.saisieMesure = [](QWidget*, lvx::TEtatCourant&) { return true; };
    w.saisieFiltre = [](QWidget*, lvx::TEtatCourant&, const std::string&, std::uint8_t) {
        return true;
    };
    w.resultatPosteFixe = [](QWidget*, lvx::TEtatCourant&, const QString&) {};
    w.resultatPosteMobile = [](QWidget*, lvx::TEtatCourant&, const QString&, const QString&) {};
    w.resultatGrille = [](QWidget*, lvx::TEtatCourant&, const QString&) {};
    w.listeFiltre = [](QWidget*, lvx::TEtatCourant&, const std::string&, lvx::TypePoste) {};
    lvx::Disponibilites d;
    d.rapport = true;

    using T = lvx::TypeObjetLocal;
    using R = lvx::ResumeProjet;
    const auto resume = [](bool nomme, bool calcule, bool spectres,
                           std::initializer_list<std::pair<T, R::Objets>> objets) {
        R r;
        r.ouvert = true;
        r.nomme = nomme;
        r.calculValide = calcule;
        r.spectresOk = spectres;
        for (const auto& [type, o] : objets)
            r[type] = o;
        return r;
    };
    const R::Objets sansFiltre{1, false, false};
    const R::Objets filtre{1, true, true};
    const R::Objets un{1, true, false};
    const std::set<Commande> vide =
        avec({C::Act_Projet_ModifierTitre, C::FileSaveAs1, C::Act_Local_Modifier,
              C::Act_Source_Ajouter, C::Act_PWF_ajouter, C::Act_PWM_ajouter, C::Act_Grille_Ajouter},
             kToujours);
    const std::set<Commande> sourceEtFixe =
        avec({C::FileSave1, C::Act_Rapport_Creer, C::Act_Calcul_EvalRisque,
              C::Act_Calcul_EvalRisque_ICNIRP2013, C::Act_Source_Modifier, C::Act_Source_Supprimer,
              C::Act_FiltreSource_ajouter, C::Act_PWF_Modifier, C::Act_PWF_Supprimer,
              C::Act_FiltrePWF_Modifier, C::Act_FiltrePWF_Supprimer},
             vide);
    R rapportOuvert = resume(true, true, true, {{T::Source, sansFiltre}, {T::PosteFixe, filtre}});
    rapportOuvert.rapportOuvert = true;
    R simple;
    simple.ouvert = true;
    simple.simplifie = true;
    R simpleAvecSource = simple;
    simpleAvecSource[T::Source] = sansFiltre;
    simpleAvecSource[T::PosteMobile] = un;
    const std::set<Commande> simplifie =
        avec({C::Act_Projet_ModifierTitre, C::FileSaveAs1, C::Act_Local_Modifier}, kToujours);

    struct Ligne {
        const char* etat;
        R resume;
        std::set<Commande> actives;
        bool vue;
        bool rapportCoche;
    };
    const std::vector<Ligne> table{
        {"no project", R{}, kToujours, false, false},
        {"empty project", resume(false, false, true, {}), avec({C::Act_ConfigMesure_Ajouter}, vide),
         true, false},
        {"a source, a filtered fixed workstation",
         resume(true, false, true, {{T::Source, sansFiltre}, {T::PosteFixe, filtre}}), sourceEtFixe,
         true, false},
        {"the same computed, a report open", rapportOuvert,
         avec({C::Act_resultats_PWFixe, C::Act_FiltrePWF_automatique, C::Act_Rapport_Fermer},
              sourceEtFixe),
         true, true},
        {"computed route and grid, a spectrum unknown",
         resume(false, true, false,
                {{T::Source, sansFiltre}, {T::PosteMobile, sansFiltre}, {T::Grille, un}}),
         avec({C::Act_Calcul_EvalRisque, C::Act_Calcul_EvalRisque_ICNIRP2013,
               C::Act_Source_Modifier, C::Act_Source_Supprimer, C::Act_PWM_Modifier,
               C::Act_PWM_Supprimer, C::Act_Grille_Modifier, C::Act_Grille_Supprimer,
               C::Act_resultats_PWMobile, C::Act_resultats_Grille},
              vide),
         true, false},
        {"simplified, nothing yet", simple, avec({C::Act_UneSource_UnObserv_Ajouter}, simplifie),
         false, false},
        {"simplified, its source entered", simpleAvecSource,
         avec({C::Act_UneSource_UnObserv_Modifier}, simplifie), false, false},
    };
    for (const Ligne& l : table) {
        const lvx::EtatCommandes e = lvx::calculeEtatCommandes(l.resume, w, d);
        for (const lvx::DescriptionCommande& c : lvx::descriptionsCommandes())
            QVERIFY2(
                e[c.commande] == (l.actives.count(c.commande) == 1),
                qPrintable(QString::fromLatin1(l.etat) + QStringLiteral(": ") + nom(c.commande)));
        QVERIFY2(e.vueActive == l.vue, l.etat);
        QVERIFY2(e.rapportCoche == l.rapportCoche, l.etat);
    }
}

void ActivationCommandesTest::commandsFollowTheRoom() {
    lvx::test::FenetreEssai essai;
    lvx::TSDIAppForm& f = essai.f;
    const QStringList& erreurs = essai.erreurs;
    std::int32_t choix = 1;
    scripteFenetres(f, choix);
    lvx::test::DossierTemporaire dossier;
    std::string rapport;

    const std::set<Commande> ouvert =
        avec({C::Act_Projet_ModifierTitre, C::FileSaveAs1, C::Act_Local_Modifier,
              C::Act_Source_Ajouter, C::Act_PWF_ajouter, C::Act_PWM_ajouter, C::Act_Grille_Ajouter,
              C::Act_ConfigMesure_Ajouter},
             kToujours);
    const std::set<Commande> source =
        avec({C::Act_Source_Modifier, C::Act_Source_Supprimer, C::Act_FiltreSource_ajouter},
             sans({C::Act_ConfigMesure_Ajouter}, ouvert));
    const std::set<Commande> grille =
        avec({C::Act_Grille_Modifier, C::Act_Grille_Supprimer, C::Act_Calcul_EvalRisque,
              C::Act_Calcul_EvalRisque_ICNIRP2013},
             source);
    const std::set<Commande> fixe =
        avec({C::Act_PWF_Modifier, C::Act_PWF_Supprimer, C::Act_FiltrePWF_ajouter}, grille);
    const std::set<Commande> unFiltre =
        avec({C::Act_FiltrePWF_Modifier, C::Act_FiltrePWF_Supprimer}, fixe);
    const std::set<Commande> tousFiltres = sans({C::Act_FiltrePWF_ajouter}, unFiltre);
    const std::set<Commande> enregistre = avec({C::FileSave1, C::Act_Rapport_Creer}, tousFiltres);
    const std::set<Commande> calcule =
        avec({C::Act_resultats_PWFixe, C::Act_resultats_Grille, C::Act_FiltrePWF_automatique,
              C::Act_FiltreGrille_Automatique},
             enregistre);

    struct Etape {
        const char* nom;
        std::function<void()> action;
        std::set<Commande> attendu;
    };
    const auto declenche = [&f](Commande c) { f.action(c)->trigger(); };
    const std::vector<Etape> etapes{
        {"no project", [] {}, kToujours},
        {"new project", [&] { declenche(C::FileNew1); }, ouvert},
        {"a source", [&] { declenche(C::Act_Source_Ajouter); }, source},
        {"a grid", [&] { declenche(C::Act_Grille_Ajouter); }, grille},
        {"a fixed workstation without filter", [&] { declenche(C::Act_PWF_ajouter); }, fixe},
        {"a second one, the first with a filter",
         [&] {
             declenche(C::Act_PWF_ajouter);
             choix = 1;
             declenche(C::Act_FiltrePWF_ajouter);
         },
         unFiltre},
        {"every fixed workstation filtered",
         [&] {
             choix = 2;
             declenche(C::Act_FiltrePWF_ajouter);
         },
         tousFiltres},
        {"saved under a name",
         [&] { QVERIFY(f.enregistreSous(QString::fromStdString(dossier.racine() + "Essai"))); },
         enregistre},
        {"computed", [&] { declenche(C::Act_Calcul_EvalRisque); }, calcule},
        {"a report opened",
         [&] {
             declenche(C::Act_Rapport_Creer);
             QVERIFY(f.projetCourant()->rapportOuvert());
             QVERIFY(f.action(C::Act_Rapport_Creer)->isChecked());
             rapport = f.projetCourant()->getNomFichRapport();
             QVERIFY(fs::exists(
                 lvx::resoudreChemin(f.projetCourant()->getRepertoireRapport() + "LOCAL.png")));
         },
         avec({C::Act_Rapport_Fermer}, calcule)},
        {"a workstation modified: results invalid",
         [&] {
             choix = 1;
             declenche(C::Act_PWF_Modifier);
         },
         enregistre},
    };
    for (const Etape& e : etapes) {
        e.action();
        QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs.join(QLatin1Char('\n'))));
        QStringList ecarts;
        for (const auto& d : lvx::descriptionsCommandes()) {
            const bool attendu = e.attendu.count(d.commande) > 0;
            if (f.action(d.commande)->isEnabled() != attendu)
                ecarts << nom(d.commande) + (attendu ? QStringLiteral(" should be enabled")
                                                     : QStringLiteral(" should be disabled"));
        }
        QVERIFY2(ecarts.isEmpty(), qPrintable(QString::fromLatin1(e.nom) + QStringLiteral(": ") +
                                              ecarts.join(QStringLiteral(", "))));
    }
    // The modification closed the open report; nothing had been added to it, so no nearly empty
    // document was written.
    QVERIFY(!f.projetCourant()->rapportOuvert());
    QVERIFY(!f.action(C::Act_Rapport_Creer)->isChecked());
    QVERIFY2(!fs::exists(lvx::resoudreChemin(rapport)), rapport.c_str());
    QCOMPARE(f.projetCourant()->getNbPWFixe(), 2);
    QVERIFY(f.projetCourant()->getTousLesPostesFixesOntunFiltre());
    QVERIFY(!f.projetCourant()->getCalculEffectue());
    // After "save as" the caption is the title and the chosen file.
    QCOMPARE(f.windowTitle(), QStringLiteral("Atelier : Essai.QZ3[*]"));
}

// A click on a point of the view designates its item: sources and fixed workstations by the
// point's place, a route by the number it carries; the modification then runs on that item.
void ActivationCommandesTest::clickInTheViewDesignatesTheItem() {
    lvx::test::FenetreEssai essai;
    lvx::TSDIAppForm& f = essai.f;
    std::int32_t choix = 1;
    scripteFenetres(f, choix);
    std::vector<std::pair<char, std::int32_t>> modifies;
    f.fenetres().saisiePosteMobile = [&modifies](QWidget*, lvx::TEtatCourant& e) {
        if (e.modeCourant == lvx::TypeMode::Modif) {
            modifies.emplace_back('M', e.numeroCourant);
            return true;
        }
        // Route k starts at x = k.
        e.posteMobileCourant.ajoutePoint(
            lvx::TPoint3DLvx(1.0 + e.projetCourant->getNbPWMobil(), 1, 1.6), 60, 0, 0, 0);
        return true;
    };
    f.fenetres().saisiePosteFixe = [&modifies](QWidget*, lvx::TEtatCourant& e) {
        if (e.modeCourant == lvx::TypeMode::Modif)
            modifies.emplace_back('F', e.numeroCourant);
        e.posteFixeCourant.initOrigine(lvx::TPoint3DLvx(4, 2, 1.6));
        return true;
    };
    const auto saisieSource = f.fenetres().saisieSource;
    f.fenetres().saisieSource = [&modifies, saisieSource](QWidget* w, lvx::TEtatCourant& e,
                                                          lvx::TSaisieSource& s) {
        if (e.modeCourant == lvx::TypeMode::Modif) {
            modifies.emplace_back('S', e.numeroCourant);
            return false;
        }
        return saisieSource(w, e, s);
    };
    f.TesteActivationBouton();
    f.resize(1000, 700);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.FileNew1Execute();
    f.action(C::Act_Source_Ajouter)->trigger();
    for (int i = 0; i < 3; ++i)
        f.action(C::Act_PWM_ajouter)->trigger();
    f.action(C::Act_PWF_ajouter)->trigger();
    f.action(C::Act_PWF_ajouter)->trigger();
    QCOMPARE(f.projetCourant()->getNbPWMobil(), 3);

    // Clicks at the drawn positions of the markers.
    lvx::TFrame_Graph_general* vue = f.vue();
    const auto clique = [vue](int genre, std::int32_t n) {
        QTest::mouseClick(vue->Chart_general(), Qt::LeftButton, {},
                          vue->positionEcran(genre, n).toPoint());
    };
    clique(lvx::kGenreLampesGenerales, 1);
    QCOMPARE(f.etat().numeroCourant, 1);
    clique(lvx::kGenreVuePosteFixe, 2);
    QCOMPARE(f.etat().numeroCourant, 2);
    // Route 1 of three deleted: the former route 3 now carries the number 2.
    choix = 1;
    f.action(C::Act_PWM_Supprimer)->trigger();
    QCOMPARE(f.projetCourant()->getNbPWMobil(), 2);
    // The former route 3 is drawn where it was: a click there designates workstation 2.
    clique(lvx::kGenreVuePosteMobile, 2);
    QCOMPARE(f.etat().numeroCourant, 2);
    const std::vector<std::pair<char, std::int32_t>> attendu{{'S', 1}, {'F', 2}, {'M', 2}};
    QCOMPARE(modifies, attendu);
    // The route that was number 3 is the one modified.
    QCOMPARE(f.projetCourant()->getListePosteMobile(2).coordPoint(1).getX(), 3.0);
}

// A project of one source and one observer: entering the source places the observer at the
// distance given, computes and shows the result; the full commands stay out of reach.
void ActivationCommandesTest::simplifiedProjectComputesItsObserver() {
    lvx::test::FenetreEssai essai;
    lvx::TSDIAppForm& f = essai.f;
    const QStringList& erreurs = essai.erreurs;
    std::int32_t choix = 1;
    scripteFenetres(f, choix);
    f.fenetres().saisieProjet = [](QWidget*, lvx::TSaisieProjet& s) {
        s.titre = "Une source";
        s.mode = lvx::TypeModeSaisieConfiguration::Simple;
        return true;
    };
    double distance = 2.5;
    const auto saisieSource = f.fenetres().saisieSource;
    f.fenetres().saisieSource = [&distance, saisieSource](QWidget* w, lvx::TEtatCourant& e,
                                                          lvx::TSaisieSource& s) {
        if (!s.simplifie)
            return false;
        saisieSource(w, e, s);
        e.sourceCourante->positionne(lvx::TPoint3DLvx(0.5, 2, 1.5));
        e.sourceCourante->initInclinaison(0, 90, 0);
        s.distance = distance;
        s.duree = 600;
        return true;
    };
    QStringList resultats;
    f.fenetres().resultatPosteMobile = [&resultats](QWidget*, lvx::TEtatCourant& e,
                                                    const QString& referentiel,
                                                    const QString& titre) {
        resultats << QStringLiteral("%1|%2|%3").arg(e.numeroCourant).arg(referentiel, titre);
    };
    f.TesteActivationBouton();

    f.action(C::FileNew1)->trigger();
    QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs.join(QLatin1Char('\n'))));
    const lvx::TProjet* p = f.projetCourant();
    QCOMPARE(p->getNbSource(), 1);
    QCOMPARE(p->getNbPWMobil(), 1);
    QCOMPARE(p->getListePosteMobile(1).coordPoint(1).getX(), 2.5);
    QCOMPARE(p->getLongueur(), 3.5);
    QVERIFY(p->getCalculEffectue());
    QCOMPARE(resultats.size(), 1);
    QCOMPARE(resultats.front(),
             QStringLiteral("1|") + lvx::intitule(308) + QLatin1Char('|') + lvx::intitule(223));
    const std::set<Commande> simple{C::FileNew1,
                                    C::FileOpen1,
                                    C::Act_ConversionFichiersRes,
                                    C::FileExit1,
                                    C::Act_Projet_ModifierTitre,
                                    C::FileSaveAs1,
                                    C::Act_Local_Modifier,
                                    C::Act_UneSource_UnObserv_Modifier};
    for (const auto& d : lvx::descriptionsCommandes())
        QVERIFY2(f.action(d.commande)->isEnabled() == (simple.count(d.commande) > 0),
                 qPrintable(nom(d.commande)));
    QVERIFY(!f.vue()->isEnabled());

    // The observer moves farther: the room grows, the result is computed again.
    distance = 4;
    f.action(C::Act_UneSource_UnObserv_Modifier)->trigger();
    QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs.join(QLatin1Char('\n'))));
    QCOMPARE(p->getNbPWMobil(), 1);
    QCOMPARE(p->getListePosteMobile(1).coordPoint(1).getX(), 4.0);
    QCOMPARE(p->getLongueur(), 5.0);
    QVERIFY(p->getCalculEffectue());
    QCOMPARE(resultats.size(), 2);
}

QTEST_MAIN(ActivationCommandesTest)
#include "ActivationCommandesTest.moc"
