// The assessment report: an RTF document written in one pass from the project and the material
// the result windows collected in the report directory (pictures, section lists, effects,
// routes, tables and filter lists), in French or English.
#pragma once

#include "common/MessagesLangue.hpp"
#include "exposure/IRapportProjet.hpp"
#include "exposure/TypesExposition.hpp"
#include "hazard/Domaines.hpp"
#include "report/TDocRTF.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

// The report's own texts exist in two languages: French for a French installation, English for
// every other language.
enum class LangueRapport : std::uint8_t { Francais = 0, Anglais = 1 };
LangueRapport langueRapport(IndiceLangue langue);

struct BilanDomaines;
struct LigneSynthese;
class TContexteApplication;
class TLocal;
class TSource;

class TDocRTFLumivex : public TDocRTF, public IRapportProjet {
public:
    // The context (its texts, the method of the acceptance cones' shares) must outlive the
    // document.
    TDocRTFLumivex(const TContexteApplication& contexte, LangueRapport langue);
    // A document left unfinished (an error during the assembly) is removed: only a complete
    // document ever carries the report's name.
    ~TDocRTFLumivex() override;

    // Title and subtitle of the title page; the report directory RepProjet + "Report_" + the
    // project file name without its 4-character extension; the document name: that name, "_"
    // and the first sequence number i >= 0 whose document does not exist yet.
    void initDocument(const std::string& titre, const std::string& sous_titre,
                      const std::string& nom_fichier_projet, const std::string& RepProjet);

    // CREATION: starts the document under a temporary name in the report directory and writes
    // the title pages (the header logo is taken from rep_application + "Images\"); AJOUT:
    // reopens the finished document to append to it.
    void ouvreDocument(const std::string& rep_application, TypeMode mode);
    // Source references, then the spectrum pictures saved from the spectrum window.
    void ajouteListeSource(const std::vector<std::string>& liste_references_sources,
                           const std::vector<std::string>& liste_fichiers_sources);
    void ajouteSpectre(const std::string& nom_fichier, const std::string& nom_source);
    // The summary of every workstation and grid of the room, the conclusions drawn from the
    // figures and the assessor's texts; nothing without a project (see assemble).
    void ajouteSynthese();
    // The results chapter: the sections of the grids, fixed and mobile workstations (with the
    // per-domain tables when the document is assembled from a project).
    void ajouteResultats();
    // The protection chapter: the filter lists of grids 1 .. nb_grille and of workstations.
    void ajouteListeFiltres(std::int32_t nb_grille);
    // Closes the document, gives it its name (the next free sequence number should another
    // document have taken it meanwhile) and only then deletes the material it consumed.
    void termineDocument();

    // IRapportProjet: the document's path, and the whole assembly from the project.
    std::string getNomFichRapport() const override;
    void assemble(const TProjet& projet) override;

    const std::string& getRepDocRtf() const { return FRepDocRtf; }
    std::int32_t getNumTitre() const { return FNumTitre; }

private:
    const char* txt(const char* francais, const char* anglais) const;
    // The reference of a source in the report's language.
    std::string referenceSource(const TSource& s, const std::string& racine) const;
    void titreNumerote(const std::string& texte);
    std::vector<std::string> lignes(const std::string& nom) const;
    bool existe(const std::string& nom) const;
    void consomme(const std::string& nom);
    void ajouteEffets(const std::string& nom, const std::vector<std::string>* indices);
    void ajouteTableau(const std::string& nom);
    void ajouteVueGrille(const std::string& nom);
    // A section's heading (a location, a filter list): a paragraph at the left, bold Arial 11.
    void titreSection(const std::string& texte);
    // A heading inside a section, underlined Arial 11, then the paragraph of its body in plain
    // text (the body's font is the caller's).
    void intertitre(const std::string& texte);
    void ajouteResultatsFixes(const std::string& cle);
    void ajouteResultatsMobiles(const std::string& cle);
    void ajouteBlocFiltres(const std::string& titre, const std::string& nom);
    std::string nomTemporaire() const;
    std::string nombre(double x) const;
    // The numbers of the sources a figure names ("1, 3, 4"), a dash for none.
    static std::string listeSources(const std::vector<std::int32_t>& sources);
    std::string duree(double secondes) const;
    std::string nomLieu(TypePoste type, std::int32_t numero) const;
    std::string nomDomaine(NomDomaine domaine) const;
    void ajouteTableDomaines(const BilanDomaines& bilan);
    void ajouteBilanLieu(TypePoste type, std::int32_t numero);
    void ajouteTableFiltres(const std::string& titre, TypePoste type, std::int32_t numero);
    void ajouteTexteEvaluateur(const std::string& titre, const std::string& texte);
    void ajouteConclusions(const std::vector<LigneSynthese>& synthese);
    std::string texteReferentiel() const;

    std::string FTitre;
    std::string FSousTitre;
    std::string FRepDocRtf; // ends with a separator
    std::string FNomFich;   // without extension, sequence number included
    std::int32_t FNumTitre = 0;

    const TContexteApplication* FContexte;
    LangueRapport FLangue;
    std::string FNomProjet;              // project file name without its extension
    std::vector<std::string> FConsommes; // material to delete once the document is complete
    bool FEnCours = false;               // the temporary document exists
    const TProjet* FProjet = nullptr;    // the project being assembled; none for a bare document
};

// Makes the reports of TProjet::creeRapport in the given language.
FabriqueRapport fabriqueRapportLumivex(const TContexteApplication& contexte, LangueRapport langue);

} // namespace lvx
