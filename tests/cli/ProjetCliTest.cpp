// lumivex-cli projet on a small saved project: the report it writes without a display is a well
// formed RTF document (balanced groups, 7-bit, every picture decodes) holding every heading and
// one section per item of the project, its CSV files carry their header rows, and, where
// LibreOffice is installed, the report converts to a PDF with its text and its pictures.
#include "../support/ContexteEssai.hpp"
#include "../support/DossierTemporaire.hpp"
#include "support/LectureRtf.hpp"

#include "common/ExecutionParallele.hpp"
#include "common/FormatTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TDomaine.hpp"
#include "report/ConseilFiltres.hpp"
#include "report/TDocRTFLumivex.hpp"
#include "report/TexteRtf.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace lvx {
namespace {

namespace fs = std::filesystem;

std::string executer(const std::string& commande) {
    return commande + " > /dev/null 2>&1";
}

// The hexadecimal dumps of the pictures, decoded.
std::vector<QByteArray> images(const std::string& rtf) {
    std::vector<QByteArray> resultat;
    for (std::size_t p = rtf.find("{\\pict"); p != std::string::npos;
         p = rtf.find("{\\pict", p + 1)) {
        const std::size_t debut = rtf.find("\r\n", p) + 2;
        const std::size_t fin = rtf.find('}', debut);
        std::string hex;
        for (std::size_t i = debut; i < fin; ++i)
            if (rtf[i] != '\r' && rtf[i] != '\n')
                hex.push_back(rtf[i]);
        resultat.push_back(QByteArray::fromHex(QByteArray::fromStdString(hex)));
        EXPECT_EQ(static_cast<std::size_t>(resultat.back().size()) * 2, hex.size())
            << "not a hexadecimal dump at byte " << p;
    }
    return resultat;
}

// Section headings: lines of the document that begin with `debut` followed by a number, and
// are neither a cell of the summary table nor a sentence of the conclusions ("<place> 1 : ...").
int sections(const std::string& rtf, const std::string& debut) {
    int n = 0;
    std::istringstream lignes(rtf);
    for (std::string l; std::getline(lignes, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (!l.starts_with(debut) || l.size() <= debut.size() || !std::isdigit(l[debut.size()]))
            continue;
        std::size_t i = debut.size();
        while (i < l.size() && std::isdigit(l[i]))
            ++i;
        const std::string reste = l.substr(i);
        if (!reste.ends_with("\\cell") && !reste.starts_with(":") && !reste.starts_with(" :"))
            ++n;
    }
    return n;
}

class ProjetCli : public ::testing::Test {
protected:
    // The room of tests/exposure/fixtures/local (a furnace, a fixed workstation, a route of
    // two points, a work area) saved as the project Atelier.
    void SetUp() override {
        const fs::path fixture = fs::path(test::racineSources()) / "tests/exposure/fixtures/local";
        fs::create_directories(dossier.chemin() / "Data_Atelier");
        for (const auto& f : fs::directory_iterator(fixture))
            fs::copy_file(f.path(), dossier.chemin() / "Data_Atelier" / f.path().filename());
        dossier.ecrire("Atelier.QZ3", "Atelier {essai}\r\nFour \xE0 arc\r\n0\r\n");
        // Under a French locale: files keep their decimal point.
        commande = "LC_ALL=fr_FR.UTF-8 " + std::string(LVX_CLI) + " --root " +
                   test::racineInstallee() + " projet " +
                   (dossier.chemin() / "Atelier.QZ3").string();
        contexte.emplace();
    }
    void TearDown() override { contexte.reset(); }

    std::optional<test::ContexteEssai> contexte;

    std::string rapport() {
        const int code = std::system(executer(commande + " --filtres --rapport --quiet --csv " +
                                              (dossier.chemin() / "csv").string())
                                         .c_str());
        EXPECT_EQ(code, 0) << commande;
        return test::lireOctets(dossier.chemin() / "Report_Atelier/Atelier_0.rtf");
    }

    test::DossierTemporaire dossier;
    std::string commande;
};

// Balanced groups, 7-bit, every picture decodes; answers the number of pictures.
std::size_t verifieForme(const std::string& rtf) {
    EXPECT_EQ(profondeurAccoladesRtf(rtf), 0);
    for (std::size_t i = 0; i < rtf.size(); ++i)
        if (static_cast<unsigned char>(rtf[i]) >= 0x80) {
            ADD_FAILURE() << "byte " << i << " is not 7-bit";
            break;
        }
    const std::vector<QByteArray> pictures = images(rtf);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        QImage image;
        EXPECT_TRUE(image.loadFromData(pictures[i])) << "picture " << i + 1 << " does not decode";
        EXPECT_GT(image.width(), 100) << "picture " << i + 1;
    }
    return pictures.size();
}

TEST_F(ProjetCli, RapportBienForme) {
    const std::string rtf = rapport();
    ASSERT_FALSE(rtf.empty());
    // The logo, the room, the furnace's spectrum, the grid's and the fixed workstation's two
    // charts, the route's chart.
    EXPECT_EQ(verifieForme(rtf), 8U);

    const bool francais = langueRapport(langueCourante()) == LangueRapport::Francais;
    const auto t = [francais](const char* fr, const char* en) { return francais ? fr : en; };
    for (const std::string& titre :
         {std::string(t("1- Représentation du local", "1- Diagram of the room  ")),
          std::string(t("2- Références des sources", "2- Source references")),
          std::string(t("3- Répartitions spectrales des sources",
                        "3- Spectral distribution of the sources ")),
          std::string(t("4- Résultats", "4- Results")),
          std::string(t("Protection de la zone de travail 1", "Work area protection 1")),
          std::string(
              t("Protection des postes de travail fixes ", "Protection of fixed workstations ")),
          std::string(
              t("Protection des postes de travail mobiles ", "Protection of moving workstations ")),
          // The grid's section names the view of its indices.
          std::string(t("Vue : maximum propre à chaque maille", "View: each cell's own maximum")),
          std::string("Atelier {essai}"), std::string("Four à arc")})
        EXPECT_NE(rtf.find(echapperTexteRtf(titre)), std::string::npos) << titre;
    // One section per grid, fixed and mobile workstation of the project.
    EXPECT_EQ(sections(rtf, t("Zone de travail ", "Work area ")), 1);
    EXPECT_EQ(sections(rtf, t("Poste de travail fixe ", "Fixed workstation ")), 1);
    EXPECT_EQ(sections(rtf, t("Poste de travail mobile ", "Moving workstation ")), 1);

    // The material is consumed; the room picture stays until the next report is opened and the
    // spectrum picture for the later reports.
    std::vector<std::string> restes;
    for (const auto& f : fs::directory_iterator(dossier.chemin() / "Report_Atelier"))
        restes.push_back(f.path().filename().string());
    std::sort(restes.begin(), restes.end());
    EXPECT_EQ(restes, (std::vector<std::string>{"Atelier_0.rtf", "LOCAL.png", "S0000016.JPG"}));

    for (const char* csv : {"Grille1.csv", "PostesFixes.csv", "PostesMobiles.csv"}) {
        std::ifstream f(dossier.chemin() / "csv" / csv);
        std::string entete;
        std::getline(f, entete);
        if (std::string(csv) == "Grille1.csv") {
            // A grid's file first says which view of its indices it holds, in the user's
            // language: each cell's own maximum.
            EXPECT_EQ(entete, '"' +
                                  titreVueIndicesGrille(lvx::textesInstalles(),
                                                        VueIndicesGrille::MaximumParMaille) +
                                  "\"\r");
            std::getline(f, entete);
        }
        EXPECT_NE(entete.find("x (m),y (m),z (m)"), std::string::npos) << csv;
        EXPECT_NE(entete.find("GLOBAL index (1)"), std::string::npos) << csv;
        // As many fields on every row as in the header: no decimal comma.
        const auto champs = std::count(entete.begin(), entete.end(), ',');
        for (std::string l; std::getline(f, l);)
            EXPECT_EQ(std::count(l.begin(), l.end(), ','), champs) << csv << ": " << l;
    }
    // The result tables of the report too.
    EXPECT_EQ(rtf.find("E+0,"), std::string::npos);
}

// The example project of the installation (copied: the installed tree is never written to):
// one section per grid, fixed and mobile workstation it holds. Its filter selection is left
// out: the small project above covers the protection chapter.
TEST_F(ProjetCli, ProjetExemple) {
    const fs::path projets = fs::path(test::racineInstallee()) / "Projets";
    const fs::path exemple = projets / "Atelier_exemple.QZ3";
    if (!fs::exists(exemple))
        GTEST_SKIP() << "no example project in " << projets.string();
    fs::copy(projets, dossier.chemin() / "Projets", fs::copy_options::recursive);
    const std::string rep = (dossier.chemin() / "Projets").string() + "/";
    TProjet projet(test::racineInstallee());
    projet.chargeProjet(contexteInstalle(), rep, "Atelier_exemple.QZ3");
    const fs::path rapports = dossier.chemin() / "Projets/Report_Atelier_exemple";
    std::set<fs::path> avant;
    if (fs::exists(rapports))
        for (const auto& f : fs::directory_iterator(rapports))
            avant.insert(f.path());

    const std::string c = "LC_ALL=fr_FR.UTF-8 " + std::string(LVX_CLI) + " --root " +
                          test::racineInstallee() + " projet " + rep +
                          "Atelier_exemple.QZ3 --rapport --quiet";
    ASSERT_EQ(std::system(executer(c).c_str()), 0) << c;
    std::string rtf;
    for (const auto& f : fs::directory_iterator(rapports))
        if (f.path().extension() == ".rtf" && !avant.contains(f.path()))
            rtf = test::lireOctets(f.path());
    ASSERT_FALSE(rtf.empty()) << "no new report in " << rapports.string();
    const std::size_t n = verifieForme(rtf);
    // The logo, the room, at least one spectrum, two charts per grid and fixed workstation, one
    // per route.
    EXPECT_GE(n, static_cast<std::size_t>(3 + 2 * projet.getNbGrille() + 2 * projet.getNbPWFixe() +
                                          projet.getNbPWMobil()));
    const bool francais = langueRapport(langueCourante()) == LangueRapport::Francais;
    EXPECT_EQ(sections(rtf, francais ? "Zone de travail " : "Work area "), projet.getNbGrille());
    EXPECT_EQ(sections(rtf, francais ? "Poste de travail fixe " : "Fixed workstation "),
              projet.getNbPWFixe());
    EXPECT_EQ(sections(rtf, francais ? "Poste de travail mobile " : "Moving workstation "),
              projet.getNbPWMobil());
    for (std::int32_t i = 1; i <= projet.getNbSource(); ++i)
        EXPECT_NE(rtf.find("Source " + std::to_string(i) + (francais ? " : " : ": ")),
                  std::string::npos)
            << i;

    // Read as text: the framework, and for fixed workstation 1 (it wears a filter) the eleven
    // domains with the indices its results hold, in the report's one language.
    const std::string texte = test::texteDeRtf(rtf);
    EXPECT_NE(texte.find(francais ? "directive 2006/25/CE" : "Directive 2006/25/EC"),
              std::string::npos);
    const TPosteWFixe& poste = projet.getListePosteFixe(1);
    ASSERT_TRUE(poste.getAUnFiltre());
    const std::string titre = francais ? "Valeurs par domaine, avec le filtre porté"
                                       : "Values per domain, with the worn filter";
    const std::size_t debut = texte.find(titre);
    ASSERT_NE(debut, std::string::npos);
    std::istringstream lignes(texte.substr(debut));
    std::string ligne;
    std::getline(lignes, ligne); // the heading
    std::getline(lignes, ligne); // the table's heading row
    for (const NomDomaine d : kDomainesStockes) {
        ASSERT_TRUE(std::getline(lignes, ligne));
        EXPECT_TRUE(ligne.starts_with(libelleCourtDomaine(d) + " | ")) << ligne;
        if (d == NomDomaine::Dom_lumineux_E || d == NomDomaine::Dom_lumineux_L ||
            poste.getIGlobal(d) <= kIndiceNonApplicable)
            continue;
        std::string indice = nombreRapport(poste.getIGlobal(d));
        if (francais)
            std::replace(indice.begin(), indice.end(), '.', ',');
        EXPECT_NE(ligne.find(" | " + indice + " | "), std::string::npos) << ligne;
    }
    // The welder's eye filter leaves his skin's ultraviolet index as it is: the conclusions say
    // so apart from the eyes' index behind the filter.
    ASSERT_GE(poste.getIGlobal(NomDomaine::Dom_Uvr), 1.0);
    EXPECT_NE(texte.find(francais ? "un filtre pour les yeux ne protège pas la peau"
                                  : "an eye filter does not protect the skin"),
              std::string::npos);
    // Its shortest permissible time comes from the retinal thermal limit, in milliseconds: the
    // report says why.
    EXPECT_NE(texte.find(francais ? "seul un regard plus bref la respecte"
                                  : "only a briefer glance meets it"),
              std::string::npos);
    for (const char* mot : {" avec ", "Indice =", "(modélisé", "Poste de travail", "Résultats"})
        if (!francais) {
            EXPECT_EQ(texte.find(mot), std::string::npos) << mot;
        }
    // The project keeps its sources' references in French; the report names each built-in
    // source from the table of its own language.
    const std::vector<std::string> noms =
        francais
            ? std::vector<std::string>{"Four de fusion acier (modélisé)", "Tube germicide 30 W"}
            : std::vector<std::string>{"Steel melting furnace (modelled)", "Germicidal tube 30 W",
                                       "MAG 300 A (modelled)"};
    for (const std::string& nom : noms)
        EXPECT_NE(texte.find(nom), std::string::npos) << nom;
    if (!francais) {
        EXPECT_EQ(texte.find("Luminaire à vasque"), std::string::npos);
    }
}

// The example project's result files, after its computation and its three filter selections,
// are the same byte for byte on 1, 2 and 4 threads: the jobs are folded in the serial order and
// the geometry the computation keeps for the selections changes no value.
TEST_F(ProjetCli, ProjetExempleMemesResultatsQuelQueSoitLeNombreDeThreads) {
    const fs::path projets = fs::path(test::racineInstallee()) / "Projets";
    if (!fs::exists(projets / "Atelier_exemple.QZ3"))
        GTEST_SKIP() << "no example project in " << projets.string();
    struct Remise {
        ~Remise() { definirNombreThreads(0); }
    } remise;
    std::vector<fs::path> dossiers;
    for (int threads : {1, 2, 4}) {
        definirNombreThreads(threads);
        const fs::path copie = dossier.chemin() / ("Projets-" + std::to_string(threads));
        fs::copy(projets, copie, fs::copy_options::recursive);
        TProjet projet(test::racineInstallee());
        projet.chargeProjet(contexteInstalle(), copie.string() + "/", "Atelier_exemple.QZ3");
        projet.lanceCalcul();
        projet.etablitListeFiltrePWFixe(test::contexteFrancais());
        projet.etablitListeFiltrePWMobile(test::contexteFrancais());
        projet.etablitListeFiltreGrille(test::contexteFrancais());
        dossiers.push_back(dossier.chemin() / ("Resultats-" + std::to_string(threads)));
        fs::create_directories(dossiers.back());
        projet.sauvegardeResultats(lvx::textesInstalles(), dossiers.back().string() + "/");
    }
    std::size_t nombre = 0;
    for (const auto& f : fs::directory_iterator(dossiers[0])) {
        ++nombre;
        const std::string reference = test::lireOctets(f.path());
        for (std::size_t i = 1; i < dossiers.size(); ++i)
            EXPECT_EQ(test::lireOctets(dossiers[i] / f.path().filename()), reference)
                << f.path().filename() << " on " << dossiers[i].filename();
    }
    EXPECT_GE(nombre, 3U) << "result files written in " << dossiers[0];
}

// Asked for nothing written, the command prints one line per location: its global index, the
// domain that decides it and the source; asked for files, it prints only what it wrote.
TEST_F(ProjetCli, ResumeSansOption) {
    const std::string sortie = (dossier.chemin() / "sortie.txt").string();
    ASSERT_EQ(std::system((commande + " > " + sortie + " 2>/dev/null").c_str()), 0) << commande;
    const std::string resume = test::lireOctets(sortie);
    TProjet projet(test::racineInstallee());
    projet.chargeProjet(contexteInstalle(), dossier.chemin().string() + "/", "Atelier.QZ3");
    projet.initRefVLE(TypeRefVLE::Reglement);
    projet.lanceCalcul();
    // Each location's global index as the computation gives it, in the order of the kinds.
    std::size_t avant = 0;
    for (const auto& [quoi, type] : {std::pair{"fixed workstation", TypePoste::PFixe},
                                     std::pair{"mobile workstation", TypePoste::PMobile},
                                     std::pair{"grid", TypePoste::grille}})
        for (std::int32_t n = 1; n <= projet.nombrePostes(type); ++n) {
            const std::string ligne =
                std::string(quoi) + ' ' + std::to_string(n) + ": global index " +
                formatReelCourt(projet.poste(type, n).getIndiceGlobal().retourneValeurMax(), 4);
            const std::size_t ici = resume.find(ligne);
            EXPECT_NE(ici, std::string::npos) << ligne << " in\n" << resume;
            EXPECT_GE(ici, avant) << ligne;
            avant = ici;
        }
    const std::string reference =
        referenceSourceInstallee(projet.getListeSource(1), contexteInstalle());
    // The furnace decides wherever there is something to decide: its name is given.
    EXPECT_NE(resume.find(", source 1 (" + reference + ")"), std::string::npos) << resume;
    EXPECT_NE(resume.find(", domain "), std::string::npos) << resume;

    const std::string fichiers = (dossier.chemin() / "fichiers.txt").string();
    ASSERT_EQ(std::system((commande + " --csv " + (dossier.chemin() / "csv").string() + " > " +
                           fichiers + " 2>/dev/null")
                              .c_str()),
              0);
    EXPECT_EQ(test::lireOctets(fichiers).find("global index"), std::string::npos);
}

// "postes" takes the data folder of a saved project, its saved results (of any save) unread.
TEST_F(ProjetCli, PostesSurLeDossierDeDonnees) {
    const fs::path donnees = dossier.chemin() / "Data_Atelier";
    // Results of an older save beside the room files must not stop the evaluation.
    std::ofstream(donnees / "ContribGrille1.txt") << "not a result file\r\n";
    const std::string sortie = (dossier.chemin() / "postes.txt").string();
    const std::string c = std::string(LVX_CLI) + " --root " + test::racineInstallee() + " postes " +
                          donnees.string() + " > " + sortie + " 2>&1";
    ASSERT_EQ(std::system(c.c_str()), 0) << test::lireOctets(sortie);
    const std::string texte = test::lireOctets(sortie);
    EXPECT_NE(texte.find("fixed workstations: 1"), std::string::npos) << texte;
    EXPECT_NE(texte.find("grids: 1"), std::string::npos) << texte;
}

TEST_F(ProjetCli, ProjetAbsentEchoue) {
    const std::string sortie = (dossier.chemin() / "sortie.txt").string();
    const int code = std::system((std::string(LVX_CLI) + " --root " + test::racineInstallee() +
                                  " projet " + (dossier.chemin() / "Absent.QZ3").string() +
                                  " --rapport > " + sortie + " 2>&1")
                                     .c_str());
    EXPECT_NE(code, 0);
    EXPECT_NE(test::lireOctets(sortie).find("Absent.QZ3"), std::string::npos);
}

// --pdf without LibreOffice says so and still writes the RTF report; --pdf needs --rapport.
TEST_F(ProjetCli, PdfSansLibreOffice) {
    const fs::path messages = dossier.chemin() / "messages.txt";
    // A PATH where no office suite lies.
    const std::string sansBureautique = "PATH=" + dossier.chemin().string() + " " + commande;
    EXPECT_EQ(std::system(
                  (sansBureautique + " --rapport --pdf --quiet > '" + messages.string() + "' 2>&1")
                      .c_str()),
              0);
    EXPECT_NE(test::lireOctets(messages).find("LibreOffice is not installed"), std::string::npos)
        << test::lireOctets(messages);
    EXPECT_TRUE(fs::exists(dossier.chemin() / "Report_Atelier/Atelier_0.rtf"));
    EXPECT_FALSE(fs::exists(dossier.chemin() / "Report_Atelier/Atelier_0.pdf"));
    const int code = std::system((commande + " --pdf > '" + messages.string() + "' 2>&1").c_str());
    EXPECT_TRUE(WIFEXITED(code) && WEXITSTATUS(code) == 2) << code;
    EXPECT_NE(test::lireOctets(messages).find("give --rapport"), std::string::npos);
}

// The office suite, when installed, turns the report into a PDF with its text and pictures.
TEST_F(ProjetCli, LibreOfficeEnFaitUnPdf) {
    if (std::system("command -v soffice > /dev/null 2>&1") != 0 ||
        std::system("command -v pdftotext > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed "
                        "(scripts/install-deps --report)";
    // The command itself makes the PDF beside the report.
    ASSERT_EQ(std::system(executer(commande + " --filtres --rapport --pdf --quiet").c_str()), 0);
    const std::string rep = (dossier.chemin() / "Report_Atelier").string();
    const std::string pdf = rep + "/Atelier_0.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_EQ(
        std::system(executer("pdftotext -enc UTF-8 '" + pdf + "' '" + rep + "/texte.txt'").c_str()),
        0);
    const std::string texte = test::lireOctets(rep + "/texte.txt");
    const bool francais = langueRapport(langueCourante()) == LangueRapport::Francais;
    for (const char* attendu : {francais ? "Résultats" : "Results", "Atelier {essai}",
                                francais ? "Zone de travail 1" : "Work area 1"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    // pdfimages lists one line per picture drawn (the header logo on every page); the
    // pictures themselves are the distinct objects of type "image".
    const std::string liste = rep + "/images.txt";
    ASSERT_EQ(std::system(("pdfimages -list '" + pdf + "' > '" + liste + "' 2>/dev/null").c_str()),
              0);
    std::istringstream lignes(test::lireOctets(liste));
    std::set<std::string> objets;
    int spectres = 0;
    for (std::string l; std::getline(lignes, l);) {
        std::istringstream champs(l);
        std::string page, num, type, largeur, hauteur, couleur, comp, bpc, enc, interp, objet,
            generation;
        double ppp = 0;
        champs >> page >> num >> type >> largeur >> hauteur >> couleur >> comp >> bpc >> enc >>
            interp >> objet >> generation >> ppp;
        if (type == "image")
            objets.insert(objet);
        // A spectrum, drawn at print resolution (1937 pixels wide), is printed at its size on
        // paper: 300 dots per inch on the page, not its width at screen resolution reduced.
        if (type == "image" && largeur == "1937") {
            ++spectres;
            EXPECT_NEAR(ppp, 300, 2) << l;
        }
    }
    EXPECT_EQ(objets.size(), 8U) << test::lireOctets(liste);
    EXPECT_GE(spectres, 1) << test::lireOctets(liste);
}

} // namespace
} // namespace lvx
