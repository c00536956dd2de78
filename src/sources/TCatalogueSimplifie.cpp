// The user catalogue seen from the assessment program, and the small files of a catalogue.
#include "sources/TCatalogueSimplifie.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"
#include "sources/TTypeDeSource.hpp"

#include <array>
#include <filesystem>

namespace lvx {

namespace {

// Any filesystem error reads as "no such file" instead of throwing, since the error_code form of
// is_regular_file is used on the resolved path.
bool fichierExiste(const std::string& chemin) {
    std::error_code ec;
    return std::filesystem::is_regular_file(resoudreChemin(chemin), ec);
}

// Only the ASCII digits 0 to 9 count; no locale is consulted.
bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The folder `rep` is joined as given, so it must already end with its separator; the catalogue's
// sub-folder, the 8-digit name and the extension are appended with backslashes.
std::string cheminMesureCatalogue(const std::string& rep, const std::string& nom) {
    return rep + "Source32\\" + nom + ".res";
}
std::string cheminQZSCatalogue(const std::string& rep, const std::string& nom) {
    return rep + "Source32\\" + nom + ".QZS";
}
std::string cheminCourbeCatalogue(const std::string& rep, const std::string& nom) {
    return rep + "Courbes\\" + nom + ".CG";
}
std::string cheminCaractGenCatalogue(const std::string& rep, const std::string& nom) {
    return rep + "CaractGen\\" + nom + ".QZG";
}
std::string cheminImageCatalogue(const std::string& rep, const std::string& nom) {
    return rep + "JPG\\" + nom + ".JPG";
}

// Reads every line in Cp1252 until the end of the file, one vector entry per line as the reader
// returns it.
std::vector<std::string> lireLignesTexte(const std::string& chemin) {
    LecteurTexte f(chemin, Encodage::Cp1252);
    std::vector<std::string> lignes;
    while (!f.finFichier())
        lignes.push_back(f.lireLigne());
    return lignes;
}

void ecrireLignesTexte(const std::string& chemin, const std::vector<std::string>& lignes) {
    EcrivainTexte e;
    for (const std::string& l : lignes)
        e.ligne(l);
    e.enregistrer(chemin, Encodage::Cp1252);
}

// A block opens at a line that is exactly one of the four markers and runs to the next marker.
// Lines before the first marker belong to no block, and with no marker at all the input comes back
// unchanged. Example: "[en]", "Lamp", "", "[fr]", "Lampe" asked for "de" has no "de" block, falls
// back to "en" and gives "Lamp" once the trailing blank is dropped.
std::vector<std::string> descriptionDansLangue(const std::vector<std::string>& lignes,
                                               const std::string& code_langue) {
    const auto ouvre = [](const std::string& l) -> std::string {
        static const std::array<const char*, 4> kMarques{"[fr]", "[en]", "[sp]", "[de]"};
        for (const char* m : kMarques)
            if (l == m)
                return std::string(l, 1, 2);
        return {};
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> blocs;
    for (const std::string& l : lignes) {
        if (const std::string code = ouvre(l); !code.empty())
            blocs.push_back({code, {}});
        else if (!blocs.empty())
            blocs.back().second.push_back(l);
    }
    if (blocs.empty())
        return lignes;
    // Preference order: the requested code, then "en", then the first block. The pointer stays
    // valid because `blocs` lives until the copy is returned.
    const auto choisi = [&blocs, &code_langue] {
        for (const std::string& voulu : {code_langue, std::string("en")})
            for (auto& b : blocs)
                if (b.first == voulu)
                    return &b.second;
        return &blocs.front().second;
    }();
    // The blank lines that separate the blocks in the file are not part of them.
    while (!choisi->empty() && choisi->back().empty())
        choisi->pop_back();
    return *choisi;
}

// The next name is the last line's 8-digit number plus one, zero-padded back to 8 characters.
// Example: a last line "00000041 Lamp" gives "00000042", and an empty list gives "00000001".
std::string nomSourceSuivante(const std::vector<std::string>& lignes,
                              const std::string& nom_fichier) {
    if (lignes.empty())
        return "00000001";
    const std::string& derniere = lignes.back();
    bool valide = derniere.size() >= 8;
    for (std::size_t i = 0; valide && i < 8; ++i)
        valide = estChiffre(derniere[i]);
    // The error names the last line, whose 1-based number is the size of the list.
    if (!valide)
        throw ErreurFichier::attendu(nom_fichier, static_cast<std::int64_t>(lignes.size()),
                                     "a source name of 8 digits",
                                     "\"" + derniere.substr(0, 8) + "\"");
    const long long suivant = std::stoll(derniere.substr(0, 8)) + 1;
    std::string texte = std::to_string(suivant);
    if (texte.size() < 8)
        texte.insert(0, 8 - texte.size(), '0');
    return texte;
}

// The file holds "1" alone when no source is under way; otherwise it holds "0", the name, the
// reference and three 1/0 flags for spectrum, curve and geometry, in the order chargeEtatCatalogue
// reads them back.
void sauvegardeEtatCatalogue(const std::string& chemin, const EtatCatalogue& etat) {
    EcrivainTexte e;
    if (etat.aucuneSourceEnCours) {
        e.ligne("1");
    } else {
        e.ligne("0").ligne(etat.nom).ligne(etat.reference);
        for (const bool b : {etat.spectreComplet, etat.courbeComplete, etat.geometrieComplete})
            e.ligne(b ? "1" : "0");
    }
    e.enregistrer(chemin, Encodage::Cp1252);
}

EtatCatalogue chargeEtatCatalogue(const std::string& chemin) {
    LecteurTexte f(chemin, Encodage::Cp1252);
    auto ligne = [&f](const char* quoi) { return f.ligneObligatoire(quoi); };
    // The line number is taken before the read, so the error points at the flag's own line. Only 0
    // or 1 are accepted once surrounding blanks are trimmed.
    auto drapeau = [&f](const char* quoi) {
        const std::int64_t numero = f.numeroLigne();
        const std::string texte = f.ligneObligatoire(quoi);
        std::int32_t v = 0;
        if (!analyserEntier(sansBlancsAutour(texte), v) || (v != 0 && v != 1))
            f.echecAttendu(numero, std::string(quoi) + " (1 or 0)", texteTrouve(texte));
        return v == 1;
    };
    EtatCatalogue etat;
    // A first line of "1" ends the read, and the name, reference and flags keep their defaults.
    etat.aucuneSourceEnCours = drapeau("the state");
    if (etat.aucuneSourceEnCours)
        return etat;
    etat.nom = ligne("the name of the source under way");
    etat.reference = ligne("its reference");
    etat.spectreComplet = drapeau("whether its spectrum is complete");
    etat.courbeComplete = drapeau("whether its curve is complete");
    etat.geometrieComplete = drapeau("whether its geometry is complete");
    return etat;
}

// --- TCatalogueSimplifie --------------------------------------------------------------------

TCatalogueSimplifie::TCatalogueSimplifie() = default;
TCatalogueSimplifie::~TCatalogueSimplifie() = default;

// Each kept line must start with 8 digits, then either end there or go on with a blank and the
// reference. Error numbers are 1-based. Only trailing empty lines are dropped, so an empty line
// inside the list is refused.
std::vector<std::string> lireListeCatalogue(const std::string& chemin) {
    std::vector<std::string> lignes = lireLignesTexte(chemin);
    // A last empty line (a file ending with a blank line) names no source.
    while (!lignes.empty() && lignes.back().empty())
        lignes.pop_back();
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string& l = lignes[i];
        bool bon = l.size() >= 8 && (l.size() == 8 || l[8] == ' ');
        for (std::size_t k = 0; bon && k < 8; ++k)
            bon = l[k] >= '0' && l[k] <= '9';
        if (!bon)
            throw ErreurFichier::attendu(chemin, static_cast<std::int64_t>(i + 1),
                                         "a source name of 8 digits followed by a blank and "
                                         "its reference",
                                         texteTrouve(l));
    }
    return lignes;
}

// The list is read and checked before any member changes, so a refused file leaves the catalogue
// as it was. A non-empty list then selects its last source.
void TCatalogueSimplifie::chargeFichier(const TContexteApplication& contexte,
                                        const std::string& rep, const std::string& nom_catalogue) {
    // The checked reader of the editor: a damaged line never becomes a file name.
    std::vector<std::string> lignes = lireListeCatalogue(rep + nom_catalogue);
    FRep = rep;
    FListeSource = std::move(lignes);
    FNumSourceEnCours = -1;
    FTypeSourceEnCours.reset();
    FCaractGene.clear();
    FCheminImage.clear();
    if (!FListeSource.empty())
        initTypeSourceEnCours(contexte, indexDerniereSource());
}

// Refuses any index outside 0 up to indexDerniereSource with ErreurLvx, so a negative current
// index, such as -1 after loading an empty list, throws here.
const std::string& TCatalogueSimplifie::ligne(std::int32_t num_source) const {
    if (num_source < 0 || num_source > indexDerniereSource())
        throw ErreurLvx("index " + std::to_string(num_source) + " outside 0.." +
                        std::to_string(indexDerniereSource()));
    return FListeSource[static_cast<std::size_t>(num_source)];
}

std::string TCatalogueSimplifie::nomSource(std::int32_t num_source) const {
    return ligne(num_source).substr(0, 8);
}

// The reference is everything after the blank at position 8, and it is empty when the line is only
// the 8-digit name.
std::string TCatalogueSimplifie::refSource(std::int32_t num_source) const {
    const std::string& l = ligne(num_source);
    return l.size() > 9 ? l.substr(9) : std::string();
}

// The optional general-characteristics and image data are cleared first, so nothing from the
// previous source survives when its files are absent. An existing type object is reloaded in
// place, otherwise one is created; the index is recorded only after that load returns.
void TCatalogueSimplifie::initTypeSourceEnCours(const TContexteApplication& contexte,
                                                std::int32_t NumTypeSourceEnCours) {
    const std::string nom = nomSource(NumTypeSourceEnCours);
    FCaractGene.clear();
    FCheminImage.clear();
    const std::string repSource = FRep + "Source32\\";
    const std::string repCourbe = FRep + "Courbes\\";
    // Weighted with the program's table: the type is read, not the table file.
    if (FTypeSourceEnCours)
        FTypeSourceEnCours->init(contexte, repSource, repCourbe, nom + ".QZS", nom + ".CG");
    else
        FTypeSourceEnCours = std::make_unique<TTypeDeSource>(contexte, repSource, repCourbe,
                                                             nom + ".QZS", nom + ".CG");
    FNumSourceEnCours = NumTypeSourceEnCours;
    // Both files are optional: the characteristics are read and the image path resolved only when
    // a regular file is there.
    const std::string caract = cheminCaractGenCatalogue(FRep, nom);
    if (fichierExiste(caract))
        FCaractGene = lireLignesTexte(caract);
    const std::string image = cheminImageCatalogue(FRep, nom);
    if (fichierExiste(image))
        FCheminImage = resoudreChemin(image).string();
}

// Loads into the given source the same .QZS and .CG files as the current type, from the same
// sub-folders, and passes the catalogue reference as both arguments of initReferenceSource.
void TCatalogueSimplifie::miseAJourSourceEnCours(const TContexteApplication& contexte,
                                                 TSource& VSource) const {
    const std::string nom = nomSource(FNumSourceEnCours);
    const std::string reference = refSource(FNumSourceEnCours);
    VSource.initTypeSource(contexte, FRep + "Source32\\", FRep + "Courbes\\", nom + ".QZS",
                           nom + ".CG");
    VSource.initReferenceSource(reference, reference);
}

} // namespace lvx
