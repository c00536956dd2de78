// The material of the report directory: what one press of "Ajouter au rapport" writes (a line of
// the section list, effects, route, cumulated indices, result table), the filter lists, and the
// whole project added section by section as if every button had been pressed.
#pragma once

#include "exposure/TypesExposition.hpp"
#include "exposure/VueIndicesGrille.hpp"
#include "hazard/Domaines.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

class TContexteApplication;
class TEffetsRayons;
class TLocal;
class TPosteWFixe;
class TPosteWMobil;
class TProjet;
class TQuadrillage;
class TSource;
class TTextesApplication;

// Rows of a result table as the table windows show them, each row a list of cell texts.
using TableauTexte = std::vector<std::vector<std::string>>;

// One press of "Ajouter au rapport" in a result window. The section number n is the count of
// lines the section list already holds plus one; the window saves its pictures under the names
// given here, the text files are written by the operations below, and valide appends the line
// to the section list last, so that a press that fails half-way lists no section whose files
// are missing.
class TSectionRapport {
public:
    // type: grille (list "Grille.txt"), PFixe ("pwf.txt") or PMobile ("pwm.txt").
    TSectionRapport(std::string rep_rapport, TypePoste type);

    std::int32_t numero() const { return FNumero; }
    // The hazard-index chart: Grille<n>.png, pwf<n>.png or pwm<n>.png.
    std::string nomImageIndices() const;
    // The rotation chart of grids and fixed workstations: RotGrille<n>.png, Rotpwf<n>.png.
    std::string nomImageRotation() const;

    // Eff<key><n>.txt: the effects lines of the radiation-effects object.
    void ecritEffets(const TEffetsRayons& effets) const;
    // Tab<key><n>.txt: each cell on a line of its own, an empty line after each row.
    void ecritTableau(const TableauTexte& tableau) const;
    // Cfgpwm<n>.txt and Indpwm<n>.txt of a mobile workstation.
    void ecritParcours(const TPosteWMobil& poste) const;
    void ecritIndicesCumules(const TPosteWMobil& poste) const;
    // VueGrille<n>.txt: the view of a grid's indices and the colour scale of its chart, each a
    // word on a line ("MaximumParMaille" or "AxeDeLaGrille", "Lineaire" or "Logarithmique"),
    // which the report names in its language.
    void ecritVueGrille(VueIndicesGrille vue, bool echelle_logarithmique) const;
    // Appends the line to the section list and saves it.
    void valide(const std::string& ligne) const;

private:
    std::string nom(const std::string& prefixe, const std::string& extension) const;

    std::string FRep;
    std::string FCle;   // "Grille", "pwf", "pwm"
    std::string FListe; // the section list's path
    std::int32_t FNumero = 1;
};

// Section list lines: "<n>,<daily exposure duration> : <time> s" for a grid,
// "<n>[+<filter title>],<...> : <time> s" for a fixed workstation, "<n>[ avec <filter title>]"
// for a mobile workstation. Times are written in the shortest form, with a point.
std::string ligneSectionGrille(const TTextesApplication& textes, std::int32_t numero,
                               const TQuadrillage& grille);
std::string ligneSectionPosteFixe(const TTextesApplication& textes, std::int32_t numero,
                                  const TPosteWFixe& poste);
std::string ligneSectionPosteMobile(std::int32_t numero, const TPosteWMobil& poste);

// The result tables of the table windows for one domain: for a grid, the x of the cell centres
// on the first row, the y on the first column (increasing), the indices of the view in exponent
// form with 2 significant digits; for a route, x, y, z and the index (4 significant digits) per
// point.
TableauTexte tableauResultatGrille(const TQuadrillage& grille, NomDomaine domaine,
                                   VueIndicesGrille vue = kVueIndicesGrilleDefaut);
TableauTexte tableauResultatPosteMobile(const TTextesApplication& textes, const TPosteWMobil& poste,
                                        NomDomaine domaine);
// Exponent form with `decimales` digits after the point: 12.34 gives "1.2E+1" with 1.
std::string formatExposant(double x, int decimales);

// The filter list files of the protection chapter, rewritten at each call: FiltreGrille<k>.txt
// for grid k, FiltrePwF.txt, FiltrePwM.txt.
void ecritFiltresGrille(const TTextesApplication& textes, const std::string& rep_rapport,
                        const TLocal& local, std::int32_t k);
void ecritFiltresPostesFixes(const TContexteApplication& contexte, const std::string& rep_rapport,
                             const TLocal& local);
void ecritFiltresPostesMobiles(const TContexteApplication& contexte, const std::string& rep_rapport,
                               const TLocal& local);

// The picture name the spectrum window gives a source file ("00000001.QZS" -> "S0000001.JPG").
std::string nomImageSpectreSource(const std::string& nom_fichier_source);

// Draws the pictures of the report; the windows' charts do it in the programs, tests may draw
// stand-ins. Each writes the file it is given (PNG, or JPEG for a .JPG name).
class IDessinateurRapport {
public:
    virtual ~IDessinateurRapport() = default;
    virtual void dessineLocal(const TLocal& local, const std::string& fichier) = 0;
    virtual void dessineSpectre(const TSource& source, const std::string& fichier) = 0;
    // The hazard-index chart of a location for one domain (Dom_Global for all); a grid's in
    // the view given, on the linear colour scale.
    virtual void dessineIndices(const TLocal& local, TypePoste type, std::int32_t numero,
                                NomDomaine domaine, VueIndicesGrille vue,
                                const std::string& fichier) = 0;
    // The rotation chart of a grid or fixed workstation, its title shown, on white.
    virtual void dessineRotation(const TLocal& local, TypePoste type, std::int32_t numero,
                                 const std::string& fichier) = 0;
};

// The three presses of one location, as the result windows make them for the domain shown (a
// grid in the view given, on the linear colour scale).
void ajouteSectionGrille(const TTextesApplication& textes, const std::string& rep_rapport,
                         const TLocal& local, std::int32_t n, NomDomaine domaine,
                         IDessinateurRapport& dessinateur,
                         VueIndicesGrille vue = kVueIndicesGrilleDefaut);
void ajouteSectionPosteFixe(const TTextesApplication& textes, const std::string& rep_rapport,
                            const TLocal& local, std::int32_t n, NomDomaine domaine,
                            IDessinateurRapport& dessinateur);
void ajouteSectionPosteMobile(const TTextesApplication& textes, const std::string& rep_rapport,
                              const TLocal& local, std::int32_t n, NomDomaine domaine,
                              IDessinateurRapport& dessinateur);

// Whether the section list of `type` in the report directory already holds a section of the
// location `numero` (its lines begin with the location's number).
bool sectionDejaAjoutee(const std::string& rep_rapport, TypePoste type, std::int32_t numero);
// Whether anything was added to the report directory for the open report: a section list or a
// filter list (the room picture and the spectra alone are not a report's content).
bool materielCollecte(const std::string& rep_rapport);

// Everything a user can add to an open report of a computed project: the room picture, the
// spectrum of every source, a section for every grid (each cell's own maximum, linear scale),
// fixed and mobile workstation (all domains), and the filter lists of every kind whose selection
// was made.
void ajouteProjetAuRapport(const TContexteApplication& contexte, const TProjet& projet,
                           IDessinateurRapport& dessinateur);

} // namespace lvx
