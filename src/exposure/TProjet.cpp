// The project: its file of three lines, its backup, its two directories and the room inside.
#include "exposure/TProjet.hpp"

#include "common/Chemins.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "exposure/IdentiteSauvegarde.hpp"
#include "sources/TContexteApplication.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

namespace lvx {

namespace {

// The file name without its extension of four characters (".QZ3").
std::string sansExtension(const std::string& nom) {
    return nom.substr(0, nom.size() >= 4 ? nom.size() - 4 : 0);
}

// A title is one line of the project file: a line break inside would shift the lines after it.
std::string surUneLigne(std::string texte) {
    for (char& c : texte)
        if (c == '\r' || c == '\n')
            c = ' ';
    return texte;
}

// The generation of the save on disk: the fourth line of the project file, 0 when there is none
// (no file yet, or a file written before saves had an identity).
std::int64_t generationSurDisque(const std::string& chemin) {
    try {
        LecteurTexte f(chemin, Encodage::Cp1252);
        for (int i = 0; i < 3; ++i)
            f.ligneObligatoire("a line of the project file");
        if (f.finFichierApresBlancs())
            return 0;
        return std::max(0, f.entierSurLigne("the generation of the save"));
    } catch (const ErreurFichier&) {
        return 0;
    }
}

// A faulty room file names its backup when there is one, so that the user knows where the
// previous save of that file is.
// A room file (".DAT") has its backup ".DBK", the project file (".QZ3") its backup ".QBK": an
// error of a file whose backup exists names the backup, which holds the previous save.
[[noreturn]] void avecSecours(const ErreurFichier& e) {
    const std::string& f = e.fichier();
    const auto secoursDe = [&f](const char* extension, const char* secours) {
        const std::size_t n = std::char_traits<char>::length(extension);
        if (f.size() <= n || f.compare(f.size() - n, n, extension) != 0)
            return std::string();
        return f.substr(0, f.size() - n + 1) + secours;
    };
    std::string secours = secoursDe(".DAT", "DBK");
    if (secours.empty())
        secours = secoursDe(".QZ3", "QBK");
    std::error_code ec;
    if (!secours.empty() && std::filesystem::is_regular_file(resoudreChemin(secours), ec))
        throw ErreurFichier::detail(
            f, e.ligne(),
            Libelle::compose(
                "%1 (%2)",
                {e.libelle(),
                 Libelle::compose(
                     "its backup %1 holds the previous save",
                     {Libelle::texteValeur(
                         std::filesystem::path(resoudreChemin(secours)).filename().string())})}));
    throw e;
}

void creeRepertoire(const std::string& chemin) {
    std::error_code ec;
    const std::filesystem::path p = resoudreChemin(chemin);
    if (std::filesystem::is_directory(p, ec))
        return;
    std::filesystem::create_directories(p, ec);
    if (ec || !std::filesystem::is_directory(p))
        throw ErreurFichier::detail(chemin, 0,
                                    Libelle::compose("directory cannot be created (%1)",
                                                     {Libelle::texteValeur(ec.message())}));
}

} // namespace

TProjet::TProjet(std::string repertoire_appli)
    : FCheminProjet(repertoire_appli + "Projets"), FCheminAppli(std::move(repertoire_appli)) {}

TProjet::~TProjet() {
    try {
        fermeRapport();
    } catch (...) {
        // A destructor cannot report: the window closing a project calls fermeRapport first.
    }
}

void TProjet::creeRapport(const FabriqueRapport& fabrique) {
    // The report lives in the project's report directory, which exists once it is saved.
    if (FNomFichier.empty())
        throw ErreurLvx("project without a file name: save it before opening a report");
    fermeRapport();
    std::error_code ec;
    if (!FCheminRapport.empty())
        std::filesystem::remove(resoudreChemin(FCheminRapport + "LOCAL.png"), ec);
    FRapport = fabrique(*this);
}

void TProjet::fermeRapport() {
    if (!FRapport)
        return;
    // Closed whatever happens: a report that cannot be written must not block every later
    // command that closes it; its material stays in the report directory.
    const std::unique_ptr<IRapportProjet> rapport = std::move(FRapport);
    rapport->assemble(*this);
}

std::string TProjet::getNomFichRapport() const {
    return FRapport ? FRapport->getNomFichRapport() : std::string();
}

void TProjet::initTitresModeSaisieConfig(const std::string& titre_projet,
                                         const std::string& sous_titre_projet,
                                         TypeModeSaisieConfiguration mode_saisie_config) {
    FTitre = titre_projet;
    FSousTitre = sous_titre_projet;
    FModeSaisieConfig = mode_saisie_config;
}

void TProjet::chargeProjet(const TContexteApplication& contexte,
                           const std::string& repertoir_projet, const std::string& nom_fichier) {
    // Read into locals first: the project changes only once the room has been read whole.
    const std::string base = sansExtension(nom_fichier);
    std::string data = repertoir_projet + "Data_" + base + "/";
    std::string rapport = repertoir_projet + "Report_" + base + "/";
    std::string titre;
    std::string sous_titre;
    TypeModeSaisieConfiguration mode = TypeModeSaisieConfiguration::Standard;
    bool aGeneration = false;
    std::int64_t generation = 0;
    try {
        LecteurTexte f(repertoir_projet + nom_fichier, Encodage::Cp1252);
        const auto ligne = [&f](const char* attendu) { return f.ligneObligatoire(attendu); };
        titre = ligne("the title");
        sous_titre = ligne("the subtitle");
        mode = f.lireEntier("the entry mode") == 1 ? TypeModeSaisieConfiguration::Simple
                                                   : TypeModeSaisieConfiguration::Standard;
        f.passerLigne();
        // The fourth line names the save; a project written before saves had an identity has
        // none, and neither has its data directory a list of a save. A list there means the
        // line was lost: the files cannot be told from a mix of saves.
        // (A flag and a plain number rather than an optional: GCC's -O2 warns, wrongly, that
        // the optional's value may be read uninitialised.)
        aGeneration = !f.finFichierApresBlancs();
        if (aGeneration) {
            generation = f.entierSurLigne("the generation of the save");
        } else {
            std::error_code ec;
            for (const char* liste : {kNomManifeste, kNomManifesteSecours})
                if (std::filesystem::exists(resoudreChemin(data + liste), ec))
                    throw ErreurFichier::finDeFichier(
                        f.nomFichier(), f.numeroLigne(),
                        Libelle::compose("the generation of the save (%1 holds the list of a "
                                         "save)",
                                         {Libelle::texteValeur("Data_" + base + "/" + liste)}));
        }
    } catch (const ErreurFichier& e) {
        avecSecours(e);
    }

    // Files of another save than the project file's never open as its results: room files are
    // put back from their backups, results of another save are left unread (invalid).
    std::vector<Libelle> avertissements;
    try {
        const EtatDonnees etat =
            aGeneration ? verifieDonneesSauvegarde(data, generation) : EtatDonnees{};
        if (etat.listeIllisible)
            avertissements.push_back(Libelle::compose(
                "%1. The list of the save cannot be read: the room is opened as it stands and its "
                "results are marked invalid; compute them again",
                {*etat.listeIllisible}));
        chargeFichier(contexte, data, etat.resultatsValides);
    } catch (const ErreurFichier& e) {
        avecSecours(e);
    }
    if (resultatsEcartes())
        avertissements.push_back(
            Libelle::compose("%1. The results saved with the room are set aside: compute them "
                             "again once the point or the source is moved",
                             {*resultatsEcartes()}));
    for (Libelle& a : objetsHorsLocal())
        avertissements.push_back(std::move(a));
    // The assessment's fields; a project written before them has no side file. A side file
    // that cannot be read leaves them empty and is reported: the room itself is sound.
    FicheEvaluation fiche;
    try {
        fiche = lireFicheEvaluation(data + kNomFicheEvaluation);
    } catch (const ErreurFichier& e) {
        avertissements.push_back(e.libelleComplet());
    }

    FTitre = std::move(titre);
    FSousTitre = std::move(sous_titre);
    FModeSaisieConfig = mode;
    FFiche = std::move(fiche);
    FCheminProjet = repertoir_projet;
    FNomFichier = nom_fichier;
    FCheminData = std::move(data);
    FCheminRapport = std::move(rapport);
    FAvertissements = std::move(avertissements);
}

void TProjet::sauvegardeProjet(const TTextesApplication& textes, const std::string& rep,
                               const std::string& Nomfich) {
    std::string nom = Nomfich;
    std::string base;
    if (Nomfich.find(".QZ3") != std::string::npos) {
        base = sansExtension(Nomfich);
    } else {
        base = Nomfich;
        nom += ".QZ3";
    }
    const std::string data = rep + "Data_" + base;
    const std::string rapport = rep + "Report_" + base;
    creeRepertoire(data);
    creeRepertoire(rapport);

    // The report was collected in the former report directory and lists the room as it is.
    std::exception_ptr erreurRapport;
    try {
        fermeRapport();
    } catch (...) {
        erreurRapport = std::current_exception();
    }
    FCheminProjet = rep;
    FNomFichier = std::move(nom);
    FCheminData = data + "/";
    FCheminRapport = rapport + "/";
    sauvegardeProjet(textes);
    if (erreurRapport)
        std::rethrow_exception(erreurRapport);
}

void TProjet::sauvegardeProjet(const TTextesApplication& textes) const {
    // A project never saved has no file name: writing would create a file named after its
    // directory.
    if (FNomFichier.empty())
        throw ErreurLvx("project without a file name: save it under a name first");
    const std::string chemin = FCheminProjet + FNomFichier;
    const std::string secours =
        FCheminProjet +
        FNomFichier.substr(0, FNomFichier.size() >= 3 ? FNomFichier.size() - 3 : 0) + "QBK";
    // All or nothing as the next open sees it: the data files first, each replaced in one
    // rename, then the list of what this save wrote, then the project file naming the save.
    // A save stopped anywhere leaves the project file of the previous save, whose files the
    // open finds again (from their backups when this save had replaced them).
    const std::int64_t precedente = generationSurDisque(chemin);
    if (precedente > 0) {
        // After a save that failed, the backups must stay those of the last complete save:
        // its files are put back before they are backed up again.
        try {
            verifieDonneesSauvegarde(FCheminData, precedente);
        } catch (const ErreurFichier&) {
            // Nothing left of that save to protect: this save replaces what is there.
        }
    }
    const std::int64_t generation = precedente + 1;
    {
        JournalSauvegarde journal;
        sauvegardeConfig(FCheminData);
        sauvegardeResultats(textes, FCheminData);
        ecrireManifeste(FCheminData, manifesteDuJournal(generation, journal, FCheminData));
    }
    // The assessment's fields are not part of the save's list: a project saved before them opens
    // all the same, and an older program reading this one ignores the side file.
    ecrireFichierAtomique(FCheminData + kNomFicheEvaluation, texteFicheEvaluation(FFiche));
    sauvegardeFichierSecours(chemin, secours);
    EcrivainTexte f;
    f.ligne(surUneLigne(FTitre)).ligne(surUneLigne(FSousTitre));
    f.texte(FModeSaisieConfig == TypeModeSaisieConfiguration::Simple ? "1" : "0").finLigne();
    f.entier(generation).finLigne();
    f.enregistrer(chemin, Encodage::Cp1252);
}

} // namespace lvx
