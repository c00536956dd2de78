// The families of the built-in catalogue.
#include "app/FamillesSource.hpp"

#include "common/Erreurs.hpp"

namespace lvx {

const std::vector<FamilleSource>& famillesSource() {
    static const std::vector<FamilleSource> familles = {
        {1,
         TableSysteme::LampesSpeciales,
         80,
         591,
         "lamp_spe.ico",
         {4, 2, 5, 7, 8, 9, 10},
         {15, 20, 15, 25, 50, 120, 200}},
        {2,
         TableSysteme::LampesGenerales,
         77,
         592,
         "lamp_gen.ico",
         {4, 2, 5, 8, 9, 7, 10},
         {15, 20, 15, 25, 50, 120, 200}},
        {3,
         TableSysteme::Soudage,
         81,
         593,
         "arcs.ico",
         {2, 5, 3, 4, 7, 6},
         {25, 15, 15, 15, 30, 30}},
        {4, TableSysteme::Fours, 84, 589, "four.ico", {2, 3, 4, 6}, {30, 30, 20, 200}},
        {5, TableSysteme::AutresSources, 85, 590, "autres.ico", {2, 3, 4, 5}, {30, 30, 50, 200}},
    };
    return familles;
}

const FamilleSource& familleDeGenre(std::int32_t genre) {
    for (const FamilleSource& f : famillesSource())
        if (f.genre == genre)
            return f;
    // A source read from a room's file may be of any genre 1 .. 12: the user may reach this.
    throw ErreurLvx("no source family for genre " + std::to_string(genre) +
                    " (the built-in genres 1 to 5 have one)");
}

} // namespace lvx
