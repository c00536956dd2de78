// The project: a room with its title, subtitle and entry mode, saved as X.QZ3 beside the data
// directory Data_X (the room's files and results) and the report directory Report_X.
#pragma once

#include "exposure/FicheEvaluation.hpp"
#include "exposure/IRapportProjet.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TypesExposition.hpp"

#include <memory>
#include <string>

namespace lvx {

class TContexteApplication;
class TTextesApplication;

class TProjet : public TLocal {
public:
    // An empty room, unnamed, whose directory is repertoire_appli + "Projets" until it is saved.
    explicit TProjet(std::string repertoire_appli);
    // Writes an open report out first (an error of that last write is lost: call fermeRapport
    // before to see it).
    ~TProjet() override;

    void initTitresModeSaisieConfig(const std::string& titre_projet,
                                    const std::string& sous_titre_projet,
                                    TypeModeSaisieConfiguration mode_saisie_config);
    TypeModeSaisieConfiguration getModeSaisieConfig() const { return FModeSaisieConfig; }
    // The assessment's fields (company, site, assessor, date, conditions, the assessor's texts),
    // saved beside the room in the data directory's side file and read back on opening.
    const FicheEvaluation& getFicheEvaluation() const { return FFiche; }
    void initFicheEvaluation(const FicheEvaluation& fiche) { FFiche = fiche; }
    // The project file name with its ".QZ3"; empty until the project is saved or opened.
    const std::string& getNomFich() const { return FNomFichier; }
    const std::string& getTitre() const { return FTitre; }
    const std::string& getSousTitre() const { return FSousTitre; }
    // Directories, each ending with a separator once the project is saved or opened.
    const std::string& getRepertoireProjet() const { return FCheminProjet; }
    const std::string& getRepertoireData() const { return FCheminData; }
    const std::string& getRepertoireRapport() const { return FCheminRapport; }
    const std::string& getRepertoireAppli() const { return FCheminAppli; }

    // Opens nom_fichier (with its extension) in repertoir_projet (ending with a separator):
    // the project file, then the room and its results from the data directory, the room's
    // sources weighted with the context's table. All or nothing: a missing or faulty file raises
    // ErreurFichier naming the file and the line, and the project open before stays as it was. A
    // project file with a save number (fourth line) opens only the files of that save: room files
    // of a later save that did not complete are put back from their backups, results of another
    // save are left unread and the room reads as not computed.
    void chargeProjet(const TContexteApplication& contexte, const std::string& repertoir_projet,
                      const std::string& nom_fichier);
    // What the last open has to tell the user, as pieces worded at the edge: a list of the save
    // that could not be read (the room opened as it stands, its results marked invalid), the
    // objects lying outside the room. Empty when all is in order.
    const std::vector<Libelle>& avertissementsOuverture() const { return FAvertissements; }
    // Saves under Nomfich (".QZ3" added when absent) in rep (ending with a separator), creating
    // the data and report directories when needed; a directory that cannot be created raises
    // ErreurFichier and changes nothing. An open report is written out first, in the report
    // directory it was collected in; an error of that write is raised once the project has been
    // saved, so the save itself is never lost.
    void sauvegardeProjet(const TTextesApplication& textes, const std::string& rep,
                          const std::string& Nomfich);
    // Saves where the project was last saved or opened, all or nothing as the next open sees
    // it: the room files (each backed up to its .DBK) and, when the results are valid, the
    // result files, then "Sauvegarde.DAT" listing them, then the project file (backed up to
    // .QBK) with the number of this save on its fourth line. Every file goes through a
    // temporary file and a rename; a failure raises ErreurFichier and the previous save stays
    // the one that opens.
    void sauvegardeProjet(const TTextesApplication& textes) const;

    // ---- The report ----
    // Whether a report is open (collecting material in the report directory).
    bool rapportOuvert() const { return FRapport != nullptr; }
    // Writes an open report out (fermeRapport), deletes the room picture LOCAL.png of the report
    // directory, then opens the report made by `fabrique`. When the earlier report cannot be
    // written its error is raised and no new report is opened; a project never saved has no
    // report directory and raises ErreurLvx.
    void creeRapport(const FabriqueRapport& fabrique);
    // Writes the open report out and closes it; nothing when no report is open. The report is
    // closed even when its writing fails: the error (naming the file at fault) is raised, no
    // document appears under the report's name and the collected material stays in place.
    // Besides the project's own events (a new report, saving under another name, the end of
    // the project), the main window calls it before any change that invalidates the results.
    void fermeRapport();
    // Closes the open report without writing it (a batch run that failed half-way); the
    // material collected stays in the report directory.
    void abandonneRapport() { FRapport.reset(); }
    // The main window's first wiring: false writes an open report out (fermeRapport, whose
    // errors it raises); true changes nothing (a report is opened by creeRapport).
    void indiqueRapportOuvert(bool ouvert) {
        if (!ouvert)
            fermeRapport();
    }
    // The document the open report will be written to; empty when no report is open.
    std::string getNomFichRapport() const;

private:
    std::string FTitre;
    std::string FSousTitre;
    TypeModeSaisieConfiguration FModeSaisieConfig = TypeModeSaisieConfiguration::Standard;
    FicheEvaluation FFiche;
    std::string FNomFichier;
    std::string FCheminData;
    std::string FCheminProjet;
    std::string FCheminRapport;
    std::string FCheminAppli;
    std::unique_ptr<IRapportProjet> FRapport;
    std::vector<Libelle> FAvertissements;
};

} // namespace lvx
