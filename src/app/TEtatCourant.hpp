// The working objects and the selection state that the main window shares with its input
// windows: a window fills the working object of its kind, the main window hands it to the room.
#pragma once

#include "exposure/GenresObjet.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "exposure/TypesExposition.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "hazard/TFiltre.hpp"
#include "sources/TSource.hpp"
#include "widgets/ModeEdition.hpp"

#include <cstdint>
#include <memory>

namespace lvx {

class TProjet;

struct TEtatCourant {
    TProjet* projetCourant = nullptr; // the open project, owned by the main window
    // Made when a project opens: a new source reads the catalogue's first type.
    std::unique_ptr<TSource> sourceCourante;
    TPosteWFixe posteFixeCourant;
    TPosteWMobil posteMobileCourant;
    TQuadrillage grilleCourante{TPoint3DLvx(), 1, 1, 1, 1, 1};
    TFiltre filtreCourant;
    TPoint3DLvx dimensionsLocal;
    TypeMode modeCourant = TypeMode::AucuneAction;
    std::int32_t numeroCourant = 0; // item number, from 1
    std::uint8_t genreCourant = 0;  // kGenre… or, for sources, the source's genre

    // The working location of that kind.
    const TPoste& poste(TypePoste type) const {
        switch (type) {
        case TypePoste::PFixe:
            return posteFixeCourant;
        case TypePoste::PMobile:
            return posteMobileCourant;
        case TypePoste::grille:
            break;
        }
        return grilleCourante;
    }
    TPoste& poste(TypePoste type) {
        return const_cast<TPoste&>(static_cast<const TEtatCourant&>(*this).poste(type));
    }
};

} // namespace lvx
