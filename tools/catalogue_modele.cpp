// lvx-catalogue-modele: writes the modelled sample catalogue of the installation. Each source
// type gets its measurement text file and binary record (Source32/<code>.res and .QZS), its
// photometric curve (Courbes/<code>.CG) and its description (CaractGen/<code>.QZG), and the five
// source tables (ListeSources/*.txt) list them. The spectra come from physics (Planck's law,
// line lists, phosphor bands: modeles/ModeleSpectres); nothing here is a measurement, and every
// description and table row says so.
// usage: lvx-catalogue-modele WEIGHTING_TABLE OUTPUT_ROOT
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
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace lvx;
using namespace lvx::modele;

enum class Table { Fours, LampesGenerales, LampesSpeciales, Soudage, Autres };
enum class Forme { Disque, Rectangle };
enum class Loi { Cosinus, Uniforme, Tube, Faisceau };
enum class Echelle { Absolue, Luminance, BandeWm2sr, FacteurAbsolu };

struct SourceModelee {
    const char* code;
    Table table;
    ParametresSpectre spectre;
    Echelle echelle;
    double valeurEchelle;   // cd/m², W/m²/sr in the band, or a factor on the absolute radiance
    double bandeDe, bandeA; // nm, for Echelle::BandeWm2sr
    Forme forme;
    double a, b; // disc radius, or rectangle length (along x) and width (along y), m
    Loi loi;
    double distance; // reference observer, m, on the axis
    const char* nomFr;
    const char* nomEn;
    std::vector<std::string> colonnes; // the table row after the record number and the code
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
    courbe.sauvegarde(dossier, std::string(s.code) + ".CG");
}

Grille luminanceSpectrale(const SourceModelee& s) {
    Grille L = spectreModele(s.spectre);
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
    }
    return L;
}

RcDonneeRef donnee(const SourceModelee& s, const TabEff& tables) {
    RcDonneeRef d;
    RcRayonnement& r = d.S_Rayonnement;
    r.Nval = static_cast<std::int16_t>(lvx::kNbLongueursOnde);
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    const Grille L = luminanceSpectrale(s);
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
    e.ligne(s.nomFr)
        .ligne(kModeliseFr)
        .ligne("Spectre construit à partir de la physique (loi de Planck, raies d'émission, "
               "bandes de luminophores) ; niveau absolu plausible, non mesuré.")
        .ligne("")
        .ligne(s.nomEn)
        .ligne(kModeliseEn)
        .ligne("Spectrum built from physics (Planck's law, emission lines, phosphor bands); a "
               "plausible absolute level, not measured.");
    e.enregistrer(dossier + s.code + ".QZG");
}

// Rows of the tables: record number, code, then the columns of the entry. In every coded
// remarks or measurement-situation column, value 1 reads "Modelled sample — not a measurement".
std::vector<SourceModelee> catalogue() {
    using T = Table;
    using GS = GenreSpectre;
    return {
        {"00000001",
         T::LampesGenerales,
         {GS::Fluorescent, 4000, 0},
         Echelle::Luminance,
         1.2e4,
         0,
         0,
         Forme::Rectangle,
         1.2,
         0.026,
         Loi::Tube,
         2,
         "Tube fluorescent T8 36 W, 4000 K",
         "T8 fluorescent tube 36 W, 4000 K",
         {"Tube fluorescent T8", "36 W 840", "36", "4000", "3350", "2", "2", "3", "1", "85"}},
        {"00000002",
         T::LampesGenerales,
         {GS::Halogene, 3000, 0},
         Echelle::Luminance,
         2e5,
         0,
         0,
         Forme::Rectangle,
         0.16,
         0.10,
         Loi::Faisceau,
         2,
         "Projecteur halogène 500 W",
         "Halogen floodlight 500 W",
         {"Projecteur halogène", "500 W", "500", "3000", "9500", "20", "1", "2", "1", "100"}},
        {"00000003",
         T::LampesGenerales,
         {GS::LedBlanche, 4000, 0},
         Echelle::Luminance,
         1e7,
         0,
         0,
         Forme::Disque,
         0.003,
         0,
         Loi::Cosinus,
         0.5,
         "Module LED blanc neutre nu, 10 W",
         "Bare neutral-white LED module, 10 W",
         {"Module LED nu", "10 W 4000 K", "10", "4000", "1100", "22", "4", "11", "1", "80"}},
        {"00000004",
         T::LampesGenerales,
         {GS::IodureMetallique, 0, 0},
         Echelle::Luminance,
         2e7,
         0,
         0,
         Forme::Rectangle,
         0.05,
         0.012,
         Loi::Uniforme,
         2,
         "Lampe aux iodures métalliques 400 W, ampoule claire",
         "Metal halide lamp 400 W, clear bulb",
         {"Iodures métalliques claire", "400 W", "400", "4200", "36000", "4", "3", "7", "1", "65"}},
        {"00000005",
         T::LampesGenerales,
         {GS::LedBlanche, 4000, 0},
         Echelle::Luminance,
         8e3,
         0,
         0,
         Forme::Rectangle,
         0.6,
         0.6,
         Loi::Cosinus,
         2,
         "Dalle LED 600 × 600, 4000 K",
         "LED panel 600 × 600, 4000 K",
         {"Dalle LED", "36 W 4000 K", "36", "4000", "3600", "1", "4", "11", "1", "82"}},
        {"00000006",
         T::LampesSpeciales,
         {GS::Germicide, 0, 0},
         Echelle::BandeWm2sr,
         43,
         250,
         258,
         Forme::Rectangle,
         0.9,
         0.026,
         Loi::Tube,
         1,
         "Tube germicide UV-C 30 W",
         "Germicidal UV-C tube 30 W",
         {"Tube germicide", "30 W", "30", "254", "9000", "1", "1", "1", "1", "10", "Quartz"}},
        {"00000007",
         T::LampesSpeciales,
         {GS::LumiereNoire, 0, 0},
         Echelle::BandeWm2sr,
         19.5,
         315,
         400,
         Forme::Rectangle,
         0.6,
         0.026,
         Loi::Tube,
         1,
         "Tube UV-A lumière noire 18 W",
         "UV-A black-light tube 18 W",
         {"Tube lumière noire", "18 W", "18", "368", "8000", "1", "2", "6", "1", "3",
          "Verre de Wood"}},
        {"00000008",
         T::LampesSpeciales,
         {GS::MercureMoyennePression, 0, 0},
         Echelle::BandeWm2sr,
         1.2e4,
         200,
         400,
         Forme::Rectangle,
         0.25,
         0.02,
         Loi::Tube,
         1,
         "Lampe UV de polymérisation à vapeur de mercure 2 kW",
         "Mercury UV curing lamp 2 kW",
         {"Lampe de polymérisation", "2 kW", "2000", "365", "1500", "1", "3", "5", "1", "600",
          "Quartz"}},
        {"00000009",
         T::LampesSpeciales,
         {GS::RadiateurInfrarouge, 2200, 0},
         Echelle::FacteurAbsolu,
         0.3,
         0,
         0,
         Forme::Rectangle,
         0.3,
         0.01,
         Loi::Tube,
         1,
         "Émetteur infrarouge à quartz 1 kW",
         "Quartz infrared emitter 1 kW",
         {"Émetteur IR à quartz", "1 kW", "1000", "1300", "5000", "3", "8", "12", "1", "860",
          "Quartz"}},
        {"00000010",
         T::Soudage,
         {GS::ArcEnrobe, 0, 100},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Disque,
         0.003,
         0,
         Loi::Uniforme,
         1,
         "Soudage à l'électrode enrobée, 100 A",
         "Manual metal arc welding, 100 A",
         {"Électrode enrobée 100 A", "100", "24", "Acier", "1", "1", "1", "2.5"}},
        {"00000011",
         T::Soudage,
         {GS::ArcEnrobe, 0, 200},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Disque,
         0.004,
         0,
         Loi::Uniforme,
         1,
         "Soudage à l'électrode enrobée, 200 A",
         "Manual metal arc welding, 200 A",
         {"Électrode enrobée 200 A", "200", "28", "Acier", "1", "1", "1", "4"}},
        {"00000012",
         T::Soudage,
         {GS::ArcMigMag, 0, 150},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Disque,
         0.004,
         0,
         Loi::Uniforme,
         1,
         "Soudage MAG, 150 A",
         "MAG welding, 150 A",
         {"MAG 150 A", "150", "22", "Acier", "3", "1", "1", "1.0"}},
        {"00000013",
         T::Soudage,
         {GS::ArcMigMag, 0, 300},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Disque,
         0.006,
         0,
         Loi::Uniforme,
         1,
         "Soudage MAG, 300 A",
         "MAG welding, 300 A",
         {"MAG 300 A", "300", "30", "Acier", "3", "1", "1", "1.2"}},
        {"00000014",
         T::Soudage,
         {GS::ArcTig, 0, 50},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Disque,
         0.002,
         0,
         Loi::Uniforme,
         1,
         "Soudage TIG, 50 A",
         "TIG welding, 50 A",
         {"TIG 50 A", "50", "11", "Acier inoxydable", "4", "1", "1", "1.6"}},
        {"00000015",
         T::Soudage,
         {GS::ArcTig, 0, 150},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Disque,
         0.003,
         0,
         Loi::Uniforme,
         1,
         "Soudage TIG, 150 A",
         "TIG welding, 150 A",
         {"TIG 150 A", "150", "14", "Acier inoxydable", "4", "1", "1", "2.4"}},
        {"00000016",
         T::Fours,
         {GS::CorpsNoir, kelvin(1600), 0},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Disque,
         0.15,
         0,
         Loi::Cosinus,
         2,
         "Four de fusion, ouverture circulaire Ø 0,3 m, 1600 °C",
         "Melting furnace, circular opening 0.3 m, 1600 °C",
         {"1", "Four de fusion acier", "1600", "1", "1"}},
        {"00000017",
         T::Fours,
         {GS::CorpsNoir, kelvin(1200), 0},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Rectangle,
         0.6,
         0.4,
         Loi::Cosinus,
         2,
         "Four de réchauffage, porte 0,6 × 0,4 m, 1200 °C",
         "Reheating furnace, door 0.6 × 0.4 m, 1200 °C",
         {"3", "Four de réchauffage", "1200", "1", "1"}},
        {"00000018",
         T::Fours,
         {GS::CorpsNoir, kelvin(1000), 0},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Disque,
         0.05,
         0,
         Loi::Cosinus,
         1,
         "Four de traitement thermique, regard Ø 0,1 m, 1000 °C",
         "Heat-treatment furnace, sight hole 0.1 m, 1000 °C",
         {"4", "Four de traitement thermique", "1000", "1", "1"}},
        {"00000019",
         T::Fours,
         {GS::CorpsNoir, kelvin(1400), 0},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Rectangle,
         0.5,
         0.3,
         Loi::Cosinus,
         2,
         "Four de fusion du verre, ouvreau 0,5 × 0,3 m, 1400 °C",
         "Glass melting furnace, port 0.5 × 0.3 m, 1400 °C",
         {"1", "Four de fusion verre", "1400", "2", "1"}},
        {"00000020",
         T::Autres,
         {GS::CorpsNoir, kelvin(1550), 0},
         Echelle::FacteurAbsolu,
         0.35,
         0,
         0,
         Forme::Rectangle,
         0.1,
         0.6,
         Loi::Cosinus,
         2,
         "Coulée d'acier liquide, 1550 °C (émissivité 0,35)",
         "Pouring of liquid steel, 1550 °C (emissivity 0.35)",
         {"4", "Coulée d'acier liquide", "1", "1"}},
        {"00000021",
         T::Autres,
         {GS::ArcTig, 0, 200},
         Echelle::Absolue,
         0,
         0,
         0,
         Forme::Disque,
         0.002,
         0,
         Loi::Uniforme,
         1,
         "Arc plasma de coupage, 200 A",
         "Plasma cutting arc, 200 A",
         {"1", "Arc plasma de coupage", "1", "1"}},
        {"00000022",
         T::Autres,
         {GS::CorpsNoir, kelvin(700), 0},
         Echelle::FacteurAbsolu,
         0.9,
         0,
         0,
         Forme::Rectangle,
         0.5,
         0.25,
         Loi::Cosinus,
         1.5,
         "Panneau radiant infrarouge en céramique, 700 °C",
         "Ceramic infrared radiant panel, 700 °C",
         {"6", "Panneau radiant céramique", "1", "1"}},
    };
}

struct DefinitionTable {
    Table table;
    const char* fichier;
    const char* entete;
};

const DefinitionTable kTables[] = {
    {Table::Fours, "FOURS.txt",
     "N° de fiche#Code#Type de four#Désignation#Température (°C)#Secteur d'activité#"
     "Situation de mesure"},
    {Table::LampesGenerales, "LAMPGENE.txt",
     "N° de fiche#Code#Désignation#Variante#Puissance (W)#Température de couleur (K)#"
     "Flux lumineux (lm)#Application#Famille de lampes#Type de lampe#Remarques#"
     "Indice de rendu des couleurs"},
    {Table::LampesSpeciales, "LAMPSPEC.txt",
     "N° de fiche#Code#Désignation#Variante#Puissance (W)#Longueur d'onde de crête (nm)#"
     "Durée de vie (h)#Domaine d'émission#Type de lampe#Application#Remarques#"
     "Flux énergétique (W)#Enveloppe"},
    {Table::Soudage, "SOUDAGE.txt",
     "N° de fiche#Code#Désignation#Intensité (A)#Tension (V)#Métal soudé#Procédé#"
     "Famille de procédés#Remarques#Diamètre du fil ou de l'électrode (mm)"},
    {Table::Autres, "AutresSources.txt",
     "N° de fiche#Code#Type de source#Désignation#Secteur d'activité#Remarques"},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lvx-catalogue-modele WEIGHTING_TABLE OUTPUT_ROOT\n";
        return 2;
    }
    try {
        const TabEff tables = chargeTabEff(argv[1]);
        const std::string racine = std::string(argv[2]) + "/";
        for (const char* dossier : {"Source32", "Courbes", "CaractGen", "ListeSources"})
            std::filesystem::create_directories(racine + dossier);
        const std::vector<SourceModelee> sources = catalogue();
        for (const SourceModelee& s : sources) {
            const std::string res = racine + "Source32/" + s.code + ".res";
            sauvegardeFichierRes(donnee(s, tables), res);
            // The binary record is the conversion of the text file, as for measured sources.
            sauvegardeFichierQZS(chargeFichierRes(res), racine + "Source32/" + s.code + ".QZS");
            ecrireCourbe(s, racine + "Courbes/");
            ecrireDescription(s, racine + "CaractGen/");
        }
        for (const DefinitionTable& t : kTables) {
            EcrivainTexte e;
            e.ligne(t.entete);
            int fiche = 0;
            for (const SourceModelee& s : sources) {
                if (s.table != t.table)
                    continue;
                e.entier(++fiche).texte("#").texte(s.code);
                for (const std::string& c : s.colonnes)
                    e.texte("#").texte(c);
                e.finLigne();
            }
            e.enregistrer(racine + "ListeSources/" + t.fichier);
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "lvx-catalogue-modele: " << e.what() << '\n';
        return 1;
    }
}
