// The project: its file of three lines, its backup, its two directories and the room inside.
#include "exposure/TProjet.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"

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

void creeRepertoire(const std::string& chemin) {
    std::error_code ec;
    const std::filesystem::path p = resoudreChemin(chemin);
    if (std::filesystem::is_directory(p, ec))
        return;
    std::filesystem::create_directories(p, ec);
    if (ec || !std::filesystem::is_directory(p))
        throw ErreurFichier(chemin, "directory cannot be created (" + ec.message() + ")");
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

void TProjet::chargeProjet(const std::string& rep_de_base, const std::string& repertoir_projet,
                           const std::string& nom_fichier) {
    // Read into locals first: the project changes only once the room has been read whole.
    LecteurTexte f(repertoir_projet + nom_fichier, Encodage::Cp1252);
    const auto ligne = [&f](const char* attendu) {
        if (f.finFichier())
            f.echec(std::string("expected ") + attendu + ", found the end of the file");
        return f.lireLigne();
    };
    std::string titre = ligne("the title");
    std::string sous_titre = ligne("the subtitle");
    if (f.finFichierApresBlancs())
        f.echec("expected the entry mode (0 or 1), found the end of the file");
    const TypeModeSaisieConfiguration mode = f.lireEntier() == 1
                                                 ? TypeModeSaisieConfiguration::Simple
                                                 : TypeModeSaisieConfiguration::Standard;
    const std::string base = sansExtension(nom_fichier);
    std::string data = repertoir_projet + "Data_" + base + "/";
    std::string rapport = repertoir_projet + "Report_" + base + "/";

    chargeFichier(rep_de_base, data);

    FTitre = std::move(titre);
    FSousTitre = std::move(sous_titre);
    FModeSaisieConfig = mode;
    FCheminProjet = repertoir_projet;
    FNomFichier = nom_fichier;
    FCheminData = std::move(data);
    FCheminRapport = std::move(rapport);
}

void TProjet::sauvegardeProjet(const std::string& rep, const std::string& Nomfich) {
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
    sauvegardeProjet();
    if (erreurRapport)
        std::rethrow_exception(erreurRapport);
}

void TProjet::sauvegardeProjet() const {
    // A project never saved has no file name: writing would create a file named after its
    // directory.
    if (FNomFichier.empty())
        throw ErreurLvx("project without a file name: save it under a name first");
    const std::string chemin = FCheminProjet + FNomFichier;
    const std::string secours =
        FCheminProjet +
        FNomFichier.substr(0, FNomFichier.size() >= 3 ? FNomFichier.size() - 3 : 0) + "QBK";
    sauvegardeFichierSecours(chemin, secours);
    EcrivainTexte f;
    f.ligne(surUneLigne(FTitre)).ligne(surUneLigne(FSousTitre));
    f.texte(FModeSaisieConfig == TypeModeSaisieConfiguration::Simple ? "1" : "0").finLigne();
    f.enregistrer(chemin, Encodage::Cp1252);
    sauvegardeConfig(FCheminData);
    sauvegardeResultats(FCheminData);
}

} // namespace lvx
