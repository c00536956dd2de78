// lvx-generiques-modeles: writes the modelled data of the generic sources: one relative
// spectrum per generic lamp code (LampesGeneriques/<code>.lmp) and the generic lamp table from
// their readable list (tools/modeles/lampes_generiques.txt), the protective glazing
// transmissions (VitragesProtection/) and the tube-grid luminaire table
// (LuminairesGeneriques/GrillesEtTubes.MODEL).
// usage: lvx-generiques-modeles LAMP_LIST OUTPUT_ROOT
#include "modeles/ModeleFiltre.hpp"
#include "modeles/ModeleSpectres.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using namespace lvx;
using namespace lvx::modele;

// Model words accepted in field 1 of the lamp list; "mixte" takes the high-pressure mercury model
// and spectreLampe adds a filament to it.
const std::map<std::string, GenreSpectre> kModeles = {
    {"incandescence", GenreSpectre::Incandescence},
    {"halogene", GenreSpectre::Halogene},
    {"fluorescent", GenreSpectre::Fluorescent},
    {"led", GenreSpectre::LedBlanche},
    {"mercure-hp", GenreSpectre::MercureHautePression},
    {"iodure", GenreSpectre::IodureMetallique},
    {"sodium-hp", GenreSpectre::SodiumHautePression},
    {"sodium-bp", GenreSpectre::SodiumBassePression},
    {"xenon", GenreSpectre::XenonArcCourt},
    {"lumiere-noire", GenreSpectre::LumiereNoire},
    {"germicide", GenreSpectre::Germicide},
    {"infrarouge", GenreSpectre::RadiateurInfrarouge},
    {"mixte", GenreSpectre::MercureHautePression}, // plus a filament, below
};

// T is field 2 of the list, passed as the model's second value; only "mixte" alters the model's
// result.
Grille spectreLampe(const std::string& modele, double T) {
    Grille L = spectreModele({kModeles.at(modele), T, 0});
    if (modele == "mixte") {
        // A mercury burner in series with a filament that acts as its ballast.
        Grille filament = spectreModele({GenreSpectre::Incandescence, 2600, 0});
        // a scales the 2600 filament to the burner's integral over 180–3000, so adding 1.5·a times
        // it gives the filament one and a half times the burner's share. Example: burner integral
        // 10, filament 4 → a = 2.5, added integral 1.5 × 2.5 × 4 = 15.
        const double a = integrale(L, 180, 3000) / integrale(filament, 180, 3000);
        for (std::size_t k = 0; k < L.size(); ++k)
            L[k] += 1.5 * a * filament[k];
    }
    return L;
}

// Writes "n" then n lines "λ value" (value relative to the spectrum's maximum for lamps).
void ecrirePaires(EcrivainTexte& e, const Grille& v, double debutNm) {
    // Counted first because the count line precedes the pairs; both loops must apply the same ≥
    // debutNm test, or the count and the lines disagree. Wavelengths are written as truncated
    // integers in a width of 4.
    const Grille l = grilleLongueursOnde();
    int n = 0;
    for (std::size_t k = 0; k < l.size(); ++k)
        n += l[k] >= debutNm ? 1 : 0;
    e.entier(n).finLigne();
    for (std::size_t k = 0; k < l.size(); ++k)
        if (l[k] >= debutNm)
            e.entier(static_cast<long long>(l[k]), 4).texte("  ").e23(v[k]).finLigne();
}

// Each list line gives one .lmp file and one table row; the table is saved only after the last
// line, so a bad line stops the run with the earlier .lmp files written and no table.
void lampes(const std::string& liste, const std::string& racine) {
    std::filesystem::create_directories(racine + "LampesGeneriques");
    EcrivainTexte table;
    table.ligne("Catégorie#Code#Pente du flux (W/W)#Constante du flux (W)#N° du nom de la lampe#"
                "Type de lampe");
    LecteurTexte fichier(liste, Encodage::Utf8);
    while (!fichier.finFichier()) {
        const std::int64_t numero = fichier.numeroLigne();
        const std::string texte = fichier.lireLigne();
        if (texte.empty() || texte[0] == '#')
            continue;
        std::vector<std::string> c;
        std::stringstream flux(texte);
        for (std::string champ; std::getline(flux, champ, '|');)
            c.push_back(champ);
        double T = 0, pente = 0, constante = 0;
        // Eight fields, code|model|T|slope|constant|message|value|category; T, slope and constant
        // must parse as reals.
        if (c.size() != 8 || !kModeles.count(c[1]) || !analyserReel(c[2], T) ||
            !analyserReel(c[3], pente) || !analyserReel(c[4], constante))
            throw ErreurFichier(liste, numero,
                                "expected code|model|T|slope|constant|message|value|category");
        Grille L = spectreLampe(c[1], T);
        // Scaled so the peak becomes 1, the lamp values being relative to the spectrum's maximum.
        double maximum = 0;
        for (const double v : L)
            maximum = std::max(maximum, v);
        for (double& v : L)
            v /= maximum;
        EcrivainTexte lmp;
        // First line of the .lmp: slope and constant as parsed and reformatted, while the table
        // row below copies fields 3 and 4 as written.
        lmp.texte(formatReelCourt(pente)).texte(" ").texte(formatReelCourt(constante)).finLigne();
        ecrirePaires(lmp, L, 180);
        lmp.enregistrer(racine + "LampesGeneriques/" + c[0] + ".lmp");
        // Columns in the heading's order: category (field 7), code, slope, constant, message
        // number (field 5) and lamp type (field 6); T is not in the table.
        table.texte(c[7])
            .texte("#")
            .texte(c[0])
            .texte("#")
            .texte(c[3])
            .texte("#")
            .texte(c[4])
            .texte("#")
            .texte(c[5])
            .texte("#")
            .ligne(c[6]);
    }
    table.enregistrer(racine + "LampesGeneriques/Repertoire_lampes_generiques.txt");
}

// Three transmission files: no glazing, all 1 from 180 nm; modelled polycarbonate from 200 nm;
// modelled mineral glass from 180 nm. Unlike the lamps, they are not scaled to their maximum.
void vitrages(const std::string& racine) {
    std::filesystem::create_directories(racine + "VitragesProtection");
    const Grille V = efficaciteLumineuse();
    Grille un{};
    un.fill(1.0);
    const struct {
        const char* fichier;
        Grille tau;
        double debutNm;
    } vitrages[] = {
        {"PasDeVitrage.txt", un, 180},
        {"T_PC4mm_200_3000.txt",
         transmissionModelee({"PC4MM", FamilleFiltre::Polycarbonate, 0, 4}, V), 200},
        {"VerreMineral.txt", transmissionModelee({"VERRE4", FamilleFiltre::VerreMineral, 0, 4}, V),
         180},
    };
    for (const auto& v : vitrages) {
        EcrivainTexte e;
        ecrirePaires(e, v.tau, v.debutNm);
        e.enregistrer(racine + "VitragesProtection/" + v.fichier);
    }
}

// A louvre luminaire with fluorescent tubes: intensity per watt of lamp flux per steradian,
// a0 + a1·(optical width / length) + a2·(louvre brightness), on C and γ nodes. The cut-off
// angle is lower across the blades (C = 0°, 180°) than along them (C = 90°, 270°).
void grilleEtTubes(const std::string& racine) {
    std::filesystem::create_directories(racine + "LuminairesGeneriques");
    // 25 C nodes cover 0 to 360 by 15, both ends included; 19 γ nodes cover 0 to 90 by 5. The
    // header below states the same ranges and steps, so both must change together.
    const int nC = 25, nG = 19;
    EcrivainTexte e;
    e.ligne("Modelled louvre luminaire with fluorescent tubes - not a measurement")
        .ligne("Intensity per watt of lamp flux per steradian: a0 + a1*q0 + a2*q1")
        .ligne("q0: optical width / optical length; q1: louvre brightness (0 to 1)")
        .ligne("C from 0 to 360 degrees by 15, gamma from 0 to 90 degrees by 5")
        .ligne("Then for each C node, for each gamma node: a0, a1, a2")
        .ligne("")
        .entier(nC)
        .ligne("   number of C nodes")
        .ligne("")
        .entier(nG)
        .ligne("   number of gamma nodes")
        .ligne("")
        .ligne("0   Cmin (degrees)")
        .ligne("360   Cmax (degrees)")
        .ligne("")
        .ligne("0   gamma min (degrees)")
        .ligne("90   gamma max (degrees)")
        .ligne("");
    constexpr double degre = 3.14159265358979323846 / 180;
    for (int i = 0; i < nC; ++i) {
        const double C = 15.0 * i;
        const double s = std::sin(C * degre);
        // sin² makes the cut-off 60° at C = 0° and 180° and 70° at C = 90° and 270°.
        const double gammaCoupure = 60 + 10 * s * s;
        for (int j = 0; j < nG; ++j) {
            const double g = 5.0 * j;
            // cos^1.2 times a logistic fall around the cut-off, 3° wide. Example at C = 0°, γ =
            // 60°: 0.5^1.2 ≈ 0.435, logistic 0.5, base ≈ 0.22 × 0.435 × 0.5 ≈ 0.048; at γ = 90°
            // the cosine brings it to about 0.
            const double base =
                0.22 * std::pow(std::cos(g * degre), 1.2) / (1 + std::exp((g - gammaCoupure) / 3));
            const double c = std::cos(C * degre);
            // Three lines per node, a0, a1 and a2, with C outer and γ inner as the header says. a1
            // carries cos²C, so it is largest at C = 0° and 180° and 0 at 90° and 270°.
            e.texte(formatReelCourt(0.6 * base, 8)).finLigne();
            e.texte(formatReelCourt(0.1 * base * c * c, 8)).finLigne();
            e.texte(formatReelCourt(0.35 * base, 8)).finLigne();
        }
    }
    e.enregistrer(racine + "LuminairesGeneriques/GrillesEtTubes.MODEL");
}

} // namespace

// The three outputs are made in turn; a failure in the lamps stops the glazings and the luminaire
// too.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lvx-generiques-modeles LAMP_LIST OUTPUT_ROOT\n";
        return 2;
    }
    try {
        const std::string racine = std::string(argv[2]) + "/";
        lampes(argv[1], racine);
        vitrages(racine);
        grilleEtTubes(racine);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "lvx-generiques-modeles: " << e.what() << '\n';
        return 1;
    }
}
