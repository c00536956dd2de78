// The project: a room with its title, subtitle and entry mode, saved as X.QZ3 beside the data
// directory Data_X (the room's files and results) and the report directory Report_X.
#pragma once

#include "common/DEFTYPE.hpp"
#include "exposure/TLocal.hpp"

#include <string>

namespace lvx {

class TProjet : public TLocal {
public:
    // An empty room, unnamed, whose directory is repertoire_appli + "Projets" until it is saved.
    explicit TProjet(std::string repertoire_appli);

    void initTitresModeSaisieConfig(const std::string& titre_projet,
                                    const std::string& sous_titre_projet,
                                    TypeModeSaisieConfiguration mode_saisie_config);
    TypeModeSaisieConfiguration getModeSaisieConfig() const { return FModeSaisieConfig; }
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
    // the project file, then the room and its results from the data directory, filters read
    // under rep_de_base. All or nothing: a missing or faulty file raises ErreurFichier naming
    // the file and the line, and the project open before stays as it was. A project file with
    // a save number (fourth line) opens only the files of that save: room files of a later save
    // that did not complete are put back from their backups, results of another save are left
    // unread and the room reads as not computed.
    void chargeProjet(const std::string& rep_de_base, const std::string& repertoir_projet,
                      const std::string& nom_fichier);
    // Saves under Nomfich (".QZ3" added when absent) in rep (ending with a separator), creating
    // the data and report directories when needed; a directory that cannot be created raises
    // ErreurFichier and changes nothing.
    void sauvegardeProjet(const std::string& rep, const std::string& Nomfich);
    // Saves where the project was last saved or opened, all or nothing as the next open sees
    // it: the room files (each backed up to its .DBK) and, when the results are valid, the
    // result files, then "Sauvegarde.DAT" listing them, then the project file (backed up to
    // .QBK) with the number of this save on its fourth line. Every file goes through a
    // temporary file and a rename; a failure raises ErreurFichier and the previous save stays
    // the one that opens.
    void sauvegardeProjet() const;

    // Whether a report is being assembled for this project; the report itself belongs to the
    // report layer, which sets this state when it opens and closes one.
    bool rapportOuvert() const { return FRapportOuvert; }
    void indiqueRapportOuvert(bool ouvert) { FRapportOuvert = ouvert; }

private:
    std::string FTitre;
    std::string FSousTitre;
    TypeModeSaisieConfiguration FModeSaisieConfig = TypeModeSaisieConfiguration::Standard;
    std::string FNomFichier;
    std::string FCheminData;
    std::string FCheminProjet;
    std::string FCheminRapport;
    std::string FCheminAppli;
    bool FRapportOuvert = false;
};

} // namespace lvx
