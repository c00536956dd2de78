// The room: its lists kept numbered, the dimension check, the framework, its five room files
// written, read back and written again, the backups, a computed room saved, reopened and saved
// again, and faulty room files.
#include "../support/ContexteEssai.hpp"
#include "../support/DossierTemporaire.hpp"
#include "../support/TextesEssai.hpp"
#include "support/SourcesEssai.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/ExecutionParallele.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TAvancement.hpp"
#include "exposure/TLocal.hpp"
#include "hazard/TFiltre.hpp"
#include "hazard/TIntDomaine.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "sources/TContexteApplication.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace lvx {
namespace {

using test::lireOctets;
using test::sourceCatalogue;

const char* const kFichiersLocal[] = {"Local.DAT", "Source.DAT", "Grille.DAT", "PWF.DAT",
                                      "PWM.DAT"};

class Local : public test::AvecCatalogue {
protected:
    // A small room around the steel-melting furnace: a fixed workstation above it wearing an
    // infrared filter, a route of two points passing over it, a work area of 3 × 2 cells.
    void remplit(TLocal& local) {
        local.ajouteSource(*sourceCatalogue("00000016", {2, 2, 0.5}));
        TPosteWFixe fixe;
        fixe.initOrigine({2, 2, 2});
        fixe.initDureeExpos(600);
        fixe.rotationAxeVis(180, 0, 0);
        local.ajoutePosteFixe(fixe);
        local.ajouteFiltrePosteFixe(1, filtre("4-5", "Filtre IR 4-5"));
        TPosteWMobil route;
        route.ajoutePoint({2, 2, 2}, 600, 180, 0, 0);
        route.ajoutePoint({3, 2, 1.7}, 1200, 0, 90, 0);
        local.ajoutePosteMobile(route);
        local.ajouteGrille(TQuadrillage({1, 1, 1.5}, 3, 2, 3, 2, 28800));
    }
    static TFiltre filtre(const std::string& nom, const std::string& titre) {
        TPosteWFixe porteur;
        porteur.ajouteFiltre(lvx::repertoireRacine(), nom, titre);
        return *porteur.getFiltre();
    }
    static void attendMemesFichiers(const std::string& a, const std::string& b,
                                    const std::vector<std::string>& noms) {
        for (const std::string& n : noms)
            EXPECT_EQ(lireOctets(a + n), lireOctets(b + n)) << n;
    }
    test::DossierTemporaire d1, d2, d3;
};

TEST_F(Local, NewRoomListsAndDimensions) {
    TLocal local;
    EXPECT_EQ(local.getLongueur(), 10);
    EXPECT_EQ(local.getLargeur(), 5);
    EXPECT_EQ(local.getHauteur(), 3);
    EXPECT_EQ(local.getEchelle(), TPoint3DLvx(1, 0.5, 0.3));
    EXPECT_EQ(local.getRefVLE(), TypeRefVLE::Reglement);
    EXPECT_EQ(local.getReferentielDeRisque(), nullptr);
    EXPECT_TRUE(local.getTousLesPostesFixesOntunFiltre());
    EXPECT_TRUE(local.getToutesLesSourcesOntunFiltre());

    // Four sources; deleting the second renumbers the others 1, 2, 3.
    for (double x : {1.0, 2.0, 3.0, 4.0})
        local.ajouteSource(*sourceCatalogue("00000016", {x, 1, 0.5}));
    ASSERT_EQ(local.getNbSource(), 4);
    local.lanceCalcul();
    ASSERT_TRUE(local.getCalculEffectue());
    local.supprimeSource(2);
    ASSERT_EQ(local.getNbSource(), 3);
    EXPECT_FALSE(local.getCalculEffectue());
    for (std::int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(local.getListeSource(i).getNumSource(), i);
    EXPECT_EQ(local.getListeSource(2).getCentreSourceDansRepereGeneral().getX(), 3);
    EXPECT_EQ(local.getListeSource().size(), 4u);
    EXPECT_THROW(local.getListeSource(4), ErreurLvx);

    // The furthest object sets the smallest room: a source at x = 4, a grid reaching y = 4.5, a
    // route climbing to z = 2.8.
    local.ajouteGrille(TQuadrillage({1, 1, 1}, 2, 3.5, 2, 2, 100));
    TPosteWMobil route;
    route.ajoutePoint({1, 1, 2.8}, 10, 0, 0, 0);
    local.ajoutePosteMobile(route);
    EXPECT_FALSE(local.initDimensionsLocal(3.999, 6, 3));
    EXPECT_FALSE(local.initDimensionsLocal(4, 4.49, 3));
    EXPECT_FALSE(local.initDimensionsLocal(4, 6, 2.79));
    EXPECT_EQ(local.getLongueur(), 10);
    EXPECT_TRUE(local.initDimensionsLocal(4, 4.5, 2.8));
    EXPECT_EQ(local.getCoordMax(), TPoint3DLvx(4, 4.5, 2.8));
    EXPECT_DOUBLE_EQ(local.getEchelle().getX(), 0.4);
    EXPECT_DOUBLE_EQ(local.getEchelle().getY(), 0.45);
    EXPECT_DOUBLE_EQ(local.getEchelle().getZ(), 0.28);
    // Once the far objects are gone the room shrinks (sources left at x = 1 and 3).
    local.supprimeSource(3);
    local.supprimeGrille(1);
    local.supprimePosteMobile(1);
    EXPECT_EQ(local.getNbGrille(), 0);
    EXPECT_EQ(local.getNbPWMobil(), 0);
    EXPECT_TRUE(local.initDimensionsLocal(3, 1, 0.5));
    EXPECT_FALSE(local.initDimensionsLocal(3, 1, 0.49));
}

TEST_F(Local, FiltersAndTheirListsFollowTheObjects) {
    TLocal local;
    remplit(local);
    EXPECT_TRUE(local.getTousLesPostesFixesOntunFiltre());
    EXPECT_FALSE(local.getTousLesPostesMobilesOntunFiltre());
    EXPECT_FALSE(local.getToutesLesSourcesOntunFiltre());
    local.ajouteFiltreSource(1, filtre("11", "Écran"));
    EXPECT_TRUE(local.getToutesLesSourcesOntunFiltre());
    local.supprimeFiltreSource(1);
    local.supprimeFiltrePosteFixe(1);
    EXPECT_FALSE(local.getTousLesPostesFixesOntunFiltre());
    local.ajoutePosteFixe(local.getListePosteFixe(1));
    EXPECT_EQ(local.getListeFiltrePFixe(2), nullptr);
    local.lanceCalcul();
    local.etablitListeFiltrePWFixe(test::contexteFrancais());
    EXPECT_TRUE(local.getListeFiltrePFixe_calcule());
    ASSERT_NE(local.getListeFiltrePFixe(2), nullptr);
    const TListeFiltre* deuxieme = local.getListeFiltrePFixe(2);
    local.supprimePosteFixe(1);
    EXPECT_EQ(local.getListeFiltrePFixe(1), deuxieme);
    EXPECT_FALSE(local.getListeFiltrePFixe_calcule());
    EXPECT_THROW(local.getListeFiltrePFixe(2), ErreurLvx);
}

// The three kinds of location through the operations taking a kind: each kind is its own
// collection (objects, filter lists, validity), a copy keeps its kind, and a location of another
// kind is refused with the room unchanged.
TEST_F(Local, EachKindOfLocationIsOneCollection) {
    TLocal local;
    remplit(local);
    const std::map<TypePoste, std::int32_t> nombres{
        {TypePoste::grille, 1}, {TypePoste::PFixe, 1}, {TypePoste::PMobile, 1}};
    for (const auto& [type, nombre] : nombres) {
        SCOPED_TRACE(static_cast<int>(type));
        local.lanceCalcul();
        local.etablitListeFiltre(type, test::contexteFrancais());
        ASSERT_EQ(local.nombrePostes(type), nombre);
        EXPECT_TRUE(local.listeFiltreCalculee(type));
        const TListeFiltre* premiere = local.listeFiltre(type, 1);
        ASSERT_NE(premiere, nullptr);
        // A copy of its own kind, with the same state.
        const std::unique_ptr<TPoste> copie = local.poste(type, 1).clone();
        EXPECT_EQ(copie->getTypeDePoste(), type);
        EXPECT_EQ(copiePoste(*copie)->getTypeDePoste(), type);
        EXPECT_EQ(copie->getOrigine(), local.poste(type, 1).getOrigine());
        EXPECT_EQ(copie->getTemps(), local.poste(type, 1).getTemps());

        // Added after the first, the copy takes no filter list and invalidates every kind's.
        local.ajoutePoste(type, *copie);
        ASSERT_EQ(local.nombrePostes(type), nombre + 1);
        EXPECT_EQ(local.listeFiltre(type, 2), nullptr);
        for (TypePoste autre : {TypePoste::grille, TypePoste::PFixe, TypePoste::PMobile})
            EXPECT_FALSE(local.listeFiltreCalculee(autre));
        // The first deleted, the copy moves down without a list; the first's list is gone.
        local.supprimePoste(type, 1);
        ASSERT_EQ(local.nombrePostes(type), nombre);
        EXPECT_EQ(local.listeFiltre(type, 1), nullptr);
        EXPECT_THROW(local.poste(type, 2), ErreurLvx);
        // A location of another kind is the code's own fault (an assertion), in an addition as
        // in a modification.
        const TypePoste autre = type == TypePoste::PFixe ? TypePoste::PMobile : TypePoste::PFixe;
        const std::unique_ptr<TPoste> etranger = local.poste(autre, 1).clone();
        EXPECT_THROW(local.ajoutePoste(type, *etranger), ErreurInterne);
        EXPECT_THROW(local.modifiePoste(type, *etranger, 1), ErreurInterne);
        EXPECT_EQ(local.nombrePostes(type), nombre);
        EXPECT_EQ(local.poste(type, 1).getTypeDePoste(), type);
    }
    // The other kinds kept their objects; the named operations are the same collections.
    EXPECT_EQ(local.getNbGrille(), 1);
    EXPECT_EQ(&local.getListePosteFixe(1), &local.poste(TypePoste::PFixe, 1));
    EXPECT_EQ(&local.getListePosteMobile(1), &local.poste(TypePoste::PMobile, 1));
    // A grid wears no eye protection; an unknown kind is refused.
    EXPECT_THROW(local.poseFiltrePoste(TypePoste::grille, 1, filtre("4-5", "Filtre IR 4-5")),
                 ErreurInterne);
    EXPECT_THROW(local.retireFiltrePoste(TypePoste::grille, 1), ErreurInterne);
    EXPECT_THROW(local.nombrePostes(static_cast<TypePoste>(3)), ErreurInterne);
    local.poseFiltrePoste(TypePoste::PMobile, 1, filtre("4-5", "Filtre IR 4-5"));
    EXPECT_TRUE(local.getTousLesPostesMobilesOntunFiltre());
    local.retireFiltrePoste(TypePoste::PMobile, 1);
    EXPECT_FALSE(local.getTousLesPostesMobilesOntunFiltre());
}

TEST_F(Local, TurningALineOfSightKeepsTheResults) {
    TLocal local;
    remplit(local);
    local.lanceCalcul();
    // Looking straight down at the furnace, then away from it: the risk goes.
    local.rotationAxeVisPosteFixe(1, 180, 0, 0);
    const double face = local.getListePosteFixe(1).getIGlobal(NomDomaine::Dom_Ir);
    local.rotationAxeVisPosteFixe(1, 0, 0, 0);
    EXPECT_LT(local.getListePosteFixe(1).getIGlobal(NomDomaine::Dom_Ir), 1e-3 * face);
    local.rotationAxeVisGrille(1, 0, 0, 0);
    EXPECT_TRUE(local.getCalculEffectue());
    local.modifiePosteFixe(local.getListePosteFixe(1), 1);
    EXPECT_FALSE(local.getCalculEffectue());
}

// The geometry a computation keeps serves the selections that follow only while the sources
// keep the geometry it was computed for: a source moved, turned or given another type behind
// the room's back (no change of the room was declared) leaves a memo that must be dropped, and
// the selections then equal those made after a computation of the changed room.
TEST_F(Local, SelectionsDropTheGeometryOfSourcesChangedSinceTheComputation) {
    const auto listes = [](const TLocal& l) {
        std::string t;
        const auto ajoute = [&](const char* quoi, const TListeFiltre* f) {
            t += quoi;
            for (std::int32_t i = 1; f && i <= f->getNbListe(); ++i) {
                t += " " + std::to_string(static_cast<int>(f->getIlexisteUnFiltre(i))) + ":";
                for (std::int32_t j = 1; j <= f->getNbFiltreBon(i); ++j) {
                    char indice[40];
                    std::snprintf(indice, sizeof indice, "%a", f->getIndiceFiltre(i, j));
                    t += " " + f->getNomFiltre(i, j) + " " + indice;
                }
            }
            t += "\n";
        };
        ajoute("grid", l.getListeFiltreGrille(1));
        ajoute("fixed", l.getListeFiltrePFixe(1));
        ajoute("route", l.getListeFiltrePMobile(1));
        return t;
    };
    const auto selectionne = [](TLocal& l) {
        l.etablitListeFiltrePWFixe(test::contexteFrancais());
        l.etablitListeFiltrePWMobile(test::contexteFrancais());
        l.etablitListeFiltreGrille(test::contexteFrancais());
    };
    const std::map<std::string, std::function<void(TSource&)>> changements = {
        {"moved",
         [](TSource& s) {
             s.positionne({2.4, 1.8, 0.6});
         }},
        {"turned", [](TSource& s) { s.initInclinaison(30, 20, 0); }},
        {"another type",
         [](TSource& s) {
             s.init(*sourceCatalogue("00000013", {2, 2, 0.5}));
             s.initNumSource(1);
         }},
    };
    TLocal inchange;
    remplit(inchange);
    inchange.lanceCalcul();
    EXPECT_GT(inchange.octetsMemoGeometrie(), 0u);
    selectionne(inchange);
    EXPECT_EQ(inchange.octetsMemoGeometrie(), 0u);
    for (const auto& [nom, change] : changements) {
        TLocal perime;
        remplit(perime);
        perime.lanceCalcul();
        change(perime.getListeSource(1));
        selectionne(perime);
        TLocal frais;
        remplit(frais);
        change(frais.getListeSource(1));
        frais.lanceCalcul();
        selectionne(frais);
        EXPECT_EQ(listes(perime), listes(frais)) << nom;
        // The change matters to the selections: a stale memo would have shown.
        EXPECT_NE(listes(perime), listes(inchange)) << nom;
    }
    // A change declared to the room frees the geometry at once.
    inchange.lanceCalcul();
    ASSERT_GT(inchange.octetsMemoGeometrie(), 0u);
    const TSource meme(inchange.getListeSource(1));
    inchange.modifieSource(meme, 1);
    EXPECT_EQ(inchange.octetsMemoGeometrie(), 0u);
}

TEST_F(Local, ComputationCountsItsJobsAndHonoursACancel) {
    TLocal local;
    remplit(local);
    TAvancement avancement;
    local.lanceCalcul(&avancement);
    // 3 x 2 grid cells, one fixed workstation, two route points.
    EXPECT_EQ(avancement.total(), 6 + 1 + 2);
    EXPECT_EQ(avancement.fait(), avancement.total());
    EXPECT_TRUE(local.getCalculEffectue());

    // A cancel stops the computation before its next job; the results are not valid.
    TLocal autre;
    remplit(autre);
    TAvancement annule;
    annule.demandeAnnulation();
    autre.lanceCalcul(&annule);
    EXPECT_EQ(annule.fait(), 0);
    EXPECT_FALSE(autre.getCalculEffectue());

    // A cancel during the computation of a computed room leaves its results as they were, byte
    // for byte, and valid: the jobs' results are committed only at the end. The cancel comes
    // once the first job is counted, with a thousand cells still to go.
    local.ajouteGrille(TQuadrillage({1, 1, 1.5}, 3, 2, 40, 30, 28800));
    local.lanceCalcul();
    local.sauvegardeResultats(lvx::textesInstalles(), d1.racine());
    local.getListeGrille(2).initDureeExpos(1); // a change the next computation would show
    TAvancement auMilieu;
    std::thread annulateur([&auMilieu] {
        while (auMilieu.fait() == 0)
            std::this_thread::yield();
        auMilieu.demandeAnnulation();
    });
    local.lanceCalcul(&auMilieu);
    annulateur.join();
    EXPECT_TRUE(local.getCalculEffectue());
    EXPECT_LT(auMilieu.fait(), auMilieu.total());
    local.getListeGrille(2).initDureeExpos(28800);
    local.sauvegardeResultats(lvx::textesInstalles(), d2.racine());
    for (const auto& f : std::filesystem::directory_iterator(d1.racine()))
        EXPECT_EQ(lireOctets(f.path()), lireOctets(d2.racine() + f.path().filename().string()))
            << f.path();
}

// Once the room is read, its computation and filter selections read no file of the data root:
// with the root pointing at an empty folder they run as before.
TEST_F(Local, TheComputationReadsNoFile) {
    TLocal local;
    remplit(local);
    local.lanceCalcul();
    local.sauvegardeResultats(lvx::textesInstalles(), d1.racine());
    definirRacineForcee(d3.racine());
    local.lanceCalcul();
    local.etablitListeFiltrePWFixe(test::contexteFrancais());
    local.etablitListeFiltreGrille(test::contexteFrancais());
    local.sauvegardeResultats(lvx::textesInstalles(), d2.racine());
    definirRacineForcee(test::racineInstallee());
    for (const auto& f : std::filesystem::directory_iterator(d1.racine()))
        EXPECT_EQ(lireOctets(f.path()), lireOctets(d2.racine() + f.path().filename().string()))
            << f.path();
}

// The result files of the test rooms are the same, byte for byte, whatever the number of
// threads the computation and the filter selections run on.
TEST_F(Local, SameResultFilesWhateverTheThreadCount) {
    struct Remise {
        ~Remise() { definirNombreThreads(0); }
    } remise;
    for (const char* salle : {"local", "salle"}) {
        std::vector<std::string> dossiers;
        for (int threads : {1, 2, 4}) {
            definirNombreThreads(threads);
            TLocal local;
            const std::string fixture =
                test::racineSources() + "/tests/exposure/fixtures/" + salle + "/";
            if (!std::filesystem::exists(fixture + "Local.DAT")) {
                // A room folder without Local.DAT: read with the Local.DAT of a new room.
                for (const char* n : kFichiersLocal)
                    if (std::string(n) != "Local.DAT")
                        d3.ecrire(n, lireOctets(fixture + n));
                d3.ecrire("Local.DAT", "  10.000\t   5.000\t   3.000\t\r\n0 \r\n0\r\n0\r\n0\r\n");
                local.chargeFichier(contexteInstalle(), d3.racine());
            } else {
                local.chargeFichier(contexteInstalle(), fixture);
            }
            local.lanceCalcul();
            local.etablitListeFiltrePWFixe(test::contexteFrancais());
            local.etablitListeFiltrePWMobile(test::contexteFrancais());
            local.etablitListeFiltreGrille(test::contexteFrancais());
            const std::string dossier = d1.racine() + salle + "-" + std::to_string(threads) + "/";
            std::filesystem::create_directories(dossier);
            local.sauvegardeResultats(lvx::textesInstalles(), dossier);
            dossiers.push_back(dossier);
        }
        std::size_t nombre = 0;
        for (const auto& f : std::filesystem::directory_iterator(dossiers[0])) {
            ++nombre;
            for (std::size_t i = 1; i < dossiers.size(); ++i)
                EXPECT_EQ(lireOctets(f.path()),
                          lireOctets(dossiers[i] + f.path().filename().string()))
                    << f.path().filename() << " with " << (i == 1 ? 2 : 4) << " threads";
        }
        EXPECT_GE(nombre, 6u) << salle;
    }
}

TEST_F(Local, UnknownFramework) {
    TLocal local;
    local.initRefVLE(TypeRefVLE::ICNIRP2013);
    EXPECT_EQ(local.getReferentielDeRisque(), &referentielICNIRP2013());
    try {
        local.initRefVLE(TypeRefVLE::ERROR);
        FAIL() << "no error";
    } catch (const ErreurLvx& e) {
        EXPECT_STREQ(e.what(), "Référentiel inconnu");
    }
    EXPECT_EQ(local.getRefVLE(), TypeRefVLE::ERROR);
    local.initRefVLE(TypeRefVLE::Reglement);
    EXPECT_EQ(local.getReferentielDeRisque(), &referentielReglement());
}

TEST_F(Local, EmptyRoomFiles) {
    TLocal vide;
    vide.sauvegardeConfig(d1.racine());
    EXPECT_EQ(lireOctets(d1.racine() + "Local.DAT"),
              "  10.000\t   5.000\t   3.000\t\r\n0 \r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(lireOctets(d1.racine() + "Source.DAT"), "0\r\n");
    for (const char* n : {"Grille.DAT", "PWF.DAT", "PWM.DAT"})
        EXPECT_EQ(lireOctets(d1.racine() + n), "0\r\n\r\n") << n;
    TLocal relu;
    remplit(relu);
    relu.chargeFichier(contexteInstalle(), d1.racine());
    EXPECT_EQ(relu.getNbSource() + relu.getNbGrille() + relu.getNbPWFixe() + relu.getNbPWMobil(),
              0);
}

// Every room file written, read back and written again is the same, byte for byte; so are the
// files of a room changed and saved twice over, and the backups then hold the previous save.
TEST_F(Local, RoomFilesRoundTripAndBackups) {
    TLocal local;
    remplit(local);
    local.ajouteFiltreSource(1, filtre("11", "Écran de soudage"));
    ASSERT_TRUE(local.initDimensionsLocal(6.25, 4.5, 3.125));
    local.sauvegardeConfig(d1.racine());
    TLocal relu;
    relu.chargeFichier(contexteInstalle(), d1.racine());
    EXPECT_EQ(relu.getNbSource(), 1);
    EXPECT_EQ(relu.getNbGrille(), 1);
    EXPECT_EQ(relu.getNbPWFixe(), 1);
    EXPECT_EQ(relu.getNbPWMobil(), 1);
    EXPECT_EQ(relu.getEchelle(), TPoint3DLvx(0.625, 0.45, 0.3125));
    EXPECT_TRUE(relu.getListePosteFixe(1).getAUnFiltre());
    EXPECT_TRUE(relu.getListeSource(1).getAUnFiltre());
    relu.sauvegardeConfig(d2.racine());
    const std::vector<std::string> tous(std::begin(kFichiersLocal), std::end(kFichiersLocal));
    attendMemesFichiers(d1.racine(), d2.racine(), tous);

    // Three saves into the same folder: each .DBK is the save before the last one, not the first.
    std::map<std::string, std::string> avant;
    relu.initDimensionsLocal(7, 5, 3.5);
    relu.supprimePosteMobile(1);
    relu.supprimeFiltreSource(1);
    relu.sauvegardeConfig(d1.racine());
    for (const std::string& n : tous)
        avant[n] = lireOctets(d1.racine() + n);
    relu.initDimensionsLocal(8, 5, 3.5);
    relu.supprimeGrille(1);
    relu.supprimePosteFixe(1);
    relu.sauvegardeConfig(d1.racine());
    for (const std::string& n : tous) {
        const std::string dbk = n.substr(0, n.size() - 3) + "DBK";
        EXPECT_EQ(lireOctets(d1.racine() + dbk), avant[n]) << dbk;
        EXPECT_NE(lireOctets(d1.racine() + n), lireOctets(d2.racine() + n)) << n;
    }
}

// A room computed under the ICNIRP 2013 guidelines with its eye-protection selection, saved,
// opened and saved again: the same result files (flags, indices, directions, filter lists).
TEST_F(Local, ComputedRoomKeepsItsResults) {
    TLocal local;
    remplit(local);
    local.initRefVLE(TypeRefVLE::ICNIRP2013);
    local.lanceCalcul();
    local.etablitListeFiltrePWFixe(test::contexteFrancais());
    local.etablitListeFiltrePWMobile(test::contexteFrancais());
    local.etablitListeFiltreGrille(test::contexteFrancais());
    local.sauvegardeConfig(d1.racine());
    local.sauvegardeResultats(lvx::textesInstalles(), d1.racine());
    LecteurTexte f(d1.racine() + "Local.DAT", Encodage::Cp1252);
    f.passerLigne();
    EXPECT_EQ(f.lireLigne(), "1 1");
    for (int drapeau = 0; drapeau < 3; ++drapeau)
        EXPECT_EQ(f.lireLigne(), "1");

    TLocal relu;
    relu.chargeFichier(contexteInstalle(), d1.racine());
    EXPECT_TRUE(relu.getCalculEffectue());
    EXPECT_TRUE(relu.getListeFiltrePFixe_calcule());
    EXPECT_TRUE(relu.getListeFiltrePMobile_calcule());
    EXPECT_TRUE(relu.getListeFiltreGrille_calcule());
    ASSERT_NE(relu.getListeFiltreGrille(1), nullptr);
    EXPECT_EQ(relu.getListeFiltreGrille(1)->getNbListe(), 1);
    EXPECT_EQ(relu.getListeFiltrePMobile(1)->getNbFiltreBon(1),
              local.getListeFiltrePMobile(1)->getNbFiltreBon(1));
    // Every cell of the grid has its own maximum back, the default view of its map, and the
    // grid its flags of that view.
    const TQuadrillage& grille = local.getListeGrille(1);
    for (const NomDomaine d : {NomDomaine::Dom_Uvr, NomDomaine::Dom_Vis, NomDomaine::Dom_IrPeau,
                               NomDomaine::Dom_Ir, NomDomaine::Dom_Global}) {
        const auto lu =
            relu.getListeGrille(1).tableauIndicesParMaille(d, VueIndicesGrille::MaximumParMaille);
        const auto calcule = grille.tableauIndicesParMaille(d, VueIndicesGrille::MaximumParMaille);
        for (std::int32_t i = 1; i <= grille.getNy(); ++i)
            for (std::int32_t j = 1; j <= grille.getNx(); ++j) {
                const double v = calcule[std::size_t(i)][std::size_t(j)];
                EXPECT_NEAR(lu[std::size_t(i)][std::size_t(j)], v, 1e-4 * v)
                    << "domain " << int(d) << ", cell " << i << ", " << j;
            }
    }
    EXPECT_GT(grille.getMaille(1, 2).getIPlanMax().FIr, 1);
    TIntDomaine maxLu(1), maxCalcule(1);
    relu.getListeGrille(1).intDomainedeRisque(maxLu, VueIndicesGrille::MaximumParMaille);
    grille.intDomainedeRisque(maxCalcule, VueIndicesGrille::MaximumParMaille);
    for (const auto champ : TIntDomaine::kTableaux)
        EXPECT_EQ((maxLu.*champ)[1], (maxCalcule.*champ)[1]);
    // The fixed workstation is evaluated again in its saved line of sight.
    const double plan = local.getListePosteFixe(1).getMaille().getIPlan().retourneValeurMax();
    EXPECT_GT(plan, 0.1); // the infrared filter worn leaves a quarter of the limit
    EXPECT_NEAR(relu.getListePosteFixe(1).getMaille().getIPlan().retourneValeurMax(), plan,
                1e-3 * plan);
    EXPECT_EQ(relu.getRefVLE(), TypeRefVLE::ICNIRP2013);
    EXPECT_EQ(relu.getReferentielDeRisque(), nullptr);
    relu.initRefVLE(relu.getRefVLE());
    relu.sauvegardeConfig(d2.racine());
    relu.sauvegardeResultats(lvx::textesInstalles(), d2.racine());
    const std::vector<std::string> resultats = {
        "PWF1.txt",           "ContribPWF1.txt", "PWF1Dom.txt", "LfiltrePWF1.txt",
        "PWM1.txt",           "ContribPWM1.txt", "PWM1Dom.txt", "Grille1.txt",
        "ContribGrille1.txt", "GRILLE1Dom.txt",  "Local.DAT",   "LfiltrePWM1.txt",
        "LfiltreGR1.txt"};
    // The line of sight turned by the computation is kept to three decimals of a degree, so the
    // first reopening may move the last digits of the direction sections, and a catalogue title
    // read back loses its trailing blanks; from then on every save is the same.
    for (const char* n : {"PWF1Dom.txt", "PWM1Dom.txt", "GRILLE1Dom.txt", "LfiltrePWF1.txt",
                          "LfiltrePWM1.txt", "Local.DAT", "ContribPWM1.txt"})
        EXPECT_EQ(lireOctets(d1.racine() + n), lireOctets(d2.racine() + n)) << n;
    TLocal encore;
    encore.chargeFichier(contexteInstalle(), d2.racine());
    encore.initRefVLE(encore.getRefVLE());
    encore.sauvegardeConfig(d3.racine());
    encore.sauvegardeResultats(lvx::textesInstalles(), d3.racine());
    attendMemesFichiers(d2.racine(), d3.racine(), resultats);
    // The fixed workstation stays at risk in the line of sight it was turned to.
    TIntDomaine drapeaux(1);
    encore.getListePosteFixe(1).intDomainedeRisque(drapeaux);
    TIntDomaine drapeauxCalcul(1);
    local.getListePosteFixe(1).intDomainedeRisque(drapeauxCalcul);
    EXPECT_EQ(drapeaux.FGlobal[1], drapeauxCalcul.FGlobal[1]);
    EXPECT_NEAR(encore.getListePosteFixe(1).getIGlobal(NomDomaine::Dom_Global),
                local.getListePosteFixe(1).getIGlobal(NomDomaine::Dom_Global),
                1e-3 * local.getListePosteFixe(1).getIGlobal(NomDomaine::Dom_Global));
}

TEST_F(Local, UncomputedRoomWritesNoResults) {
    TLocal local;
    remplit(local);
    local.sauvegardeResultats(lvx::textesInstalles(), d1.racine());
    EXPECT_TRUE(std::filesystem::is_empty(d1.chemin()));
}

// A faulty Local.DAT names the file and its line, and the room keeps what it had; so does a
// faulty later file.
TEST_F(Local, FaultyRoomFilesLeaveTheRoomAsItWas) {
    TLocal modele;
    remplit(modele);
    modele.sauvegardeConfig(d1.racine());
    const struct {
        const char* fichier;
        const char* contenu;
        const char* attendu;
    } cas[] = {
        {"Local.DAT", "  10.000\t   5.000\t", "Local.DAT, line 1"},
        {"Local.DAT", "  10.000\t   x\t   3.000\t\r\n0 \r\n0\r\n0\r\n0\r\n", "Local.DAT, line 1"},
        {"Local.DAT", "  10.000\t   5.000\t   3.000\t\r\n\r\n0\r\n0\r\n0\r\n", "Local.DAT, line 2"},
        {"Local.DAT", "  10.000\t   5.000\t   3.000\t\r\n0 \r\n0\r\n0\r\n", "Local.DAT, line 5"},
        {"Local.DAT", "  10.000\t   5.000\t   3.000\t\r\n0 \r\n0\r\nO\r\n0\r\n",
         "Local.DAT, line 4"},
        {"PWM.DAT", "1\r\n\r\n    2\r\n", "PWM.DAT, line"},
        // A room of no size, and a framework field that is no framework (read whole, not by its
        // last character).
        {"Local.DAT", "   0.000\t   0.000\t   0.000\t\r\n1 \r\n0\r\n0\r\n0\r\n",
         "Local.DAT, line 1: expected the room's length (m) between 0.001 and 10000, found 0"},
        {"Local.DAT", "  10.000\t  -5.000\t   3.000\t\r\n1 \r\n0\r\n0\r\n0\r\n",
         "Local.DAT, line 1: expected the room's width (m) between 0.001"},
        {"Local.DAT", "  10.000\t   5.000\t   3.000\t\r\n0 Nan\r\n0\r\n0\r\n0\r\n",
         "Local.DAT, line 2: expected the framework (nothing or 0 for the regulation, 1 for ICNIRP "
         "2013), found \"Nan\""},
        {"Local.DAT", "  10.000\t   5.000\t   3.000\t\r\n1 21\r\n0\r\n0\r\n0\r\n",
         "Local.DAT, line 2: expected the framework"},
        {"Local.DAT", "  10.000\t   5.000\t   3.000\t\r\n1 1 1\r\n0\r\n0\r\n0\r\n",
         "found \"1 1\""},
        {"Local.DAT", "  10.000\t   5.000\t   3.000\t\r\n01 \r\n0\r\n0\r\n0\r\n",
         "Local.DAT, line 2: expected the validity of the results (0 or 1)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        test::DossierTemporaire d;
        for (const char* n : kFichiersLocal)
            std::filesystem::copy_file(d1.chemin() / n, d.chemin() / n);
        d.ecrire(c.fichier, c.contenu);
        TLocal local;
        remplit(local);
        local.initDimensionsLocal(6, 4, 3);
        local.lanceCalcul();
        try {
            local.chargeFichier(contexteInstalle(), d.racine());
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
        }
        EXPECT_EQ(local.getLongueur(), 6);
        EXPECT_TRUE(local.getCalculEffectue());
        EXPECT_EQ(local.getNbPWMobil(), 1);
        EXPECT_EQ(local.getNbGrille(), 1);
        EXPECT_EQ(local.getListePosteMobile(1).indiceMaxPoints(), 2);
    }
}

// The framework field read whole: nothing or 0 is the regulation, 1 the ICNIRP 2013 guidelines,
// whatever the validity before it.
TEST_F(Local, FrameworkFieldReadWhole) {
    TLocal modele;
    remplit(modele);
    modele.sauvegardeConfig(d1.racine());
    const struct {
        const char* ligne;
        TypeRefVLE attendu;
    } cas[] = {{"0 ", TypeRefVLE::Reglement},
               {"1", TypeRefVLE::Reglement},
               {"1 0", TypeRefVLE::Reglement},
               {"0 1", TypeRefVLE::ICNIRP2013},
               {"1\t1 ", TypeRefVLE::ICNIRP2013}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        d1.ecrire("Local.DAT", std::string("  10.000\t   5.000\t   3.000\t\r\n") + c.ligne +
                                   "\r\n0\r\n0\r\n0\r\n");
        TLocal local;
        local.chargeFichier(contexteInstalle(), d1.racine(), false);
        EXPECT_EQ(local.getRefVLE(), c.attendu);
    }
}

// Objects outside the room are named, not refused: a source may stand outside a window; a file
// whose room shrank below its objects is reported.
TEST_F(Local, ObjectsOutsideTheRoomAreNamed) {
    TLocal local;
    remplit(local);
    local.initDimensionsLocal(10, 5, 3);
    EXPECT_TRUE(local.objetsHorsLocal().empty());
    TPosteWFixe dehors;
    dehors.initOrigine({-1, 2, 1.5});
    dehors.initDureeExpos(600);
    local.ajoutePosteFixe(dehors);
    local.sauvegardeConfig(d1.racine());
    d1.ecrire("Local.DAT", "   2.500\t   1.000\t   3.000\t\r\n0 \r\n0\r\n0\r\n0\r\n");
    TLocal lu;
    lu.chargeFichier(contexteInstalle(), d1.racine(), false);
    const std::vector<std::string> attendus = {
        "Outside the room (2.5 x 1 x 3 m): source 1",
        "Outside the room (2.5 x 1 x 3 m): fixed workstation 1",
        "Outside the room (2.5 x 1 x 3 m): fixed workstation 2",
        "Outside the room (2.5 x 1 x 3 m): mobile workstation 1",
        "Outside the room (2.5 x 1 x 3 m): grid 1"};
    std::vector<std::string> lus;
    for (const Libelle& l : lu.objetsHorsLocal())
        lus.push_back(libelleEnAnglais(l));
    EXPECT_EQ(lus, attendus);
    // Worded at the edge, in the user's language.
    const test::ErreursEnLangue allemand(3);
    EXPECT_EQ(texteLibelle(lu.objetsHorsLocal().at(4), allemand.textes()),
              "Außerhalb des Raums (2.5 x 1 x 3 m): das Raster 1");
}

// A fixed workstation, a route point or a grid cell inside or on a source's emitting surface
// would receive nothing from it: the computation refuses before anything is computed, naming
// the point and the source. A point just beyond the bound is computed.
TEST_F(Local, PointsOnASourceAreRefusedBeforeTheComputation) {
    // The furnace's opening lies in the plane z = 0.5, centred at (2, 2): a workstation 5 mm
    // above its centre, a route point 4 mm under it, a grid cell centred on it; a workstation
    // 2 cm above is computed.
    const struct {
        const char* nom;
        std::function<void(TLocal&)> ajoute;
        const char* attendu;
    } cas[] = {
        {"fixed",
         [](TLocal& l) {
             TPosteWFixe p;
             p.initOrigine({2, 2, 0.505});
             p.initDureeExpos(600);
             l.ajoutePosteFixe(p);
         },
         "fixed workstation 2 stands 0.005 m from the emitting surface of source 1 ("},
        {"route",
         [](TLocal& l) {
             TPosteWMobil r;
             r.ajoutePoint({3, 3, 2}, 600, 0, 0, 0);
             r.ajoutePoint({2, 2, 0.496}, 600, 0, 0, 0);
             l.ajoutePosteMobile(r);
         },
         "point 2 of mobile workstation 2 stands 0.004 m from the emitting surface of source 1"},
        {"grid",
         [](TLocal& l) {
             l.ajouteGrille(TQuadrillage({1.5, 1.5, 0.5}, 1, 1, 1, 1, 28800));
         },
         "cell 1, 1 of grid 2 stands 0 m from the emitting surface of source 1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TLocal local;
        remplit(local);
        local.initDimensionsLocal(10, 5, 3);
        c.ajoute(local);
        try {
            local.lanceCalcul();
            ADD_FAILURE() << "computed";
        } catch (const ErreurLvx& e) {
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("closer than 0.01 m"), std::string::npos);
        }
        EXPECT_FALSE(local.getCalculEffectue());
    }
    // The main window shows the refusal in the user's language.
    const struct {
        IndiceLangue langue;
        const char* attendu;
    } langues[] = {
        {0, "Trop près d'une source : le poste fixe 2 se trouve à 0.005 m de la surface émettrice "
            "de la source 1 ("},
        {3, "Zu nah an einer Quelle: der feste Arbeitsplatz 2 liegt 0.005 m von der emittierenden "
            "Fläche der Quelle 1 ("},
    };
    for (const auto& l : langues) {
        const test::ErreursEnLangue langue(l.langue);
        TLocal local;
        remplit(local);
        cas[0].ajoute(local);
        try {
            local.lanceCalcul();
            ADD_FAILURE() << "computed";
        } catch (const ErreurLvx& e) {
            EXPECT_NE(langue.texte(e).find(l.attendu), std::string::npos) << langue.texte(e);
        }
    }
    TLocal loin;
    remplit(loin);
    TPosteWFixe p;
    p.initOrigine({2, 2, 0.52});
    p.initDureeExpos(600);
    loin.ajoutePosteFixe(p);
    loin.lanceCalcul();
    EXPECT_TRUE(loin.getCalculEffectue());
}

// Results saved for a workstation standing on a source (by a version that computed them) hold
// nothing of that source: reading the room sets them aside and keeps the reason; the room opens.
TEST_F(Local, SavedResultsOfAPointOnASourceAreSetAside) {
    TLocal calcule;
    remplit(calcule);
    calcule.lanceCalcul();
    calcule.sauvegardeConfig(d1.racine());
    calcule.sauvegardeResultats(lvx::textesInstalles(), d1.racine());
    TLocal lu;
    lu.chargeFichier(contexteInstalle(), d1.racine());
    EXPECT_TRUE(lu.getCalculEffectue());
    EXPECT_FALSE(lu.resultatsEcartes());

    TLocal surSource;
    remplit(surSource);
    TPosteWFixe p;
    p.initOrigine({2, 2, 0.5});
    p.initDureeExpos(600);
    surSource.modifiePosteFixe(p, 1);
    surSource.sauvegardeConfig(d2.racine());
    std::filesystem::copy_file(d2.chemin() / "PWF.DAT", d1.chemin() / "PWF.DAT",
                               std::filesystem::copy_options::overwrite_existing);
    lu.chargeFichier(contexteInstalle(), d1.racine());
    EXPECT_FALSE(lu.getCalculEffectue());
    EXPECT_EQ(lu.getNbPWFixe(), 1);
    ASSERT_TRUE(lu.resultatsEcartes());
    const std::string ecartes = libelleEnAnglais(*lu.resultatsEcartes());
    EXPECT_NE(ecartes.find("fixed workstation 1 stands 0 m from the emitting surface of source 1"),
              std::string::npos)
        << ecartes;
}

} // namespace
} // namespace lvx
