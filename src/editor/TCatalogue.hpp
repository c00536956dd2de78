// The editor's model of one user catalogue on disk: the list file (K.Lst), the state file
// (K.ini), the four subfolders with the files of each source, the source shown and the one
// unfinished source.
#pragma once

#include "editor/TSaisieTypeSource.hpp"
#include "sources/TCatalogueSimplifie.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

// Messages of the Info catalogue that the editor window shows around catalogue operations.
inline constexpr int kInfoCatalogueExiste = 8; // the chosen catalogue already exists
inline constexpr int kInfoConfirmeSuppressionCatalogue = 9;
inline constexpr int kInfoConfirmeSuppressionSource = 10;

// The editor window's message boxes, as the model needs them.
class IQuestionsEditeur {
public:
    virtual ~IQuestionsEditeur() = default;
    // An OK box with message numeroInfo of the Info catalogue.
    virtual void informe(int numeroInfo) = 0;
    // A Yes/No box with message numeroInfo of the Info catalogue; true for Yes.
    virtual bool confirme(int numeroInfo) = 0;
};

// Whether the list format can hold a source reference: one line (no line break), not empty and
// not starting with a blank (the blank after the name is the separator).
bool referenceSourceAcceptable(const std::string& reference);

// Whether a new catalogue NomCat may be created in rep: when rep + NomCat already exists, message
// 8 is shown and the answer is no.
bool nouveauCatalogueAccepte(const std::string& rep, const std::string& NomCat,
                             IQuestionsEditeur& questions);

// Every file is addressed by its full path from the catalogue folder: the model never changes
// the process's working directory and never deletes anything outside the catalogue's own files
// and (empty) folders.
class TCatalogue {
public:
    // Empty list; both sources empty with their parts not complete. repAppli is the application
    // root (ending with a separator); the buttons show the marks (may be null).
    explicit TCatalogue(const std::string& repAppli, IBoutonsPartiesSource* boutons = nullptr);
    ~TCatalogue();
    TCatalogue(const TCatalogue&) = delete;
    TCatalogue& operator=(const TCatalogue&) = delete;

    // The catalogue folder rep + NomCat and its subfolders "Source32", "JPG", "Courbes",
    // "CaractGen" are created when missing; nothing else is written. A name that contains
    // ".Lst" is refused (it names a list file, not a catalogue).
    void Nouveau(const std::string& rep, const std::string& NomCat);
    // Opens the catalogue whose list file is Rep + Nomcat (with its 4-character extension) and
    // whose state file is beside it; makes the unfinished source current, or the last listed
    // one. A missing file, a list line that does not begin with an 8-digit name, a faulty
    // state file, or a listed source without its record or curve file raises ErreurFichier
    // naming the file (and the line); the catalogue is then unchanged. A source both listed and
    // recorded as under way (a save stopped between the two files) counts as listed.
    void ChargeFichier(const std::string& Rep, const std::string& Nomcat);
    // Writes the list and state files; deletes the catalogue instead when it has become empty.
    void Enregistrer();
    // Deletes the files of every listed source and of the unfinished one, the list and state
    // files, and the subfolders and the catalogue folder when they are left empty.
    void Supprimer();
    // Asks message 9 first; true when the catalogue was deleted.
    bool SupprimerSiConfirme(IQuestionsEditeur& questions);

    // Makes list line NumSourceEnCours (from 0) current, or the unfinished source when the
    // number is one past the last line.
    void InitSourceEnCours(std::int32_t NumSourceEnCours);
    // Starts a new unfinished source named NomNouvelleSource. An earlier unfinished source is
    // abandoned and its files deleted, since the new one takes its name.
    void NouvelleSource(const std::string& VReference);
    // Appends the current source to the list (it is complete), nothing is pending any more, and
    // the catalogue is saved.
    void AjouteSourceALaListe();
    // After a part was entered: when the current source is complete and is the unfinished one,
    // adds it to the list. True when it was added.
    bool termineSaisieSource();
    // New reference of the current source; list line NumSource is rewritten when it exists; the
    // unfinished source, when current, takes it too.
    void MAJReferenceSource(const std::string& ReferenceSource, std::int32_t NumSource);
    // Duplicates the current source under NomNouvelleSource with the reference "Copie de " +
    // its reference, appended to the list. Refused while a source is unfinished (the new name
    // would be the unfinished source's).
    void CopieSourceEnCours();
    // Deletes the current source (its list line, or the pending state) and its files, then
    // saves (which deletes the catalogue when nothing remains).
    void SupprimerSourceEnCours();
    // Asks message 10 first; true when the source was deleted.
    bool SupprimerSourceEnCoursSiConfirme(IQuestionsEditeur& questions);

    // Each writes one part of the current source; an incomplete current source is then copied
    // into the unfinished source, so that the state file records it.
    void EnregisterSourceEnCours(const TSpectreEtGeom& VSpectreEtGeom);
    void EnregisterSourceEnCours(const TCourbe& VCourbe);
    void EnregisterSourceEnCours(); // description and picture
    // Loads a text file into the description (not saved).
    void importeCaracteristiquesGenerales(const std::string& nom_fichier_importe);

    // Copies the whole catalogue as catalogue NomCat in rep: the files of every listed source
    // and of the unfinished one, and the list and state as they stand in memory. The copy is
    // not opened. Refused when rep + NomCat already exists.
    void CopieCatalogue(const std::string& rep, const std::string& NomCat) const;

    std::string NomSource(std::int32_t Num) const;
    std::string RefSource(std::int32_t Num) const;
    // The next free name: "00000001" for an empty list, else the last line's name plus one.
    std::string NomNouvelleSource() const;
    std::int32_t IndexDerniereSource() const {
        return static_cast<std::int32_t>(FListeSource.size()) - 1;
    }
    const std::vector<std::string>& ListeSource() const { return FListeSource; }

    const std::string& getRep() const { return FRep; }
    const std::string& getNomCat() const { return FNomCat; }
    std::int32_t getNumSourceEnCours() const { return FNumSourceEnCours; }
    // A source is being entered (it is not in the list yet).
    bool aSourceIncomplete() const { return !SourceIncomplete->TouteLesDonneesOK(); }
    // The current source is the unfinished one.
    bool sourceEnCoursNonListee() const { return FNumSourceEnCours > IndexDerniereSource(); }
    std::string cheminListe() const { return FRep + FNomCat + ".Lst"; }
    std::string cheminEtat() const { return FRep + FNomCat + ".ini"; }

    TSaisieTypeSource& sourceEnCours() { return *SourceEnCours; }
    const TSaisieTypeSource& sourceEnCours() const { return *SourceEnCours; }
    const TSaisieTypeSource& sourceIncomplete() const { return *SourceIncomplete; }
    // The description and picture shown for the current source.
    TAffichageSource& affichage() { return FAffichage; }
    const TAffichageSource& affichage() const { return FAffichage; }

private:
    const std::string& ligne(std::int32_t Num) const;
    // Raises ErreurLvx before Nouveau or ChargeFichier: the catalogue's files would otherwise
    // be looked for in the working directory.
    void verifieCatalogueOuvert() const;
    void copieEnSourceIncomplete();
    EtatCatalogue etatCourant() const;
    void supprimeFichiersSource(const std::string& nom) const;

    std::string FRep; // catalogue folder, ending with a separator
    std::string FRepAppli;
    std::string FNomCat;
    std::int32_t FNumSourceEnCours = -1;
    std::vector<std::string> FListeSource;
    TAffichageSource FAffichage;
    std::unique_ptr<TSaisieTypeSource> SourceEnCours;
    std::unique_ptr<TSaisieTypeSource> SourceIncomplete;
};

} // namespace lvx
