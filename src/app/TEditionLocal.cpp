// Changes of the room made by the windows.
#include "app/TEditionLocal.hpp"

#include "common/Erreurs.hpp"
#include "exposure/TProjet.hpp"

#include <utility>

namespace lvx {

TEditionLocal::TEditionLocal(TProjet& projet, std::string repertoire_appli, QObject* parent)
    : QObject(parent), FProjet(projet), FRepertoireAppli(std::move(repertoire_appli)) {}

void TEditionLocal::ajouteSource(const TSource& s) {
    Q_EMIT avantModification();
    FProjet.ajouteSource(s);
    Q_EMIT localModifie(TypeObjetLocal::Source, FProjet.getNbSource(), OperationLocal::Ajout);
}

void TEditionLocal::modifieSource(const TSource& s, std::int32_t n) {
    Q_EMIT avantModification();
    FProjet.modifieSource(s, n);
    Q_EMIT localModifie(TypeObjetLocal::Source, n, OperationLocal::Modification);
}

void TEditionLocal::supprimeSource(std::int32_t n) {
    Q_EMIT avantModification();
    FProjet.supprimeSource(n);
    Q_EMIT localModifie(TypeObjetLocal::Source, n, OperationLocal::Suppression);
}

void TEditionLocal::ajoutePosteFixe(const TPosteWFixe& p) {
    Q_EMIT avantModification();
    FProjet.ajoutePosteFixe(p);
    Q_EMIT localModifie(TypeObjetLocal::PosteFixe, FProjet.getNbPWFixe(), OperationLocal::Ajout);
}

void TEditionLocal::modifiePosteFixe(const TPosteWFixe& p, std::int32_t n) {
    Q_EMIT avantModification();
    FProjet.modifiePosteFixe(p, n);
    Q_EMIT localModifie(TypeObjetLocal::PosteFixe, n, OperationLocal::Modification);
}

void TEditionLocal::supprimePosteFixe(std::int32_t n) {
    Q_EMIT avantModification();
    FProjet.supprimePosteFixe(n);
    Q_EMIT localModifie(TypeObjetLocal::PosteFixe, n, OperationLocal::Suppression);
}

void TEditionLocal::ajoutePosteMobile(const TPosteWMobil& p) {
    Q_EMIT avantModification();
    FProjet.ajoutePosteMobile(p);
    Q_EMIT localModifie(TypeObjetLocal::PosteMobile, FProjet.getNbPWMobil(), OperationLocal::Ajout);
}

void TEditionLocal::modifiePosteMobile(const TPosteWMobil& p, std::int32_t n) {
    Q_EMIT avantModification();
    FProjet.modifiePosteMobile(p, n);
    Q_EMIT localModifie(TypeObjetLocal::PosteMobile, n, OperationLocal::Modification);
}

void TEditionLocal::supprimePosteMobile(std::int32_t n) {
    Q_EMIT avantModification();
    FProjet.supprimePosteMobile(n);
    Q_EMIT localModifie(TypeObjetLocal::PosteMobile, n, OperationLocal::Suppression);
}

void TEditionLocal::ajouteGrille(const TQuadrillage& g) {
    Q_EMIT avantModification();
    FProjet.ajouteGrille(g);
    Q_EMIT localModifie(TypeObjetLocal::Grille, FProjet.getNbGrille(), OperationLocal::Ajout);
}

void TEditionLocal::modifieGrille(const TQuadrillage& g, std::int32_t n) {
    Q_EMIT avantModification();
    FProjet.modifieGrille(g, n);
    Q_EMIT localModifie(TypeObjetLocal::Grille, n, OperationLocal::Modification);
}

void TEditionLocal::supprimeGrille(std::int32_t n) {
    Q_EMIT avantModification();
    FProjet.supprimeGrille(n);
    Q_EMIT localModifie(TypeObjetLocal::Grille, n, OperationLocal::Suppression);
}

void TEditionLocal::poseFiltre(TypeObjetLocal type, std::int32_t n, const TFiltre& f) {
    Q_EMIT avantModification();
    switch (type) {
    case TypeObjetLocal::Source:
        if (FProjet.getListeSource(n).getAUnFiltre())
            FProjet.modifieFiltreSource(n, f);
        else
            FProjet.ajouteFiltreSource(n, f);
        break;
    case TypeObjetLocal::PosteFixe:
        if (FProjet.getListePosteFixe(n).getAUnFiltre())
            FProjet.modifieFiltrePosteFixe(FRepertoireAppli, n, f);
        else
            FProjet.ajouteFiltrePosteFixe(FRepertoireAppli, n, f);
        break;
    case TypeObjetLocal::PosteMobile:
        if (FProjet.getListePosteMobile(n).getAUnFiltre())
            FProjet.modifieFiltrePosteMobile(FRepertoireAppli, n, f);
        else
            FProjet.ajouteFiltrePosteMobile(FRepertoireAppli, n, f);
        break;
    case TypeObjetLocal::Grille:
        throw ErreurLvx(kCasNonGere);
    }
    Q_EMIT localModifie(type, n, OperationLocal::Filtre);
}

void TEditionLocal::retireFiltre(TypeObjetLocal type, std::int32_t n) {
    Q_EMIT avantModification();
    switch (type) {
    case TypeObjetLocal::Source:
        FProjet.supprimeFiltreSource(n);
        break;
    case TypeObjetLocal::PosteFixe:
        FProjet.supprimeFiltrePosteFixe(n);
        break;
    case TypeObjetLocal::PosteMobile:
        FProjet.supprimeFiltrePosteMobile(n);
        break;
    case TypeObjetLocal::Grille:
        throw ErreurLvx(kCasNonGere);
    }
    Q_EMIT localModifie(type, n, OperationLocal::Filtre);
}

} // namespace lvx
