// The ranges of the generic reflector windows and of the generic lamp's power, in the whole
// units the windows show (millimetres, percent, watts). A dependent length is bounded by the
// main length so that the reflector model's ratio stays inside its bounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

struct Plage {
    int min;
    int max;
    bool operator==(const Plage&) const = default;
    int borne(int v) const { return v < min ? min : (v > max ? max : v); }
};

// trunc(principale / rapport_max) … trunc(principale / rapport_min): the dependent length
// whose ratio principale / length lies between the model's bounds.
Plage plageDependante(int principale, double rapport_max, double rapport_min);

// One dependent field of a reflector window: its label and the model's ratio bounds.
struct ChampDependant {
    int libelle;
    double rapportMax;
    double rapportMin;
    int defaut;
};
// One reflector kind as its window shows it.
struct DescriptionReflecteur {
    int legende;                            // caption message
    int libellePrincipal;                   // label of the main length
    Plage plagePrincipale;                  // mm
    int defautPrincipal;                    // mm
    std::vector<ChampDependant> dependants; // sliders bounded by the main length
    std::vector<int> libellesLibres;        // further independent lengths (spins)
    Plage plageLibres;
    std::vector<int> defautsLibres;
    Plage plageBrillance; // percent
    int defautBrillance;  // percent
    const char* schema;   // scheme picture under Images
};

enum class GenreReflecteur : std::uint8_t { Circulaire, Parabolique, AGrille };
const DescriptionReflecteur& descriptionReflecteur(GenreReflecteur genre);
// The reflector model's code of a kind.
const char* codeReflecteur(GenreReflecteur genre);
// For each descriptor of the model, in the model's order, the index of its value in the
// window's order (main, dependent, further lengths, reflectance).
const std::vector<std::size_t>& ordreDescripteurs(GenreReflecteur genre);
// The model's descriptor values (metres, reflectance 0-1) of the window's values (mm, %), and
// back (lengths truncated to whole millimetres, the reflectance rounded to a whole percent).
std::vector<double> valeursModele(GenreReflecteur genre, const std::vector<int>& fenetre);
std::vector<int> valeursFenetre(GenreReflecteur genre, const std::vector<double>& modele);

// The power offered for a generic lamp whose minimum consumption is `minimum_watts`: the next
// whole watt above its whole part, and the range it may take.
int puissanceLampeProposee(double minimum_watts);
Plage plagePuissanceLampe(double minimum_watts);
// The power a newly chosen generic lamp starts at: a usual rating of lamps of its kind (a
// proposal the user changes, not a property of the lamp), never below the lamp's range.
int puissanceLampeParDefaut(const std::string& code, double minimum_watts);

} // namespace lvx
