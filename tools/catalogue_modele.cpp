// lvx-catalogue-modele: writes the modelled sample catalogue of the installation from its text
// table (modeles/catalogue_modele.txt). Each source type gets its measurement text file and
// binary record (Source32/<code>.res and .QZS), its photometric curve (Courbes/<code>.CG) and its
// description (CaractGen/<code>.QZG), and the five source tables (ListeSources/*.txt) list them.
// The spectra come from physics (Planck's law, line lists, phosphor bands:
// modeles/ModeleSpectres); nothing here is a measurement, and every description and table row
// says so.
// usage: lvx-catalogue-modele WEIGHTING_TABLE CATALOGUE_TABLE OUTPUT_ROOT
#include "modeles/ModeleFiltre.hpp"
#include "modeles/ModeleSpectres.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "hazard/TSpectre.hpp"
#include "hazard/TabEff.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TCourbe.hpp"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace lvx;
using namespace lvx::modele;

enum class Table { Fours, LampesGenerales, LampesSpeciales, Soudage, Autres };
enum class Forme { Disque, Rectangle };
enum class Loi { Cosinus, Uniforme, Tube, Faisceau };
enum class Echelle { Absolue, Luminance, BandeWm2sr, FacteurAbsolu, Arc };

struct SourceModelee {
    std::string code;
    Table table;
    ParametresSpectre spectre;
    double verreMm = 0; // a soda-lime glass cover of that thickness in front of the lamp, or 0
    Echelle echelle;
    double valeurEchelle;   // cd/m², W/m²/sr in the band, a factor, or the arc's UV (W/m²)
    double bandeDe, bandeA; // nm, for Echelle::BandeWm2sr
    double bleuArc;         // W/m²/sr, for Echelle::Arc
    Forme forme;
    double a, b; // disc radius, or rectangle length (along x) and width (along y), m
    Loi loi;
    double distance; // reference observer, m, on the axis
    std::string nomFr;
    std::string nomEn;
    std::vector<std::string> colonnes;   // the table row after the record number and the code
    std::vector<std::string> colonnesEn; // the same row in English
};

constexpr double kPi = std::numbers::pi;

double kelvin(double celsius) {
    return celsius + 273.15;
}

// Exact configuration factor of a rectangle a×b seen from a point at distance c on the normal
// through one corner.
double facteurCoin(double a, double b, double c) {
    const double A = a / c, B = b / c;
    const double rA = std::sqrt(1 + A * A), rB = std::sqrt(1 + B * B);
    return (A / rA * std::atan(B / rA) + B / rB * std::atan(A / rB)) / (2 * kPi);
}

// Solid angle weighted as the irradiance sees a uniform radiance: π·F for a Lambertian emitter
// (F exact on the axis), the projected area over d² for the other laws (the observer is far
// away compared with the source).
double etendueReference(const SourceModelee& s) {
    const double d = s.distance;
    const double aire = s.forme == Forme::Disque ? kPi * s.a * s.a : s.a * s.b;
    if (s.loi != Loi::Cosinus)
        return aire / (d * d);
    if (s.forme == Forme::Disque)
        return kPi * s.a * s.a / (s.a * s.a + d * d);
    return kPi * 4 * facteurCoin(s.a / 2, s.b / 2, d);
}

// Curves: Lambertian "1000", uniform "1001", a tube along x (constant across, cos γ along), a
// floodlight beam (cos⁶ γ).
void ecrireCourbe(const SourceModelee& s, const std::string& dossier) {
    TCourbe courbe;
    courbe.setFluxRef(1);
    if (s.loi == Loi::Cosinus) {
        courbe.setIcosGammaOK();
    } else if (s.loi == Loi::Uniforme) {
        courbe.setIegal1OK();
    } else {
        courbe.setCDegGammaDeg(0, 360, 15, 0, 90, 5);
        Tab2Double t(25, std::vector<double>(19));
        for (int c = 0; c < 25; ++c)
            for (int g = 0; g < 19; ++g) {
                const double C = 15.0 * c * kPi / 180, G = 5.0 * g * kPi / 180;
                t[static_cast<std::size_t>(c)][static_cast<std::size_t>(g)] =
                    s.loi == Loi::Tube
                        ? std::pow(std::sin(C), 2) * std::cos(G) + std::pow(std::cos(C), 2)
                        : std::pow(std::cos(G), 6);
            }
        courbe.setTableauMesures(t);
    }
    courbe.sauvegarde(dossier, s.code + ".CG");
}

Grille ponderation(const TableauBase1<long double, lvx::kNbLongueursOnde>& table) {
    Grille g{};
    for (std::size_t i = 0; i < g.size(); ++i)
        g[i] = static_cast<double>(table[i + 1]);
    return g;
}

Grille luminanceSpectrale(const SourceModelee& s, const TabEff& tables) {
    Grille L = spectreModele(s.spectre);
    // A luminaire's glass cover: the lamp's spectrum seen through the modelled float glass of
    // the collective screens (its ultraviolet edge near 315 nm), before the level is set, so that
    // the level is that of the cover's face.
    if (s.verreMm > 0) {
        const Grille tau = transmissionModelee({"VERRE", FamilleFiltre::VerreMineral, 0, s.verreMm},
                                               efficaciteLumineuse());
        for (std::size_t k = 0; k < L.size(); ++k)
            L[k] *= tau[k];
    }
    switch (s.echelle) {
    case Echelle::Absolue:
        break;
    case Echelle::Luminance:
        ajusterLuminance(L, s.valeurEchelle);
        break;
    case Echelle::BandeWm2sr:
        ajusterBande(L, s.bandeDe, s.bandeA, s.valeurEchelle);
        break;
    case Echelle::FacteurAbsolu:
        for (double& v : L)
            v *= s.valeurEchelle;
        break;
    case Echelle::Arc:
        calibrerArc(L, ponderation(tables.TableS), ponderation(tables.TableB), etendueReference(s),
                    s.valeurEchelle, s.bleuArc);
        break;
    }
    return L;
}

RcDonneeRef donnee(const SourceModelee& s, const TabEff& tables) {
    RcDonneeRef d;
    RcRayonnement& r = d.S_Rayonnement;
    r.Nval = static_cast<std::int16_t>(lvx::kNbLongueursOnde);
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    const Grille L = luminanceSpectrale(s, tables);
    const double G = etendueReference(s);
    for (std::size_t i = 1; i <= lvx::kNbLongueursOnde; ++i) {
        r.S_Spect_Lum.Valeur[i] = L[i - 1];
        r.S_Spect_Ecl.Valeur[i] = L[i - 1] * G;
    }
    // The effective values that go with the spectra (used for ranges a spectrum would not cover).
    r.S_Domaine = TSpectre(r, tables).getSRayonnement().S_Domaine;

    RcGeometrie& g = d.S_Forme;
    g.S_etendue = true;
    if (s.forme == Forme::Disque) {
        g.l = 2 * s.a;
        g.Ncerc = 1;
        g.TbCercle[1] = {1, 0, 0, 0, 2 * kPi, s.a};
    } else {
        g.l = std::max(s.a, s.b);
        g.Nrect = 1;
        g.TbRectangle[1] = {1, -s.a / 2, -s.b / 2, s.a / 2, s.b / 2};
    }
    d.Obs = {s.distance, 0, 0, -1};
    return d;
}

const char* kModeliseFr = "Échantillon modélisé — pas une mesure";
const char* kModeliseEn = "Modelled sample — not a measurement";

void ecrireDescription(const SourceModelee& s, const std::string& dossier) {
    EcrivainTexte e;
    // One block per language: the windows show the block of the user's language.
    e.ligne("[fr]")
        .ligne(s.nomFr)
        .ligne(kModeliseFr)
        .ligne("Spectre construit à partir de la physique (loi de Planck, raies d'émission, "
               "bandes de luminophores) ; niveau absolu plausible, non mesuré.")
        .ligne("")
        .ligne("[en]")
        .ligne(s.nomEn)
        .ligne(kModeliseEn)
        .ligne("Spectrum built from physics (Planck's law, emission lines, phosphor bands); a "
               "plausible absolute level, not measured.");
    e.enregistrer(dossier + s.code + ".QZG");
}

// The sample table: one source per line, fields separated by "|" (see the file's head).
std::vector<SourceModelee> lireCatalogue(const std::string& chemin) {
    static const std::map<std::string, Table> tables = {{"fours", Table::Fours},
                                                        {"lampgene", Table::LampesGenerales},
                                                        {"lampspec", Table::LampesSpeciales},
                                                        {"soudage", Table::Soudage},
                                                        {"autres", Table::Autres}};
    using GS = GenreSpectre;
    static const std::map<std::string, GS> modeles = {{"fluorescent", GS::Fluorescent},
                                                      {"halogene", GS::Halogene},
                                                      {"led", GS::LedBlanche},
                                                      {"iodure", GS::IodureMetallique},
                                                      {"germicide", GS::Germicide},
                                                      {"lumiere-noire", GS::LumiereNoire},
                                                      {"mercure-mp", GS::MercureMoyennePression},
                                                      {"infrarouge", GS::RadiateurInfrarouge},
                                                      {"corps-noir", GS::CorpsNoir},
                                                      {"arc-enrobe", GS::ArcEnrobe},
                                                      {"arc-mig-mag", GS::ArcMigMag},
                                                      {"arc-tig", GS::ArcTig}};
    static const std::map<std::string, Forme> formes = {{"disque", Forme::Disque},
                                                        {"rectangle", Forme::Rectangle}};
    static const std::map<std::string, Loi> lois = {{"cosinus", Loi::Cosinus},
                                                    {"uniforme", Loi::Uniforme},
                                                    {"tube", Loi::Tube},
                                                    {"faisceau", Loi::Faisceau}};
    const auto decoupe = [](const std::string& texte, char separateur) {
        std::vector<std::string> c;
        std::stringstream flux(texte);
        for (std::string champ; std::getline(flux, champ, separateur);)
            c.push_back(champ);
        return c;
    };
    std::vector<SourceModelee> sources;
    LecteurTexte fichier(chemin, Encodage::Utf8);
    while (!fichier.finFichier()) {
        const std::string texte = fichier.lireLigne();
        if (texte.empty() || texte[0] == '#')
            continue;
        const auto echec = [&](const std::string& detail) { fichier.echec(detail); };
        const std::vector<std::string> c = decoupe(texte, '|');
        if (c.size() != 18)
            echec("expected 18 fields separated by |, found " + std::to_string(c.size()));
        const auto choix = [&](const auto& valeurs, const std::string& v, const char* quoi) {
            const auto it = valeurs.find(v);
            if (it == valeurs.end())
                echec(std::string("unknown ") + quoi + " '" + v + "'");
            return it->second;
        };
        const auto reel = [&](const std::string& v, const char* quoi) {
            double x = 0;
            if (!analyserReel(v, x))
                echec(std::string("expected ") + quoi + ", found '" + v + "'");
            return x;
        };
        SourceModelee s{};
        s.code = c[0];
        s.table = choix(tables, c[1], "table");
        // "<model>+verre:<mm>": the model behind a glass cover.
        std::string modele = c[2];
        if (const std::size_t plus = modele.find("+verre:"); plus != std::string::npos) {
            s.verreMm = reel(modele.substr(plus + 7), "a glass thickness in mm");
            if (!(s.verreMm > 0 && s.verreMm <= 20))
                echec("glass thickness '" + modele.substr(plus + 7) + "': expected 0 to 20 mm");
            modele.resize(plus);
        }
        s.spectre.genre = choix(modeles, modele, "spectrum model");
        const bool celsius = !c[3].empty() && c[3].back() == 'C';
        const double T = reel(celsius ? c[3].substr(0, c[3].size() - 1) : c[3], "a temperature");
        s.spectre.temperatureK = celsius ? kelvin(T) : T;
        s.spectre.courantA = reel(c[4], "a current");
        const std::vector<std::string> e = decoupe(c[5], ':');
        const std::map<std::string, std::pair<Echelle, std::size_t>> echelles = {
            {"absolue", {Echelle::Absolue, 1}},
            {"luminance", {Echelle::Luminance, 2}},
            {"bande", {Echelle::BandeWm2sr, 4}},
            {"facteur", {Echelle::FacteurAbsolu, 2}},
            {"arc", {Echelle::Arc, 3}}};
        const auto [echelle, nb] = choix(echelles, e.empty() ? "" : e[0], "scale");
        if (e.size() != nb)
            echec("scale '" + c[5] + "': expected " + std::to_string(nb - 1) + " value(s)");
        s.echelle = echelle;
        s.valeurEchelle = nb > 1 ? reel(e[1], "a scale value") : 0;
        s.bandeDe = nb == 4 ? reel(e[2], "a wavelength") : 0;
        s.bandeA = nb == 4 ? reel(e[3], "a wavelength") : 0;
        s.bleuArc = echelle == Echelle::Arc ? reel(e[2], "a blue-light radiance") : 0;
        s.forme = choix(formes, c[6], "shape");
        s.a = reel(c[7], "a dimension");
        s.b = reel(c[8], "a dimension");
        s.loi = choix(lois, c[9], "intensity law");
        s.distance = reel(c[10], "a distance");
        s.nomFr = c[11];
        s.nomEn = c[12];
        s.colonnes = decoupe(c[13], '#');
        s.colonnesEn = decoupe(c[17], '#');
        if (s.colonnesEn.size() != s.colonnes.size())
            echec("the English table columns hold " + std::to_string(s.colonnesEn.size()) +
                  " fields, the French ones " + std::to_string(s.colonnes.size()));
        sources.push_back(std::move(s));
    }
    return sources;
}

struct DefinitionTable {
    Table table;
    const char* fichier; // the French table; the English one adds "_eng" before ".txt"
    const char* entete;
    const char* enteteEn;
};

const DefinitionTable kTables[] = {
    {Table::Fours, "FOURS.txt",
     "N° de fiche#Code#Type de four#Désignation#Température (°C)#Secteur d'activité#"
     "Situation de mesure",
     "Record#Code#Furnace type#Designation#Temperature (°C)#Sector#Measurement situation"},
    {Table::LampesGenerales, "LAMPGENE.txt",
     "N° de fiche#Code#Désignation#Variante#Puissance (W)#Température de couleur (K)#"
     "Flux lumineux (lm)#Application#Famille de lampes#Type de lampe#Remarques#"
     "Indice de rendu des couleurs",
     "Record#Code#Designation#Variant#Power (W)#Colour temperature (K)#Luminous flux (lm)#"
     "Application#Lamp family#Lamp type#Remarks#Colour rendering index"},
    {Table::LampesSpeciales, "LAMPSPEC.txt",
     "N° de fiche#Code#Désignation#Variante#Puissance (W)#Longueur d'onde de crête (nm)#"
     "Durée de vie (h)#Domaine d'émission#Type de lampe#Application#Remarques#"
     "Flux énergétique (W)#Enveloppe",
     "Record#Code#Designation#Variant#Power (W)#Peak wavelength (nm)#Life (h)#Emission range#"
     "Lamp type#Application#Remarks#Radiant flux (W)#Envelope"},
    {Table::Soudage, "SOUDAGE.txt",
     "N° de fiche#Code#Désignation#Intensité (A)#Tension (V)#Métal soudé#Procédé#"
     "Famille de procédés#Remarques#Diamètre du fil ou de l'électrode (mm)",
     "Record#Code#Designation#Current (A)#Voltage (V)#Welded metal#Process#Process family#"
     "Remarks#Wire or electrode diameter (mm)"},
    {Table::Autres, "AutresSources.txt",
     "N° de fiche#Code#Type de source#Désignation#Secteur d'activité#Remarques",
     "Record#Code#Source type#Designation#Sector#Remarks"},
};

// One source table in one language: the heading, then one row per sample of the table.
void ecrireTable(const DefinitionTable& t, const std::vector<SourceModelee>& sources, bool anglais,
                 const std::string& chemin) {
    EcrivainTexte e;
    e.ligne(anglais ? t.enteteEn : t.entete);
    int fiche = 0;
    for (const SourceModelee& s : sources) {
        if (s.table != t.table)
            continue;
        e.entier(++fiche).texte("#").texte(s.code);
        for (const std::string& c : anglais ? s.colonnesEn : s.colonnes)
            e.texte("#").texte(c);
        e.finLigne();
    }
    e.enregistrer(chemin);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: lvx-catalogue-modele WEIGHTING_TABLE CATALOGUE_TABLE OUTPUT_ROOT\n";
        return 2;
    }
    try {
        const TabEff tables = chargeTabEff(argv[1]);
        const std::string racine = std::string(argv[3]) + "/";
        for (const char* dossier : {"Source32", "Courbes", "CaractGen", "ListeSources"})
            std::filesystem::create_directories(racine + dossier);
        const std::vector<SourceModelee> sources = lireCatalogue(argv[2]);
        for (const SourceModelee& s : sources) {
            const std::string res = racine + "Source32/" + s.code + ".res";
            sauvegardeFichierRes(donnee(s, tables), res);
            // The binary record is the conversion of the text file, as for measured sources.
            sauvegardeFichierQZS(chargeFichierRes(res), racine + "Source32/" + s.code + ".QZS");
            ecrireCourbe(s, racine + "Courbes/");
            ecrireDescription(s, racine + "CaractGen/");
        }
        for (const DefinitionTable& t : kTables) {
            const std::string francais = racine + "ListeSources/" + t.fichier;
            ecrireTable(t, sources, false, francais);
            ecrireTable(t, sources, true, francais.substr(0, francais.size() - 4) + "_eng.txt");
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "lvx-catalogue-modele: " << e.what() << '\n';
        return 1;
    }
}
