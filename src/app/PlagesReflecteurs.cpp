// Ranges of the generic reflectors and lamps.
#include "app/PlagesReflecteurs.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace lvx {

Plage plageDependante(int principale, double rapport_max, double rapport_min) {
    return {static_cast<int>(std::trunc(principale / rapport_max)),
            static_cast<int>(std::trunc(principale / rapport_min))};
}

const DescriptionReflecteur& descriptionReflecteur(GenreReflecteur genre) {
    // Ratio bounds of the models: depth / lamp glass length for the circular projector;
    // length / width, depth, luminous length for the parabolic one; optic width / louvre
    // spacing for the tube grid.
    static const DescriptionReflecteur circulaire{
        380,
        381,
        {1, 1000},
        70,
        {{383, 2.4999999999999996, 1.0232558139534884, 40}},
        {382},
        {1, 1000},
        {50},
        {20, 90},
        50,
        "schema_reflecteur_circulaire.bmp"};
    static const DescriptionReflecteur parabolique{
        387,
        388,
        {1, 10000},
        200,
        {{389, 1.7258883248730965, 0.9743589743589743, 150},
         {390, 2.8099173553719012, 1.1976744186046513, 100},
         {383, 14.0, 1.776470588235294, 60}},
        {},
        {1, 10000},
        {},
        {30, 70},
        50,
        "schema_reflecteur_parabolique.bmp"};
    static const DescriptionReflecteur grille{391,
                                              392,
                                              {1, 10000},
                                              140,
                                              {{393, 2.3666666666666667, 0.25225225225225223, 80}},
                                              {394, 395},
                                              {1, 6000},
                                              {600, 600},
                                              {50, 100},
                                              75,
                                              "schema_reflecteur_a_grille.bmp"};
    switch (genre) {
    case GenreReflecteur::Circulaire:
        return circulaire;
    case GenreReflecteur::Parabolique:
        return parabolique;
    case GenreReflecteur::AGrille:
        return grille;
    }
    LVX_INATTEIGNABLE("a reflector kind outside the enumeration");
}

const char* codeReflecteur(GenreReflecteur genre) {
    switch (genre) {
    case GenreReflecteur::Circulaire:
        return "Round projectors";
    case GenreReflecteur::Parabolique:
        return "Parabolic projectors";
    case GenreReflecteur::AGrille:
        return "Tube grids";
    }
    LVX_INATTEIGNABLE("a reflector kind outside the enumeration");
}

const std::vector<std::size_t>& ordreDescripteurs(GenreReflecteur genre) {
    // circular: depth, diameter, glass length, reflectance; parabolic: length, width, depth,
    // luminous length, reflectance; grid: optic width, spacing, reflectance, widths.
    static const std::vector<std::size_t> circulaire{0, 2, 1, 3}, parabolique{0, 1, 2, 3, 4},
        grille{0, 1, 4, 2, 3};
    switch (genre) {
    case GenreReflecteur::Circulaire:
        return circulaire;
    case GenreReflecteur::Parabolique:
        return parabolique;
    case GenreReflecteur::AGrille:
        return grille;
    }
    LVX_INATTEIGNABLE("a reflector kind outside the enumeration");
}

std::vector<double> valeursModele(GenreReflecteur genre, const std::vector<int>& fenetre) {
    const auto& ordre = ordreDescripteurs(genre);
    std::vector<double> v;
    for (std::size_t i : ordre)
        v.push_back(fenetre.at(i) / (i + 1 == fenetre.size() ? 100.0 : 1000.0));
    return v;
}

std::vector<int> valeursFenetre(GenreReflecteur genre, const std::vector<double>& modele) {
    const auto& ordre = ordreDescripteurs(genre);
    std::vector<int> f(ordre.size(), 0);
    for (std::size_t k = 0; k < ordre.size(); ++k) {
        const std::size_t i = ordre[k];
        f.at(i) = i + 1 == ordre.size() ? static_cast<int>(std::lround(modele.at(k) * 100))
                                        : static_cast<int>(std::trunc(modele.at(k) * 1000));
    }
    return f;
}

int puissanceLampeProposee(double minimum_watts) {
    return static_cast<int>(std::trunc(minimum_watts)) + 1;
}

Plage plagePuissanceLampe(double minimum_watts) {
    return {puissanceLampeProposee(minimum_watts), 20000};
}

int puissanceLampeParDefaut(const std::string& code, double minimum_watts) {
    // Usual ratings of the generic lamp kinds, in the table's order (LG01 ...): household and
    // halogen lamps, fluorescent tubes and compacts, discharge lamps, LED, then the special ones.
    static const std::map<std::string, int> kUsuelles{
        {"LG01", 60},   {"LG02", 50},  {"LG03", 100}, {"LG04", 500},  {"LG05", 36},  {"LG06", 36},
        {"LG07", 36},   {"LG08", 15},  {"LG09", 250}, {"LG10", 250},  {"LG11", 150}, {"LG12", 250},
        {"LG13", 90},   {"LG14", 250}, {"LG15", 85},  {"LG16", 20},   {"LG17", 20},  {"LG18", 20},
        {"LG19", 1000}, {"LG20", 36},  {"LG21", 30},  {"LG22", 1000}, {"LG23", 250}};
    const auto u = kUsuelles.find(code);
    const Plage p = plagePuissanceLampe(minimum_watts);
    return std::clamp(u != kUsuelles.end() ? u->second : 100, p.min, p.max);
}

} // namespace lvx
