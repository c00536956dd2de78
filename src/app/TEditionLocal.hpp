// The one way the windows change the room: add, modify or delete an item of a kind, give or take
// away its filter, change the room's dimensions. Each change is announced, so that the main
// window keeps its room view, its report and its commands in step with the project, and each is
// a step of the undo stack: undone, the room is as it was before (its results stay invalid, a
// computation is needed again), redone, as it was after.
#pragma once

#include "exposure/GenresObjet.hpp"
#include "exposure/TypesExposition.hpp"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class QUndoStack;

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
    ~TEditionLocal() override;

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

    // Turns the line of sight of grid or fixed workstation n to the angles (degrees) and
    // evaluates it there with the room's sources; the results keep their validity.
    void oriente(TypePoste type, std::int32_t n, double rx, double ry, double rz);
    // The room's length, width and height (metres); false, nothing changed, when an object
    // would lie outside.
    bool dimensionne(double longueur, double largeur, double hauteur);

    // The steps of the room's edits; clean when the project is as last saved or opened.
    QUndoStack* pile() const { return FPile; }
    // The edits made while it lives form one step (a layout of sources, a simple project's
    // source and observer), named by `texte`.
    class Groupe {
    public:
        Groupe(TEditionLocal& edition, const QString& texte);
        ~Groupe();
        Groupe(const Groupe&) = delete;
        Groupe& operator=(const Groupe&) = delete;

    private:
        TEditionLocal& FEdition;
    };

    TProjet& projet() const { return FProjet; }

Q_SIGNALS:
    // Just before the room changes (an open report is written while it still matches the room).
    void avantModification();
    // After the room changed: item n of that kind (for a deletion, the number it had).
    void localModifie(lvx::TypeObjetLocal type, std::int32_t n, lvx::OperationLocal operation);
    // After the room's dimensions changed.
    void dimensionsModifiees();

public:
    // A copy of one item of the room (a source or a location of a kind).
    struct Objet;

private:
    // Announces the change, makes it, and announces it made on item n (0: the new last item).
    void change(TypeObjetLocal type, std::int32_t n, OperationLocal operation,
                const std::function<void()>& modification);
    void ajoutePoste(TypePoste type, const TPoste& p);
    void modifiePoste(TypePoste type, const TPoste& p, std::int32_t n);

    // The changes themselves, announced, without a step.
    std::shared_ptr<const Objet> copie(TypeObjetLocal type, std::int32_t n) const;
    std::int32_t nombre(TypeObjetLocal type) const;
    void ajouteObjet(TypeObjetLocal type, const Objet& o);
    void remplaceObjet(TypeObjetLocal type, const Objet& o, std::int32_t n,
                       OperationLocal operation);
    void supprimeObjet(TypeObjetLocal type, std::int32_t n);
    // Puts `o` back as item n, the following ones moving up a place.
    void insereObjet(TypeObjetLocal type, const Objet& o, std::int32_t n);
    // A change already made, kept as a step: `refaire` makes it again, `defaire` undoes it.
    void empile(TypeObjetLocal type, OperationLocal operation, std::function<void()> refaire,
                std::function<void()> defaire);

    TProjet& FProjet;
    QUndoStack* FPile = nullptr;
};

} // namespace lvx
