// One direction per stored hazard domain; each vector's norm carries the index found in that
// direction (0 when nothing was found).
#pragma once

#include "geometry/TVecteur.hpp"
#include "hazard/Domaines.hpp"

#include <array>

namespace lvx {

class EcrivainTexte;
class LecteurTexte;

class TVecteurDomaine {
public:
    TVecteurDomaine() = default; // eleven zero vectors

    void init(const TVecteurDomaine& vect_domaine_copie) { *this = vect_domaine_copie; }
    // The vector of one stored domain := vec_init; Dom_Vis and Dom_Global: an assertion.
    void init(NomDomaine domaine_considere, const TVecteur& vec_init);
    // Makes the vector of one stored domain unit; Dom_Vis and Dom_Global: an assertion.
    void normer(NomDomaine domaine_considere);
    // Every norm := 0.
    void razNormeChamps();

    // The vector of a domain; Dom_Vis: the Vis_E or Vis_L one of larger norm (Vis_L when equal);
    // Dom_Global: an assertion.
    const TVecteur& directionDansDomaine(NomDomaine domaine_considere) const;
    // The vector of largest norm among Dom_Uvr .. Dom_IrPeau (the first one on equal norms).
    const TVecteur& directionNormeMax() const;

    // Eleven lines: twelve-character label, norm (F12.3 and two blanks), components.
    bool sauvegardeVecteurDomaine(EcrivainTexte& fichier) const;
    // Reads the eleven lines; each vector becomes its components (the written norm is
    // superseded by their length).
    bool chargeVecteurDomaine(LecteurTexte& fichier);

    // The eleven vectors in stored domain order.
    std::array<TVecteur, 11> FVecteurs;

private:
    TVecteur& champ(NomDomaine domaine_considere);
};

} // namespace lvx
