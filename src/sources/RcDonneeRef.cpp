// The measurement record of a source type and its two file forms.
#include "sources/RcDonneeRef.hpp"

#include "common/Chemins.hpp"
#include "common/EnregistrementBinaire.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "sources/EnregistrementsForme.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

namespace lvx {

namespace {

// The geometry block holds Xsc, Ysc and l as doubles at offsets 0, 8 and 16, the extended flag at
// 24, and the four int16 counts at 32, 34, 36 and 38. The rectangle table therefore starts at 40,
// right after the last count. Each later table must begin beyond kNbFormesMax records of the one
// before it, because the loops below fill every slot.
constexpr std::size_t kDecalageRectangles = 40;
constexpr std::size_t kDecalageCercles = 840;
constexpr std::size_t kDecalageTriangles = 1800;
constexpr std::size_t kDecalageEllipses = 2920;

// Reads a shape count stored as int16 and refuses any value below 0 or above the maximum. The
// error names the record offset and passes 0 where the text form passes a line number. The counts
// later bound loops over the shape tables, such as those in sauvegardeFichierRes.
std::int16_t compteVerifie(const EnregistrementBinaire& e, std::size_t decalage, int maximum,
                           const char* quoi, const std::string& nom) {
    const std::int16_t n = e.lireInt16(decalage);
    if (n < 0 || n > maximum)
        throw ErreurFichier::detail(
            nom, 0,
            Libelle::compose(
                "offset %1: %2",
                {Libelle::texteValeur(std::to_string(decalage)),
                 libelleAttendu(
                     Libelle::compose("at most %1 %2",
                                      {Libelle::texteValeur(std::to_string(maximum)), quoi}),
                     Libelle::texteValeur(std::to_string(n)))}));
    return n;
}

} // namespace

// Fills one fixed-size record: the radiation block from offset 0, the geometry at
// kDecalageGeometrie and the observer at kDecalageObservateur. Every one of the kNbFormesMax slots
// of each table is written, used or not, so the layout never depends on the counts.
EnregistrementBinaire enregistrementDonneeRef(const RcDonneeRef& d) {
    EnregistrementBinaire e(kTailleRcDonneeRef);
    ecrireRcRayonnement(e, 0, d.S_Rayonnement);
    const RcGeometrie& g = d.S_Forme;
    const std::size_t b = kDecalageGeometrie;
    e.ecrireDouble(b, g.Xsc);
    e.ecrireDouble(b + 8, g.Ysc);
    e.ecrireDouble(b + 16, g.l);
    e.ecrireBool(b + 24, g.S_etendue);
    e.ecrireInt16(b + 32, g.Nrect);
    e.ecrireInt16(b + 34, g.Ntrg);
    e.ecrireInt16(b + 36, g.Ncerc);
    e.ecrireInt16(b + 38, g.Nelps);
    for (std::size_t k = 0; k < kNbFormesMax; ++k) {
        // The tables are 1-based: record slot k holds element k + 1, and element 0 is never
        // stored.
        ecrireRcRectg(e, b + kDecalageRectangles + k * kTailleRcRectg, g.TbRectangle[k + 1]);
        ecrireRcCercle(e, b + kDecalageCercles + k * kTailleRcCercle, g.TbCercle[k + 1]);
        ecrireRcTriangle(e, b + kDecalageTriangles + k * kTailleRcTriangle, g.TbTriangle[k + 1]);
        ecrireRcEllipse(e, b + kDecalageEllipses + k * kTailleRcEllipse, g.TbEllipse[k + 1]);
    }
    ecrireRcObservateur(e, kDecalageObservateur, d.Obs);
    return e;
}

// Reads the offsets enregistrementDonneeRef writes. Unlike the writer, it checks the spectral
// count and the four shape counts and throws with the offset when one is out of range.
RcDonneeRef donneeRefDepuisEnregistrement(const EnregistrementBinaire& e, const std::string& nom) {
    RcDonneeRef d;
    // The spectral sample count is the first int16 of the record, and it is checked before the
    // radiation block is read.
    const std::int16_t nval = e.lireInt16(0);
    if (nval < 1 || nval > static_cast<std::int16_t>(kNbLongueursOnde))
        throw ErreurFichier::detail(
            nom, 0,
            Libelle::compose("offset %1: %2",
                             {Libelle::texteValeur("0"),
                              libelleAttendu("between 1 and 841 spectral samples",
                                             Libelle::texteValeur(std::to_string(nval)))}));
    d.S_Rayonnement = lireRcRayonnement(e, 0);
    RcGeometrie& g = d.S_Forme;
    const std::size_t b = kDecalageGeometrie;
    g.Xsc = e.lireDouble(b);
    g.Ysc = e.lireDouble(b + 8);
    g.l = e.lireDouble(b + 16);
    g.S_etendue = e.lireBool(b + 24);
    g.Nrect = compteVerifie(e, b + 32, kNbFormesMax, "rectangles", nom);
    g.Ntrg = compteVerifie(e, b + 34, kNbFormesMax, "triangles", nom);
    g.Ncerc = compteVerifie(e, b + 36, kNbFormesMax, "circles", nom);
    g.Nelps = compteVerifie(e, b + 38, kNbFormesMax, "ellipses", nom);
    // All slots are read, including those past the counts, so writing a record and reading it back
    // keeps unused slots as they were.
    for (std::size_t k = 0; k < kNbFormesMax; ++k) {
        g.TbRectangle[k + 1] = lireRcRectg(e, b + kDecalageRectangles + k * kTailleRcRectg);
        g.TbCercle[k + 1] = lireRcCercle(e, b + kDecalageCercles + k * kTailleRcCercle);
        g.TbTriangle[k + 1] = lireRcTriangle(e, b + kDecalageTriangles + k * kTailleRcTriangle);
        g.TbEllipse[k + 1] = lireRcEllipse(e, b + kDecalageEllipses + k * kTailleRcEllipse);
    }
    d.Obs = lireRcObservateur(e, kDecalageObservateur);
    return d;
}

void sauvegardeFichierQZS(const RcDonneeRef& d, const std::string& chemin) {
    ecrireFichierEnregistrements(chemin, {enregistrementDonneeRef(d)});
}

RcDonneeRef chargeFichierQZS(const std::string& chemin) {
    // A file with any number of records other than one, zero included, is refused with the count
    // found.
    const auto records = lireFichierEnregistrements(chemin, kTailleRcDonneeRef);
    if (records.size() != 1)
        throw ErreurFichier::attendu(
            chemin, 0,
            Libelle::compose("exactly one record of %1 bytes",
                             {Libelle::texteValeur(std::to_string(kTailleRcDonneeRef))}),
            Libelle::texteValeur(std::to_string(records.size())));
    return donneeRefDepuisEnregistrement(records.front(), chemin);
}

// ---- Measurement text file -------------------------------------------------------------------

namespace {

// Every real on the geometry and observer lines goes through this one format, and the values are
// joined by kSep.
std::string reel3(double x) {
    return formatFixe(x, 5, 3);
}
const char* const kSep = "    ";

// One line of the file, cut into its blank-separated numbers.
class LigneNombres {
public:
    // The line number is taken before champsLigne consumes the line, so errors name the line the
    // values came from.
    LigneNombres(LecteurTexte& f, const char* attendu) : FFichier(f), FAttendu(attendu) {
        FNumero = f.numeroLigne();
        FMots = f.champsLigne(attendu);
    }
    // Returns value i as a finite real. A missing index, an unparsable word, nan and inf all go to
    // echec, which never returns.
    double reel(std::size_t i) const {
        double v = 0;
        if (i >= FMots.size() || !analyserReel(FMots[i], v) || !std::isfinite(v))
            echec(i);
        return v;
    }
    std::int32_t entier(std::size_t i) const {
        std::int32_t v = 0;
        if (i >= FMots.size() || !analyserEntier(FMots[i], v))
            echec(i);
        return v;
    }

private:
    // For example, asking index 4 of a three-word line reports "(value 5)" and found "only 3
    // values". An existing but bad word is quoted instead. echecAttendu must not return, as
    // [[noreturn]] requires.
    [[noreturn]] void echec(std::size_t i) const {
        const std::string trouve = i < FMots.size()
                                       ? "'" + FMots[i] + "'"
                                       : "only " + std::to_string(FMots.size()) + " values";
        FFichier.echecAttendu(
            FNumero, std::string(FAttendu) + " (value " + std::to_string(i + 1) + ")", trouve);
    }
    // The reader is held by reference, so a LigneNombres must not outlive the LecteurTexte it was
    // built from.
    LecteurTexte& FFichier;
    const char* FAttendu;
    std::int64_t FNumero = 0;
    std::vector<std::string> FMots;
};

// Applies the same bound as compteVerifie to the text form. The line number is passed in because
// the caller captured it before building the line.
std::int16_t compteRes(const LigneNombres& ligne, std::size_t i, LecteurTexte& f,
                       std::int64_t numero, const char* quoi) {
    const std::int32_t n = ligne.entier(i);
    if (n < 0 || n > kNbFormesMax)
        throw ErreurFichier::attendu(
            f.nomFichier(), numero,
            Libelle::compose("at most %1 %2",
                             {Libelle::texteValeur(std::to_string(kNbFormesMax)), quoi}),
            Libelle::texteValeur(std::to_string(n)));
    return static_cast<std::int16_t>(n);
}

// Only 0 and 1 pass; a 2 or a -1 is refused with the value found, at the line number taken before
// reading.
bool lireBooleen(LecteurTexte& f) {
    const std::int64_t numero = f.numeroLigne();
    const LigneNombres l(f, "a flag 0 or 1");
    const std::int32_t v = l.entier(0);
    if (v != 0 && v != 1)
        f.echecAttendu(numero, "a flag 0 or 1", std::to_string(v));
    return v == 1;
}

} // namespace

// Writes the text form in the order chargeFichierRes reads it: spectral count, three flags, Nval
// spectrum lines, the effective values, the extended flag, the centre and size, the four counts,
// the shape lines by kind, and the observer last.
void sauvegardeFichierRes(const RcDonneeRef& d, const std::string& chemin) {
    const RcRayonnement& r = d.S_Rayonnement;
    EcrivainTexte e;
    e.entier(r.Nval).finLigne();
    for (const bool b : {r.SpectreUv, r.SpectreVis, r.SpectreIr})
        e.ligne(b ? "1" : "0");
    // Only the irradiance spectrum's wavelengths are written; the reader copies each one into both
    // spectra.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(r.Nval); ++i)
        e.entier(r.S_Spect_Ecl.Lambda[i], 4)
            .texte("     ")
            .e23(r.S_Spect_Ecl.Valeur[i])
            .texte("     ")
            .e23(r.S_Spect_Lum.Valeur[i])
            .finLigne();
    // The values are written back to back. The reader cuts this line into 23-character slices when
    // it is at least 11 × 23 = 253 characters long.
    for (const auto champ : RcDomaine::kChamps)
        e.e23(r.S_Domaine.*champ);
    e.finLigne();
    const RcGeometrie& g = d.S_Forme;
    e.ligne(g.S_etendue ? "1" : "0");
    e.texte(reel3(g.Xsc)).texte(kSep).texte(reel3(g.Ysc)).texte(kSep).texte(reel3(g.l)).finLigne();
    e.entier(g.Nrect)
        .texte(kSep)
        .entier(g.Ntrg)
        .texte(kSep)
        .entier(g.Ncerc)
        .texte(kSep)
        .entier(g.Nelps)
        .finLigne();
    // Writes the sign, then each real preceded by kSep; the caller ends the line.
    const auto valeurs = [&](std::int16_t signe, std::initializer_list<double> v) {
        e.entier(signe);
        for (const double x : v)
            e.texte(kSep).texte(reel3(x));
    };
    // Only the first Nrect slots are written, so unused slots do not survive the text form, unlike
    // in the binary record.
    for (int k = 1; k <= g.Nrect; ++k) {
        const RcRectg& s = g.TbRectangle[static_cast<std::size_t>(k)];
        valeurs(s.signe, {s.Xr0, s.Yr0, s.Xr1, s.Yr1});
        e.texte(kSep).finLigne(); // the rectangle lines alone end with four blanks
    }
    for (int k = 1; k <= g.Ntrg; ++k) {
        const RcTriangle& s = g.TbTriangle[static_cast<std::size_t>(k)];
        valeurs(s.signe, {s.Xta, s.Yta, s.Xtb, s.Ytb, s.Xtc, s.Ytc});
        e.finLigne();
    }
    for (int k = 1; k <= g.Ncerc; ++k) {
        const RcCercle& s = g.TbCercle[static_cast<std::size_t>(k)];
        valeurs(s.signe, {s.Xc, s.Yc, s.rayon, s.angleD, s.angleI});
        e.finLigne();
    }
    for (int k = 1; k <= g.Nelps; ++k) {
        const RcEllipse& s = g.TbEllipse[static_cast<std::size_t>(k)];
        valeurs(s.signe, {s.Xc, s.Yc, s.rayA, s.rayB, s.angleD, s.angleI, s.inclin});
        e.finLigne();
    }
    // The observer line is the distance followed by the three direction components, matching the
    // four values read back in order.
    e.texte(reel3(d.Obs.dist))
        .texte(kSep)
        .texte(reel3(d.Obs.xn))
        .texte(kSep)
        .texte(reel3(d.Obs.yn))
        .texte(kSep)
        .texte(reel3(d.Obs.zn))
        .finLigne();
    e.enregistrer(chemin);
}

// Reads the file line by line, and each error names the file and the line. The spectral count is
// checked before it bounds the spectrum loop.
RcDonneeRef chargeFichierRes(const std::string& chemin) {
    LecteurTexte f(chemin);
    RcDonneeRef d;
    RcRayonnement& r = d.S_Rayonnement;
    {
        const std::int64_t numero = f.numeroLigne();
        const LigneNombres l(f, "the number of spectral lines");
        const std::int32_t n = l.entier(0);
        if (n < 1 || n > static_cast<std::int32_t>(kNbLongueursOnde))
            throw ErreurFichier::attendu(chemin, numero, "between 1 and 841 spectral lines",
                                         Libelle::texteValeur(std::to_string(n)));
        r.Nval = static_cast<std::int16_t>(n);
    }
    r.SpectreUv = lireBooleen(f);
    r.SpectreVis = lireBooleen(f);
    r.SpectreIr = lireBooleen(f);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(r.Nval); ++i) {
        const LigneNombres l(f, "a wavelength, an irradiance and a radiance");
        const std::int32_t lambda = l.entier(0);
        // The one wavelength read per line is shared by the irradiance and radiance spectra.
        r.S_Spect_Ecl.Lambda[i] = r.S_Spect_Lum.Lambda[i] = static_cast<std::int16_t>(lambda);
        r.S_Spect_Ecl.Valeur[i] = l.reel(1);
        r.S_Spect_Lum.Valeur[i] = l.reel(2);
    }
    {
        // Eleven fields of 23 characters; a negative value follows the previous one with no
        // blank, so the line is cut by width, not by blanks.
        const std::int64_t numero = f.numeroLigne();
        const std::string ligne = f.ligneObligatoire("the 11 effective values");
        std::vector<std::string> champs;
        // A line of at least 253 characters is cut into 11 slices of 23. Any shorter line is taken
        // as blank-separated words, which only works when every value is followed by a blank.
        if (ligne.size() >= 11 * 23) {
            for (std::size_t k = 0; k < 11; ++k)
                champs.push_back(ligne.substr(k * 23, 23));
        } else {
            std::istringstream flux(ligne);
            for (std::string mot; flux >> mot;)
                champs.push_back(mot);
        }
        for (std::size_t k = 0; k < RcDomaine::kChamps.size(); ++k) {
            // A field missing from a short line is left empty, and leading blanks of a slice are
            // dropped before parsing. The error gives the field's 1-based position.
            std::string champ = k < champs.size() ? champs[k] : std::string();
            const std::size_t debut = champ.find_first_not_of(' ');
            champ = debut == std::string::npos ? std::string() : champ.substr(debut);
            double v = 0;
            // An effective value is an irradiance or a radiance of the reference observer:
            // "nan" or "inf" would be carried into every result of the source.
            if (!analyserReel(champ, v) || !std::isfinite(v))
                throw ErreurFichier::detail(
                    chemin, numero,
                    Libelle::compose("expected 11 effective values, value %1 is %2",
                                     {Libelle::texteValeur(std::to_string(k + 1)),
                                      Libelle::texteValeur("'" + champ + "'")}));
            r.S_Domaine.*RcDomaine::kChamps[k] = v;
        }
    }
    RcGeometrie& g = d.S_Forme;
    g.S_etendue = lireBooleen(f);
    {
        // The centre and the largest dimension must be finite, as LigneNombres::reel enforces for
        // every real.
        const LigneNombres l(f, "the centre and the largest dimension");
        g.Xsc = l.reel(0);
        g.Ysc = l.reel(1);
        g.l = l.reel(2);
    }
    {
        const std::int64_t numero = f.numeroLigne();
        const LigneNombres l(f, "the numbers of rectangles, triangles, circles and ellipses");
        // All four counts come from one line; a fifth word is ignored, and a missing one fails
        // through entier.
        g.Nrect = compteRes(l, 0, f, numero, "rectangles");
        g.Ntrg = compteRes(l, 1, f, numero, "triangles");
        g.Ncerc = compteRes(l, 2, f, numero, "circles");
        g.Nelps = compteRes(l, 3, f, numero, "ellipses");
    }
    // Every shape line starts with its sign as an integer at index 0, so the coordinates start at
    // index 1.
    const auto signe = [](const LigneNombres& l) { return static_cast<std::int16_t>(l.entier(0)); };
    for (std::size_t k = 1; k <= static_cast<std::size_t>(g.Nrect); ++k) {
        const LigneNombres l(f, "a rectangle: sign, x0, y0, x1, y1");
        g.TbRectangle[k] = {signe(l), l.reel(1), l.reel(2), l.reel(3), l.reel(4)};
    }
    for (std::size_t k = 1; k <= static_cast<std::size_t>(g.Ntrg); ++k) {
        const LigneNombres l(f, "a triangle: sign, xa, ya, xb, yb, xc, yc");
        // The braces take file values 1, 3, 5 and then 2, 4, 6, so the aggregate's members are
        // filled in an order other than the file's. Reordering RcTriangle's members would swap
        // coordinates without any error.
        g.TbTriangle[k] = {signe(l),  l.reel(1), l.reel(3), l.reel(5),
                           l.reel(2), l.reel(4), l.reel(6)};
    }
    for (std::size_t k = 1; k <= static_cast<std::size_t>(g.Ncerc); ++k) {
        const LigneNombres l(f, "a circle: sign, xc, yc, radius, start angle, opening");
        // The file gives centre, radius, start angle and opening, but the braces take values 1, 2,
        // 4, 5 and then 3. The radius therefore lands in the aggregate's last member, and the
        // member order of RcCercle must stay as it is.
        g.TbCercle[k] = {signe(l), l.reel(1), l.reel(2), l.reel(4), l.reel(5), l.reel(3)};
    }
    for (std::size_t k = 1; k <= static_cast<std::size_t>(g.Nelps); ++k) {
        const LigneNombres l(
            f, "an ellipse: sign, xc, yc, semi-axes a and b, start angle, opening, inclination");
        // The file's order is xc, yc, a, b, start, opening, inclination, while the braces take 1,
        // 2, 5, 6, 3, 4, 7. The angles therefore precede the semi-axes in RcEllipse's members.
        g.TbEllipse[k] = {signe(l),  l.reel(1), l.reel(2), l.reel(5),
                          l.reel(6), l.reel(3), l.reel(4), l.reel(7)};
    }
    {
        const std::int64_t numero = f.numeroLigne();
        const LigneNombres l(f, "the reference observer: distance and direction");
        d.Obs = {l.reel(0), l.reel(1), l.reel(2), l.reel(3)};
        // The negated test refuses 0 and negative distances. For example, a distance of -2 fails
        // here with the value shown short.
        if (!(d.Obs.dist > 0))
            throw ErreurFichier::attendu(chemin, numero,
                                         "the reference observer's distance (m) above 0",
                                         formatReelCourt(d.Obs.dist));
        // A point source is seen along -z whatever the file says; an extended one along the
        // direction read, which must be one.
        if (g.S_etendue && d.Obs.xn == 0 && d.Obs.yn == 0 && d.Obs.zn == 0)
            throw ErreurFichier::attendu(chemin, numero, "the reference observer's direction",
                                         "0 0 0");
    }
    // The observer's line is the last: a line more means a count above does not match its lines
    // (a shape line repeated, say), and every line from there on was read as the next field.
    while (!f.finFichierApresBlancs()) {
        // Trailing lines of only blanks or tabs are skipped. The first line with any other text is
        // refused and quoted.
        const std::int64_t numero = f.numeroLigne();
        const std::string reste = f.ligneObligatoire("the end of the file");
        if (reste.find_first_not_of(" \t") == std::string::npos)
            continue;
        throw ErreurFichier::attendu(
            chemin, numero, "the end of the file after the reference observer", "'" + reste + "'");
    }
    return d;
}

namespace {

// The .res files of a folder, in name order.
std::vector<std::filesystem::path> fichiersRes(const std::string& dossierNouveaux) {
    // Using the error_code overload turns a missing folder into an ErreurFichier rather than a
    // filesystem exception. The directory_iterator below can still throw on its own errors.
    const std::filesystem::path dossier = resoudreChemin(dossierNouveaux);
    std::error_code ec;
    if (!std::filesystem::is_directory(dossier, ec))
        throw ErreurFichier(dossierNouveaux, "folder not found");
    std::vector<std::filesystem::path> fichiers;
    // The extension is compared without case, so ".RES" and ".Res" files are included too. Sorting
    // the paths, which all share one folder, gives name order.
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        if (entree.is_regular_file() &&
            nomsEgauxSansCasse(entree.path().extension().string(), ".res"))
            fichiers.push_back(entree.path());
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

} // namespace

// Stops at the first file that fails to load or save, since errors propagate. When it returns,
// every file counted was converted.
int convertirFichiersRes(const std::string& dossierNouveaux, const std::string& dossierSortie) {
    const std::vector<std::filesystem::path> fichiers = fichiersRes(dossierNouveaux);
    for (const auto& p : fichiers) {
        const std::string nom = p.filename().string();
        const RcDonneeRef d = chargeFichierRes(p.string());
        std::string sortie = dossierSortie;
        // A separator is added only when the output folder name is non-empty and does not already
        // end with one; an empty name leaves the bare file name.
        if (!sortie.empty() && sortie.back() != '/' && sortie.back() != '\\')
            sortie.push_back('/');
        // The output name is the input name up to its first dot: "a.b.res" gives "a.QZS". Two
        // inputs sharing that prefix write the same file, the later one in name order last.
        sauvegardeFichierQZS(d, sortie + nom.substr(0, nom.find('.')) + ".QZS");
    }
    return static_cast<int>(fichiers.size());
}

// Each file's ErreurLvx is caught and recorded with its full message, so one bad file does not
// stop the rest. Other exception types still propagate.
BilanConversionRes convertirFichiersResBilan(const std::string& dossierNouveaux,
                                             const std::string& dossierSortie) {
    const std::vector<std::filesystem::path> fichiers = fichiersRes(dossierNouveaux);
    std::string sortie = dossierSortie;
    if (!sortie.empty() && sortie.back() != '/' && sortie.back() != '\\')
        sortie.push_back('/');
    BilanConversionRes bilan;
    for (const auto& p : fichiers) {
        const std::string nom = p.filename().string();
        // The .QZS name is derived before the attempt, so an accepted file is listed by its output
        // name and a refused one by its input name.
        const std::string qzs = nom.substr(0, nom.find('.')) + ".QZS";
        try {
            sauvegardeFichierQZS(chargeFichierRes(p.string()), sortie + qzs);
            bilan.convertis.push_back(qzs);
        } catch (const ErreurLvx& e) {
            bilan.refuses.emplace_back(nom, e.libelleComplet());
        }
    }
    return bilan;
}

} // namespace lvx
