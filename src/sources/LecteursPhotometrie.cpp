// IES LM-63 and EULUMDAT readers: the file's planes and angles, completed by the file's symmetry
// and resampled onto the regular grid a curve holds.
#include "sources/LecteursPhotometrie.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <sstream>

namespace lvx {

namespace {

// The resampled table's size: a 0.5 degree grid over the full turn and 0 .. 180 holds 260 000
// values; a smaller step than any photometer uses would only exhaust the memory.
constexpr double kMaxValeursGrille = 4000000;
// The greatest intensity a file may state, in candela (or cd/klm).
constexpr double kMaxIntensite = 1e12;
// Two angles closer than this are the same angle.
constexpr double kToleranceAngle = 1e-9;

std::string texteReel(double x) {
    return formatReelCourt(x);
}

// How the file's planes complete the full turn.
enum class SymetrieC {
    Revolution, // one plane stands for every plane
    Quadrant,   // 0 .. 90, mirrored about the 0-180 and the 90-270 planes
    Plan0_180,  // 0 .. 180, mirrored about the 0-180 plane
    Plan90_270, // 90 .. 270, mirrored about the 90-270 plane
    Aucune,     // the full turn (a missing 360 repeats 0)
};

// Planes as the file gives them: angles ascending, values [c][g] in candela.
struct PlansLus {
    // C angles in degrees, one row of `v` per entry.
    std::vector<double> c;
    // Gamma angles in degrees, one value per entry in each row of `v`.
    std::vector<double> g;
    std::vector<std::vector<double>> v;
};

// Infinity when there are fewer than two angles, which nombreSegments turns into a single segment.
double plusPetitPas(const std::vector<double>& a) {
    double pas = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < a.size(); ++i)
        pas = std::min(pas, a[i] - a[i - 1]);
    return pas;
}

// Segments of a regular axis over `etendue` whose step is at most `pas`.
double nombreSegments(double etendue, double pas) {
    // The 1e-9 keeps an exact ratio from rounding up: 180 / 0.5 gives 360 segments, not 361. The
    // result is at least 1, also for a zero extent.
    return std::max(1.0, std::ceil(etendue / pas - 1e-9));
}

// The value at x of the samples (a[i], v[i]), a ascending: linear between neighbours, a node's
// own value at a node.
double interpoler(const std::vector<double>& a, const std::vector<double>& v, double x) {
    // Tolerant search: past the last angle the last value is returned, and at or below the first
    // angle the first value; between neighbours the value is linear.
    const auto it = std::lower_bound(a.begin(), a.end(), x - kToleranceAngle);
    if (it == a.end())
        return v.back();
    const auto i = static_cast<std::size_t>(it - a.begin());
    if (std::abs(a[i] - x) <= kToleranceAngle || i == 0)
        return v[i];
    const double s = (x - a[i - 1]) / (a[i] - a[i - 1]);
    return v[i - 1] + s * (v[i] - v[i - 1]);
}

// Maps into [0, 360): -90 becomes 270, and anything within the tolerance of 360 becomes 0, so a
// read 360 merges with 0.
double normaliserC(double c) {
    double x = std::fmod(c, 360.0);
    if (x < 0)
        x += 360;
    if (x > 360 - kToleranceAngle)
        x = 0;
    return x;
}

// The curve of the planes on a regular grid over the full turn. `ligne` is where the file gave
// its counts, named when the grid would be too large.
TCourbe courbeReguliere(const PlansLus& p, SymetrieC symetrie, double fluxRef,
                        const std::string& fichier, std::int64_t ligne) {
    const double g0 = p.g.front();
    const double g1 = p.g.back();
    // The gamma step is the file's smallest gamma spacing, so no read angle is skipped.
    const double ng = nombreSegments(g1 - g0, plusPetitPas(p.g));

    // The expanded set of planes: angle in [0, 360) and the read plane it copies.
    std::vector<std::pair<double, std::size_t>> plans;
    // Revolution: plane 0 copied every 10 degrees, so the C axis has 36 segments.
    if (symetrie == SymetrieC::Revolution) {
        for (int k = 0; k < 36; ++k)
            plans.emplace_back(10.0 * k, 0);
    } else {
        for (std::size_t i = 0; i < p.c.size(); ++i) {
            const double a = p.c[i];
            plans.emplace_back(normaliserC(a), i);
            switch (symetrie) {
            // Example: a = 30 gives 30, 330, 150 and 210.
            case SymetrieC::Quadrant:
                plans.emplace_back(normaliserC(360 - a), i);
                plans.emplace_back(normaliserC(180 - a), i);
                plans.emplace_back(normaliserC(180 + a), i);
                break;
            case SymetrieC::Plan0_180:
                // Example: a = 45 also gives 315.
                plans.emplace_back(normaliserC(360 - a), i);
                break;
            case SymetrieC::Plan90_270:
                // Example: a = 120 also gives 60; a = 90 or 270 maps onto itself and is removed as
                // a duplicate below.
                plans.emplace_back(normaliserC(180 - a), i);
                break;
            case SymetrieC::Aucune:
                break;
            case SymetrieC::Revolution:
                LVX_INATTEIGNABLE("a single plane is expanded above");
            }
        }
    }
    // The stable sort keeps exactly equal angles in push order, so unique keeps the one pushed
    // first. When a file gives both 0 and 360, the plane read at 0 stays.
    std::stable_sort(plans.begin(), plans.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    plans.erase(std::unique(plans.begin(), plans.end(),
                            [](const auto& x, const auto& y) {
                                return std::abs(x.first - y.first) <= kToleranceAngle;
                            }),
                plans.end());
    // The turn closes on itself: the last plane also stands before 0, the first after 360, so
    // that every node from 0 to 360 falls between two planes.
    LVX_ASSERT(!plans.empty());
    const auto dernier = plans.back();
    // Example: planes 0 .. 315 by 45 get -45 (a copy of 315) in front and 360 (a copy of 0) at the
    // end. plans[1] is the original first plane once the front copy is in.
    plans.insert(plans.begin(), {dernier.first - 360, dernier.second});
    const auto premier = plans[1];
    plans.emplace_back(premier.first + 360, premier.second);

    std::vector<double> anglesC;
    for (const auto& pl : plans)
        anglesC.push_back(pl.first);
    // The C step is the smallest gap among the expanded planes, including the gaps across the
    // wrap.
    const double nc = nombreSegments(360, plusPetitPas(anglesC));
    // Checked before anything is allocated. A 0.5 degree grid gives 721 x 361 values.
    if ((nc + 1) * (ng + 1) > kMaxValeursGrille)
        throw ErreurFichier::attendu(
            fichier, ligne,
            Libelle::compose("angle steps giving a grid of at most %1 values",
                             {Libelle::texteValeur(texteReel(kMaxValeursGrille))}),
            Libelle::texteValeur(texteReel(nc + 1) + " x " + texteReel(ng + 1)));

    // Each read plane resampled along gamma first, then the planes across C.
    const auto nG = static_cast<std::size_t>(ng) + 1;
    std::vector<std::vector<double>> regulierG(p.c.size(), std::vector<double>(nG));
    for (std::size_t i = 0; i < p.c.size(); ++i)
        for (std::size_t j = 0; j < nG; ++j) {
            // The last node is set to g1 itself, so rounding cannot step past the file's range.
            const double g = j + 1 == nG ? g1 : g0 + static_cast<double>(j) * (g1 - g0) / ng;
            regulierG[i][j] = interpoler(p.g, p.v[i], g);
        }

    const auto nC = static_cast<std::size_t>(nc) + 1;
    // One row per C node, each a resampled gamma column.
    Tab2Double table(nC, std::vector<double>(nG));
    for (std::size_t k = 0; k < nC; ++k) {
        // The last node is exactly 360, so it matches the wrap copy of the first plane.
        const double c = k + 1 == nC ? 360.0 : static_cast<double>(k) * 360.0 / nc;
        // The wrap copies put one angle below 0 first and one at or above 360 last, so `i` lands
        // strictly inside, as the assertion checks.
        const auto it = std::lower_bound(anglesC.begin(), anglesC.end(), c - kToleranceAngle);
        const auto i = static_cast<std::size_t>(it - anglesC.begin());
        LVX_ASSERT(i > 0 && i < anglesC.size());
        const auto& haut = regulierG[plans[i].second];
        // A node on a plane copies that plane's column; otherwise the two neighbouring columns are
        // blended linearly.
        if (std::abs(anglesC[i] - c) <= kToleranceAngle) {
            table[k] = haut;
            continue;
        }
        const auto& bas = regulierG[plans[i - 1].second];
        const double s = (c - anglesC[i - 1]) / (anglesC[i] - anglesC[i - 1]);
        for (std::size_t j = 0; j < nG; ++j)
            table[k][j] = bas[j] + s * (haut[j] - bas[j]);
    }

    TCourbe courbe;
    courbe.setFluxRef(fluxRef);
    // A step a little above the node spacing gives exactly nc + 1 nodes; the curve then derives
    // the exact spacing from the range.
    courbe.setCDegGammaDeg(0, 360, 360 / (nc + 0.5), g0, g1, (g1 - g0) / (ng + 0.5));
    LVX_ASSERT(static_cast<std::size_t>(courbe.getNc()) == nC &&
               static_cast<std::size_t>(courbe.getNg()) == nG);
    courbe.setTableauMesures(table);
    return courbe;
}

std::string lireOctets(const std::string& chemin) {
    std::ifstream f(std::filesystem::path(chemin), std::ios::binary);
    if (!f)
        throw ErreurFichier(chemin, "cannot be opened");
    std::ostringstream s;
    s << f.rdbuf();
    // The whole file is read into memory.
    return std::move(s).str();
}

std::string enMajuscules(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// A count read from the file, each of its items taking at least two bytes in what remains.
std::int32_t lireCompte(LecteurTexte& f, std::string_view quoi, std::int32_t min) {
    // Each item needs at least two bytes, a digit and a separator: with 100 bytes left the count
    // may be at most 51, and never above 10 000 000. The std::max keeps the upper bound at or
    // above `min`.
    const auto max =
        static_cast<std::int32_t>(std::min<std::size_t>(f.octetsRestants() / 2 + 1, 10000000));
    return f.lireEntierEntre(quoi, min, std::max(min, max));
}

// `n` angles strictly ascending within [min, max]; `ligne` gets the line of the first.
std::vector<double> lireAngles(LecteurTexte& f, std::int32_t n, std::string_view quoi, double min,
                               double max, std::int64_t& ligne) {
    std::vector<double> a;
    a.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const double x = f.lireReelEntre(quoi, min, max);
        // Taken right after the first angle is read.
        if (i == 0)
            ligne = f.numeroLigne();
        // Equal angles are rejected as well as descending ones.
        if (!a.empty() && !(x > a.back()))
            f.echecAttendu(Libelle::compose("%1 above %2 (the angles ascend)",
                                            {quoi, Libelle::texteValeur(texteReel(a.back()))}),
                           Libelle::texteValeur(texteReel(x)));
        a.push_back(x);
    }
    return a;
}

SymetrieC symetrieIES(const std::vector<double>& c, const std::string& fichier,
                      std::int64_t ligne) {
    // One horizontal angle, whatever its value, means a single plane for the whole turn.
    if (c.size() == 1)
        return SymetrieC::Revolution;
    const double debut = c.front();
    const double fin = c.back();
    double plusGrandPas = 0;
    for (std::size_t i = 1; i < c.size(); ++i)
        plusGrandPas = std::max(plusGrandPas, c[i] - c[i - 1]);
    // The end angles are compared exactly, in this order.
    if (debut == 0 && fin == 90)
        return SymetrieC::Quadrant;
    if (debut == 0 && fin == 180)
        return SymetrieC::Plan0_180;
    if (debut == 90 && fin == 270)
        return SymetrieC::Plan90_270;
    // A turn from 0 is accepted when the gap to 360 is at most the largest step: 0 .. 345 by 15
    // passes, 0 .. 330 by 15 fails. 0 .. 360 always passes.
    if (debut == 0 && fin > 180 && 360 - fin <= plusGrandPas + kToleranceAngle)
        return SymetrieC::Aucune;
    throw ErreurFichier::attendu(fichier, ligne,
                                 "horizontal angles 0, 0 to 90, 0 to 180, 90 to 270 or 0 to "
                                 "360",
                                 texteReel(debut) + " to " + texteReel(fin));
}

} // namespace

TablePhotometrique lireTexteIES(const std::string& nom, std::string octets) {
    LecteurTexte f(nom, std::move(octets), Encodage::Cp1252);
    TablePhotometrique t;
    t.format = "IES LM-63-1986";

    // The header: the version line, keywords, then TILT=.
    bool avantDeuxMille = true;
    bool premiere = true;
    for (;;) {
        if (f.finFichier())
            f.echecAttendu("a line TILT=NONE, TILT=INCLUDE or TILT=<file> (an IES file)",
                           "the end of the file");
        const std::int64_t numero = f.numeroLigne();
        const std::string ligne = sansBlancsAutour(f.lireLigne());
        const std::string maj = enMajuscules(ligne);
        // Only the first line sets the version; keyword lines are otherwise skipped.
        if (premiere) {
            premiere = false;
            if (maj.starts_with("IESNA:LM-63-1995")) {
                t.format = "IES LM-63-1995";
            } else if (maj.starts_with("IESNA91")) {
                t.format = "IES LM-63-1991";
            } else if (maj.starts_with("IESNA:LM-63-2002")) {
                t.format = "IES LM-63-2002";
                avantDeuxMille = false;
            } else if (maj.starts_with("IES:LM-63-2019")) {
                t.format = "IES LM-63-2019";
                avantDeuxMille = false;
            }
        }
        // Every line before the TILT line is skipped, whatever it holds.
        if (!maj.starts_with("TILT"))
            continue;
        // The value after '=', or after the four letters when there is no '='. Since `maj` is
        // uppercase, "TILT= none" gives "NONE".
        const std::string valeur = sansBlancsAutour(maj.substr(std::min<std::size_t>(
            maj.size(), maj.find('=') == std::string::npos ? 4 : maj.find('=') + 1)));
        if (valeur == "NONE")
            break;
        if (valeur == "INCLUDE") {
            // Lamp-to-luminaire geometry, then pairs of angle and multiplier: read and set aside
            // (the tilt of the lamp in use is not this program's concern).
            f.lireEntierEntre("the lamp-to-luminaire geometry", 1, 3);
            const std::int32_t n = lireCompte(f, "the number of tilt angles", 0);
            // n pairs are 2n numbers.
            for (std::int32_t i = 0; i < 2 * n; ++i)
                f.lireReel("a tilt angle or multiplier");
            break;
        }
        // Any other value, such as the name of a tilt file, stops the read.
        throw ErreurFichier::attendu(nom, numero,
                                     "TILT=NONE or TILT=INCLUDE (the tilt data of another "
                                     "file cannot be read here)",
                                     texteTrouve(ligne));
    }

    const double lampes = f.lireReelPositif("the number of lamps");
    const double lumens = f.lireReel("the lumens per lamp");
    // -1 is absolute photometry: the curve then gets a reference flux of 1 and fluxLampes 0 (see
    // below).
    if (!(lumens > 0) && lumens != -1)
        f.echecAttendu("the lumens per lamp above 0, or -1 (absolute photometry)",
                       texteReel(lumens));
    const double multiplicateur = f.lireReelPositif("the candela multiplier");
    const std::int32_t nv = lireCompte(f, "the number of vertical angles", 2);
    const std::int32_t nh = lireCompte(f, "the number of horizontal angles", 1);
    const std::int64_t ligneComptes = f.numeroLigne();
    const std::int32_t type = f.lireEntierEntre("the photometric type", 1, 3);
    // Only type C is accepted; types 2 and 3 are named in the error.
    if (type != 1)
        f.echecAttendu("photometric type 1 (type C: the only one a curve holds)",
                       type == 2 ? "type 2 (type B)" : "type 3 (type A)");
    f.lireEntierEntre("the units type", 1, 2);
    f.lireReel("the width");
    f.lireReel("the length");
    f.lireReel("the height");
    const double ballast = f.lireReelPositif("the ballast factor");
    // Before 2002 the ballast-lamp photometric factor; since then a field for future use.
    const double ballastLampe = f.lireReel("the ballast-lamp photometric factor");
    if (avantDeuxMille && !(ballastLampe > 0))
        f.echecAttendu("the ballast-lamp photometric factor above 0", texteReel(ballastLampe));
    f.lireReel("the input watts");
    // Example: multiplier 1, ballast 0.95 and ballast-lamp factor 1 give 0.95 in a 1995 file. In a
    // 2002 or 2019 file the ballast-lamp field is read but not applied.
    const double facteur = multiplicateur * ballast * (avantDeuxMille ? ballastLampe : 1.0);

    // All numbers still to come, each at least two bytes, checked before any allocation. The + 1
    // allows a last number with no separator after it. Example: nv = 73 and nh = 37 give 2 811
    // numbers, so at least 5 621 bytes.
    const double nombres = static_cast<double>(nv) * nh + nv + nh;
    if (nombres * 2 > static_cast<double>(f.octetsRestants()) + 1)
        f.echecAttendu(
            Libelle::compose("%1 vertical and %2 horizontal angles and their intensities (%3 "
                             "numbers)",
                             {Libelle::texteValeur(std::to_string(nv)),
                              Libelle::texteValeur(std::to_string(nh)),
                              Libelle::texteValeur(texteReel(nombres))}),
            Libelle::compose("a file of %1 bytes more",
                             {Libelle::texteValeur(std::to_string(f.octetsRestants()))}));

    PlansLus p;
    std::int64_t ligneG = 0;
    std::int64_t ligneC = 0;
    p.g = lireAngles(f, nv, "a vertical angle", 0, 180, ligneG);
    p.c = lireAngles(f, nh, "a horizontal angle", 0, 360, ligneC);
    // The symmetry comes from the horizontal angles alone; an unsupported range names their line.
    const SymetrieC symetrie = symetrieIES(p.c, nom, ligneC);
    // nh planes of nv values, filled plane by plane as the file lists them.
    p.v.assign(static_cast<std::size_t>(nh), std::vector<double>(static_cast<std::size_t>(nv)));
    for (auto& plan : p.v)
        for (double& x : plan)
            x = f.lireReelEntre("a candela value", 0, kMaxIntensite) * facteur;
    // Anything other than blanks after the last value fails, quoting the next word.
    if (!f.finFichierApresBlancs()) {
        const std::string reste = f.lireMot();
        f.echecAttendu(Libelle::compose(
                           "the end of the file after %1 candela values",
                           {Libelle::texteValeur(std::to_string(nh) + " x " + std::to_string(nv))}),
                       Libelle::texteValeur("'" + reste + "'"));
    }

    t.anglesCLus = p.c;
    t.anglesGammaLus = p.g;
    t.fluxLampes = lumens > 0 ? lumens * lampes : 0;
    // With absolute photometry the reference flux is 1, while fluxLampes stays 0.
    t.courbe = courbeReguliere(p, symetrie, lumens > 0 ? lumens * lampes : 1, nom, ligneComptes);
    return t;
}

TablePhotometrique lireFichierIES(const std::string& chemin) {
    return lireTexteIES(chemin, lireOctets(chemin));
}

TablePhotometrique lireTexteEulumdat(const std::string& nom, std::string octets) {
    LecteurTexte f(nom, std::move(octets), Encodage::Cp1252);
    TablePhotometrique t;
    t.format = "EULUMDAT";
    const auto entier = [&](std::string_view quoi, std::int32_t min, std::int32_t max) {
        // The line is taken before the read, so the error names the line of the value.
        const std::int64_t ligne = f.numeroLigne();
        const std::int32_t n = f.entierSurLigne(quoi);
        if (n < min || n > max)
            throw ErreurFichier::horsBornes(nom, ligne, quoi, std::to_string(min),
                                            std::to_string(max), std::to_string(n));
        return n;
    };
    const auto reel = [&](std::string_view quoi) {
        // Some writers put a decimal comma: read it as a point.
        const std::int64_t ligne = f.numeroLigne();
        // Each number of this format fills its own line.
        std::string texte = sansBlancsAutour(f.ligneObligatoire(quoi));
        std::replace(texte.begin(), texte.end(), ',', '.');
        double x = 0;
        if (!analyserReel(texte, x) || !std::isfinite(x))
            throw ErreurFichier::attendu(nom, ligne, quoi, texteTrouve(texte));
        return x;
    };

    f.ligneObligatoire("the company identification");
    entier("the type indicator", 0, 3);
    const std::int64_t ligneSymetrie = f.numeroLigne();
    const std::int32_t isym = entier("the symmetry indicator", 0, 4);
    // The same byte-based bound as lireCompte, taken once for both counts.
    const auto limite =
        static_cast<std::int32_t>(std::min<std::size_t>(f.octetsRestants() / 2 + 1, 10000000));
    const std::int64_t ligneMc = f.numeroLigne();
    const std::int32_t mc = entier("the number of C planes", 1, std::max(1, limite));
    reel("the distance between C planes");
    const std::int32_t ng = entier("the number of intensities per C plane", 2, std::max(2, limite));
    reel("the distance between intensities");
    // The planes read run up to index mc/2 for symmetry 2, and from 3mc/4 or up to mc/4 for
    // symmetries 3 and 4, so mc must divide evenly. Example: mc = 24 gives 13, 13 and 7 planes.
    if ((isym == 2 && mc % 2 != 0) || ((isym == 3 || isym == 4) && mc % 4 != 0))
        throw ErreurFichier::attendu(nom, ligneMc,
                                     std::string("a number of C planes divisible by ") +
                                         (isym == 2 ? "2" : "4") + " for symmetry " +
                                         std::to_string(isym),
                                     std::to_string(mc));
    for (const char* texte : {"the measurement report number", "the luminaire name",
                              "the luminaire number", "the file name", "the date and user"})
        f.ligneObligatoire(texte);
    for (const char* quoi :
         {"the luminaire length", "the luminaire width", "the luminaire height",
          "the luminous area length", "the luminous area width", "the luminous area height C0",
          "the luminous area height C90", "the luminous area height C180",
          "the luminous area height C270", "the downward flux fraction", "the light output ratio"})
        reel(quoi);
    const double conversion = reel("the conversion factor for luminous intensities");
    reel("the tilt during measurement");
    // The loop below reads six lines per set.
    const std::int32_t jeux = entier("the number of lamp sets", 1, 20);
    double flux = 0;
    for (std::int32_t i = 0; i < jeux; ++i) {
        f.ligneObligatoire("the number of lamps");
        f.ligneObligatoire("the type of lamps");
        const std::int64_t ligne = f.numeroLigne();
        const double fluxJeu = reel("the total luminous flux of the lamps");
        if (!(fluxJeu > 0))
            throw ErreurFichier::attendu(nom, ligne, "a lamp flux above 0 lm", texteReel(fluxJeu));
        // The flux of all lamp sets together scales the intensities and is the curve's reference
        // flux.
        flux += fluxJeu;
        f.ligneObligatoire("the colour appearance");
        f.ligneObligatoire("the colour rendering group");
        reel("the wattage including ballast");
    }
    for (int i = 0; i < 10; ++i)
        reel("a direct ratio");

    // Checked before any angle is read, like the IES count check.
    if (static_cast<double>(mc + ng) * 2 > static_cast<double>(f.octetsRestants()) + 1)
        f.echecAttendu(
            Libelle::compose("%1 C angles and %2 gamma angles",
                             {Libelle::texteValeur(std::to_string(mc)),
                              Libelle::texteValeur(std::to_string(ng))}),
            Libelle::compose("a file of %1 bytes more",
                             {Libelle::texteValeur(std::to_string(f.octetsRestants()))}));
    std::vector<double> anglesC;
    for (std::int32_t i = 0; i < mc; ++i) {
        const std::int64_t ligne = f.numeroLigne();
        const double c = reel("a C angle");
        // All mc C angles are read, whatever the symmetry, each in [0, 360) and ascending.
        if (c < 0 || c >= 360 || (!anglesC.empty() && !(c > anglesC.back())))
            throw ErreurFichier::attendu(nom, ligne,
                                         anglesC.empty()
                                             ? std::string("a C angle from 0 below 360")
                                             : "a C angle above " + texteReel(anglesC.back()) +
                                                   " below 360 (the angles ascend)",
                                         texteReel(c));
        anglesC.push_back(c);
    }
    PlansLus p;
    for (std::int32_t i = 0; i < ng; ++i) {
        const std::int64_t ligne = f.numeroLigne();
        const double g = reel("a gamma angle");
        if (g < 0 || g > 180 || (!p.g.empty() && !(g > p.g.back())))
            throw ErreurFichier::attendu(nom, ligne,
                                         p.g.empty()
                                             ? std::string("a gamma angle from 0 to 180")
                                             : "a gamma angle above " + texteReel(p.g.back()) +
                                                   " up to 180 (the angles ascend)",
                                         texteReel(g));
        p.g.push_back(g);
    }

    // The planes the file holds: all (0), one (1), 0 .. 180 (2), 270 .. 90 through 0 (3),
    // 0 .. 90 (4).
    std::int32_t premier = 0;
    std::int32_t nombre = mc;
    SymetrieC symetrie = SymetrieC::Aucune;
    switch (isym) {
    case 0:
        break;
    case 1:
        nombre = 1;
        symetrie = SymetrieC::Revolution;
        break;
    case 2:
        nombre = mc / 2 + 1;
        symetrie = SymetrieC::Plan0_180;
        break;
    case 3:
        premier = 3 * mc / 4;
        nombre = mc / 2 + 1;
        symetrie = SymetrieC::Plan90_270;
        break;
    case 4:
        nombre = mc / 4 + 1;
        symetrie = SymetrieC::Quadrant;
        break;
    default:
        LVX_INATTEIGNABLE("symmetry indicator checked above");
    }
    // Checked against the planes the symmetry calls for, not all mc.
    if (static_cast<double>(nombre) * ng * 2 > static_cast<double>(f.octetsRestants()) + 1)
        f.echecAttendu(
            Libelle::compose("%1 intensities", {Libelle::texteValeur(std::to_string(nombre) +
                                                                     " x " + std::to_string(ng))}),
            Libelle::compose("a file of %1 bytes more",
                             {Libelle::texteValeur(std::to_string(f.octetsRestants()))}));
    // The file gives cd/klm: times the total flux over 1000, and times the conversion factor when
    // it is positive. Example: 3000 lm and 150 cd/klm give 450 cd.
    const double facteur = flux / 1000 * (conversion > 0 ? conversion : 1.0);
    std::vector<double> lus;
    for (std::int32_t i = 0; i < nombre; ++i) {
        // For symmetry 3 the index wraps from the last C angle back to 0.
        const auto k = static_cast<std::size_t>((premier + i) % mc);
        // Symmetry 3 runs from 270 through 360 to 90: the planes past 360 are read as 180 - C,
        // their mirror, which keeps the angles ascending within 90 .. 270.
        double c = anglesC[k];
        if (isym == 3)
            c = c >= 270 ? 540 - c : 180 - c;
        lus.push_back(c);
        std::vector<double> plan(static_cast<std::size_t>(ng));
        for (double& x : plan) {
            const std::int64_t ligne = f.numeroLigne();
            x = reel("an intensity (cd/klm)");
            if (x < 0 || x > kMaxIntensite)
                throw ErreurFichier::horsBornes(nom, ligne, "an intensity (cd/klm)", "0",
                                                texteReel(kMaxIntensite), texteReel(x));
            x *= facteur;
        }
        p.v.push_back(std::move(plan));
    }
    // Symmetry 3 was read from 270 to 90, i.e. from 270 down to 90 once mirrored: ascend.
    if (isym == 3) {
        std::reverse(lus.begin(), lus.end());
        std::reverse(p.v.begin(), p.v.end());
    }
    p.c = lus;
    // A single plane needs no range check. Otherwise the read planes must start at 0 (90 for
    // symmetry 3) and end at 90, 180 or 270 as the symmetry requires; symmetry 0 only needs to
    // start at 0.
    if (symetrie != SymetrieC::Revolution) {
        const double attenduFin = symetrie == SymetrieC::Quadrant     ? 90
                                  : symetrie == SymetrieC::Plan0_180  ? 180
                                  : symetrie == SymetrieC::Plan90_270 ? 270
                                                                      : p.c.back();
        const double attenduDebut = symetrie == SymetrieC::Plan90_270 ? 90 : 0;
        if (std::abs(p.c.front() - attenduDebut) > kToleranceAngle ||
            std::abs(p.c.back() - attenduFin) > kToleranceAngle)
            throw ErreurFichier::attendu(
                nom, ligneSymetrie,
                Libelle::compose("C planes matching symmetry %1",
                                 {Libelle::texteValeur(std::to_string(isym))}),
                Libelle::compose(
                    "planes %1 to %2",
                    {Libelle::texteValeur(texteReel(anglesC[premier])),
                     Libelle::texteValeur(texteReel(anglesC[(premier + nombre - 1) % mc]))}));
        // Uneven read angles could break the order across the wrap or the mirror, so the order is
        // checked again on the final angles.
        for (std::size_t i = 1; i < p.c.size(); ++i)
            if (!(p.c[i] > p.c[i - 1]))
                throw ErreurFichier::attendu(
                    nom, ligneSymetrie,
                    Libelle::compose("C planes matching symmetry %1",
                                     {Libelle::texteValeur(std::to_string(isym))}),
                    "planes out of order");
    }
    if (!f.finFichierApresBlancs()) {
        // Only the next line is inspected for content after the intensities.
        const std::int64_t ligne = f.numeroLigne();
        const std::string reste = sansBlancsAutour(f.lireLigne());
        if (!reste.empty())
            throw ErreurFichier::attendu(nom, ligne, "the end of the file after the intensities",
                                         texteTrouve(reste));
    }

    // The read angles are all mc C angles of the file, not only the planes the symmetry kept.
    t.anglesCLus = anglesC;
    t.anglesGammaLus = p.g;
    t.fluxLampes = flux;
    t.courbe = courbeReguliere(p, symetrie, flux, nom, ligneMc);
    return t;
}

TablePhotometrique lireFichierEulumdat(const std::string& chemin) {
    return lireTexteEulumdat(chemin, lireOctets(chemin));
}

TablePhotometrique lireFichierPhotometrique(const std::string& chemin) {
    // The extension is compared case-insensitively: .IES and .LDT are parsed here, anything else
    // goes to TCourbe::init.
    const std::string ext = enMajuscules(std::filesystem::path(chemin).extension().string());
    if (ext == ".IES")
        return lireFichierIES(chemin);
    if (ext == ".LDT")
        return lireFichierEulumdat(chemin);
    TablePhotometrique t;
    t.format = ".CG curve";
    t.courbe.init(chemin);
    t.fluxLampes = t.courbe.getFluxRef();
    const TCourbe& c = t.courbe;
    // The read angles are listed only when neither getIcosGamma nor getIegal1 is set, from each
    // axis's start and step.
    if (!c.getIcosGamma() && !c.getIegal1()) {
        for (std::int32_t k = 0; k < c.getNc(); ++k)
            t.anglesCLus.push_back(c.getDebutC() + k * c.getPasC());
        for (std::int32_t j = 0; j < c.getNg(); ++j)
            t.anglesGammaLus.push_back(c.getDebutG() + j * c.getPasG());
    }
    return t;
}

double fluxIntegre(const TCourbe& courbe) {
    constexpr double pi = std::numbers::pi;
    // These two forms have no table: the result is the reference flux times pi, or times 2 pi.
    if (courbe.getIcosGamma())
        return pi * courbe.getFluxRef();
    if (courbe.getIegal1())
        return 2 * pi * courbe.getFluxRef();
    const Tab2Double& t = courbe.getTabMesure();
    const std::int32_t nc = courbe.getNc();
    const std::int32_t ng = courbe.getNg();
    // With fewer than two nodes on either axis there is nothing to integrate, and the result is 0.
    if (nc < 2 || ng < 2)
        return 0;
    const double rad = pi / 180;
    // Along gamma, per plane: with I linear between g0 and g1 (h apart),
    // the integral of I sin g is I0 (cos g0 - cos g1) + (I1 - I0) (sin g1 - sin g0 - h cos g1) / h.
    const auto integralePlan = [&](const std::vector<double>& v) {
        double s = 0;
        for (std::int32_t j = 0; j + 1 < ng; ++j) {
            const double a = (courbe.getDebutG() + j * courbe.getPasG()) * rad;
            const double b = (courbe.getDebutG() + (j + 1) * courbe.getPasG()) * rad;
            const double h = b - a;
            const double i0 = v[static_cast<std::size_t>(j)];
            const double i1 = v[static_cast<std::size_t>(j) + 1];
            s += i0 * (std::cos(a) - std::cos(b)) +
                 (i1 - i0) * (std::sin(b) - std::sin(a) - h * std::cos(b)) / h;
        }
        return s;
    };
    double flux = 0;
    const double dc = courbe.getPasC() * rad;
    double precedent = integralePlan(t[0]);
    for (std::int32_t k = 1; k < nc; ++k) {
        const double courant = integralePlan(t[static_cast<std::size_t>(k)]);
        // Trapezoids across C, in radians. A constant 1 over the full turn and 0 .. 180 gives 2 x
        // 2 pi = 4 pi.
        flux += (precedent + courant) / 2 * dc;
        precedent = courant;
    }
    return flux;
}

MaximumCourbe maximumCourbe(const TCourbe& courbe) {
    MaximumCourbe m;
    // These two forms give the reference flux as the maximum and leave `c` and `gamma` at their
    // defaults.
    if (courbe.getIcosGamma() || courbe.getIegal1()) {
        m.valeur = courbe.getFluxRef();
        return m;
    }
    const Tab2Double& t = courbe.getTabMesure();
    bool premier = true;
    for (std::int32_t k = 0; k < courbe.getNc(); ++k)
        for (std::int32_t j = 0; j < courbe.getNg(); ++j) {
            const double v = t[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
            // The strict comparison keeps the first maximum met, scanning C nodes and then gamma
            // nodes within each.
            if (premier || v > m.valeur) {
                premier = false;
                m.valeur = v;
                m.c = courbe.getDebutC() + k * courbe.getPasC();
                m.gamma = courbe.getDebutG() + j * courbe.getPasG();
            }
        }
    return m;
}

} // namespace lvx
