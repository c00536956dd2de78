// A source of a user catalogue under edit, and its files.
#include "editor/TSaisieTypeSource.hpp"

#include "editor/FichiersEditeur.hpp"
#include "sources/TCatalogueSimplifie.hpp"

namespace lvx {

// Builds the template path from the application folder given to the constructor; ChargeFichier
// falls back to it only when the source has no description file of its own, and a missing template
// gives an empty description.
std::vector<std::string> modeleCaracteristiquesGenerales(const std::string& repAppli) {
    const std::string modele = repAppli + "EXE\\ModeleCaractGenerale.QZG";
    if (!fichierExisteEditeur(modele))
        return {};
    return lireLignesTexte(modele);
}

// FRepAppli is kept because every later ChargeFichier needs it for the description template; the
// curve is reset here so a new object starts with no curve data.
TSaisieTypeSource::TSaisieTypeSource(const std::string& repAppli, IBoutonsPartiesSource* boutons)
    : FRepAppli(repAppli), FSpectreEtGeom(std::make_unique<TSpectreEtGeom>()),
      EtatSaisie(std::make_unique<TEtatSaisie>(repAppli, boutons)) {
    FCourbe.remiseAZero();
}

TSaisieTypeSource::~TSaisieTypeSource() = default;

void TSaisieTypeSource::ChargeFichier(const std::string& rep, const std::string& VNomsource,
                                      const std::string& Vreference, TAffichageSource& affichage) {
    affichage.caractGene.clear();
    // Only the first 8 characters name the files: a longer name is cut and a shorter one is kept
    // whole, so Sauvegarde and SupprimeFichiers use the same shortened name.
    NomSource = VNomsource.substr(0, 8);
    Reference = Vreference;
    // What a previous source left must not pass for this source's curve or record.
    FCourbe.remiseAZero();
    *FSpectreEtGeom = TSpectreEtGeom();
    // The curve and the record are read only when their files exist; otherwise they keep the reset
    // state set just above, so a source without a curve shows an empty one and not the previous
    // source's.
    const std::string courbe = cheminCourbeCatalogue(rep, NomSource);
    if (fichierExisteEditeur(courbe))
        FCourbe.init(rep + "Courbes\\", NomSource + ".CG");
    if (fichierExisteEditeur(cheminQZSCatalogue(rep, NomSource)))
        FSpectreEtGeom->init(rep + "Source32\\", NomSource + ".QZS");
    const std::string caract = cheminCaractGenCatalogue(rep, NomSource);
    // The description is replaced on every load, from the source's own file or else from the
    // template, so it can end up as an empty list.
    affichage.caractGene = fichierExisteEditeur(caract)
                               ? lireLignesTexte(caract)
                               : modeleCaracteristiquesGenerales(FRepAppli);
    const std::string image = cheminImageCatalogue(rep, NomSource);
    // cheminImage is not cleared when the picture file is missing; the caller must empty it
    // beforehand if a previous source's picture should not remain.
    if (fichierExisteEditeur(image))
        affichage.cheminImage = image;
}

void TSaisieTypeSource::initVide(const std::string& nom, const std::string& reference) {
    // Nothing is read from disk, and the description and picture are left to the caller; all three
    // marks go to false, so the buttons show every part as not entered.
    NomSource = nom.substr(0, 8);
    Reference = reference;
    FCourbe.remiseAZero();
    *FSpectreEtGeom = TSpectreEtGeom();
    EtatSaisie->InitToutAFaux();
}

void TSaisieTypeSource::Init(const TSaisieTypeSource& VSaisieTypeSource, const std::string& rep,
                             TAffichageSource& affichage) {
    const TEtatSaisie& e = *VSaisieTypeSource.EtatSaisie;
    // Copied first: the other source may be this one.
    const std::string nom = VSaisieTypeSource.NomSource;
    const std::string reference = VSaisieTypeSource.Reference;
    const bool spectre = e.SpectreOk();
    const bool courbe = e.CourbeOk();
    const bool geometrie = e.GeometrieOk();
    EtatSaisie->InitSpectreOK(spectre);
    EtatSaisie->InitCourbeOK(courbe);
    EtatSaisie->InitGeometrieOK(geometrie);
    // ChargeFichier gets the local copies because it assigns NomSource and Reference itself; it
    // leaves the marks alone, so the marks copied just above survive the reload.
    ChargeFichier(rep, nom, reference, affichage);
}

void TSaisieTypeSource::Sauvegarde(const std::string& rep,
                                   const TAffichageSource& affichage) const {
    // The description file is rewritten even when the list is empty; the picture is copied only
    // when a path is set and that file still exists, and otherwise any N.JPG already there stays.
    ecrireLignesTexte(cheminCaractGenCatalogue(rep, NomSource), affichage.caractGene);
    if (!affichage.cheminImage.empty() && fichierExisteEditeur(affichage.cheminImage))
        copieFichier(affichage.cheminImage, cheminImageCatalogue(rep, NomSource));
}

void TSaisieTypeSource::Sauvegarde(const std::string& rep, const TCourbe& VCourbe) {
    // The passed curve is written first, then FCourbe is reread from the new file, so the owned
    // curve matches exactly what was saved.
    VCourbe.sauvegarde(rep + "Courbes\\", NomSource);
    FCourbe.init(rep + "Courbes\\", NomSource + ".CG");
}

void TSaisieTypeSource::Sauvegarde(const std::string& rep, const TSpectreEtGeom& VSpectreEtGeom) {
    // The record is copied into the owned object before writing; its sauvegarde then rereads the
    // .QZS file, so the owned record ends equal to the file.
    FSpectreEtGeom->init(VSpectreEtGeom);
    FSpectreEtGeom->sauvegarde(rep + "Source32\\", NomSource);
}

void TSaisieTypeSource::CopieSource(const std::string& rep, const std::string& NouveauNomSource,
                                    const TAffichageSource& affichage) const {
    // Everything is written from this object's memory under the new name. The record goes through
    // a temporary copy because TSpectreEtGeom::sauvegarde reloads the object it runs on, and this
    // method is const.
    FCourbe.sauvegarde(rep + "Courbes\\", NouveauNomSource);
    TSpectreEtGeom copie;
    copie.init(*FSpectreEtGeom);
    copie.sauvegarde(rep + "Source32\\", NouveauNomSource);
    ecrireLignesTexte(cheminCaractGenCatalogue(rep, NouveauNomSource), affichage.caractGene);
    if (!affichage.cheminImage.empty() && fichierExisteEditeur(affichage.cheminImage))
        copieFichier(affichage.cheminImage, cheminImageCatalogue(rep, NouveauNomSource));
}

void TSaisieTypeSource::SupprimeFichiers(const std::string& rep) const {
    // Each file is removed on its own and a missing one is skipped, so a source saved with only
    // some parts can still be deleted.
    supprimeFichierSiExiste(cheminCourbeCatalogue(rep, NomSource));
    TSpectreEtGeom::Supprime(rep + "Source32\\", NomSource);
    supprimeFichierSiExiste(cheminCaractGenCatalogue(rep, NomSource));
    supprimeFichierSiExiste(cheminImageCatalogue(rep, NomSource));
}

} // namespace lvx
