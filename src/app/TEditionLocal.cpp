// Changes of the room made by the windows, each a step of the undo stack.
#include "app/TEditionLocal.hpp"

#include "app/TEtatCourant.hpp"
#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TProjet.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QUndoCommand>
#include <QUndoStack>

#include <array>
#include <utility>
#include <vector>

namespace lvx {

// Exactly one member is filled: `poste` when typePosteDe gives a location kind, `source`
// otherwise.
struct TEditionLocal::Objet {
    std::unique_ptr<TSource> source;
    std::unique_ptr<TPoste> poste; // of the kind's class
};

namespace {

// A change already made when it is pushed: the stack's first redo does nothing.
class CommandeLocal : public QUndoCommand {
public:
    CommandeLocal(const QString& texte, std::function<void()> refaire,
                  std::function<void()> defaire)
        : QUndoCommand(texte), FRefaire(std::move(refaire)), FDefaire(std::move(defaire)) {}
    // QUndoStack::push calls redo() at once; the change is already made then, so that first call
    // only clears the flag. Without it the change would be made twice. Every later redo, after an
    // undo, calls FRefaire.
    void redo() override {
        if (FFaite) {
            FFaite = false;
            return;
        }
        FRefaire();
    }
    void undo() override { FDefaire(); }

private:
    std::function<void()> FRefaire;
    std::function<void()> FDefaire;
    bool FFaite = true;
};

// The step's name: the kind of item, then what was done to it.
QString texteEtape(TypeObjetLocal type, OperationLocal operation) {
    // Indexed by the enum's value; at() throws std::out_of_range for a value beyond the four
    // entries.
    constexpr std::array<int, 4> kGenres{110, 111, 112, 113}; // in the order of TypeObjetLocal
    const int genre = kGenres.at(static_cast<std::size_t>(type));
    switch (operation) {
    case OperationLocal::Ajout:
        return libelle(genre) + QStringLiteral(" : ") + libelle(114);
    case OperationLocal::Modification:
        return libelle(genre) + QStringLiteral(" : ") + libelle(115);
    case OperationLocal::Suppression:
        return libelle(genre) + QStringLiteral(" : ") + libelle(116);
    // The second part of the name differs for a filter on a source and a filter on a location.
    case OperationLocal::Filtre:
        return libelle(genre) + QStringLiteral(" : ") +
               libelle(type == TypeObjetLocal::Source ? 125 : 120);
    }
    // Reached only when `operation` holds a value outside the four cases.
    LVX_INATTEIGNABLE("operation on the room");
}

} // namespace

TEditionLocal::TEditionLocal(TProjet& projet, QObject* parent)
    : QObject(parent), FProjet(projet), FPile(new QUndoStack(this)) {}

// The stack goes first, while those who follow it may still ask this object.
TEditionLocal::~TEditionLocal() {
    delete FPile;
}

TEditionLocal::Groupe::Groupe(TEditionLocal& edition, const QString& texte) : FEdition(edition) {
    // Every step pushed until the destructor's endMacro becomes one undo step; tying the pair to
    // the object's life closes the macro even when an exception leaves the scope.
    FEdition.FPile->beginMacro(texte);
}

TEditionLocal::Groupe::~Groupe() {
    FEdition.FPile->endMacro();
}

// Listeners get avantModification while the room is still unchanged. For an addition n is 0 and
// becomes the count after the change: three sources, one added, gives n = 4.
void TEditionLocal::change(TypeObjetLocal type, std::int32_t n, OperationLocal operation,
                           const std::function<void()>& modification) {
    Q_EMIT avantModification();
    modification();
    if (n == 0)
        n = nombre(type);
    Q_EMIT localModifie(type, n, operation);
}

std::int32_t TEditionLocal::nombre(TypeObjetLocal type) const {
    const std::optional<TypePoste> poste = typePosteDe(type);
    return poste ? FProjet.nombrePostes(*poste) : FProjet.getNbSource();
}

std::shared_ptr<const TEditionLocal::Objet> TEditionLocal::copie(TypeObjetLocal type,
                                                                 std::int32_t n) const {
    // A deep copy, so the step keeps the item as it was whatever later edits do; shared so that
    // the redo and undo closures can both hold it.
    auto o = std::make_shared<Objet>();
    if (const std::optional<TypePoste> poste = typePosteDe(type))
        o->poste = copiePoste(FProjet.poste(*poste, n));
    else
        o->source = std::make_unique<TSource>(FProjet.getListeSource(n));
    return o;
}

void TEditionLocal::ajouteObjet(TypeObjetLocal type, const Objet& o) {
    change(type, 0, OperationLocal::Ajout, [&] {
        if (const std::optional<TypePoste> poste = typePosteDe(type))
            FProjet.ajoutePoste(*poste, *o.poste);
        else
            FProjet.ajouteSource(*o.source);
    });
}

void TEditionLocal::remplaceObjet(TypeObjetLocal type, const Objet& o, std::int32_t n,
                                  OperationLocal operation) {
    change(type, n, operation, [&] {
        if (const std::optional<TypePoste> poste = typePosteDe(type))
            FProjet.modifiePoste(*poste, *o.poste, n);
        else
            FProjet.modifieSource(*o.source, n);
    });
}

void TEditionLocal::supprimeObjet(TypeObjetLocal type, std::int32_t n) {
    change(type, n, OperationLocal::Suppression, [&] {
        if (const std::optional<TypePoste> poste = typePosteDe(type))
            FProjet.supprimePoste(*poste, n);
        else
            FProjet.supprimeSource(n);
    });
}

// Example with five items and n = 3: items 3 to 5 are copied, deleted from 5 down to 3, then `o`
// is added as item 3 and the copies as 4 to 6. Each addition and deletion is announced on its own,
// and none becomes a step.
void TEditionLocal::insereObjet(TypeObjetLocal type, const Objet& o, std::int32_t n) {
    // The room appends only: the items from n on are taken off, then put back after `o`.
    std::vector<std::shared_ptr<const Objet>> suite;
    for (std::int32_t i = n; i <= nombre(type); ++i)
        suite.push_back(copie(type, i));
    // Deleting from the end keeps the numbers of the items not yet deleted unchanged.
    for (std::int32_t i = nombre(type); i >= n; --i)
        supprimeObjet(type, i);
    ajouteObjet(type, o);
    for (const auto& s : suite)
        ajouteObjet(type, *s);
}

void TEditionLocal::empile(TypeObjetLocal type, OperationLocal operation,
                           std::function<void()> refaire, std::function<void()> defaire) {
    // The change was already made by the caller; the command's first redo, called by push, does
    // nothing.
    FPile->push(
        new CommandeLocal(texteEtape(type, operation), std::move(refaire), std::move(defaire)));
}

// For a source with no working source in `etat`, nothing is done and no step is pushed.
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
    // The item is copied before it goes, so undo can put it back under the same number with the
    // later items moved up again; redo deletes number n again.
    const std::shared_ptr<const Objet> avant = copie(type, n);
    supprimeObjet(type, n);
    empile(
        type, OperationLocal::Suppression, [this, type, n] { supprimeObjet(type, n); },
        [this, type, avant, n] { insereObjet(type, *avant, n); });
}

void TEditionLocal::ajoutePoste(TypePoste type, const TPoste& p) {
    auto o = std::make_shared<Objet>();
    o->poste = copiePoste(p);
    const TypeObjetLocal t = typeObjetDe(type);
    ajouteObjet(t, *o);
    // The new item is the last one: with two fixed workstations, the one added is number 3, and
    // undo deletes number 3.
    const std::int32_t n = nombre(t);
    empile(
        t, OperationLocal::Ajout, [this, t, o] { ajouteObjet(t, *o); },
        [this, t, n] { supprimeObjet(t, n); });
}

void TEditionLocal::modifiePoste(TypePoste type, const TPoste& p, std::int32_t n) {
    const TypeObjetLocal t = typeObjetDe(type);
    // The undo copy is taken from the room before the change; the redo copy from `p`.
    const std::shared_ptr<const Objet> avant = copie(t, n);
    auto apres = std::make_shared<Objet>();
    apres->poste = copiePoste(p);
    remplaceObjet(t, *apres, n, OperationLocal::Modification);
    empile(
        t, OperationLocal::Modification,
        [this, t, apres, n] { remplaceObjet(t, *apres, n, OperationLocal::Modification); },
        [this, t, avant, n] { remplaceObjet(t, *avant, n, OperationLocal::Modification); });
}

void TEditionLocal::ajouteSource(const TSource& s) {
    auto o = std::make_shared<Objet>();
    o->source = std::make_unique<TSource>(s);
    constexpr TypeObjetLocal t = TypeObjetLocal::Source;
    ajouteObjet(t, *o);
    // Counted after the addition: the number undo deletes.
    const std::int32_t n = nombre(t);
    empile(
        t, OperationLocal::Ajout, [this, o] { ajouteObjet(t, *o); },
        [this, n] { supprimeObjet(t, n); });
}

void TEditionLocal::modifieSource(const TSource& s, std::int32_t n) {
    constexpr TypeObjetLocal t = TypeObjetLocal::Source;
    // As for a location: before from the room, after from `s`, both replayed by whole replacement.
    const std::shared_ptr<const Objet> avant = copie(t, n);
    auto apres = std::make_shared<Objet>();
    apres->source = std::make_unique<TSource>(s);
    remplaceObjet(t, *apres, n, OperationLocal::Modification);
    empile(
        t, OperationLocal::Modification,
        [this, apres, n] { remplaceObjet(t, *apres, n, OperationLocal::Modification); },
        [this, avant, n] { remplaceObjet(t, *avant, n, OperationLocal::Modification); });
}

// Each workstation and grid class goes through the shared TPoste path; copiePoste keeps the item's
// own class in the copy.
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
    // The step keeps copies of the whole item before and after, and undo and redo replace the item
    // with them rather than calling the filter functions again. So undoing the first filter of a
    // source gives it back without one.
    const std::shared_ptr<const Objet> avant = copie(type, n);
    change(type, n, OperationLocal::Filtre, [&] {
        if (const std::optional<TypePoste> poste = typePosteDe(type))
            FProjet.poseFiltrePoste(*poste, n, f);
        else if (FProjet.getListeSource(n).getAUnFiltre())
            FProjet.modifieFiltreSource(n, f);
        else
            FProjet.ajouteFiltreSource(n, f);
    });
    const std::shared_ptr<const Objet> apres = copie(type, n);
    empile(
        type, OperationLocal::Filtre,
        [this, type, apres, n] { remplaceObjet(type, *apres, n, OperationLocal::Filtre); },
        [this, type, avant, n] { remplaceObjet(type, *avant, n, OperationLocal::Filtre); });
}

void TEditionLocal::retireFiltre(TypeObjetLocal type, std::int32_t n) {
    // Same scheme as poseFiltre: whole-item copies before and after, replayed by replacement.
    const std::shared_ptr<const Objet> avant = copie(type, n);
    change(type, n, OperationLocal::Filtre, [&] {
        if (const std::optional<TypePoste> poste = typePosteDe(type))
            FProjet.retireFiltrePoste(*poste, n);
        else
            FProjet.supprimeFiltreSource(n);
    });
    const std::shared_ptr<const Objet> apres = copie(type, n);
    empile(
        type, OperationLocal::Filtre,
        [this, type, apres, n] { remplaceObjet(type, *apres, n, OperationLocal::Filtre); },
        [this, type, avant, n] { remplaceObjet(type, *avant, n, OperationLocal::Filtre); });
}

void TEditionLocal::oriente(TypePoste type, std::int32_t n, double rx, double ry, double rz) {
    LVX_ASSERT(type != TypePoste::PMobile);
    std::array<double, 3> avant{};
    // Only the three current angles are kept for undo, not a copy of the item.
    FProjet.poste(type, n).getInclinaisonAxevision(avant[0], avant[1], avant[2]);
    const std::array<double, 3> apres{rx, ry, rz};
    const TypeObjetLocal t = typeObjetDe(type);
    // Each application, the first and every undo or redo, is announced through change as a
    // Modification of item n.
    const auto applique = [this, type, t, n](const std::array<double, 3>& a) {
        change(t, n, OperationLocal::Modification, [&] {
            if (type == TypePoste::grille)
                FProjet.rotationAxeVisGrille(n, a[0], a[1], a[2]);
            else
                FProjet.rotationAxeVisPosteFixe(n, a[0], a[1], a[2]);
        });
    };
    applique(apres);
    empile(
        t, OperationLocal::Modification, [applique, apres] { applique(apres); },
        [applique, avant] { applique(avant); });
}

bool TEditionLocal::dimensionne(double longueur, double largeur, double hauteur) {
    const std::array<double, 3> avant{FProjet.getLongueur(), FProjet.getLargeur(),
                                      FProjet.getHauteur()};
    const std::array<double, 3> apres{longueur, largeur, hauteur};
    // Announces the new dimensions after every application, whether the first, an undo or a redo.
    const auto applique = [this](const std::array<double, 3>& d) {
        const bool fait = FProjet.initDimensionsLocal(d[0], d[1], d[2]);
        Q_EMIT dimensionsModifiees();
        return fait;
    };
    // Tried outside the step first: sizes refused leave the room, the stack and the listeners
    // untouched.
    if (!FProjet.initDimensionsLocal(longueur, largeur, hauteur))
        return false;
    Q_EMIT dimensionsModifiees();
    // The step's name is built the same way as texteEtape's: a label, " : ", then a label.
    FPile->push(new CommandeLocal(
        libelle(109) + QStringLiteral(" : ") + libelle(115),
        // The room returns to sizes it held with the same objects: always accepted.
        [applique, apres] { LVX_ASSERT(applique(apres)); },
        [applique, avant] { LVX_ASSERT(applique(avant)); }));
    return true;
}

} // namespace lvx
