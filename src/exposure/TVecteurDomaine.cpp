// Directions of maximum risk per domain and their text block.
#include "exposure/TVecteurDomaine.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "hazard/RcDomaine.hpp"

namespace lvx {

namespace {

// Position of a stored domain, or -1 for Dom_Vis and Dom_Global.
int rangStocke(NomDomaine d) {
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
        if (kDomainesStockes[i] == d)
            return static_cast<int>(i);
    return -1;
}

} // namespace

TVecteur& TVecteurDomaine::champ(NomDomaine d) {
    const int r = rangStocke(d);
    LVX_ASSERT(r >= 0); // Dom_Vis and Dom_Global are derived, not stored
    return FVecteurs[static_cast<std::size_t>(r)];
}

void TVecteurDomaine::init(NomDomaine d, const TVecteur& vec_init) {
    champ(d) = vec_init;
}

void TVecteurDomaine::normer(NomDomaine d) {
    champ(d).rendUnitaire();
}

void TVecteurDomaine::razNormeChamps() {
    for (TVecteur& v : FVecteurs)
        v.initNorme(0.0);
}

const TVecteur& TVecteurDomaine::directionDansDomaine(NomDomaine d) const {
    if (d == NomDomaine::Dom_Vis) {
        const TVecteur& e = FVecteurs[3];
        const TVecteur& l = FVecteurs[4];
        return e.getN() > l.getN() ? e : l;
    }
    const int r = rangStocke(d);
    LVX_ASSERT(r >= 0);
    return FVecteurs[static_cast<std::size_t>(r)];
}

const TVecteur& TVecteurDomaine::directionNormeMax() const {
    const TVecteur* choix = &directionDansDomaine(NomDomaine::Dom_Uvr);
    for (int d = static_cast<int>(NomDomaine::Dom_Uvbc);
         d <= static_cast<int>(NomDomaine::Dom_IrPeau); ++d) {
        const TVecteur& v = directionDansDomaine(static_cast<NomDomaine>(d));
        if (v.getN() > choix->getN())
            choix = &v;
    }
    return *choix;
}

bool TVecteurDomaine::sauvegardeVecteurDomaine(EcrivainTexte& fichier) const {
    for (std::size_t i = 0; i < FVecteurs.size(); ++i) {
        fichier.texte(kLibellesDomaines[i]);
        FVecteurs[i].sauvegardeNorme(fichier);
        FVecteurs[i].sauvegardeComposantes(fichier);
    }
    return true;
}

bool TVecteurDomaine::chargeVecteurDomaine(LecteurTexte& fichier) {
    TVecteurDomaine lu;
    for (TVecteur& v : lu.FVecteurs) {
        fichier.sauterCaracteres(12);
        fichier.lireReel();
        v.chargeComposantes(fichier);
    }
    *this = lu;
    return true;
}

} // namespace lvx
