// The assessment report of a small computed project: the cases of its assembly as one table, a
// missing file that leaves everything as it was, the events that close a report, and the whole
// document compared with its golden file.
#include "report/ImagesEssai.hpp"
#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/LectureRtf.hpp"
#include "support/SourcesEssai.hpp"

#include "common/Cp1252.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TFiltre.hpp"
#include "report/ConseilFiltres.hpp"
#include "report/MaterielRapport.hpp"
#include "report/TDocRTFLumivex.hpp"
#include "report/TexteRtf.hpp"
#include "sources/TContexteApplication.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace lvx {
namespace {

namespace fs = std::filesystem;

// Stand-ins for the charts: a tiny PNG, or a JPEG start for the spectrum pictures.
class DessinateurEssai : public IDessinateurRapport {
public:
    void dessineLocal(const TLocal&, const std::string& f) override { ecrit(f); }
    void dessineSpectre(const TSource&, const std::string& f) override { ecrit(f); }
    void dessineIndices(const TLocal&, TypePoste, std::int32_t, NomDomaine, VueIndicesGrille,
                        const std::string& f) override {
        ecrit(f);
    }
    void dessineRotation(const TLocal&, TypePoste, std::int32_t, const std::string& f) override {
        ecrit(f);
    }

private:
    static void ecrit(const std::string& f) {
        const bool jpeg = f.size() > 4 && f.substr(f.size() - 4) == ".JPG";
        std::ofstream(f, std::ios::binary) << (jpeg ? test::debutJpeg(200) : test::pngMinuscule());
    }
};

bool contient(const std::string& rtf, const std::string& texte) {
    return rtf.find(echapperTexteRtf(texte)) != std::string::npos;
}

std::size_t compte(const std::string& rtf, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t p = rtf.find(motif); p != std::string::npos; p = rtf.find(motif, p + 1))
        ++n;
    return n;
}

class Rapport : public test::AvecCatalogue {
public:
    // Two furnaces of one type and a fluorescent tube; a fixed workstation above the furnaces,
    // a route of two points, a work area of 3 x 2 cells; computed under the regulation and
    // saved as "Atelier" (the application directory has no logo: a header without picture).
    void SetUp() override {
        test::AvecCatalogue::SetUp();
        p = std::make_unique<TProjet>(dossier.racine());
        p->ajouteSource(*test::sourceCatalogue("00000016", {2, 2, 0.5}));
        p->ajouteSource(*test::sourceCatalogue("00000016", {3, 2, 0.5}));
        p->ajouteSource(*test::sourceCatalogue("00000001", {2, 1, 2.8}, 180, 0, 0));
        TPosteWFixe fixe;
        fixe.initOrigine({2, 2, 2});
        fixe.initDureeExpos(600);
        p->ajoutePosteFixe(fixe);
        TPosteWMobil route;
        route.ajoutePoint({2, 2, 2}, 600, 180, 0, 0);
        route.ajoutePoint({3, 2, 1.7}, 1200, 0, 90, 0);
        p->ajoutePosteMobile(route);
        p->ajouteGrille(TQuadrillage({1, 1, 1.5}, 3, 2, 3, 2, 28800));
        p->initTitresModeSaisieConfig("Atelier {fonderie}", "Coulée",
                                      TypeModeSaisieConfiguration::Standard);
        p->initRefVLE(TypeRefVLE::Reglement);
        p->lanceCalcul();
        p->sauvegardeProjet(lvx::textesInstalles(), dossier.racine(), "Atelier");
        rep = p->getRepertoireRapport();
    }
    void TearDown() override {
        p.reset();
        test::AvecCatalogue::TearDown();
    }
    // Opens a report, lets `presses` collect material, closes it and answers the document.
    std::string rapport(const std::function<void()>& presses,
                        LangueRapport langue = LangueRapport::Francais) {
        p->creeRapport(fabriqueRapportLumivex(contexteInstalle(), langue));
        const std::string nom = p->getNomFichRapport();
        presses();
        p->fermeRapport();
        return test::lireOctets(nom);
    }
    void spectres() {
        for (const char* s : {"S0000016.JPG", "S0000001.JPG"})
            std::ofstream(rep + s, std::ios::binary) << test::debutJpeg(200);
    }
    void ecrire(const std::string& nom, const std::string& texte) {
        ecrireFichier(rep + nom, texte);
    }
    static void ecrireFichier(const std::string& chemin, const std::string& texte) {
        std::ofstream(chemin, std::ios::binary) << texte;
    }

    test::DossierTemporaire dossier;
    std::unique_ptr<TProjet> p;
    std::string rep;
    DessinateurEssai dessinateur;
};

struct CasRapport {
    const char* nom;
    std::function<void(Rapport&)> prepare; // material already there when the report opens
    std::function<void(Rapport&)> presses; // presses while the report is open
    LangueRapport langue;
    std::vector<std::string> presents; // texts (as typed) the document shows
    std::vector<std::string> absents;
    std::function<void(const std::string& rtf)> verifie; // more checks, or nothing
};

TEST_F(Rapport, CasDAssemblage) {
    using L = LangueRapport;
    auto rien = [](Rapport&) {};
    // The section of the route, listed as the second mobile workstation wearing a filter.
    auto pressePosteMobile2 = [](Rapport& r) {
        ajouteSectionPosteMobile(textesInstalles(), r.rep, *r.p, 1, NomDomaine::Dom_Global,
                                 r.dessinateur);
        r.ecrire("pwm.txt", "2 avec Lunettes {IR} 5\r\n");
    };
    const CasRapport cas[] = {
        {"closed without any press: title pages, references, an empty results chapter",
         rien,
         rien,
         L::Francais,
         {"Atelier {fonderie}", "Coulée", "Fichier : Atelier.QZ3", "1- Références des sources",
          "2- Résultats"},
         {"Protection", "Configuration : ", "Représentation du local", "Répartitions"},
         nullptr},
        {"the room picture numbers the headings from the room diagram on",
         [](Rapport& r) { r.spectres(); },
         [](Rapport& r) { r.dessinateur.dessineLocal(*r.p, r.rep + "LOCAL.png"); },
         L::Francais,
         {"1- Représentation du local", "2- Références des sources",
          "3- Répartitions spectrales des sources", "4- Résultats"},
         {},
         nullptr},
        {"without the room picture the sources come first; in English",
         [](Rapport& r) { r.spectres(); },
         rien,
         L::Anglais,
         {"File: Atelier.QZ3", "1- Source references", "2- Spectral distribution of the sources ",
          "3- Results"},
         {"Diagram of the room"},
         nullptr},
        {"two sources of one type give one spectrum; an unsaved picture is left out",
         [](Rapport& r) {
             r.spectres();
             fs::remove(r.rep + "S0000001.JPG");
         },
         rien,
         L::Francais,
         {"2- Répartitions spectrales des sources", "3- Résultats"},
         {},
         [](const std::string& rtf) { EXPECT_EQ(compte(rtf, "\\jpegblip"), 1U); }},
        {"the no-risk line stands alone even with lines after it",
         rien,
         [](Rapport& r) {
             ajouteSectionPosteFixe(textesInstalles(), r.rep, *r.p, 1, NomDomaine::Dom_Global,
                                    r.dessinateur);
             r.ecrire("Effpwf1.txt", "Pas de risque\r\nUVR,Cache-effet\r\n");
         },
         L::Francais,
         {"Poste de travail fixe 1", "Pas de risque"},
         {"Cache-effet"},
         nullptr},
        {"two presses in the grid window: two sections, each ending with a page break",
         rien,
         [](Rapport& r) {
             for (int i = 0; i < 2; ++i)
                 ajouteSectionGrille(textesInstalles(), r.rep, *r.p, 1, NomDomaine::Dom_Global,
                                     r.dessinateur);
             const std::string ligne =
                 "1," + TMessageLvx::recupererMessage(36, TypeMessage::Intitule) + " : 28800 s";
             EXPECT_EQ(test::lireOctets(r.rep + "Grille.txt"),
                       utf8VersCp1252(ligne + "\r\n" + ligne + "\r\n"));
         },
         L::Francais,
         {"Zone de travail 1", ": 28800 s", " Y  \\  X "},
         {},
         [](const std::string& rtf) {
             EXPECT_EQ(compte(rtf, echapperTexteRtf("Configuration : ")), 2U);
             EXPECT_EQ(compte(rtf, "\\pngblip"), 4U); // index and rotation charts, twice
             // Each section ends with a page break.
             const std::string resultats = rtf.substr(rtf.find(echapperTexteRtf("Résultats")));
             EXPECT_EQ(compte(resultats, "\\page\r\n"), 2U);
         }},
        {"a grid section names the view of its indices: each cell's own maximum by default",
         rien,
         [](Rapport& r) {
             ajouteSectionGrille(textesInstalles(), r.rep, *r.p, 1, NomDomaine::Dom_Global,
                                 r.dessinateur);
         },
         L::Francais,
         {"Vue : maximum propre à chaque maille", "échelle de couleurs linéaire"},
         {"direction unique de la grille"},
         nullptr},
        {"and the one-direction view on the logarithmic scale, as the window shows it",
         rien,
         [](Rapport& r) {
             ajouteSectionGrille(textesInstalles(), r.rep, *r.p, 1, NomDomaine::Dom_Global,
                                 r.dessinateur, VueIndicesGrille::AxeDeLaGrille);
             EXPECT_EQ(test::lireOctets(r.rep + "VueGrille1.txt"), "AxeDeLaGrille\r\nLineaire\r\n");
             r.ecrire("VueGrille1.txt", "AxeDeLaGrille\r\nLogarithmique\r\n");
         },
         L::Anglais,
         {"View: every cell looking in the grid's one direction; logarithmic colour scale"},
         {"own maximum"},
         nullptr},
        {"a mobile workstation with a filter, in French",
         rien,
         pressePosteMobile2,
         L::Francais,
         {"Poste de travail mobile 2 avec Lunettes {IR} 5", "Indice = "},
         {},
         nullptr},
        {"and in English, with its own word",
         rien,
         pressePosteMobile2,
         L::Anglais,
         {"Moving workstation 2 with Lunettes {IR} 5", "Index = "},
         {" avec ", "Indice = "},
         nullptr},
    };
    for (const CasRapport& c : cas) {
        SCOPED_TRACE(c.nom);
        // Spectrum pictures stay from one report to the next: each case starts without them.
        for (const char* s : {"S0000016.JPG", "S0000001.JPG"})
            fs::remove(rep + s);
        c.prepare(*this);
        const std::string rtf = rapport([&] { c.presses(*this); }, c.langue);
        for (const std::string& t : c.presents)
            EXPECT_TRUE(contient(rtf, t)) << "missing: " << t;
        for (const std::string& t : c.absents)
            EXPECT_FALSE(contient(rtf, t)) << "unexpected: " << t;
        EXPECT_EQ(profondeurAccoladesRtf(rtf), 0);
        if (c.verifie)
            c.verifie(rtf);
        // Consumed material is gone; spectra stay for later reports.
        for (const char* n : {"Grille.txt", "pwf.txt", "pwm.txt", "Grille1.png", "Effpwf1.txt"})
            EXPECT_FALSE(fs::exists(rep + n)) << n;
    }
}

TEST_F(Rapport, PremierNumeroLibre) {
    ecrire("Atelier_0.rtf", "{\\rtf1}");
    ecrire("Atelier_2.rtf", "{\\rtf1}");
    p->creeRapport(fabriqueRapportLumivex(contexteInstalle(), LangueRapport::Francais));
    EXPECT_EQ(p->getNomFichRapport(), rep + "Atelier_1.rtf");
    // A document that took the name meanwhile is not written over.
    ecrire("Atelier_1.rtf", "{\\rtf1}");
    p->fermeRapport();
    EXPECT_EQ(test::lireOctets(rep + "Atelier_1.rtf"), "{\\rtf1}");
    EXPECT_TRUE(contient(test::lireOctets(rep + "Atelier_3.rtf"), "2- Résultats"));
}

// A fault while the document is written: the error names the file at fault, the report is
// closed, and the report directory is left exactly as it was (no document, no temporary file,
// nothing consumed).
TEST_F(Rapport, DefautLaisseToutEnPlace) {
    struct Cas {
        const char* nom;
        std::function<void(Rapport&)> defaut;
        const char* fichier; // named by the error
    };
    const Cas cas[] = {
        {"a listed section without its rotation chart",
         [](Rapport& r) { fs::remove(r.rep + "RotGrille2.png"); }, "RotGrille2.png"},
        {"a chart that is not a picture", [](Rapport& r) { r.ecrire("pwm1.png", "pas une image"); },
         "pwm1.png"},
        {"a route file missing", [](Rapport& r) { fs::remove(r.rep + "Cfgpwm1.txt"); },
         "Cfgpwm1.txt"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        p->creeRapport(fabriqueRapportLumivex(contexteInstalle(), LangueRapport::Francais));
        dessinateur.dessineLocal(*p, rep + "LOCAL.png");
        for (int i = 0; i < 2; ++i)
            ajouteSectionGrille(textesInstalles(), rep, *p, 1, NomDomaine::Dom_Global, dessinateur);
        ajouteSectionPosteMobile(textesInstalles(), rep, *p, 1, NomDomaine::Dom_Global,
                                 dessinateur);
        ecritFiltresPostesFixes(contexteInstalle(), rep, *p);
        c.defaut(*this);
        std::map<fs::path, std::string> avant;
        for (const auto& e : fs::directory_iterator(rep))
            avant[e.path().filename()] = test::lireOctets(e.path());

        try {
            p->fermeRapport();
            ADD_FAILURE() << "the report was assembled";
        } catch (const ErreurFichier& e) {
            EXPECT_NE(std::string(e.what()).find(c.fichier), std::string::npos) << e.what();
        }
        EXPECT_FALSE(p->rapportOuvert()); // closed all the same: later commands are not blocked
        std::map<fs::path, std::string> apres;
        for (const auto& e : fs::directory_iterator(rep))
            apres[e.path().filename()] = test::lireOctets(e.path());
        EXPECT_EQ(apres.size(), avant.size());
        EXPECT_TRUE(apres == avant);
        for (const auto& e : avant)
            fs::remove(rep / e.first);
    }
}

// A report directory that cannot be written to (here a file stands in its place).
TEST_F(Rapport, RepertoireInutilisable) {
    p->creeRapport(fabriqueRapportLumivex(contexteInstalle(), LangueRapport::Francais));
    fs::remove_all(rep);
    ecrireFichier(rep.substr(0, rep.size() - 1), "occupé");
    try {
        p->fermeRapport();
        ADD_FAILURE() << "a report was written into a file";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("Atelier_0.rtf"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(p->rapportOuvert());
}

TEST_F(Rapport, FermeParLesEvenementsDuProjet) {
    // A project never saved has no report directory.
    TProjet neuf(dossier.racine());
    EXPECT_THROW(
        neuf.creeRapport(fabriqueRapportLumivex(contexteInstalle(), LangueRapport::Francais)),
        ErreurLvx);
    EXPECT_FALSE(neuf.rapportOuvert());

    // A second report writes the first one out, which takes the first number.
    p->creeRapport(fabriqueRapportLumivex(contexteInstalle(), LangueRapport::Francais));
    ajouteSectionPosteFixe(textesInstalles(), rep, *p, 1, NomDomaine::Dom_Global, dessinateur);
    dessinateur.dessineLocal(*p, rep + "LOCAL.png");
    p->creeRapport(fabriqueRapportLumivex(contexteInstalle(), LangueRapport::Francais));
    EXPECT_TRUE(contient(test::lireOctets(rep + "Atelier_0.rtf"), "Poste de travail fixe 1"));
    EXPECT_FALSE(fs::exists(rep + "LOCAL.png")); // the new report draws the room again
    EXPECT_EQ(p->getNomFichRapport(), rep + "Atelier_1.rtf");

    // Saving under another name writes it in the directory it was collected in.
    ajouteSectionGrille(textesInstalles(), rep, *p, 1, NomDomaine::Dom_Global, dessinateur);
    p->sauvegardeProjet(lvx::textesInstalles(), dossier.racine(), "Autre");
    EXPECT_FALSE(p->rapportOuvert());
    EXPECT_TRUE(contient(test::lireOctets(rep + "Atelier_1.rtf"), "Zone de travail 1"));

    // The end of the project writes an open report.
    p->creeRapport(fabriqueRapportLumivex(contexteInstalle(), LangueRapport::Anglais));
    const std::string dernier = p->getNomFichRapport();
    EXPECT_EQ(dernier, dossier.racine() + "Report_Autre/Autre_0.rtf");
    p.reset();
    EXPECT_TRUE(contient(test::lireOctets(dernier), "2- Results"));
}

// A spectrum chart, lettered at screen size, is shown at its size on paper as far as the text
// allows: a picture of 310 pixels at 96 per inch at twice its size would blur, so at most 100 %;
// one of 620 pixels at 96 per inch at 100 %, and so one of 1937 pixels at 300 per inch, the
// report's own; one of 2480 pixels at 96 per inch reduced, but never below 60 %. The size on
// paper comes from the JPEG's resolution (96 per inch when it gives none).
TEST_F(Rapport, SpectreAssezGrandPourEtreLu) {
    const auto jpeg = [](int largeur, int ppp) {
        // SOI, an APP0 JFIF segment (units 1: per inch, 0: none), then SOF0: precision 8,
        // height 300, the width.
        std::string o = test::debutJpeg(20).substr(0, 11);
        o.resize(20, '\0');
        o[4] = 0;
        o[5] = 16; // APP0 length 16: 14 bytes after it
        o[13] = static_cast<char>(ppp > 0 ? 1 : 0);
        for (const int k : {14, 16}) {
            o[static_cast<std::size_t>(k)] = static_cast<char>(ppp >> 8);
            o[static_cast<std::size_t>(k) + 1] = static_cast<char>(ppp & 0xFF);
        }
        o += std::string("\xFF\xC0\x00\x11\x08\x01\x2C", 7);
        o += static_cast<char>(largeur >> 8);
        o += static_cast<char>(largeur & 0xFF);
        o.resize(o.size() + 200, '\x55');
        return o;
    };
    const struct {
        int largeur;
        int ppp;
        int echelle;
        int twips; // width on paper
    } cas[] = {{310, 0, 100, 4650},    {620, 0, 100, 9300}, {1240, 0, 60, 18600},
               {2480, 0, 60, 37200},   {800, 0, 77, 12000}, {1937, 300, 100, 9298},
               {3874, 300, 60, 18595}, {620, 96, 100, 9300}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + " pixels at " + std::to_string(c.ppp));
        std::ofstream(rep + "S0000016.JPG", std::ios::binary) << jpeg(c.largeur, c.ppp);
        const std::string rtf = rapport([] {});
        EXPECT_NE(rtf.find("\\picscalex" + std::to_string(c.echelle) + "\\picscaley" +
                           std::to_string(c.echelle) + "\\picw" + std::to_string(c.largeur) +
                           "\\pich300\\picwgoal" + std::to_string(c.twips)),
                  std::string::npos);
    }
}

// The report as a reader sees it (its text through the RTF reader), in French and in English:
// the framework, the assessment's fields, the summary of every location, for the fixed
// workstation the eleven domains with and without its filter whose indices are the computed
// ones, permissible times consistent with the limits, conclusions, the assessor's texts, and no
// word or decimal separator of the other language.
TEST_F(Rapport, LuParUnLecteurDansLesDeuxLangues) {
    FicheEvaluation f;
    f.entreprise = "Fonderie du Nord";
    f.evaluateur = "A. Durand";
    f.date = "2026-12-01";
    f.planAction = "EN 12254 — 2027\nOK";
    p->initFicheEvaluation(f);
    p->ajouteFiltrePosteFixe(1, TFiltre(lvx::repertoireRacine(), "11", "Filtre 11"));
    p->lanceCalcul();
    const TPosteWFixe& poste = p->getListePosteFixe(1);
    struct Langue {
        LangueRapport langue;
        IndiceLangue catalogue;
        std::vector<std::string> attendus;
        std::vector<std::string> mots; // of the other language, never in this one
    };
    const Langue langues[] = {
        {LangueRapport::Francais,
         0,
         {"Référentiel appliqué : valeurs limites d'exposition de la réglementation (directive "
          "2006/25/CE",
          "Évaluateur : A. Durand", "Date de l'évaluation : 2026-12-01",
          "Entreprise : Fonderie du Nord", "Site : —", "Synthèse de l'évaluation",
          "Conclusions tirées des résultats", "Plan d'action\nEN 12254 — 2027\nOK",
          "Valeurs par domaine, avec le filtre porté (Filtre 11) :",
          "Poste de travail fixe 1 — filtre porté : Filtre 11"},
         {" the ", "Index", "Workstation", "with", "without", "Results", "Limit", "Duration",
          "Source references"}},
        {LangueRapport::Anglais,
         1,
         {"Framework applied: exposure limit values of the regulation (Directive 2006/25/EC",
          "Assessor: A. Durand", "Date of the assessment: 2026-12-01", "Company: Fonderie du Nord",
          "Assessment summary", "Conclusions drawn from the results",
          "Values per domain, with the worn filter (Filtre 11):",
          "Fixed workstation 1 — worn filter: Filtre 11", "Action plan\nEN 12254 — 2027\nOK"},
         {" le ", " la ", " les ", " des ", "Indice ", "Poste", "avec", "sans", "Résultats",
          "Durée", "Valeur", "modélisé"}},
    };
    for (const Langue& l : langues) {
        SCOPED_TRACE(l.langue == LangueRapport::Francais ? "French" : "English");
        test::ContexteEssai contexte(test::racineInstallee(), l.catalogue);
        const bool fr = l.langue == LangueRapport::Francais;
        const std::string rtf =
            rapport([&] { ajouteProjetAuRapport(contexteInstalle(), *p, dessinateur); }, l.langue);
        const std::string texte = test::texteDeRtf(rtf);
        if (const char* d = std::getenv("LVX_TEXTE_RAPPORT"))
            std::ofstream(std::string(d) + (fr ? "-fr.txt" : "-en.txt")) << texte;
        // The footer names the program's version.
        EXPECT_TRUE(contient(rtf, "Lumivex " + versionLogiciel()));
        for (const std::string& a : l.attendus)
            EXPECT_NE(texte.find(a), std::string::npos) << "missing: " << a;
        // The fixed workstation's table with its filter: one row per stored domain, its index
        // the computed one, its effective value the index times the limit, and a permissible
        // time shorter than the duration exactly when the index exceeds 1.
        const std::string titre = fr ? "Valeurs par domaine, avec le filtre porté"
                                     : "Values per domain, with the worn filter";
        std::istringstream lignes(texte.substr(texte.find(titre)));
        std::string ligne;
        std::getline(lignes, ligne);
        std::getline(lignes, ligne); // the heading row
        for (const NomDomaine d : kDomainesStockes) {
            ASSERT_TRUE(std::getline(lignes, ligne));
            std::vector<std::string> cellules;
            for (std::size_t debut = 0, fin; (fin = ligne.find(" | ", debut)) != std::string::npos;
                 debut = fin + 3)
                cellules.push_back(ligne.substr(debut, fin - debut));
            ASSERT_EQ(cellules.size(), 6U) << ligne;
            EXPECT_EQ(cellules[0], libelleCourtDomaine(d));
            if (d == NomDomaine::Dom_lumineux_E || d == NomDomaine::Dom_lumineux_L)
                continue;
            std::string indice = nombreRapport(poste.getIGlobal(d));
            if (fr)
                std::replace(indice.begin(), indice.end(), '.', ',');
            if (poste.getIGlobal(d) > kIndiceNonApplicable) {
                EXPECT_EQ(cellules[3], indice) << ligne;
            }
            const bool depasse = poste.getIGlobal(d) > 1.001;
            const bool court = cellules[4].find("min") == std::string::npos &&
                               cellules[4].find(" h") == std::string::npos &&
                               cellules[4].find("24") == std::string::npos && cellules[4] != "—";
            // 600 s is 10 min: a shorter time is written in seconds.
            if (cellules[4] != "—") {
                EXPECT_EQ(depasse, court) << ligne;
            }
        }
        // The summary: one row per location, the fixed workstation's indices those computed.
        std::string global = nombreRapport(poste.getIGlobal(NomDomaine::Dom_Global));
        if (fr)
            std::replace(global.begin(), global.end(), '.', ',');
        const std::string rangee =
            std::string(fr ? "Poste de travail fixe 1" : "Fixed workstation 1") + " | 10 min | ";
        const std::size_t r = texte.find(rangee);
        ASSERT_NE(r, std::string::npos) << texte;
        const std::string ligneSynthese = texte.substr(r, texte.find('\n', r) - r);
        EXPECT_NE(ligneSynthese.find("Filtre 11 | " + global + " | "), std::string::npos)
            << ligneSynthese;
        for (const char* lieu : {"Zone de travail 1 | 8 h | ", "Work area 1 | 8 h | "})
            if ((std::string(lieu).starts_with("Zone")) == fr) {
                EXPECT_NE(texte.find(lieu), std::string::npos) << lieu;
            }
        for (const std::string& m : l.mots)
            EXPECT_EQ(texte.find(m), std::string::npos) << "word of the other language: " << m;
        // Decimal separators: a digit, the other language's separator, a digit.
        const char autre = fr ? '.' : ',';
        for (std::size_t i = 1; i + 1 < texte.size(); ++i)
            if (texte[i] == autre && std::isdigit(static_cast<unsigned char>(texte[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(texte[i + 1]))) {
                ADD_FAILURE() << "decimal separator '" << autre
                              << "' in: " << texte.substr(i < 40 ? 0 : i - 40, 80);
                break;
            }
    }
}

TEST_F(Rapport, IdentiqueAuFichierDeReference) {
    // A welder's filter on the route (its title with braces), then both filter selections.
    p->ajouteFiltrePosteMobile(1, TFiltre(lvx::repertoireRacine(), "11", "Filtre de soudage {11}"));
    p->lanceCalcul();
    p->etablitListeFiltrePWFixe(contexteInstalle());
    p->etablitListeFiltreGrille(contexteInstalle());
    const std::string rtf =
        rapport([&] { ajouteProjetAuRapport(contexteInstalle(), *p, dessinateur); },
                langueRapport(langueCourante()));
    const fs::path golden = fs::path(test::racineSources()) / "tests/report/golden/rapport.rtf";
    if (const char* ecrire = std::getenv("LVX_GOLDEN_ECRIRE"); ecrire && *ecrire) {
        std::ofstream(golden, std::ios::binary) << rtf;
        return;
    }
    const std::string attendu = fs::exists(golden) ? test::lireOctets(golden) : std::string();
    if (rtf != attendu) {
        const fs::path actuel = fs::path(test::racineInstallee()).parent_path().parent_path() /
                                "golden-actual" / "rapport.rtf";
        fs::create_directories(actuel.parent_path());
        std::ofstream(actuel, std::ios::binary) << rtf;
        ADD_FAILURE() << "the report differs from " << golden.string() << "; actual report in "
                      << actuel.string()
                      << "\nIf the change is intended: cmake --build --preset dev --target "
                         "lvx_golden_refresh";
    }
}

} // namespace
} // namespace lvx

namespace lvx {
namespace {

// The exponent form of the result tables, rounding carried into the exponent.
TEST(TableauxRapport, FormeExposant) {
    struct Cas {
        double x;
        int decimales;
        const char* attendu;
    };
    const Cas cas[] = {{12.34, 1, "1.2E+1"}, {9.96, 1, "1.0E+1"},   {0.00123, 1, "1.2E-3"},
                       {0, 1, "0.0E+0"},     {-250, 1, "-2.5E+2"},  {0.011875, 3, "1.188E-2"},
                       {1, 3, "1.000E+0"},   {99.99, 3, "9.999E+1"}};
    for (const Cas& c : cas)
        EXPECT_EQ(formatExposant(c.x, c.decimales), c.attendu) << c.x;
}

} // namespace
} // namespace lvx
