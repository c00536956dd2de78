// The one way the windows change the room: add, modify or delete an item of a kind, give or take
// away its filter. Each change is announced once, so that the main window keeps its room view,
// its report and its commands in step with the project.
#pragma once

#include "exposure/GenresObjet.hpp"

#include <QObject>

#include <cstdint>
#include <functional>

namespace lvx {

class TFiltre;
class TPoste;
class TPosteWFixe;
class TPosteWMobil;
class TProjet;
class TQuadrillage;
class TSource;
struct TEtatCourant;

class TEditionLocal : public QObject {
    Q_OBJECT

public:
    explicit TEditionLocal(TProjet& projet, QObject* parent = nullptr);

    // The working object of that kind in `etat` (its source, or its location of the kind) added
    // to the room, or put in place of item n.
    void ajoute(TypeObjetLocal type, const TEtatCourant& etat);
    void modifie(TypeObjetLocal type, const TEtatCourant& etat, std::int32_t n);
    void supprime(TypeObjetLocal type, std::int32_t n);
    // Gives item n of that kind (not a grid) the filter, replacing the one it had.
    void poseFiltre(TypeObjetLocal type, std::int32_t n, const TFiltre& f);
    void retireFiltre(TypeObjetLocal type, std::int32_t n);

    void ajouteSource(const TSource& s);
    void modifieSource(const TSource& s, std::int32_t n);
    void supprimeSource(std::int32_t n) { supprime(TypeObjetLocal::Source, n); }
    void ajoutePosteFixe(const TPosteWFixe& p);
    void modifiePosteFixe(const TPosteWFixe& p, std::int32_t n);
    void supprimePosteFixe(std::int32_t n) { supprime(TypeObjetLocal::PosteFixe, n); }
    void ajoutePosteMobile(const TPosteWMobil& p);
    void modifiePosteMobile(const TPosteWMobil& p, std::int32_t n);
    void supprimePosteMobile(std::int32_t n) { supprime(TypeObjetLocal::PosteMobile, n); }
    void ajouteGrille(const TQuadrillage& g);
    void modifieGrille(const TQuadrillage& g, std::int32_t n);
    void supprimeGrille(std::int32_t n) { supprime(TypeObjetLocal::Grille, n); }

    TProjet& projet() const { return FProjet; }

Q_SIGNALS:
    // Just before the room changes (an open report is written while it still matches the room).
    void avantModification();
    // After the room changed: item n of that kind (for a deletion, the number it had).
    void localModifie(lvx::TypeObjetLocal type, std::int32_t n, lvx::OperationLocal operation);

private:
    // Announces the change, makes it, and announces it made on item n (0: the new last item).
    void change(TypeObjetLocal type, std::int32_t n, OperationLocal operation,
                const std::function<void()>& modification);
    void ajoutePoste(TypePoste type, const TPoste& p);
    void modifiePoste(TypePoste type, const TPoste& p, std::int32_t n);

    TProjet& FProjet;
};

} // namespace lvx
