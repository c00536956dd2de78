// The identity of one save of a project.
#include "exposure/IdentiteSauvegarde.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace lvx {

namespace {

// The room files, each with a backup; every other file of a save is a result file.
constexpr std::array<const char*, 5> kFichiersPiece = {"Local.DAT", "Source.DAT", "Grille.DAT",
                                                       "PWF.DAT", "PWM.DAT"};

bool estFichierPiece(const std::string& nom) {
    for (const char* n : kFichiersPiece)
        if (nom == n)
            return true;
    return false;
}

std::string enHexadecimal(std::uint64_t v) {
    char t[17];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(v));
    return t;
}

std::string nomSecours(const std::string& nom) {
    return nom.substr(0, nom.size() >= 3 ? nom.size() - 3 : 0) + "DBK";
}

bool conforme(const std::optional<std::string>& octets, const ManifesteSauvegarde::Fichier& f) {
    return octets && octets->size() == f.taille && empreinte(*octets) == f.empreinte;
}

} // namespace

ManifesteSauvegarde manifesteDuJournal(std::int64_t generation, const JournalSauvegarde& journal,
                                       const std::string& repertoire_data) {
    ManifesteSauvegarde m;
    m.generation = generation;
    const std::filesystem::path dossier = (resoudreChemin(repertoire_data) / "x").parent_path();
    for (const auto& f : journal.fichiers()) {
        if (f.chemin.parent_path() != dossier)
            continue;
        m.fichiers.push_back({f.chemin.filename().string(), f.taille, f.empreinte});
    }
    return m;
}

void ecrireManifeste(const std::string& repertoire_data, const ManifesteSauvegarde& m) {
    copierSecoursAtomique(repertoire_data + kNomManifeste, repertoire_data + kNomManifesteSecours);
    EcrivainTexte e;
    e.entier(m.generation).finLigne();
    e.entier(static_cast<long long>(m.fichiers.size())).finLigne();
    for (const auto& f : m.fichiers)
        e.entier(static_cast<long long>(f.taille))
            .texte(" ")
            .texte(enHexadecimal(f.empreinte))
            .texte(" ")
            .ligne(f.nom);
    e.enregistrer(repertoire_data + kNomManifeste, Encodage::Cp1252);
}

std::optional<ManifesteSauvegarde> lireManifeste(const std::string& chemin) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(resoudreChemin(chemin), ec))
        return std::nullopt;
    LecteurTexte f(chemin, Encodage::Cp1252);
    ManifesteSauvegarde m;
    m.generation = f.entierSurLigne("the generation of the save");
    // A file line holds at least a size, a fingerprint and a name: the count is bounded by the
    // bytes left.
    const std::int64_t ligneNombre = f.numeroLigne();
    const std::int32_t n = f.entierSurLigne("the number of files");
    if (n < 0 || static_cast<std::size_t>(n) > f.octetsRestants() / 20)
        f.echecAttendu(ligneNombre, "a number of files the file can hold", std::to_string(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int64_t ligne = f.numeroLigne();
        const std::string texte = f.ligneObligatoire("a file of the save");
        const std::vector<std::string> champs = champsDe(texte);
        ManifesteSauvegarde::Fichier fichier;
        const auto nombre = [&](const std::string& t, int base, std::uint64_t& v) {
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v, base);
            return r.ec == std::errc() && r.ptr == t.data() + t.size();
        };
        if (champs.size() != 3 || !nombre(champs[0], 10, fichier.taille) ||
            champs[1].size() != 16 || !nombre(champs[1], 16, fichier.empreinte))
            f.echecAttendu(ligne, "a size, a fingerprint and a file name", texteTrouve(texte));
        fichier.nom = champs[2];
        m.fichiers.push_back(std::move(fichier));
    }
    return m;
}

EtatDonnees verifieDonneesSauvegarde(const std::string& repertoire_data, std::int64_t generation) {
    IDisqueSauvegarde& disque = disqueSauvegarde();
    EtatDonnees etat;
    // A list that cannot be read tells nothing of the save: the room files themselves may be
    // intact, and are read as they stand rather than left unopened.
    const auto lire = [&](const char* nom) -> std::optional<ManifesteSauvegarde> {
        try {
            return lireManifeste(repertoire_data + nom);
        } catch (const ErreurFichier& e) {
            if (!etat.listeIllisible)
                etat.listeIllisible = e.libelleComplet();
            return std::nullopt;
        }
    };
    std::optional<ManifesteSauvegarde> m = lire(kNomManifeste);
    if (!m || m->generation != generation) {
        // The save after this one stopped between its manifest and its project file: its
        // manifest is put back, so that the next save backs up the files of a complete save.
        std::optional<ManifesteSauvegarde> avant = lire(kNomManifesteSecours);
        if (avant && avant->generation == generation) {
            m = std::move(avant);
            const auto octets = disque.lire(resoudreChemin(repertoire_data + kNomManifesteSecours));
            if (octets)
                ecrireFichierAtomique(repertoire_data + kNomManifeste, *octets);
            etat.restaures.emplace_back(kNomManifeste);
        }
    }
    if (m && m->generation == generation)
        etat.listeIllisible.reset(); // the list of that save was found after all
    if (!m || m->generation != generation) {
        // The list of that save is lost (a data directory copied without it): the room is read
        // as it stands and its results are not vouched for.
        etat.resultatsValides = false;
        return etat;
    }
    for (const auto& f : m->fichiers) {
        const std::string chemin = repertoire_data + f.nom;
        if (conforme(disque.lire(resoudreChemin(chemin)), f))
            continue;
        if (!estFichierPiece(f.nom)) {
            etat.resultatsValides = false;
            continue;
        }
        const std::string secours = repertoire_data + nomSecours(f.nom);
        std::optional<std::string> octets = disque.lire(resoudreChemin(secours));
        if (!conforme(octets, f)) {
            // Changed outside the program: read as it stands (its reader names a faulty
            // line), but results computed for another room are not shown as valid.
            etat.resultatsValides = false;
            etat.etrangers.push_back(f.nom);
            continue;
        }
        ecrireFichierAtomique(chemin, *octets);
        etat.restaures.push_back(f.nom);
    }
    return etat;
}

} // namespace lvx
