// The "projet" command of lumivex-cli.
#include "CommandeProjet.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ExecutionParallele.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TexteErreur.hpp"
#include "exposure/TAvancement.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TProjet.hpp"
#include "exposure/TravailCalcul.hpp"
#include "hazard/LibellesDomaines.hpp"
#include "hazard/RcDomaine.hpp"
#include "hazard/TDomaine.hpp"
#include "hazard/TFiltre.hpp"
#include "report/ConversionPdf.hpp"
#include "report/MaterielRapport.hpp"
#include "report/TDocRTFLumivex.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"

#if LVX_CLI_IMAGES
#include "DessinateurRapportQt.hpp"

#include <QApplication>
#endif

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>
#include <unistd.h>

namespace lvx {

namespace {

namespace fs = std::filesystem;

// Every real of the CSV files goes through this one helper, so all columns of all files share the
// same short form with 6 as its precision argument.
std::string reel(double x) {
    return formatReelCourt(x, 6);
}

// Each index column starts with its comma so that it follows the fixed columns directly. The order
// is that of domainesRisqueEtGlobal(), which every row loop below also walks, so headers and
// values stay aligned.
std::string enteteIndices() {
    std::string l;
    for (const DomaineRisque& d : domainesRisqueEtGlobal())
        l += "," + enteteCsvIndice(d);
    return l;
}

// CSV lines end with CR LF; the file goes through the text writer of the data files.
void enregistre(const std::string& chemin, const std::string& contenu) {
    EcrivainTexte f;
    f.texte(contenu);
    f.enregistrer(chemin, Encodage::Utf8);
}

// The computation on a thread of its own while this one shows the progress.
void calculeAvecAvancement(TProjet& projet, bool afficher, std::ostream& erreurs) {
    // The progress counters are shared with the computing thread. This thread only reads them, to
    // print fait() and total().
    TAvancement avancement;
    // An atomic flag lets this thread poll the end of the computation without a data race on a
    // plain bool.
    std::atomic<bool> fini{false};
    std::exception_ptr erreur;
    // Everything is captured by reference: projet, avancement, fini and erreur all live until the
    // join below, so the thread never outlives them.
    std::thread calcul([&] {
        try {
            projet.lanceCalcul(&avancement);
        } catch (...) {
            // An exception escaping a std::thread would call std::terminate. It is kept here and
            // rethrown on the calling thread once the thread has joined.
            erreur = std::current_exception();
        }
        // The flag is set after the catch, so a failed computation also ends the polling loop.
        fini.store(true);
    });
    // Polls every 200 ms, so the loop can go on up to one interval after the computation has
    // ended.
    while (!fini.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // The leading carriage return brings the cursor back to the line start, so each report
        // overwrites the previous one instead of scrolling.
        if (afficher)
            erreurs << "\rcomputation: " << avancement.fait() << " / " << avancement.total()
                    << " points" << std::flush;
    }
    // join() orders the thread's write of erreur before the read below.
    calcul.join();
    // The last report ends with a newline, so later output starts on a fresh line.
    if (afficher)
        erreurs << "\rcomputation: " << avancement.fait() << " / " << avancement.total()
                << " points\n";
    if (erreur)
        std::rethrow_exception(erreur);
}

// A domain as every file and command names it: its window number and stable code ("1 UVR").
std::string nomDomaine(NomDomaine d) {
    // domaineRisque() yields nothing for a name that is not a risk domain; that case is printed as
    // GLOBAL.
    if (const std::optional<DomaineRisque> r = domaineRisque(d))
        return codeNumeroteDomaine(*r);
    return "GLOBAL";
}

// One line of a location: its global index, the domain that decides it and the source that
// gives the largest index in that domain.
void imprimeResume(const std::string& quoi, std::int32_t n, const TPoste& poste,
                   const TProjet& projet, std::ostream& s) {
    const TDomaine& indices = poste.getIndiceGlobal();
    const double global = indices.retourneValeurMax();
    s << quoi << ' ' << n << ": global index " << formatReelCourt(global, 4);
    // With a global index of zero or below there is no deciding domain or source to name, and the
    // line ends after the index.
    if (global <= 0) {
        s << '\n';
        return;
    }
    const NomDomaine domaine = indices.domainePreponderant();
    // 1 is the limit: a global index of 1.0 already counts as a risk, and 0.8 is below the limit.
    s << (global >= 1 ? " (risk)" : " (below the limit)") << ", domain " << nomDomaine(domaine);
    const TContribSource& c = poste.getContributionSource();
    // Sources are numbered from 1, so 0 means none found yet. The strict comparison keeps the
    // first source on ties, and all-zero values leave 0, so no source is printed.
    std::int32_t source = 0;
    double plus = 0;
    for (std::int32_t k = 1; k <= c.getNbSource(); ++k) {
        const double v = c.getValeurInd().tableau(domaine)[static_cast<std::size_t>(k)];
        if (v > plus) {
            plus = v;
            source = k;
        }
    }
    // The source is named only when its number lies within the project's source list.
    if (source >= 1 && source <= projet.getNbSource())
        s << ", source " << source << " ("
          << referenceSourceInstallee(projet.getListeSource(source), contexteInstalle()) << ')';
    s << '\n';
}

} // namespace

// Fixed workstations, then routes, then grids, each numbered from 1 in the project's order.
void imprimeResumeProjet(const TProjet& projet, std::ostream& s) {
    s << "project: " << projet.getTitre() << '\n';
    s << "framework: "
      << (projet.getRefVLE() == TypeRefVLE::ICNIRP2013 ? "ICNIRP 2013" : "regulation") << '\n';
    s << "sources: " << projet.getNbSource() << '\n';
    for (std::int32_t n = 1; n <= projet.getNbPWFixe(); ++n)
        imprimeResume("fixed workstation", n, projet.getListePosteFixe(n), projet, s);
    for (std::int32_t n = 1; n <= projet.getNbPWMobil(); ++n)
        imprimeResume("mobile workstation", n, projet.getListePosteMobile(n), projet, s);
    for (std::int32_t n = 1; n <= projet.getNbGrille(); ++n)
        imprimeResume("grid", n, projet.getListeGrille(n), projet, s);
}

namespace {

#if LVX_CLI_IMAGES
// The picture drawing needs a Qt application; without a display it draws offscreen. The
// application ends before the program does, so that Qt's caches go with it.
std::unique_ptr<QApplication> prepareQt() {
    // When an application already exists no new one is made; the null pointer owns nothing and the
    // existing application is used.
    if (QApplication::instance())
        return nullptr;
    const char* affichage = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Offscreen is chosen only when neither DISPLAY nor WAYLAND_DISPLAY is set to a non-empty
    // value. The last argument 0 of setenv keeps a platform the user already set.
    if ((!affichage || !*affichage) && (!wayland || !*wayland))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QApplication keeps references to its arguments: they outlive it.
    static int argc = 1;
    static char nom[] = "lumivex-cli";
    static char* argv[] = {nom, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}
#endif

} // namespace

// Creation errors only fill ec. The error is thrown only if the folder still is not a directory,
// so a folder that already exists is accepted.
std::vector<std::string> ecritCsvProjet(const TProjet& projet, const std::string& dossier) {
    std::error_code ec;
    fs::create_directories(resoudreChemin(dossier), ec);
    if (!fs::is_directory(resoudreChemin(dossier)))
        throw ErreurFichier::detail(dossier, 0,
                                    Libelle::compose("directory cannot be created (%1)",
                                                     {Libelle::texteValeur(ec.message())}));
    // The separator is added once: "out" and "out/" both give "out/Grille1.csv".
    const std::string rep = dossier.ends_with('/') ? dossier : dossier + "/";
    std::vector<std::string> ecrits;

    // For each grid, the index tables of all domains are computed once, before the rows are
    // written.
    for (std::int32_t n = 1; n <= projet.getNbGrille(); ++n) {
        const TQuadrillage& g = projet.getListeGrille(n);
        std::vector<std::vector<std::vector<double>>> indices;
        for (const DomaineRisque& c : domainesRisqueEtGlobal())
            indices.push_back(g.tableauIndicesParMaille(c.domaine, kVueIndicesGrilleDefaut));
        // A title line names, in the user's language, the view of the indices: each cell's own
        // maximum, not the cells looking in the grid's one line of sight.
        std::string titre = titreVueIndicesGrille(lvx::textesInstalles(), kVueIndicesGrilleDefaut);
        // Doubles every quote, as CSV requires inside a quoted field. After the insertion k points
        // at the first of the two quotes, so the search restarts at k + 2: a"b becomes a""b and is
        // scanned on past both quotes.
        for (std::size_t k = titre.find('"'); k != std::string::npos; k = titre.find('"', k + 2))
            titre.insert(k, 1, '"');
        // The title is quoted whole, so commas in the user's language do not split it into fields.
        std::string t = '"' + titre + "\"\r\n";
        t += "row,column,x (m),y (m),z (m)" + enteteIndices() + "\r\n";
        // Rows run over i from 1 to getNy() and columns over j from 1 to getNx(). The index tables
        // are read with the same 1-based i and j.
        for (std::int32_t i = 1; i <= g.getNy(); ++i)
            for (std::int32_t j = 1; j <= g.getNx(); ++j) {
                const TPoint3DLvx& c = g.getTbMaille(i, j);
                t += std::to_string(i) + "," + std::to_string(j) + "," + reel(c.getX()) + "," +
                     reel(c.getY()) + "," + reel(c.getZ());
                for (const auto& v : indices)
                    t += "," + reel(v[i][j]);
                t += "\r\n";
            }
        // Files are numbered like the project's grids: the first grid gives Grille1.csv.
        ecrits.push_back(rep + "Grille" + std::to_string(n) + ".csv");
        enregistre(ecrits.back(), t);
    }
    // No file is written for a kind of workstation the project lacks, so an empty CSV never
    // appears.
    if (projet.getNbPWFixe() > 0) {
        std::string t =
            "workstation,x (m),y (m),z (m),daily exposure duration (s)" + enteteIndices() + "\r\n";
        for (std::int32_t n = 1; n <= projet.getNbPWFixe(); ++n) {
            const TPosteWFixe& p = projet.getListePosteFixe(n);
            t += std::to_string(n) + "," + reel(p.getOrigine().getX()) + "," +
                 reel(p.getOrigine().getY()) + "," + reel(p.getOrigine().getZ()) + "," +
                 reel(p.getTemps());
            for (const DomaineRisque& c : domainesRisqueEtGlobal())
                t += "," + reel(p.getIGlobal(c.domaine));
            t += "\r\n";
        }
        ecrits.push_back(rep + "PostesFixes.csv");
        enregistre(ecrits.back(), t);
    }
    if (projet.getNbPWMobil() > 0) {
        // One row per route point, then one row "route" with the indices cumulated over it.
        std::string t =
            "workstation,point,x (m),y (m),z (m),exposure duration (s)" + enteteIndices() + "\r\n";
        for (std::int32_t n = 1; n <= projet.getNbPWMobil(); ++n) {
            const TPosteWMobil& p = projet.getListePosteMobile(n);
            std::vector<std::vector<double>> indices;
            for (const DomaineRisque& c : domainesRisqueEtGlobal())
                indices.push_back(p.getTableauIndiceGlobalParMaille(c.domaine));
            // Route points are numbered from 1 to indiceMaxPoints(), and the per-point index
            // vectors are read with that same k.
            for (std::int32_t k = 1; k <= p.indiceMaxPoints(); ++k) {
                const TPoint3DLvx& o = p.coordPoint(k);
                t += std::to_string(n) + "," + std::to_string(k) + "," + reel(o.getX()) + "," +
                     reel(o.getY()) + "," + reel(o.getZ()) + "," + reel(p.getTempsPoint(k));
                for (const auto& v : indices)
                    t += "," + reel(v[static_cast<std::size_t>(k)]);
                t += "\r\n";
            }
            // The summary row puts "route" in the point column and leaves x, y and z empty, so its
            // total duration and cumulated indices fall under the same headers as the point rows.
            t += std::to_string(n) + ",route,,,," + reel(p.dureeTotaleParcours());
            for (const DomaineRisque& c : domainesRisqueEtGlobal())
                t += "," + reel(p.getIGlobal(c.domaine));
            t += "\r\n";
        }
        ecrits.push_back(rep + "PostesMobiles.csv");
        enregistre(ecrits.back(), t);
    }
    return ecrits;
}

int commandeProjet(const std::vector<std::string>& args, std::ostream& sortie,
                   std::ostream& erreurs) {
    std::string fichier;
    std::string dossierCsv;
    bool icnirp = false;
    bool filtres = false;
    bool rapport = false;
    bool pdf = false;
    bool silencieux = false;
    bool long_accepte = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--icnirp") {
            icnirp = true;
        } else if (a == "--filtres") {
            filtres = true;
        } else if (a == "--rapport") {
            rapport = true;
        } else if (a == "--pdf") {
            pdf = true;
        } else if (a == "--quiet") {
            silencieux = true;
        } else if (a == "--long") {
            long_accepte = true;
        } else if (a == "--csv" && i + 1 < args.size()) {
            dossierCsv = args[++i];
        } else if (!a.starts_with("--") && fichier.empty()) {
            fichier = a;
        } else {
            erreurs
                << "lumivex-cli projet: unexpected argument '" << a << "'\n"
                << "usage: lumivex-cli projet FILE.QZ3 [--icnirp] [--filtres] [--rapport [--pdf]] "
                   "[--csv DIR] [--quiet] [--long]\n";
            return 2;
        }
    }
    if (pdf && !rapport) {
        erreurs << "lumivex-cli projet: --pdf converts the report: give --rapport with it\n";
        return 2;
    }
    if (fichier.empty()) {
        erreurs << "usage: lumivex-cli projet FILE.QZ3 [--icnirp] [--filtres] [--rapport [--pdf]] "
                   "[--csv DIR] [--quiet] [--long]\n";
        return 2;
    }

    // The path is made absolute so that parent_path() is never empty; the project is loaded from
    // its folder, with a trailing slash, and its file name.
    const fs::path chemin = fs::absolute(resoudreChemin(fichier));
    const std::string racine = contexteInstalle().racine();
    TProjet projet(racine);
    projet.chargeProjet(contexteInstalle(), chemin.parent_path().string() + "/",
                        chemin.filename().string());
    // Opening warnings are printed but do not stop the run.
    for (const Libelle& a : projet.avertissementsOuverture())
        erreurs << "lumivex-cli projet: warning: " << texteLibelle(a, contexteInstalle().textes())
                << '\n';
    // The framework is set from the flag alone, after loading and before the work check and the
    // computation.
    projet.initRefVLE(icnirp ? TypeRefVLE::ICNIRP2013 : TypeRefVLE::Reglement);
    // A computation that is too long for the thread count is refused here, before any point is
    // computed, unless --long was given.
    exigeTravailAccepte(travailDuLocal(projet), nombreThreads(), long_accepte,
                        &contexteInstalle().textes());
    // Progress is shown only on a terminal, so redirected error output does not fill with
    // carriage-return lines.
    const bool terminal = isatty(fileno(stderr)) != 0;
    calculeAvecAvancement(projet, terminal && !silencieux, erreurs);
    // The three filter selections are made after the computation has finished.
    if (filtres) {
        projet.etablitListeFiltrePWFixe(contexteInstalle());
        projet.etablitListeFiltrePWMobile(contexteInstalle());
        projet.etablitListeFiltreGrille(contexteInstalle());
    }
    // Asked for nothing written: what the computation found, one line per location.
    if (dossierCsv.empty() && !rapport && !silencieux)
        imprimeResumeProjet(projet, sortie);
    // The CSV files are written when asked for, even with --quiet; --quiet only hides the
    // "written:" lines.
    if (!dossierCsv.empty())
        for (const std::string& f : ecritCsvProjet(projet, dossierCsv))
            if (!silencieux)
                sortie << "written: " << f << '\n';
    if (rapport) {
        const std::string rep = projet.getRepertoireRapport();
        std::error_code ec;
        fs::create_directories(resoudreChemin(rep), ec);
        if (!fs::is_directory(resoudreChemin(rep)))
            throw ErreurFichier::detail(rep, 0,
                                        Libelle::compose("report directory cannot be created (%1)",
                                                         {Libelle::texteValeur(ec.message())}));
#if LVX_CLI_IMAGES
        // The application, when one is made here, lives until the end of this block, past every
        // drawing of the report.
        const std::unique_ptr<QApplication> application = prepareQt();
        projet.creeRapport(
            fabriqueRapportLumivex(contexteInstalle(), langueRapport(langueCourante())));
        const std::string document = projet.getNomFichRapport();
        DessinateurRapportQt dessinateur;
        try {
            ajouteProjetAuRapport(contexteInstalle(), projet, dessinateur);
        } catch (...) {
            projet.abandonneRapport(); // no report from a run that failed
            throw;
        }
        // The report is closed only after every section has been added without an error.
        projet.fermeRapport();
        if (!silencieux)
            sortie << "written: " << document << '\n';
        if (pdf) {
            // The RTF report stands on its own: without LibreOffice the run says so and ends
            // well, the report written.
            if (programmeLibreOffice().empty()) {
                erreurs << "lumivex-cli projet: warning: LibreOffice is not installed (no soffice "
                           "in the PATH): the PDF is not written, the RTF report is\n";
            } else {
                // The LibreOffice profile is a folder of its own inside the report folder. It is
                // removed after the conversion, and a failed removal is ignored through ec2.
                const std::string profil = rep + ".profil-libreoffice";
                const std::string ecrit = convertitEnPdf(document, profil);
                std::error_code ec2;
                fs::remove_all(resoudreChemin(profil), ec2);
                if (!silencieux)
                    sortie << "written: " << ecrit << '\n';
            }
        }
#else
        // Without Qt, --rapport fails only after the computation, the filter selections and any
        // CSV files are done.
        throw ErreurLvx("the report's pictures are drawn by the charts of the Qt build; this "
                        "lumivex-cli was built without Qt");
#endif
    }
    return 0;
}

int lancerCommandeProjet(const std::vector<std::string>& args) {
    return commandeProjet(args, std::cout, std::cerr);
}

} // namespace lvx
