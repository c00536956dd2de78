// Changes of the room made by the windows.
#include "app/TEditionLocal.hpp"

#include "app/TEtatCourant.hpp"
#include "common/Erreurs.hpp"
#include "exposure/TProjet.hpp"

namespace lvx {

TEditionLocal::TEditionLocal(TProjet& projet, QObject* parent) : QObject(parent), FProjet(projet) {}

void TEditionLocal::change(TypeObjetLocal type, std::int32_t n, OperationLocal operation,
                           const std::function<void()>& modification) {
    Q_EMIT avantModification();
    modification();
    if (n == 0) {
        const std::optional<TypePoste> poste = typePosteDe(type);
        n = poste ? FProjet.nombrePostes(*poste) : FProjet.getNbSource();
    }
    Q_EMIT localModifie(type, n, operation);
}

void TEditionLocal::ajoute(TypeObjetLocal type, const TEtatCourant& etat) {
    if (const std::optional<TypePoste> poste = typePosteDe(type))
        ajoutePoste(*poste, etat.poste(*poste));
    else if (etat.sourceCourante)
        ajouteSource(*etat.sourceCourante);
}

void TEditionLocal::modifie(TypeObjetLocal type, const TEtatCourant& etat, std::int32_t n) {
    if (const std::optional<TypePoste> poste = typePosteDe(type))
        modifiePoste(*poste, etat.poste(*poste), n);
    else if (etat.sourceCourante)
        modifieSource(*etat.sourceCourante, n);
}

void TEditionLocal::supprime(TypeObjetLocal type, std::int32_t n) {
    change(type, n, OperationLocal::Suppression, [&] {
        if (const std::optional<TypePoste> poste = typePosteDe(type))
            FProjet.supprimePoste(*poste, n);
        else
            FProjet.supprimeSource(n);
    });
}

void TEditionLocal::ajoutePoste(TypePoste type, const TPoste& p) {
    change(typeObjetDe(type), 0, OperationLocal::Ajout, [&] { FProjet.ajoutePoste(type, p); });
}

void TEditionLocal::modifiePoste(TypePoste type, const TPoste& p, std::int32_t n) {
    change(typeObjetDe(type), n, OperationLocal::Modification,
           [&] { FProjet.modifiePoste(type, p, n); });
}

void TEditionLocal::ajouteSource(const TSource& s) {
    change(TypeObjetLocal::Source, 0, OperationLocal::Ajout, [&] { FProjet.ajouteSource(s); });
}

void TEditionLocal::modifieSource(const TSource& s, std::int32_t n) {
    change(TypeObjetLocal::Source, n, OperationLocal::Modification,
           [&] { FProjet.modifieSource(s, n); });
}

void TEditionLocal::ajoutePosteFixe(const TPosteWFixe& p) {
    ajoutePoste(TypePoste::PFixe, p);
}
void TEditionLocal::modifiePosteFixe(const TPosteWFixe& p, std::int32_t n) {
    modifiePoste(TypePoste::PFixe, p, n);
}
void TEditionLocal::ajoutePosteMobile(const TPosteWMobil& p) {
    ajoutePoste(TypePoste::PMobile, p);
}
void TEditionLocal::modifiePosteMobile(const TPosteWMobil& p, std::int32_t n) {
    modifiePoste(TypePoste::PMobile, p, n);
}
void TEditionLocal::ajouteGrille(const TQuadrillage& g) {
    ajoutePoste(TypePoste::grille, g);
}
void TEditionLocal::modifieGrille(const TQuadrillage& g, std::int32_t n) {
    modifiePoste(TypePoste::grille, g, n);
}

void TEditionLocal::poseFiltre(TypeObjetLocal type, std::int32_t n, const TFiltre& f) {
    change(type, n, OperationLocal::Filtre, [&] {
        if (const std::optional<TypePoste> poste = typePosteDe(type))
            FProjet.poseFiltrePoste(*poste, n, f);
        else if (FProjet.getListeSource(n).getAUnFiltre())
            FProjet.modifieFiltreSource(n, f);
        else
            FProjet.ajouteFiltreSource(n, f);
    });
}

void TEditionLocal::retireFiltre(TypeObjetLocal type, std::int32_t n) {
    change(type, n, OperationLocal::Filtre, [&] {
        if (const std::optional<TypePoste> poste = typePosteDe(type))
            FProjet.retireFiltrePoste(*poste, n);
        else
            FProjet.supprimeFiltreSource(n);
    });
}

} // namespace lvx
