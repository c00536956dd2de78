// The recommended scale numbers of welding filters and the arcs of the catalogue.
#include "sources/EchelonsSoudage.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TSource.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace lvx {

namespace {

// Each process paired with its key in the table. lireDe matches a line's first field against these
// keys exactly, case included, and cleProcede looks up the key by process. A process added to
// ProcedeSoudage therefore needs its pair here, or cleProcede ends in LVX_INATTEIGNABLE.
constexpr std::array<std::pair<ProcedeSoudage, const char*>, 8> kCles = {{
    {ProcedeSoudage::ElectrodeEnrobee, "electrode-enrobee"},
    {ProcedeSoudage::MAG, "mag"},
    {ProcedeSoudage::TIG, "tig"},
    {ProcedeSoudage::MIGMetauxLourds, "mig-metaux-lourds"},
    {ProcedeSoudage::MIGAlliagesLegers, "mig-alliages-legers"},
    {ProcedeSoudage::GougeageArcAir, "gougeage-arc-air"},
    {ProcedeSoudage::CoupagePlasma, "coupage-plasma"},
    {ProcedeSoudage::MicroPlasma, "micro-plasma"},
}};

// Upper bound of a cell's currents, inclusive. The lower bound is 0, and both bounds appear in the
// range error.
constexpr double kCourantMax = 10000; // A
// Highest scale number a cell may give; the lowest is 1.
constexpr std::int32_t kEchelonMax = 16;

// The fields of a line between '|', each without surrounding blanks.
std::vector<std::string> champsBarre(const std::string& ligne) {
    std::vector<std::string> champs;
    std::size_t debut = 0;
    for (;;) {
        // When no '|' remains, fin is npos and substr takes the rest of the line. A line without
        // '|' is therefore one field, and a trailing '|' adds an empty last field: "mag| 100 |"
        // gives {"mag", "100", ""}.
        const std::size_t fin = ligne.find('|', debut);
        champs.push_back(sansBlancsAutour(ligne.substr(debut, fin - debut)));
        if (fin == std::string::npos)
            return champs;
        debut = fin + 1;
    }
}

std::string minuscules(std::string s) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The number before a final "A" of a designation ("MAG 300 A", "Arc plasma 200A").
std::optional<double> courantEnFin(const std::string& texte) {
    std::string t = sansBlancsAutour(texte);
    if (t.empty() || (t.back() != 'A' && t.back() != 'a'))
        return std::nullopt;
    t.pop_back();
    t = sansBlancsAutour(t);
    // Walks back over the digits, points and commas before the "A", so "Arc plasma 200" leaves
    // "200". A designation that merely ends in 'a', such as "Arc plasma", leaves "Arc plasm": no
    // digit, an empty number, and so none.
    std::size_t debut = t.size();
    while (debut > 0 && (std::isdigit(static_cast<unsigned char>(t[debut - 1])) != 0 ||
                         t[debut - 1] == '.' || t[debut - 1] == ','))
        --debut;
    std::string nombre = t.substr(debut);
    // A decimal comma is read as a point: "1,5 A" gives 1.5.
    std::replace(nombre.begin(), nombre.end(), ',', '.');
    double valeur = 0;
    if (nombre.empty() || !analyserReel(nombre, valeur) || !std::isfinite(valeur) || valeur <= 0)
        return std::nullopt;
    return valeur;
}

std::optional<double> courantDuChamp(const std::string& champ) {
    // The whole column is the current. A decimal comma is accepted, and zero, negative or
    // non-finite values count as unreadable.
    std::string c = sansBlancsAutour(champ);
    std::replace(c.begin(), c.end(), ',', '.');
    double valeur = 0;
    if (!analyserReel(c, valeur) || !std::isfinite(valeur) || valeur <= 0)
        return std::nullopt;
    return valeur;
}

// Aluminium, magnesium, titanium and their alloys are the light metals of the table; any other
// welded metal is a heavy one (steels, copper and their alloys).
bool metalLeger(const std::string& metal) {
    // The test looks for the fragments as substrings after lowercasing, so "Aluminium", "Titane"
    // or "Light alloy" are light metals. An empty metal is heavy.
    const std::string m = minuscules(metal);
    for (const char* leger : {"alu", "magn", "titan", "light"})
        if (m.find(leger) != std::string::npos)
            return true;
    return false;
}

} // namespace

const char* cleProcede(ProcedeSoudage procede) {
    for (const auto& [p, cle] : kCles)
        if (p == procede)
            return cle;
    LVX_INATTEIGNABLE("a welding process without its key");
}

std::string PlageEchelons::texte() const {
    if (min == max)
        return std::to_string(min);
    return std::to_string(min) + "\u2013" + std::to_string(max);
}

TableEchelonsSoudage TableEchelonsSoudage::lire(const std::string& chemin) {
    // The file is decoded as Cp1252. lireTexte decodes bytes in memory the same way, and both go
    // through lireDe.
    LecteurTexte f(chemin, Encodage::Cp1252);
    return lireDe(f);
}

TableEchelonsSoudage TableEchelonsSoudage::lireTexte(const std::string& nom,
                                                     const std::string& octets) {
    LecteurTexte f(nom, octets, Encodage::Cp1252);
    return lireDe(f);
}

TableEchelonsSoudage TableEchelonsSoudage::lireDe(LecteurTexte& f) {
    TableEchelonsSoudage t;
    // Holds the source line of each cell, index for index with t.FCellules, so an overlap error
    // can name the line of the earlier cell.
    std::vector<std::int64_t> lignesCellules;
    while (!f.finFichier()) {
        // Taken before lireLigne so that errors name the line just read.
        const std::int64_t numero = f.numeroLigne();
        const std::string ligne = sansBlancsAutour(f.lireLigne());
        if (ligne.empty() || ligne.front() == '#')
            continue;
        const std::vector<std::string> champs = champsBarre(ligne);
        const auto valeur = [](std::string texte) {
            return Libelle::texteValeur(std::move(texte));
        };
        // Always throws, so each check below lets only valid input through to the next step.
        auto attendu = [&](Libelle quoi, const std::string& trouve) {
            throw ErreurFichier::attendu(f.nomFichier(), numero, std::move(quoi),
                                         valeur("\"" + trouve + "\""));
        };
        // A two-field line starting with one of the three keywords sets that reference. A repeated
        // keyword overwrites the earlier value, and an empty value is refused.
        if (champs.size() == 2 &&
            (champs[0] == "norme" || champs[0] == "titre" || champs[0] == "tableau")) {
            if (champs[1].empty())
                attendu(Libelle::compose("a reference after \"%1|\"", {valeur(champs[0])}), ligne);
            (champs[0] == "norme"   ? t.FNorme
             : champs[0] == "titre" ? t.FTitre
                                    : t.FTableau) = champs[1];
            continue;
        }
        // Any other line must be a cell with exactly four fields.
        if (champs.size() != 4)
            attendu("a line <process>|<from A>|<to A>|<scale number>", ligne);
        Cellule c{};
        const auto* cle = std::find_if(kCles.begin(), kCles.end(),
                                       [&](const auto& k) { return champs[0] == k.second; });
        if (cle == kCles.end())
            attendu("a welding process of the table", champs[0]);
        c.procede = cle->first;
        // Rejects text that is not a finite number, then a value outside 0 .. kCourantMax, bounds
        // included.
        auto courant = [&](std::string_view quoi, const std::string& texte) {
            double v = 0;
            if (!analyserReel(texte, v) || !std::isfinite(v))
                attendu(quoi, texte);
            if (v < 0 || v > kCourantMax)
                throw ErreurFichier::horsBornes(f.nomFichier(), numero, Libelle(quoi), "0",
                                                formatReelCourt(kCourantMax), texte);
            return v;
        };
        c.de = courant("the lower current of the cell (A)", champs[1]);
        c.a = courant("the upper current of the cell (A)", champs[2]);
        // The upper current must be strictly higher, so a cell 100|100 is refused and every cell
        // has a width.
        if (c.a <= c.de)
            attendu(Libelle::compose("an upper current above %1 A", {valeur(champs[1])}),
                    champs[2]);
        if (!analyserEntier(champs[3], c.echelon))
            attendu("the scale number", champs[3]);
        if (c.echelon < 1 || c.echelon > kEchelonMax)
            throw ErreurFichier::horsBornes(f.nomFichier(), numero, "the scale number", "1",
                                            std::to_string(kEchelonMax), champs[3]);
        for (std::size_t k = 0; k < t.FCellules.size(); ++k) {
            const Cellule& d = t.FCellules[k];
            // Compares open intervals. For the same process, 100-150 and 140-200 overlap and are
            // refused, while 100-150 and 150-200 share only 150 and are kept. That shared boundary
            // is what gives recommande its two-number range.
            if (d.procede == c.procede && c.de < d.a && d.de < c.a)
                attendu(Libelle::compose("a cell that does not overlap the cell of line %1",
                                         {valeur(std::to_string(lignesCellules[k]))}),
                        ligne);
        }
        t.FCellules.push_back(c);
        lignesCellules.push_back(numero);
    }
    // The standard is checked once the whole file is read, and the error points at the end of the
    // file.
    if (t.FNorme.empty())
        throw ErreurFichier::finDeFichier(f.nomFichier(), f.numeroLigne(),
                                          "the line \"norme|<standard>\"");
    return t;
}

std::optional<PlageEchelons> TableEchelonsSoudage::recommande(ProcedeSoudage procede,
                                                              double courant) const {
    // A NaN fails both comparisons of the cell test below and would match every cell, hence this
    // check.
    if (!std::isfinite(courant))
        return std::nullopt;
    std::optional<PlageEchelons> r;
    // Bounds are inclusive. With mag cells 100-150 at 10 and 150-200 at 11, 120 A gives 10 and 150
    // A gives 10–11. Because overlapping cells are refused on reading, at most two cells of a
    // process can match.
    for (const Cellule& c : FCellules) {
        if (c.procede != procede || courant < c.de || courant > c.a)
            continue;
        if (!r)
            r = PlageEchelons{c.echelon, c.echelon};
        r->min = std::min(r->min, c.echelon);
        r->max = std::max(r->max, c.echelon);
    }
    return r;
}

std::optional<PlageEchelons> TableEchelonsSoudage::recommande(const ArcSoudage& arc) const {
    // An arc with no process (plasma welding) gets no recommendation.
    if (!arc.procede)
        return std::nullopt;
    return recommande(*arc.procede, arc.courant);
}

std::optional<ArcSoudage> arcDuCatalogue(std::int32_t genre,
                                         const std::vector<std::string>& champs) {
    // A missing column reads as empty text. A short record then fails its parse below and gives
    // none instead of reading out of range.
    const auto champ = [&](std::size_t i) { return i < champs.size() ? champs[i] : std::string(); };
    if (genre == kGenreSoudage) {
        const std::optional<double> courant = courantDuChamp(champ(3));
        std::int32_t code = 0;
        // Column 3 is the current and column 6 the process code; if either is unreadable, the
        // result is none.
        if (!courant || !analyserEntier(sansBlancsAutour(champ(6)), code))
            return std::nullopt;
        switch (code) {
        case 1:
            return ArcSoudage{ProcedeSoudage::ElectrodeEnrobee, *courant, 507};
        case 2:
            // MIG is split by the welded metal named in column 5.
            return ArcSoudage{metalLeger(champ(5)) ? ProcedeSoudage::MIGAlliagesLegers
                                                   : ProcedeSoudage::MIGMetauxLourds,
                              *courant, 508};
        case 3:
            return ArcSoudage{ProcedeSoudage::MAG, *courant, 509};
        case 4:
            return ArcSoudage{ProcedeSoudage::TIG, *courant, 510};
        case 6:
            return ArcSoudage{ProcedeSoudage::CoupagePlasma, *courant, 512};
        case 5:
            // Plasma welding: the table's only plasma welding row is micro-plasma, which is
            // not that process at the currents of the catalogue.
            return ArcSoudage{std::nullopt, *courant, 511};
        default:
            return std::nullopt;
        }
    }
    if (genre == kGenreAutresSources) {
        // The designation is lowercased, so "Coupage", "COUPAGE" and "cutting" all match.
        const std::string designation = minuscules(champ(3));
        const bool coupage = designation.find("coupage") != std::string::npos ||
                             designation.find("cutting") != std::string::npos;
        // Only a kind of source equal to "1" whose designation names a cutting arc counts.
        // "Coupage plasma 200 A" then gives plasma cutting at 200 A with message 512.
        if (sansBlancsAutour(champ(2)) != "1" || !coupage)
            return std::nullopt;
        const std::optional<double> courant = courantEnFin(champ(3));
        if (!courant)
            return std::nullopt;
        return ArcSoudage{ProcedeSoudage::CoupagePlasma, *courant, 512};
    }
    return std::nullopt;
}

std::optional<ArcSoudage> arcDeSource(const TContexteApplication& contexte, const TSource& source) {
    const std::int32_t genre = source.getNumGenreSource();
    if (genre != kGenreSoudage && genre != kGenreAutresSources)
        return std::nullopt;
    std::string code = source.getCodeTovelSource();
    // Without a code, the file name is used: the part after the last '\' or '/' and before the
    // first '.', so Sources\SOUD01.dat gives "SOUD01".
    if (code.empty()) {
        code = source.getNomFichSource();
        const std::size_t sep = code.find_last_of("\\/");
        if (sep != std::string::npos)
            code = code.substr(sep + 1);
        code = code.substr(0, code.find('.'));
    }
    // The genre check above keeps catalogueDeGenre from raising ErreurLvx for a genre without a
    // table.
    const TFichierCatalogue& table = catalogueDeGenre(contexte, genre);
    const TFichierCatalogue::Enregistrement* e = table.extraireUnEnregistrementParCodeTovel(code);
    // A code the table does not hold gives none.
    if (e == nullptr)
        return std::nullopt;
    return arcDuCatalogue(genre, *e);
}

} // namespace lvx
