// Protective filters proposed for one location: filters placed in front of the sources for a
// work-area grid, eye protection worn at a workstation; the search through the filter
// catalogues and the "Lfiltre" result file.
#pragma once

#include "exposure/TMemoGeometrie.hpp"
#include "exposure/TSurfaceReceptrice.hpp"
#include "exposure/TypesExposition.hpp"
#include "hazard/Domaines.hpp"
#include "hazard/TFiltre.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

class LecteurTexte;
class TDomaine;
class TPoste;
class TSvMaille;

// Indices per domain, indexed by NomDomaine from Dom_Uvr to Dom_IrPeau (Dom_Vis holds the
// greater of the two blue-light indices); NaN where a value is unknown.
using IndicesParDomaine = std::array<double, 10>;
IndicesParDomaine indicesParDomaine(const TDomaine& indices);
// Every value unknown.
IndicesParDomaine indicesInconnus();

// The domains an eye-protection filter acts on (the skin domains Dom_Uvr and Dom_IrPeau are
// reached by what is placed in front of the sources only), in the order of the result files.
inline constexpr std::array<NomDomaine, 7> kDomainesOeil = {
    NomDomaine::Dom_Uvbc,   NomDomaine::Dom_Uva, NomDomaine::Dom_Vis_E, NomDomaine::Dom_Vis_L,
    NomDomaine::Dom_VisIra, NomDomaine::Dom_Ira, NomDomaine::Dom_Ir};
// The twelve-character label of a stored domain in the result files ("UVBC        "); "" for
// Dom_Vis and Dom_Global.
const char* libelleDomaineStocke(NomDomaine domaine);
inline constexpr std::array<NomDomaine, 2> kDomainesPeau = {NomDomaine::Dom_Uvr,
                                                            NomDomaine::Dom_IrPeau};

class TListeFiltre {
public:
    // taille_liste lists, all NonTeste; the selections try the filters of the catalogue, in
    // order (none without one).
    explicit TListeFiltre(std::int32_t taille_liste,
                          std::shared_ptr<const CatalogueFiltres> catalogue = {});
    TListeFiltre(const TListeFiltre&) = delete;
    TListeFiltre& operator=(const TListeFiltre&) = delete;

    // taille_liste lists, every one NonTeste and empty; the catalogue is kept.
    void init(std::int32_t taille_liste);

    // Grid: one list per source (list n for the source numbered n). Each source, in order of
    // decreasing contribution, receives the least attenuating catalogue filter in front of it
    // that brings its own contribution below the threshold, until the grid's overall index is
    // below 1; a full pass that does not reach it tightens the threshold. True when the grid
    // ends without risk. The location and the sources given are not changed.
    // `memos`: the geometry the location's computation kept (see TLocal::lanceCalcul), taken
    // when it was kept for sources of the same geometry as those given, else dropped; it is
    // freed when the search ends.
    bool testeChaqueSource(const TPoste& poste_etudie, const TabSource& sources_testees,
                           MemosPoste memos = {});
    // Fixed or mobile workstation: one list, the eye-protection filters that, worn against all
    // the sources, remove every eye risk in the directions of maximum risk, the least
    // attenuating first. True when the workstation ends without risk.
    bool testeEnsembleSource(const TPoste& poste_etudie, const TabSource& sources_testees,
                             MemosPoste memos = {});

    // Readers; lists are numbered 1 .. getNbListe(), filters 1 .. getNbFiltreBon(list). A
    // number outside raises ErreurLvx.
    std::int32_t getNbListe() const { return FNbListe; }
    std::int32_t getNbFiltresDeBase() const;
    const TFiltre& getFiltreDeBase(std::int32_t numero) const;
    ReponseTestFiltre getIlexisteUnFiltre(std::int32_t numero_de_liste) const;
    std::int32_t getNbFiltreBon(std::int32_t numero_de_liste) const;
    const TFiltre& getFiltre(std::int32_t numero_de_liste, std::int32_t numero_de_filtre) const;
    std::string getNomFiltre(std::int32_t numero_de_liste, std::int32_t numero_de_filtre) const;
    std::string getIntituleFiltre(std::int32_t numero_de_liste,
                                  std::int32_t numero_de_filtre) const;
    double getEchelonFiltre(std::int32_t numero_de_liste, std::int32_t numero_de_filtre) const;
    // The residual index the filter leaves (the worst eye and ultraviolet index).
    double getIndiceFiltre(std::int32_t numero_de_liste, std::int32_t numero_de_filtre) const;
    // The residual index the filter leaves in each domain, from the evaluation that gave
    // getIndiceFiltre (whose value is the greatest of Dom_Uvr .. Dom_Ir here); unknown for a
    // list read from a file that does not hold them.
    const IndicesParDomaine& getIndicesFiltreParDomaine(std::int32_t numero_de_liste,
                                                        std::int32_t numero_de_filtre) const;
    // A workstation's skin indices (Dom_Uvr and Dom_IrPeau slots; the others unknown) in the
    // directions of maximum risk of its sources once the selection has run: an eye-protection
    // filter does not change them, so they stay whatever filter is worn. Unknown for a grid,
    // before a selection and for a file that does not hold them.
    const IndicesParDomaine& getIndicesPeau() const { return FIndicesPeau; }
    double getSeuilIndice() const { return FSeuilIndice; }

    // "Lfiltre" + GR|PWF|PWM + indice_fichier + ".txt" in the data directory repertoire_appli
    // (ending with a separator): the number of lists, then per list its count, its answer and
    // one line per good filter (file name, scale number, residual index, title). Another kind
    // of location breaks an assertion.
    void sauvegarde(const std::string& repertoire_appli, TypePoste type_de_poste,
                    std::int32_t indice_fichier) const;
    // After the lists, when known, a block "Indices par domaine": per good filter a line "<list>
    // <filter>" and its nine indices Dom_Uvr .. Dom_IrPeau (Dom_Vis left out), and a line
    // "Peau" with the skin indices of a workstation.
    // Reads that file back; each filter is read again from its own file under the data root racine,
    // with the title of the list (without surrounding blanks). A faulty file raises
    // ErreurFichier naming the file and the line; the lists are then left as they were.
    void chargeResultats(const std::string& racine, const std::string& repertoire_appli,
                         TypePoste type_de_poste, std::int32_t indice_fichier);

    // The name of a result file of that kind and number (without directory).
    static std::string nomFichierResultats(TypePoste type_de_poste, std::int32_t indice_fichier);

private:
    using Filtre = std::shared_ptr<const TFiltre>;
    struct Liste {
        ReponseTestFiltre reponse = ReponseTestFiltre::NonTeste;
        std::vector<Filtre> filtres; // 0-based here; numbered 1 .. n outside
        std::vector<double> indices;
        std::vector<IndicesParDomaine> domaines;
    };

    const Liste& liste(std::int32_t numero_de_liste) const;
    std::size_t filtre(std::int32_t numero_de_liste, std::int32_t numero_de_filtre) const;
    std::size_t numeroListe(const TSource& source) const;
    // Every catalogue filter tried on the single source at the location's test point.
    void selectionneFiltresSource(const TPoste& poste, TSource& source);
    // The good filters of the source's list tested again against the current threshold.
    void verifieFiltresSource(const TPoste& poste, TSource& source);
    void ajouteFiltreBon(std::size_t r, const Filtre& f, double indice,
                         const IndicesParDomaine& domaines);
    // The eye-protection part of a workstation's selection, on its copy W and the sources C.
    bool selectionneProtectionOeil(TPoste& W, const std::vector<std::unique_ptr<TSource>>& C,
                                   const TabSource& L, std::int32_t nb_sources);
    void lireIndicesParDomaine(LecteurTexte& f, std::vector<Liste>& listes,
                               IndicesParDomaine& peau) const;
    void retireFiltre(std::size_t r, std::size_t j);
    void trieParIndice(std::size_t r);
    // The index of source s alone, with filter f, at the cell (a filter in front of the source
    // for a grid, worn as eye protection otherwise).
    IndicesParDomaine indiceAvecFiltre(bool grille, TSvMaille& maille, TSource& s, const TFiltre& f,
                                       double duree) const;

    std::shared_ptr<const CatalogueFiltres> FCatalogue; // shared, never changed
    std::int32_t FNbListe = 0;
    std::vector<Liste> FListes; // entry 0 unused
    double FSeuilIndice = 1;
    IndicesParDomaine FIndicesPeau = indicesInconnus();
};

// A copy of a grid, fixed or mobile workstation, of its own kind.
std::unique_ptr<TPoste> copiePoste(const TPoste& poste);

} // namespace lvx
