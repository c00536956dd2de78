// The main window's table of item kinds.
#include "app/GenresFenetres.hpp"

#include <array>

namespace lvx {

namespace {

using C = Commande;
using T = TypeObjetLocal;

// In the order of TypeObjetLocal.
const std::array<GenreFenetres, 4> kGenres{{
    {T::Source, 9, 10, 17, 0, 0, C::Act_Source_Modifier, "FILTRE_Col", nullptr},
    {T::PosteFixe, 3, 4, 11, 0, kGenrePosteFixe, C::Act_PWF_Modifier, "FILTRE_Ind",
     &FenetresLumivex::saisiePosteFixe},
    {T::PosteMobile, 5, 6, 14, 21, kGenrePosteMobile, C::Act_PWM_Modifier, "FILTRE_ind",
     &FenetresLumivex::saisiePosteMobile},
    // The meshes carry no grid number: a click on them opens nothing.
    {T::Grille, 7, 8, 0, 20, kGenreGrille, C::Nombre, "FILTRE_Col", &FenetresLumivex::saisieGrille},
}};

} // namespace

const GenreFenetres& genreFenetres(TypeObjetLocal type) {
    return kGenres.at(static_cast<std::size_t>(type));
}

TypeObjetLocal typeObjetDuGenre(int genre) {
    for (const GenreFenetres& g : kGenres)
        if (g.genre != 0 && g.genre == genre)
            return g.type;
    return TypeObjetLocal::Source;
}

} // namespace lvx
