// Placed sources: frames, filters, apparent size and the records of "Source.DAT".
#include "sources/TSource.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "geometry/TMatrice.hpp"
#include "hazard/TDomaine.hpp"
#include "hazard/TFiltre.hpp"
#include "hazard/TSpectre.hpp"
#include "sources/EnveloppeFormes.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TTypeDeSource.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lvx {

namespace {

// Numbers of the messages in the context's text table whose title becomes the reference of a
// generic source once its record has been read (see lireEnregistrement).
constexpr std::int32_t kMessageLampeEtReflecteur = 371;
constexpr std::int32_t kMessageFourGenerique = 661;

// Splits "folder/name" at its last separator; the folder keeps the separator.
void separeDossier(const std::string& chemin, std::string& dossier, std::string& nom) {
    // Either separator counts, and the last one wins. "Courbes\X.CG" gives folder "Courbes\" and
    // name "X.CG". A bare name gives an empty folder, which lireEnregistrement replaces with the
    // default folder under the data root.
    const std::size_t p = chemin.find_last_of("/\\");
    if (p == std::string::npos) {
        dossier.clear();
        nom = chemin;
    } else {
        dossier = chemin.substr(0, p + 1);
        nom = chemin.substr(p + 1);
    }
}

// Runs `f`; a failure becomes an error of the room file at `ligne`, keeping its own text. An
// error already tied to the room file (a model reading its block) passes unchanged.
template <typename F> auto aLaLigne(const LecteurTexte& fichier, std::int64_t ligne, F&& f) {
    // The return type follows f's, so a lambda returning void works too. An ErreurFichier for
    // another file (a curve, a model, a filter) is rewrapped at `ligne` with its full text. An
    // ErreurLvx or a std::exception is rewrapped the same way.
    try {
        return f();
    } catch (const ErreurFichier& e) {
        if (e.fichier() == fichier.nomFichier())
            throw;
        throw ErreurFichier::detail(fichier.nomFichier(), ligne, e.libelleComplet());
    } catch (const ErreurLvx& e) {
        throw ErreurFichier::detail(fichier.nomFichier(), ligne, e.libelleComplet());
    } catch (const std::exception& e) {
        throw ErreurFichier(fichier.nomFichier(), ligne, e.what());
    }
}

} // namespace

// --- Construction -----------------------------------------------------------------------------

TSource::TSource(const TContexteApplication& contexte)
    : FRepTypeSource(contexte.racine() + "Source32\\"),
      FRepCourbe(contexte.racine() + "Courbes\\") {
    // The two folders are already set by the initialiser list, which runs before this body, so the
    // default type is built from the files in them.
    FTypeDeSource = std::make_unique<TTypeDeSource>(contexte, FRepTypeSource, FRepCourbe,
                                                    "00000001.QZS", "00000001.CG");
    // No angle is the identity, not a null frame change.
    rafraichitRotations();
}

// The filter flag that follows the record is not read here. The caller must call
// chargeFiltreSource next so that the reader stays in step, as chargeFichierSources does.
TSource::TSource(LecteurTexte& fichier, std::int32_t numero, const TContexteApplication& contexte) {
    lireEnregistrement(fichier, contexte);
    FNumero = numero;
}

// The members start empty, so init's self-check never fires here and the source's FTypeDeSource is
// simply replaced.
TSource::TSource(const TSource& source_copiee) {
    init(source_copiee);
}

TSource::~TSource() = default;

// The source being copied must have a type, because it is dereferenced without a check.
void TSource::init(const TSource& source_copiee) {
    if (&source_copiee == this)
        return;
    // The new type first: a failure leaves this source as it was. It is copied in memory with
    // the source's filter, the eye protection it is seen through and its framework.
    std::unique_ptr<TTypeDeSource> type = source_copiee.FTypeDeSource->copie();
    // The filter is duplicated through init rather than shared, so each source owns its own.
    std::unique_ptr<TFiltre> filtre;
    if (source_copiee.FFiltreSource) {
        filtre = std::make_unique<TFiltre>();
        filtre->init(*source_copiee.FFiltreSource);
    }
    FRepTypeSource = source_copiee.FRepTypeSource;
    FRepCourbe = source_copiee.FRepCourbe;
    FNumero = source_copiee.FNumero;
    FNumGenre = source_copiee.FNumGenre;
    FReferenceSource = source_copiee.FReferenceSource;
    FCodeTovelSource = source_copiee.FCodeTovelSource;
    FCentre = source_copiee.FCentre;
    FRx = source_copiee.FRx;
    FRy = source_copiee.FRy;
    FRz = source_copiee.FRz;
    FNumCourbe = source_copiee.FNumCourbe;
    // The generic models are shared pointers, so the copy and the original refer to the same
    // reflector and emitter objects.
    FReflecteurGenerique = source_copiee.FReflecteurGenerique;
    FEmetteurPrimaire = source_copiee.FEmetteurPrimaire;
    // The matrices and the normal are rebuilt from the copied angles instead of being copied
    // themselves.
    rafraichitRotations();
    FTypeDeSource = std::move(type);
    FFiltreSource = std::move(filtre);
}

// --- Setters ----------------------------------------------------------------------------------

void TSource::initTypeSource(const TContexteApplication& contexte,
                             const std::string& rep_type_source, const std::string& rep_courbes,
                             const std::string& nom_fichier,
                             const std::string& _nom_fichier_courbe) {
    // The type is reloaded in place when one exists. The genre is not touched, so the caller sets
    // it to match. If loading throws, the folders and generic models below keep their old values.
    if (FTypeDeSource)
        FTypeDeSource->init(contexte, rep_type_source, rep_courbes, nom_fichier,
                            _nom_fichier_courbe);
    else
        FTypeDeSource = std::make_unique<TTypeDeSource>(contexte, rep_type_source, rep_courbes,
                                                        nom_fichier, _nom_fichier_courbe);
    FRepTypeSource = rep_type_source;
    FRepCourbe = rep_courbes;
    // A type built from files has no generic models, so any previous models are dropped before the
    // source filter is refitted.
    FReflecteurGenerique.reset();
    FEmetteurPrimaire.reset();
    reappliqueFiltre();
}

void TSource::initTypeSourceGenerique(const TContexteApplication& contexte) {
    // The current models are passed back in, so this rebuilds the type from them. It needs both
    // models to be set, or the assertion in adopteModeles fails.
    adopteModeles(contexte, FReflecteurGenerique, FEmetteurPrimaire);
}

std::string TSource::getGenreSource(const TContexteApplication& contexte) const {
    return contexte.nomGenreSource(FNumGenre);
}

// The models are kept only once the type built from them exists: a model that fails leaves the
// source as it was.
void TSource::adopteModeles(const TContexteApplication& contexte,
                            std::shared_ptr<IReflecteur> reflecteur,
                            std::shared_ptr<IEmetteurPrimaire> emetteur) {
    // The models are taken by value so that callers can move fresh ones in. The assertion also
    // catches a call on a source that has no generic models.
    LVX_ASSERT(reflecteur && emetteur);
    if (FTypeDeSource)
        FTypeDeSource->init(contexte, reflecteur, emetteur);
    else
        FTypeDeSource = std::make_unique<TTypeDeSource>(contexte, reflecteur, emetteur);
    FReflecteurGenerique = std::move(reflecteur);
    FEmetteurPrimaire = std::move(emetteur);
    reappliqueFiltre();
}

void TSource::majSourceGenerique(const TContexteApplication& contexte,
                                 const std::string& code_reflecteur,
                                 const std::vector<std::string>& codes_descripteurs,
                                 const std::vector<double>& valeurs_descripteurs,
                                 double puiss_electrique_consomme,
                                 const std::string& code_tovel_lampe_generique,
                                 TypeVitrageProtection vitrage_protection) {
    // Codes and values are paired by index. A fresh reflector is generated on each call, so
    // descriptors from an earlier update are not carried over.
    LVX_ASSERT(codes_descripteurs.size() == valeurs_descripteurs.size());
    std::shared_ptr<IReflecteur> reflecteur = genereReflecteurGenerique(contexte, code_reflecteur);
    for (std::size_t i = 0; i < codes_descripteurs.size(); ++i)
        reflecteur->fixerDescripteur(codes_descripteurs[i], valeurs_descripteurs[i]);
    std::shared_ptr<IEmetteurPrimaire> lampe = genererLampeGenerique(
        contexte, puiss_electrique_consomme, code_tovel_lampe_generique, vitrage_protection);
    adopteModeles(contexte, std::move(reflecteur), std::move(lampe));
}

void TSource::majFourGenerique(const TContexteApplication& contexte, std::int32_t forme_reflecteur,
                               double diametre_ouverture_metre, double largeur_ouverture_metre,
                               double hauteur_ouverture_metre, double temp_four) {
    // The furnace comes as a reflector and emitter pair. Only the reflector receives the five
    // opening and temperature descriptors. The genre is left to the caller.
    ModeleFourGenerique four = creeFourGenerique();
    four.reflecteur->fixerDescripteur("formeOuverture", forme_reflecteur);
    four.reflecteur->fixerDescripteur("diametreOuvertureMetre", diametre_ouverture_metre);
    four.reflecteur->fixerDescripteur("largeurOuvertureMetre", largeur_ouverture_metre);
    four.reflecteur->fixerDescripteur("hauteurOuvertureMetre", hauteur_ouverture_metre);
    four.reflecteur->fixerDescripteur("temperatureDegree", temp_four);
    adopteModeles(contexte, std::move(four.reflecteur), std::move(four.emetteur));
}

void TSource::initReferenceSource(const std::string& ref_source, const std::string& code_tovel) {
    FReferenceSource = ref_source;
    FCodeTovelSource = code_tovel;
}

void TSource::initInclinaison(double rot_X, double rot_Y, double rot_Z) {
    // The angles must be changed through this method, because the matrices and the normal are only
    // derived from them in rafraichitRotations.
    FRx = rot_X;
    FRy = rot_Y;
    FRz = rot_Z;
    rafraichitRotations();
}

void TSource::rafraichitRotations() {
    TMatrice m;
    // The rotation maps the room's axes to the source's. Its transpose is the inverse, since a
    // rotation is orthogonal. The third axis (W) is kept as the normal used by
    // directionObservateur.
    RepereGeneralVersSource = m.rotationXYZ(FRx, FRy, FRz);
    RepereSourceVersGeneral = m.retourneMatriceTransposee();
    FNormale = m.getW();
}

void TSource::initRefVLE(TypeRefVLE referentiel_VLE) {
    // This and the getters below forward to the source type, which must exist.
    FTypeDeSource->initRefVLE(referentiel_VLE);
}

// --- Filters ----------------------------------------------------------------------------------

void TSource::ajouteFiltreSource(const TFiltre& filtre_ajoute) {
    // The copy is handed to the type before it is stored. If the type throws, the source keeps its
    // previous filter. The kept copy is the one that reappliqueFiltre refits and sauvegardeSource
    // writes.
    auto copie = std::make_unique<TFiltre>();
    copie->init(filtre_ajoute);
    FTypeDeSource->ajouteFiltreSource(*copie);
    FFiltreSource = std::move(copie);
}

void TSource::ajouteFiltreSource(const std::string& racine,
                                 const std::string& nom_fichier_filtre_ajoute,
                                 const std::string& intitule8FILTRE) {
    // Only the first 8 characters of the name are used. "ABCDEFGHIJ" becomes "ABCDEFGH", and a
    // shorter name passes unchanged.
    const TFiltre filtre(racine, nom_fichier_filtre_ajoute.substr(0, 8), intitule8FILTRE);
    ajouteFiltreSource(filtre);
}

void TSource::supprimeFiltreSource() {
    FFiltreSource.reset();
    FTypeDeSource->sansFiltreSource();
}

void TSource::ajouteFiltreProtectOeil(const TFiltre& filtre_copie) {
    // The eye-protection filter is not kept on the source, so reappliqueFiltre does not refit it
    // when the type is reloaded.
    FTypeDeSource->ajouteFiltreProtectOeil(filtre_copie);
}

void TSource::supprimeFiltreProtectOeil() {
    FTypeDeSource->sansFiltreProtectOeil();
}

// A filter fitted on the source stays fitted when its type is reloaded.
void TSource::reappliqueFiltre() {
    if (FFiltreSource)
        FTypeDeSource->ajouteFiltreSource(*FFiltreSource);
}

// --- Getters ----------------------------------------------------------------------------------

const std::string& TSource::getNomFichSource() const {
    return FTypeDeSource->getNomFichSource();
}

std::string TSource::getNomCourbe() const {
    return FTypeDeSource->getNomCourbe();
}

bool TSource::getTousLesSpectreOk() const {
    return FTypeDeSource->getTousLesSpectreOk();
}

const TSpectre& TSource::getSpectre_source() const {
    return FTypeDeSource->getSpectresource();
}

RcRayonnement TSource::getSRayonnement() const {
    return FTypeDeSource->getSRayonnement();
}

TypeRefVLE TSource::getRefVLE() const {
    return FTypeDeSource->getRefVLE();
}

const TDomaine& TSource::getEclairement() const {
    return FTypeDeSource->eclairement();
}

const TDomaine& TSource::getLuminance() const {
    return FTypeDeSource->luminance();
}

bool TSource::estPonctuelle() const {
    return FTypeDeSource->estPonctuel();
}

// --- Geometry ---------------------------------------------------------------------------------

TObservateurDansSource TSource::observateurDansRepereSource(const TPoint3DLvx& point) const {
    const TPoint3DLvx origine;
    TPoint3DLvx observateur;
    TPoint3DLvx centre;
    // First pass: the origin is zero, so both points are simply expressed in the source's axes.
    point.dansRepereSource(RepereGeneralVersSource, origine, observateur);
    FCentre.dansRepereSource(RepereGeneralVersSource, origine, centre);
    // The frame's origin at the observer's foot on the source plane: the observer on the axis.
    const TPoint3DLvx pied(observateur.getX(), observateur.getY(), centre.getZ());
    TObservateurDansSource r;
    // Second pass, taken from the foot. For example, observer (3, 4, 10) and centre (0, 0, 2) in
    // source axes give the foot (3, 4, 2). The observer then becomes (0, 0, 8) and the centre (-3,
    // -4, 0).
    FCentre.dansRepereSource(RepereGeneralVersSource, pied, r.centreSource);
    point.dansRepereSource(RepereGeneralVersSource, pied, r.origineVisee);
    return r;
}

TPoint3DLvx TSource::pointDeVisee() const {
    const ListeSurfaces& surfaces = FTypeDeSource->getListeSurfaces();
    // A point (x, y) of the source plane counts when any shape of the type contains it.
    const auto dansUneForme = [&](double x, double y) {
        for (const auto& s : surfaces)
            if (s->estDansForme(x, y))
                return true;
        return false;
    };
    if (dansUneForme(0, 0))
        return FCentre;
    const EnveloppeFormes e = enveloppeDesFormes(surfaces);
    if (!e.bornee)
        return FCentre;
    // The nodes of a grid over the shapes' rectangle, the nearest inside a shape.
    constexpr int kPas = 32;
    double meilleure = std::numeric_limits<double>::infinity();
    double xv = 0, yv = 0;
    for (int j = 0; j <= kPas; ++j)
        for (int i = 0; i <= kPas; ++i) {
            const double x = e.x0 + (e.x1 - e.x0) * i / kPas;
            const double y = e.y0 + (e.y1 - e.y0) * j / kPas;
            const double d = x * x + y * y;
            if (d < meilleure && dansUneForme(x, y)) {
                meilleure = d;
                xv = x;
                yv = y;
            }
        }
    // No node lies inside any shape, so the centre is used.
    if (!std::isfinite(meilleure))
        return FCentre;
    TPoint3DLvx p;
    // The chosen node in the source plane is carried back to the room frame, with the centre as
    // origin.
    TPoint3DLvx(xv, yv, 0).dansRepereGeneral(RepereSourceVersGeneral, FCentre, p);
    return p;
}

TFacteursObservateur TSource::FacteurConfigEtSurfDansAngAdmissionSurReference(
    bool calculer_eclairement, bool calculer_luminance, const TVecteur& axe_vision,
    const TObservateurDansSource& observateur, TAngleAdmission& angle_admission_par_domaine,
    MemoVecteursConfig* memo) const {
    // The two points come from observateurDansRepereSource. The memo may be null.
    return FTypeDeSource->FacteurConfigEtSurfDansAngAdmissionSurReference(
        calculer_eclairement, calculer_luminance, axe_vision, observateur.origineVisee,
        observateur.centreSource, angle_admission_par_domaine, memo);
}

bool TSource::estVue(const TVecteur& axe_vision, const TObservateurDansSource& observateur) const {
    return FTypeDeSource->estVue(axe_vision, observateur.origineVisee);
}

void TSource::directionObservateur(const TPoint3DLvx& P, double& c, double& n) const {
    TVecteur v;
    // c is the cosine between the normal and the direction from the centre to P. n is the
    // distance.
    v.creeVecteurEntreDeuxPoints(FCentre, P);
    n = v.getN();
    c = v.cosAngleFormeAvec(FNormale);
}

void TSource::cotesRectangle(double& l, double& m) const {
    const RcRectg& r = FTypeDeSource->getRectangleEnglobantSource();
    // Absolute values keep the sides positive, whatever the order of the corners.
    l = std::fabs(r.Xr1 - r.Xr0);
    m = std::fabs(r.Yr1 - r.Yr0);
}

double TSource::Alpha(const TPoint3DLvx& point_observateur) const {
    double c = 0;
    double n = 0;
    directionObservateur(point_observateur, c, n);
    // An observer at the source centre sees the source fill the field: the subtense has no
    // bound (the limit values clamp it), rather than the 0/0 of the formula.
    if (!(n > 0))
        return std::numeric_limits<double>::infinity();
    // A negative diameter marks a source that is not circular; the mean of the rectangle's sides
    // stands in for it. With sides 0.2 and 0.1 m, D is 0.15. At 2 m on the normal (c = 1), Alpha
    // gives 0.075 rad.
    double D = FTypeDeSource->diametreDeLaSourceSiCirculaire();
    if (D < 0) {
        double l = 0;
        double m = 0;
        cotesRectangle(l, m);
        D = (l + m) / 2;
    }
    return D * c / n;
}

double TSource::AlphaICNIRP2013(const TPoint3DLvx& point_observateur,
                                double duree_exposition) const {
    const double t = duree_exposition;
    // The bound is continuous: 0.2·√0.000625 = 0.005 and 0.2·√0.25 = 0.1. For t = 0.01 s, alphaMax
    // is 0.02 rad.
    const double alphaMax = t < 0.000625 ? 0.005 : (t >= 0.25 ? 0.1 : 0.2 * std::sqrt(t));
    constexpr double kAlphaMin = 0.0015;
    double c = 0;
    double n = 0;
    directionObservateur(point_observateur, c, n);
    if (!(n > 0))
        return alphaMax; // observer at the source centre
    double D = FTypeDeSource->diametreDeLaSourceSiCirculaire();
    if (D < 0) {
        double l = 0;
        double m = 0;
        cotesRectangle(l, m);
        // Each side is clamped on its own before averaging. With t = 1 s (alphaMax 0.1), n = 10
        // and c = 1, sides 2 and 0.001 become 1 and 0.015. D is then 0.5075 and the angle 0.05075.
        for (double* cote : {&l, &m}) {
            if (*cote * c / n > alphaMax)
                *cote = alphaMax * n / c;
            if (*cote * c / n < kAlphaMin)
                *cote = kAlphaMin * n / c;
        }
        D = (l + m) / 2;
    }
    // The final clamp also bounds a circular source, whose diameter skipped the loop above.
    return std::max(std::min(D * c / n, alphaMax), kAlphaMin);
}

// --- Record of "Source.DAT" -------------------------------------------------------------------

void TSource::sauvegardeSource(EcrivainTexte& fichier) const {
    LVX_ASSERT(FNumGenre >= 1 &&
               FNumGenre <= kNbGenresSource); // read checked; the windows set known ones
    // The genre comes first, because lireEnregistrement reads it to choose which items follow.
    fichier.entier(FNumGenre).finLigne();
    if (estUnesourceGenerique()) {
        LVX_ASSERT(FReflecteurGenerique && FEmetteurPrimaire);
        // The reference is not written for generic sources, since reading replaces it with a
        // message title.
        fichier.ligne(FReflecteurGenerique->codeDeReflecteur());
        FReflecteurGenerique->sauverReflecteur(fichier);
        FEmetteurPrimaire->sauverEmetteurPrimaire(fichier);
    } else {
        fichier.ligne(FReferenceSource);
        // The user catalogue stores full paths, so reading recovers its folders. Other genres
        // store bare names, and reading falls back to the default folders under the data root.
        if (FNumGenre == kGenreCatalogueUtilisateur) {
            fichier.ligne(FRepCourbe + getNomCourbe());
            fichier.ligne(FRepTypeSource + getNomFichSource());
        } else {
            fichier.ligne(getNomCourbe());
            fichier.ligne(getNomFichSource());
        }
    }
    // The centre and then the three angles fill one line each, matching the three lireReel calls
    // plus passerLigne on each line when reading.
    FCentre.sauvegarde(fichier);
    fichier.finLigne();
    for (const double angle : {FRx, FRy, FRz})
        fichier.fixe(angle, 7, 3).texte("\t");
    fichier.finLigne();
    // The flag, the 8-character name and the title, in the order chargeFiltreSource reads them.
    if (FFiltreSource) {
        fichier.ligne("1");
        fichier.ligne(FFiltreSource->getNomFichFiltre().substr(0, 8));
        fichier.ligne(FFiltreSource->getIntitule());
    } else {
        fichier.ligne("0");
    }
}

void TSource::lireEnregistrement(LecteurTexte& f, const TContexteApplication& contexte) {
    // This line is kept so that an error in building a generic type, which happens after the
    // angles, is reported against the genre line.
    const std::int64_t ligneGenre = f.numeroLigne();
    const std::int32_t genre = f.entierSurLigne("the source genre");
    if (genre < 1 || genre > kNbGenresSource)
        throw ErreurFichier::horsBornes(f.nomFichier(), ligneGenre, "the source genre", "1",
                                        std::to_string(kNbGenresSource), std::to_string(genre));
    // The check above keeps the value within 1 .. 12, so it fits the byte.
    FNumGenre = static_cast<std::uint8_t>(genre);

    std::string nomType;
    std::string nomCourbe;
    std::int64_t ligneType = 0;
    if (genre == kGenreLampeEtReflecteurGeneriques) {
        const std::int64_t ligneCode = f.numeroLigne();
        // A generic lamp reads its code line, then the reflector's block, then the lamp's block.
        // Each error is tied to the line where its item began.
        const std::string code = f.ligneObligatoire("the generic reflector's code");
        FReflecteurGenerique =
            aLaLigne(f, ligneCode, [&] { return genereReflecteurGenerique(contexte, code); });
        const std::int64_t ligneBloc = f.numeroLigne();
        aLaLigne(f, ligneBloc, [&] { FReflecteurGenerique->chargerReflecteur(f); });
        const std::int64_t ligneLampe = f.numeroLigne();
        FEmetteurPrimaire = aLaLigne(
            f, ligneLampe, [&] { return genererLampeGeneriqueDepuisFichier(contexte, f); });
    } else if (genre == kGenreFourGenerique) {
        const std::int64_t ligneCode = f.numeroLigne();
        // The code line is consumed to reach the block. The model always comes from
        // creeFourGenerique.
        f.ligneObligatoire("the generic furnace's code");
        ModeleFourGenerique four = aLaLigne(f, ligneCode, [] { return creeFourGenerique(); });
        const std::int64_t ligneBloc = f.numeroLigne();
        aLaLigne(f, ligneBloc, [&] { four.reflecteur->chargerReflecteur(f); });
        FReflecteurGenerique = std::move(four.reflecteur);
        FEmetteurPrimaire = std::move(four.emetteur);
    } else {
        FReferenceSource = f.ligneObligatoire("the source's reference");
        const std::string ligneCourbe = f.ligneObligatoire("the curve file name");
        // The code is taken from the name only. "Courbes\12AB.CG" gives "12AB", and a name without
        // "." is kept whole.
        separeDossier(ligneCourbe, FRepCourbe, nomCourbe);
        if (FRepCourbe.empty())
            FRepCourbe = contexte.racine() + "Courbes\\";
        // The code is the curve's file name up to its first "." (the folder part of a full
        // path is not part of it).
        FCodeTovelSource = nomCourbe.substr(0, nomCourbe.find('.'));
        // This line is kept so that a failure in loading the type, which happens after the angles,
        // is reported here.
        ligneType = f.numeroLigne();
        const std::string ligneSource = f.ligneObligatoire("the source type file name");
        separeDossier(ligneSource, FRepTypeSource, nomType);
        if (FRepTypeSource.empty())
            FRepTypeSource = contexte.racine() + "Source32\\";
    }

    // Each passerLigne moves past whatever remains of the line after the three reals.
    double x = f.lireReel();
    double y = f.lireReel();
    double z = f.lireReel();
    f.passerLigne();
    FCentre.modifCoord(x, y, z);
    FRx = f.lireReel();
    FRy = f.lireReel();
    FRz = f.lireReel();
    f.passerLigne();
    rafraichitRotations();

    // The reference of a generic source is always the message title, whatever the file held.
    if (genre == kGenreLampeEtReflecteurGeneriques || genre == kGenreFourGenerique) {
        FReferenceSource = contexte.textes().message(
            genre == kGenreFourGenerique ? kMessageFourGenerique : kMessageLampeEtReflecteur,
            TypeMessage::Intitule);
        FTypeDeSource = aLaLigne(f, ligneGenre, [&] {
            return std::make_unique<TTypeDeSource>(contexte, FReflecteurGenerique,
                                                   FEmetteurPrimaire);
        });
    } else {
        FTypeDeSource = aLaLigne(f, ligneType, [&] {
            return std::make_unique<TTypeDeSource>(contexte, FRepTypeSource, FRepCourbe, nomType,
                                                   nomCourbe);
        });
    }
}

void TSource::chargeFiltreSource(const std::string& racine, LecteurTexte& fichier) {
    const std::int64_t ligneDrapeau = fichier.numeroLigne();
    // Only 0 and 1 are accepted. Any other integer raises an error at the flag's line.
    const std::int32_t drapeau = fichier.entierSurLigne("the filter flag");
    if (drapeau != 1) {
        if (drapeau != 0)
            throw ErreurFichier::attendu(fichier.nomFichier(), ligneDrapeau,
                                         "the filter flag (1 or 0)", std::to_string(drapeau));
        return;
    }
    const std::int64_t ligneNom = fichier.numeroLigne();
    // The name is trimmed of surrounding blanks, while the title is kept as read. A filter that
    // fails to load is reported at the name's line.
    const std::string nom = sansBlancsAutour(fichier.ligneObligatoire("the filter's file name"));
    const std::string titre = fichier.ligneObligatoire("the filter's title");
    aLaLigne(fichier, ligneNom, [&] { ajouteFiltreSource(racine, nom, titre); });
}

// --- The room's source file -------------------------------------------------------------------

void sauvegardeFichierSources(const std::string& chemin,
                              const ListeBase1<std::unique_ptr<TSource>>& sources) {
    EcrivainTexte e;
    // Everything is written into the writer first. The file itself is only produced by
    // enregistrer, at the end.
    e.entier(static_cast<long long>(sources.nombre())).finLigne();
    for (const auto& s : sources)
        s->sauvegardeSource(e);
    e.enregistrer(chemin, Encodage::Cp1252);
}

ListeBase1<std::unique_ptr<TSource>> chargeFichierSources(const TContexteApplication& contexte,
                                                          const std::string& chemin) {
    LecteurTexte f(chemin, Encodage::Cp1252);
    const std::int64_t ligneNombre = f.numeroLigne();
    const std::int32_t nombre = f.entierSurLigne("the number of sources");
    // A negative count is rejected. Zero gives an empty list.
    if (nombre < 0)
        throw ErreurFichier::attendu(f.nomFichier(), ligneNombre, "a number of sources",
                                     std::to_string(nombre));
    ListeBase1<std::unique_ptr<TSource>> sources;
    // Numbers start at 1, matching the list's base. Each record's filter lines follow it directly,
    // so the filter must be read before the next record.
    for (std::int32_t i = 1; i <= nombre; ++i) {
        auto s = std::make_unique<TSource>(f, i, contexte);
        s->chargeFiltreSource(contexte.racine(), f);
        sources.ajouter(std::move(s));
    }
    return sources;
}

} // namespace lvx
