// The editor's model of one user catalogue.
#include "editor/TCatalogue.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "editor/FichiersEditeur.hpp"
#include "sources/TCatalogueSimplifie.hpp"

#include <array>
#include <filesystem>

namespace lvx {

namespace {

// These are created in each catalogue folder and removed by Supprimer only when empty. Each name
// is appended straight onto the folder path, which ends in a backslash.
constexpr std::array<const char*, 4> kSousDossiers{"Source32", "JPG", "Courbes", "CaractGen"};

// Only the first eight characters are tested, so "00000012 Lampe" passes; ChargeFichier checks the
// exact length apart.
bool huitChiffres(const std::string& texte) {
    if (texte.size() < 8)
        return false;
    for (std::size_t i = 0; i < 8; ++i)
        if (texte[i] < '0' || texte[i] > '9')
            return false;
    return true;
}

// A case-insensitive substring search: ".lst" or ".LST" anywhere in the text matches, and an empty
// motif matches at once.
bool contientSansCasse(const std::string& texte, const std::string& motif) {
    for (std::size_t i = 0; i + motif.size() <= texte.size(); ++i)
        if (nomsEgauxSansCasse(std::string_view(texte).substr(i, motif.size()), motif))
            return true;
    return false;
}

// The five files of source N in catalogue folder rep.
std::array<std::string, 5> fichiersSource(const std::string& rep, const std::string& nom) {
    // CopieCatalogue pairs these entries by position between two folders, so both calls must keep
    // this order.
    return {cheminQZSCatalogue(rep, nom), cheminMesureCatalogue(rep, nom),
            cheminCourbeCatalogue(rep, nom), cheminCaractGenCatalogue(rep, nom),
            cheminImageCatalogue(rep, nom)};
}

// The catalogue folder is made first, then its subfolders inside it.
void creeDossierCatalogue(const std::string& rep) {
    creeDossierSiAbsent(rep);
    for (const char* d : kSousDossiers)
        creeDossierSiAbsent(rep + d);
}

} // namespace

// A reference follows the name on a single line of the list, so it may not hold a line break or a
// NUL, and it may not start with a blank or a tab.
bool referenceSourceAcceptable(const std::string& reference) {
    if (reference.empty() || reference.front() == ' ' || reference.front() == '\t')
        return false;
    for (const char c : reference)
        if (c == '\n' || c == '\r' || c == '\0')
            return false;
    return true;
}

bool nouveauCatalogueAccepte(const std::string& rep, const std::string& NomCat,
                             IQuestionsEditeur& questions) {
    std::error_code ec;
    // With ec, a path that cannot be examined counts as absent, and the name is then accepted.
    if (std::filesystem::exists(resoudreChemin(rep + NomCat), ec)) {
        questions.informe(kInfoCatalogueExiste);
        return false;
    }
    return true;
}

// Both sources are built on the same folder and the same part buttons.
TCatalogue::TCatalogue(const std::string& repAppli, IBoutonsPartiesSource* boutons)
    : FRepAppli(repAppli), SourceEnCours(std::make_unique<TSaisieTypeSource>(repAppli, boutons)),
      SourceIncomplete(std::make_unique<TSaisieTypeSource>(repAppli, boutons)) {}

TCatalogue::~TCatalogue() = default;

// The name becomes a folder and the stem of the list and state files, so a name holding ".Lst" is
// refused. Here only folders are created; Enregistrer later writes the list and the state file.
void TCatalogue::Nouveau(const std::string& rep, const std::string& NomCat) {
    if (NomCat.empty() || contientSansCasse(NomCat, ".Lst"))
        throw ErreurFichier::attendu(rep + NomCat, 0, "the name of a new catalogue",
                                     Libelle::texteValeur("\"" + NomCat + "\""));
    const std::string dossier = rep + NomCat + "\\";
    creeDossierCatalogue(dossier);
    FNomCat = NomCat;
    FRep = dossier;
    FListeSource.clear();
    FNumSourceEnCours = -1;
}

void TCatalogue::ChargeFichier(const std::string& Rep, const std::string& Nomcat) {
    // The last four characters are taken off: "Lampes.Lst" gives "Lampes". A name of four
    // characters or fewer is used as it is.
    const std::string nomCat = Nomcat.size() > 4 ? Nomcat.substr(0, Nomcat.size() - 4) : Nomcat;
    const std::string liste = Rep + nomCat + ".Lst";
    const std::string fichierEtat = Rep + nomCat + ".ini";
    std::vector<std::string> lignes = lireListeCatalogue(liste);
    EtatCatalogue etat = chargeEtatCatalogue(fichierEtat);
    // The name of the source under way must be exactly eight digits.
    if (!etat.aucuneSourceEnCours && (!huitChiffres(etat.nom) || etat.nom.size() != 8))
        throw ErreurFichier::attendu(fichierEtat, 2, "the 8-digit name of the source under way",
                                     Libelle::texteValeur("\"" + etat.nom + "\""));
    // A listed source must have its record and its curve: a catalogue that names a source
    // whose files are gone is refused whole, naming the first missing file.
    for (const std::string& l : lignes) {
        // Each line starts with the eight-character source name; a shorter line is taken whole.
        const std::string nom = l.substr(0, 8);
        for (const std::string& f : {cheminQZSCatalogue(Rep, nom), cheminCourbeCatalogue(Rep, nom)})
            if (!fichierExisteEditeur(f))
                throw ErreurFichier::detail(
                    f, 0,
                    Libelle::compose("the catalogue %1 lists source %2 but this file of it is "
                                     "missing",
                                     {Libelle::texteValeur(liste), Libelle::texteValeur(nom)}));
    }
    // A save stopped between the list and the state file leaves the finished source listed and
    // still recorded as under way: it is listed, so nothing is under way.
    if (!etat.aucuneSourceEnCours)
        for (const std::string& l : lignes)
            if (l.substr(0, 8) == etat.nom)
                etat.aucuneSourceEnCours = true;

    // The members are assigned only after every check has passed, so a refused catalogue leaves
    // the loaded one as it was.
    FRep = Rep;
    FNomCat = nomCat;
    FListeSource = std::move(lignes);
    FNumSourceEnCours = -1;
    // With nothing under way, the last listed source is shown, if there is one. Otherwise the
    // unfinished source's name, reference and part flags are restored, and it opens one index past
    // the last listed source.
    if (etat.aucuneSourceEnCours) {
        SourceIncomplete->InitToutAOK();
        if (IndexDerniereSource() >= 0)
            InitSourceEnCours(IndexDerniereSource());
    } else {
        SourceIncomplete->NomSource = etat.nom;
        SourceIncomplete->Reference = etat.reference;
        SourceIncomplete->InitSpectreOK(etat.spectreComplet);
        SourceIncomplete->InitCourbeOK(etat.courbeComplete);
        SourceIncomplete->InitGeometrieOK(etat.geometrieComplete);
        InitSourceEnCours(IndexDerniereSource() + 1);
    }
}

void TCatalogue::Enregistrer() {
    if (FRep.empty())
        return; // no catalogue folder yet: nothing of it exists on disk
    // A catalogue with no listed source and nothing under way is removed from disk instead of
    // saved.
    if (FListeSource.empty() && !aSourceIncomplete()) {
        Supprimer();
        return;
    }
    ecrireLignesTexte(cheminListe(), FListeSource);
    sauvegardeEtatCatalogue(cheminEtat(), etatCourant());
}

EtatCatalogue TCatalogue::etatCourant() const {
    EtatCatalogue etat;
    // The other fields are filled only when a source is under way.
    etat.aucuneSourceEnCours = !aSourceIncomplete();
    if (!etat.aucuneSourceEnCours) {
        const TEtatSaisie& e = SourceIncomplete->etatSaisie();
        etat.nom = SourceIncomplete->NomSource;
        etat.reference = SourceIncomplete->Reference;
        etat.spectreComplet = e.SpectreOk();
        etat.courbeComplete = e.CourbeOk();
        etat.geometrieComplete = e.GeometrieOk();
    }
    return etat;
}

void TCatalogue::supprimeFichiersSource(const std::string& nom) const {
    for (const std::string& f : fichiersSource(FRep, nom))
        supprimeFichierSiExiste(f);
}

// The order of deletion is the source files, then each subfolder if it is empty, then the list and
// state files, then the folder if it is empty. A file the user added keeps its folder in place.
void TCatalogue::Supprimer() {
    if (FRep.empty())
        return;
    if (aSourceIncomplete())
        SourceIncomplete->SupprimeFichiers(FRep);
    for (std::int32_t i = 0; i <= IndexDerniereSource(); ++i)
        supprimeFichiersSource(NomSource(i));
    for (const char* d : kSousDossiers)
        supprimeDossierSiVide(FRep + d);
    supprimeFichierSiExiste(cheminListe());
    supprimeFichierSiExiste(cheminEtat());
    supprimeDossierSiVide(FRep);
    FListeSource.clear();
    SourceIncomplete->InitToutAOK();
    FNumSourceEnCours = -1;
}

bool TCatalogue::SupprimerSiConfirme(IQuestionsEditeur& questions) {
    if (!questions.confirme(kInfoConfirmeSuppressionCatalogue))
        return false;
    Supprimer();
    return true;
}

// The valid indices are 0 to IndexDerniereSource; anything else throws. The accessors that take an
// index go through this check.
const std::string& TCatalogue::ligne(std::int32_t Num) const {
    if (Num < 0 || Num > IndexDerniereSource())
        throw ErreurLvx("source index " + std::to_string(Num) + " outside 0.." +
                        std::to_string(IndexDerniereSource()));
    return FListeSource[static_cast<std::size_t>(Num)];
}

std::string TCatalogue::NomSource(std::int32_t Num) const {
    return ligne(Num).substr(0, 8);
}

std::string TCatalogue::RefSource(std::int32_t Num) const {
    const std::string& l = ligne(Num);
    // A line reads "NNNNNNNN reference", and the reference starts after the space at index 8:
    // "00000003 Lampe" gives "Lampe". A line of nine characters or fewer gives an empty reference.
    return l.size() > 9 ? l.substr(9) : std::string();
}

std::string TCatalogue::NomNouvelleSource() const {
    return nomSourceSuivante(FListeSource, cheminListe());
}

void TCatalogue::InitSourceEnCours(std::int32_t NumSourceEnCours) {
    verifieCatalogueOuvert();
    // An index past the last listed source opens the unfinished source, which must exist, and
    // records one past the last index.
    if (NumSourceEnCours > IndexDerniereSource()) {
        if (!aSourceIncomplete())
            throw ErreurLvx("source index " + std::to_string(NumSourceEnCours) + " outside 0.." +
                            std::to_string(IndexDerniereSource()) + " and no source under way");
        SourceEnCours->Init(*SourceIncomplete, FRep, FAffichage);
        FNumSourceEnCours = IndexDerniereSource() + 1;
        return;
    }
    const std::string nom = NomSource(NumSourceEnCours); // checks the index
    SourceEnCours->ChargeFichier(FRep, nom, RefSource(NumSourceEnCours), FAffichage);
    // A listed source is loaded from its files and its flags are all set to complete.
    SourceEnCours->InitToutAOK();
    FNumSourceEnCours = NumSourceEnCours;
}

void TCatalogue::NouvelleSource(const std::string& VReference) {
    const std::string nom = NomNouvelleSource();
    // When the name is already listed, the line number in the error counts from 1.
    for (std::int32_t i = 0; i <= IndexDerniereSource(); ++i)
        if (NomSource(i) == nom)
            throw ErreurFichier::detail(
                cheminListe(), i + 1,
                Libelle::compose("the next source name %1 is already listed",
                                 {Libelle::texteValeur(nom)}));
    // The abandoned source and any file left under the new name belong to no listed source:
    // the new source must not inherit them.
    if (!FRep.empty()) {
        if (aSourceIncomplete())
            SourceIncomplete->SupprimeFichiers(FRep);
        supprimeFichiersSource(nom);
    }
    // Reset in place: both sources share the part buttons, which now show "not complete".
    SourceIncomplete->initVide(nom, VReference);
}

void TCatalogue::AjouteSourceALaListe() {
    // The new line is the name, a space and the reference. Enregistrer then writes the list and
    // the state so the disk matches memory.
    FListeSource.push_back(SourceEnCours->NomSource + " " + SourceEnCours->Reference);
    SourceIncomplete->InitToutAOK();
    FNumSourceEnCours = IndexDerniereSource();
    Enregistrer();
}

bool TCatalogue::termineSaisieSource() {
    // Only a complete source that is not listed, while a source is under way, gets listed.
    if (!SourceEnCours->TouteLesDonneesOK() || !sourceEnCoursNonListee() || !aSourceIncomplete())
        return false;
    AjouteSourceALaListe();
    return true;
}

void TCatalogue::MAJReferenceSource(const std::string& ReferenceSource, std::int32_t NumSource) {
    SourceEnCours->Reference = ReferenceSource;
    // A listed index has its line rewritten; otherwise the unfinished source takes the reference,
    // so the state file keeps it.
    if (NumSource >= 0 && NumSource <= IndexDerniereSource())
        FListeSource[static_cast<std::size_t>(NumSource)] =
            NomSource(NumSource) + " " + ReferenceSource;
    else if (sourceEnCoursNonListee() && aSourceIncomplete())
        SourceIncomplete->Reference = ReferenceSource;
}

void TCatalogue::CopieSourceEnCours() {
    verifieCatalogueOuvert();
    // A copy is refused while a source is under way.
    if (aSourceIncomplete())
        throw ErreurLvx("a source is under way: finish or delete it before copying another");
    const std::string nouveau = NomNouvelleSource();
    const std::string reference = "Copie de " + RefSource(FNumSourceEnCours);
    SourceEnCours->CopieSource(FRep, nouveau, FAffichage);
    // The list changes in memory only; the next Enregistrer writes it.
    FListeSource.push_back(nouveau + " " + reference);
}

void TCatalogue::SupprimerSourceEnCours() {
    if (sourceEnCoursNonListee()) {
        if (!aSourceIncomplete())
            throw ErreurLvx("no current source to delete");
        SourceIncomplete->InitToutAOK();
    } else {
        ligne(FNumSourceEnCours); // checks the index
        // Removing a listed line moves the following sources down one index.
        FListeSource.erase(FListeSource.begin() + FNumSourceEnCours);
    }
    SourceEnCours->SupprimeFichiers(FRep);
    FNumSourceEnCours = -1;
    // After the files are deleted, the save removes the whole catalogue if nothing is left in it.
    Enregistrer();
}

bool TCatalogue::SupprimerSourceEnCoursSiConfirme(IQuestionsEditeur& questions) {
    if (!questions.confirme(kInfoConfirmeSuppressionSource))
        return false;
    SupprimerSourceEnCours();
    return true;
}

void TCatalogue::verifieCatalogueOuvert() const {
    if (FRep.empty())
        throw ErreurLvx("no catalogue is open");
}

void TCatalogue::copieEnSourceIncomplete() {
    // A complete source is not copied back into the unfinished one.
    if (SourceEnCours->TouteLesDonneesOK())
        return;
    // The unfinished source is not on show: reloading it must not replace the description the
    // user is typing.
    TAffichageSource brouillon;
    // The draft display takes whatever the reload shows, leaving FAffichage untouched.
    SourceIncomplete->Init(*SourceEnCours, FRep, brouillon);
}

void TCatalogue::EnregisterSourceEnCours(const TSpectreEtGeom& VSpectreEtGeom) {
    verifieCatalogueOuvert();
    // Each overload saves one part, then refreshes the copy of the unfinished source.
    SourceEnCours->Sauvegarde(FRep, VSpectreEtGeom);
    copieEnSourceIncomplete();
}

void TCatalogue::EnregisterSourceEnCours(const TCourbe& VCourbe) {
    verifieCatalogueOuvert();
    SourceEnCours->Sauvegarde(FRep, VCourbe);
    copieEnSourceIncomplete();
}

void TCatalogue::EnregisterSourceEnCours() {
    verifieCatalogueOuvert();
    SourceEnCours->Sauvegarde(FRep, FAffichage);
    copieEnSourceIncomplete();
}

void TCatalogue::importeCaracteristiquesGenerales(const std::string& nom_fichier_importe) {
    // The text changes in memory only; the parameterless EnregisterSourceEnCours saves it with
    // FAffichage.
    FAffichage.caractGene = lireLignesTexte(nom_fichier_importe);
}

void TCatalogue::CopieCatalogue(const std::string& rep, const std::string& NomCat) const {
    std::error_code ec;
    if (NomCat.empty() || contientSansCasse(NomCat, ".Lst"))
        throw ErreurFichier::attendu(rep + NomCat, 0, "the name of a new catalogue",
                                     Libelle::texteValeur("\"" + NomCat + "\""));
    // Copying onto an existing name is refused before anything is created.
    if (std::filesystem::exists(resoudreChemin(rep + NomCat), ec))
        throw ErreurFichier(rep + NomCat, "the catalogue already exists");
    const std::string dossier = rep + NomCat + "\\";
    creeDossierCatalogue(dossier);
    std::vector<std::string> noms;
    for (std::int32_t i = 0; i <= IndexDerniereSource(); ++i)
        noms.push_back(NomSource(i));
    if (aSourceIncomplete())
        noms.push_back(SourceIncomplete->NomSource);
    for (const std::string& nom : noms) {
        const auto de = fichiersSource(FRep, nom);
        const auto vers = fichiersSource(dossier, nom);
        // Only the files that exist are copied; each goes to the same slot under the new folder.
        for (std::size_t k = 0; k < de.size(); ++k)
            if (fichierExisteEditeur(de[k]))
                copieFichier(de[k], vers[k]);
    }
    // The list and state are written under the new name; the unfinished source's state is copied
    // with them.
    ecrireLignesTexte(dossier + NomCat + ".Lst", FListeSource);
    sauvegardeEtatCatalogue(dossier + NomCat + ".ini", etatCourant());
}

} // namespace lvx
