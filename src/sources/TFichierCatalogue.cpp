// Reading and querying the '#'-separated catalogue tables.
#include "sources/TFichierCatalogue.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"

#include <algorithm>

namespace lvx {

namespace {

// Splits on every separator and keeps empty pieces, so n separators always give n + 1 fields:
// "a##b" gives "a", "" and "b", and an empty line gives a single empty field.
std::vector<std::string> decouper(const std::string& ligne, char separateur) {
    std::vector<std::string> champs;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ligne.find(separateur, debut);
        if (fin == std::string::npos) {
            champs.push_back(ligne.substr(debut));
            return champs;
        }
        champs.push_back(ligne.substr(debut, fin - debut));
        debut = fin + 1;
    }
}

// Characters of a UTF-8 text (each one is one byte of the table's 8-bit code page).
std::size_t nombreCaracteres(const std::string& utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a multi-byte
    // character counts once: "é", two bytes, counts as 1.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A linear search keeps the list in order of first appearance; the cost grows with the square of
// the number of distinct values.
void ajouterSiNouveau(std::vector<std::string>& liste, const std::string& valeur) {
    if (std::find(liste.begin(), liste.end(), valeur) == liste.end())
        liste.push_back(valeur);
}

} // namespace

TFichierCatalogue::TFichierCatalogue(const std::string& nom_complet_fichier,
                                     std::int32_t nb_de_colonne, std::int32_t col_categorie,
                                     std::int32_t col_sous_categorie, std::int32_t col_code_tovel,
                                     std::int32_t col_reference1, std::int32_t col_reference2,
                                     char separateur_de_colonne,
                                     std::shared_ptr<const TDecodeurColonne> decodeur_colonne,
                                     std::vector<ColonneNumerique> colonnes_numeriques)
    : FNomDeFichier(nom_complet_fichier), FSeparateurDeColonne(separateur_de_colonne),
      FNombreDeColonnes(nb_de_colonne), FColonneCategorieDeSource(col_categorie),
      FColonneSousCategorieDeSource(col_sous_categorie), FColonneCodeTovel(col_code_tovel),
      FColonneReference1(col_reference1), FColonneReference2(col_reference2),
      FDecodeurColonnes(std::move(decodeur_colonne)) {
    // A configuration naming a column the table does not have is a programming fault.
    auto verifierColonne = [this](std::int32_t c, const char* role) {
        // Only kAucuneColonne (-1) is accepted below zero. Because every record is later forced to
        // hold exactly FNombreDeColonnes fields, a column that passes here can be used as an index
        // into any record without a further check.
        if (c < kAucuneColonne || c >= FNombreDeColonnes)
            throw ErreurLvx(FNomDeFichier + ": " + role + " column " + std::to_string(c) +
                            " outside a table of " + std::to_string(FNombreDeColonnes) +
                            " columns");
    };
    if (FNombreDeColonnes < 1)
        throw ErreurLvx(FNomDeFichier + ": a table needs at least one column");
    verifierColonne(FColonneCategorieDeSource, "category");
    verifierColonne(FColonneSousCategorieDeSource, "sub-category");
    verifierColonne(FColonneCodeTovel, "code");
    verifierColonne(FColonneReference1, "reference");
    verifierColonne(FColonneReference2, "second reference");
    // Numeric and coded columns are checked here, before reading, so lireFichier can index their
    // fields directly.
    for (const ColonneNumerique& c : colonnes_numeriques)
        verifierColonne(c.colonne, "numeric");
    if (FDecodeurColonnes)
        for (const std::int32_t c : FDecodeurColonnes->colonnesTraduites())
            verifierColonne(c, "coded");
    // Reading runs inside the constructor: an object exists only with at least one valid record,
    // and any fault in the file leaves the constructor by an exception.
    lireFichier(colonnes_numeriques);
}

void TFichierCatalogue::lireFichier(const std::vector<ColonneNumerique>& colonnes_numeriques) {
    LecteurTexte fichier(FNomDeFichier, Encodage::Cp1252);
    // An empty file has no heading to skip; the loop then reads nothing and the check after it
    // raises "none".
    if (!fichier.finFichier())
        fichier.passerLigne(); // heading
    while (!fichier.finFichier()) {
        // The number is taken before the line is consumed, so error messages and FNumerosLignes
        // name the record's own line.
        const std::int64_t numero = fichier.numeroLigne();
        const std::string ligne = fichier.lireLigne();
        // This is a break and not a continue, so no line after the short one is read. Counting
        // characters rather than bytes keeps the 5-character threshold the same whether or not a
        // line holds accented text.
        if (nombreCaracteres(ligne) < 5)
            break; // an empty (or nearly empty) line ends the table; what follows is ignored
        Enregistrement champs = decouper(ligne, FSeparateurDeColonne);
        const auto valeur = [](std::string texte) {
            return Libelle::texteValeur(std::move(texte));
        };
        // The field count is checked before any field is indexed below; it is what makes those
        // indexes safe.
        if (static_cast<std::int32_t>(champs.size()) != FNombreDeColonnes)
            throw ErreurFichier::attendu(
                FNomDeFichier, numero,
                Libelle::compose("%1 fields separated by '%2'",
                                 {valeur(std::to_string(FNombreDeColonnes)),
                                  valeur(std::string(1, FSeparateurDeColonne))}),
                valeur(std::to_string(champs.size())));
        // "column 5: expected …"
        const auto fauteColonne = [&](std::int32_t colonne, Libelle attendu,
                                      const std::string& trouve) {
            // This always throws, so a call to fauteColonne never returns to the loop that made
            // it.
            throw ErreurFichier::detail(
                FNomDeFichier, numero,
                Libelle::compose("column %1: %2",
                                 {valeur(std::to_string(colonne)),
                                  libelleAttendu(std::move(attendu), valeur("'" + trouve + "'"))}));
        };
        if (FDecodeurColonnes)
            for (const std::int32_t c : FDecodeurColonnes->colonnesTraduites()) {
                const std::string& v = champs[static_cast<std::size_t>(c)];
                const std::size_t n = FDecodeurColonnes->valeursColonne(c).size();
                std::int32_t k = 0;
                // Codes are 1-based and inclusive: with n = 3 values, "1", "2" and "3" pass, while
                // "0", "4" and "x" are refused.
                if (!analyserEntier(v, k) || k < 1 || static_cast<std::size_t>(k) > n)
                    fauteColonne(
                        c,
                        Libelle::compose("a coded value from 1 to %1", {valeur(std::to_string(n))}),
                        v);
            }
        for (const ColonneNumerique& c : colonnes_numeriques) {
            const std::string& v = champs[static_cast<std::size_t>(c.colonne)];
            double reel = 0;
            std::int32_t entier = 0;
            // The parsed number is discarded; only whether the field parses matters, and the field
            // is stored as text.
            const bool bon = c.genre == ColonneNumerique::Genre::Entier ? analyserEntier(v, entier)
                                                                        : analyserReel(v, reel);
            if (!bon)
                fauteColonne(c.colonne,
                             c.genre == ColonneNumerique::Genre::Entier ? "a whole number"
                                                                        : "a real number",
                             v);
        }
        // Both vectors grow together, so index k of FNumerosLignes is always the line of record k.
        FLignesDeSources.push_back(std::move(champs));
        FNumerosLignes.push_back(numero);
    }
    // A table of no record is a damaged installation, not a catalogue with nothing in it.
    if (FLignesDeSources.empty())
        throw ErreurFichier::attendu(FNomDeFichier, 2, "at least one record after the heading",
                                     "none");
}

std::string TFichierCatalogue::champ(const Enregistrement& ligne_source,
                                     std::int32_t colonne) const {
    // An absent column reads as "". A non-empty filter on an absent column therefore matches no
    // record, while an empty filter matches every record.
    if (colonne == kAucuneColonne)
        return {};
    // Records read by this table always have FNombreDeColonnes fields, so only a record from
    // elsewhere, or a column beyond the table, reaches this throw.
    if (colonne < 0 || static_cast<std::size_t>(colonne) >= ligne_source.size())
        throw ErreurLvx(FNomDeFichier + ": column " + std::to_string(colonne) +
                        " asked of a record of " + std::to_string(ligne_source.size()) + " fields");
    return ligne_source[static_cast<std::size_t>(colonne)];
}

std::string TFichierCatalogue::extraireCodeTovel(const Enregistrement& ligne_source) const {
    return champ(ligne_source, FColonneCodeTovel);
}

std::string TFichierCatalogue::extraireReference(const Enregistrement& ligne_source) const {
    // For example "AB" and "12" give "AB 12". An empty second field still adds the blank, giving
    // "AB ".
    std::string reference = champ(ligne_source, FColonneReference1);
    if (FColonneReference2 != kAucuneColonne) {
        reference.push_back(' ');
        reference.append(champ(ligne_source, FColonneReference2));
    }
    return reference;
}

std::string TFichierCatalogue::extraireEntete(std::int32_t indice_colonne) const {
    // Without a decoder there are no headings to give, and the call raises ErreurLvx.
    if (!FDecodeurColonnes)
        throw ErreurLvx(FNomDeFichier + ": the table has no column headings");
    return FDecodeurColonnes->traduireEnteteColonne(indice_colonne);
}

std::optional<std::vector<std::string>> TFichierCatalogue::extraireCategories() const {
    // nullopt tells "no category column" apart from a list. The list itself always holds at least
    // one entry, because the table holds at least one record.
    if (FColonneCategorieDeSource == kAucuneColonne)
        return std::nullopt;
    std::vector<std::string> categories;
    for (const Enregistrement& e : FLignesDeSources)
        ajouterSiNouveau(categories, champ(e, FColonneCategorieDeSource));
    return categories;
}

std::optional<std::vector<std::string>>
TFichierCatalogue::extraireSousCategories(const std::string& categorie_source) const {
    if (FColonneSousCategorieDeSource == kAucuneColonne)
        return std::nullopt;
    std::vector<std::string> sous;
    for (const Enregistrement& e : FLignesDeSources)
        if (categorie_source.empty() || champ(e, FColonneCategorieDeSource) == categorie_source)
            ajouterSiNouveau(sous, champ(e, FColonneSousCategorieDeSource));
    return sous;
}

std::vector<const TFichierCatalogue::Enregistrement*>
TFichierCatalogue::filtrerEnregistrements(const std::string& filtre_categorie,
                                          const std::string& filtre_sous_categorie) const {
    std::vector<const Enregistrement*> choix;
    // The records are only added to during construction, so these pointers stay valid for the
    // table's whole life.
    for (const Enregistrement& e : FLignesDeSources)
        if ((filtre_categorie.empty() || champ(e, FColonneCategorieDeSource) == filtre_categorie) &&
            (filtre_sous_categorie.empty() ||
             champ(e, FColonneSousCategorieDeSource) == filtre_sous_categorie))
            choix.push_back(&e);
    return choix;
}

const TFichierCatalogue::Enregistrement*
TFichierCatalogue::extraireUnEnregistrementParCodeTovel(const std::string& code_Tovel) const {
    // A linear scan: when codes repeat, the first one in file order wins. Without a code column
    // every field reads "", so an empty code_Tovel matches the first record.
    for (const Enregistrement& e : FLignesDeSources)
        if (champ(e, FColonneCodeTovel) == code_Tovel)
            return &e;
    return nullptr;
}

} // namespace lvx
