// A user catalogue as the assessment program reads it: the list file (.Lst), the source type of
// the current line with its description (.QZG) and picture (.JPG); and the small files of a
// user catalogue (list, state) with the rule that names a new source.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

class TContexteApplication;
class TSource;
class TTypeDeSource;

// Read-only view of one user catalogue. Display is left to the windows: they show
// getCaracteristiquesGenerales() as text and the picture at getCheminImage().
class TCatalogueSimplifie {
public:
    TCatalogueSimplifie(); // empty list, no current source
    ~TCatalogueSimplifie();

    // Source types are weighted with the table of the context given.
    // FRep := rep (ending with a separator); reads the lines of rep + nom_catalogue and loads
    // the last line's source type. A missing list file raises ErreurFichier; an empty list
    // leaves no current source.
    void chargeFichier(const TContexteApplication& contexte, const std::string& rep,
                       const std::string& nom_catalogue);
    // Loads the type of line NumTypeSourceEnCours (0-based) from FRep + "Source32\" and
    // FRep + "Courbes\", names N.QZS and N.CG; its description from FRep + "CaractGen\" +
    // N.QZG and its picture FRep + "JPG\" + N.JPG, each only when the file exists.
    void initTypeSourceEnCours(const TContexteApplication& contexte,
                               std::int32_t NumTypeSourceEnCours);
    // Gives the current line's files to the placed source and sets its reference and code to
    // the line's reference text.
    void miseAJourSourceEnCours(const TContexteApplication& contexte, TSource& VSource) const;

    // The first 8 characters of line num_source (0-based), and the line from its 10th character
    // on (empty for a shorter line).
    std::string nomSource(std::int32_t num_source) const;
    std::string refSource(std::int32_t num_source) const;
    std::int32_t indexDerniereSource() const {
        return static_cast<std::int32_t>(FListeSource.size()) - 1;
    }
    const std::vector<std::string>& listeSource() const { return FListeSource; }

    const std::string& getRep() const { return FRep; }
    std::int32_t getNumSourceEnCours() const { return FNumSourceEnCours; }
    // Null before any line is loaded.
    const TTypeDeSource* getTypeSourceEnCours() const { return FTypeSourceEnCours.get(); }
    TTypeDeSource* getTypeSourceEnCours() { return FTypeSourceEnCours.get(); }
    const std::vector<std::string>& getCaracteristiquesGenerales() const { return FCaractGene; }
    // Path of the current source's picture, empty when it has none.
    const std::string& getCheminImage() const { return FCheminImage; }

private:
    const std::string& ligne(std::int32_t num_source) const;

    std::string FRep;
    std::int32_t FNumSourceEnCours = -1;
    std::vector<std::string> FListeSource;
    std::vector<std::string> FCaractGene;
    std::string FCheminImage;
    std::unique_ptr<TTypeDeSource> FTypeSourceEnCours;
};

// The lines of a list file, of a description (.QZG) or of any 8-bit text file, without their
// line ends. Raises ErreurFichier when the file cannot be read.
std::vector<std::string> lireLignesTexte(const std::string& chemin);
// The lines of a user catalogue's list file (".Lst"), the last empty ones dropped. Each must
// begin with a source name of 8 digits, followed by a blank and its reference when there is
// one; another line raises ErreurFichier naming the list file and the line.
std::vector<std::string> lireListeCatalogue(const std::string& chemin);
// Writes the lines, each ended by CR LF, in the 8-bit code page.
void ecrireLignesTexte(const std::string& chemin, const std::vector<std::string>& lignes);

// The lines of a description to show a user of that language ("fr", "en", "sp", "de"). A
// description may hold one block per language, each opened by a line "[fr]", "[en]", "[sp]"
// or "[de]": the block of the language is shown, else the English one, else the first; a
// description without such lines is shown whole. The editor edits the file whole.
std::vector<std::string> descriptionDansLangue(const std::vector<std::string>& lignes,
                                               const std::string& code_langue);

// The name of the next source of a list: "00000001" for an empty list, otherwise the last
// line's 8-digit name plus one, left-padded with "0" to 8 characters. A last line that does not
// begin with 8 digits raises ErreurFichier naming `nom_fichier` and that line.
std::string nomSourceSuivante(const std::vector<std::string>& lignes,
                              const std::string& nom_fichier = "");

// The state file (.ini) of a user catalogue: whether a source is being entered, and how far.
struct EtatCatalogue {
    bool aucuneSourceEnCours = true;
    std::string nom; // 8 characters
    std::string reference;
    bool spectreComplet = false;
    bool courbeComplete = false;
    bool geometrieComplete = false;
    bool operator==(const EtatCatalogue&) const = default;
};
// "1" alone when no source is under way; otherwise "0", the name, the reference and three
// lines "1"/"0". Reading raises ErreurFichier naming the file and line of a missing or
// malformed line.
void sauvegardeEtatCatalogue(const std::string& chemin, const EtatCatalogue& etat);
EtatCatalogue chargeEtatCatalogue(const std::string& chemin);

// The files of source N of the catalogue in folder rep (ending with a separator).
std::string cheminMesureCatalogue(const std::string& rep, const std::string& nom); // .res
std::string cheminQZSCatalogue(const std::string& rep, const std::string& nom);
std::string cheminCourbeCatalogue(const std::string& rep, const std::string& nom);
std::string cheminCaractGenCatalogue(const std::string& rep, const std::string& nom);
std::string cheminImageCatalogue(const std::string& rep, const std::string& nom);

} // namespace lvx
