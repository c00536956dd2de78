// Loading and building of source types, and their scale factors for one observer.
#include "sources/TTypeDeSource.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "geometry/TVecteur.hpp"
#include "hazard/TFiltre.hpp"
#include "hazard/TSpectre.hpp"
#include "hazard/TSpectreLampe.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/IModelesGeneriques.hpp"
#include "sources/MemoVecteursConfig.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TCourbe.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace lvx {

// Everything a load builds, gathered aside so that a failure leaves the object untouched.
struct TTypeDeSource::Etat {
    std::string nomSource;
    double ls = 0;
    std::int16_t nbSurf = 0;
    // The Etat owns the curve that its surfaces refer to, so the curve moves into the object
    // together with them.
    std::unique_ptr<TCourbe> courbe;
    ListeSurfaces listeSurf;
    std::unique_ptr<TSurfBase> centreSource;
    std::unique_ptr<TSpectre> spectre;
    RcObservateur observateur;
    std::unique_ptr<TRectangleEnglobeSource> rectangle;
};

std::string nomFichierMesure(const std::string& nom_fichier_source) {
    const std::size_t n = nom_fichier_source.size();
    // The last four characters are dropped and ".res" is appended. For example, "lampe.src" gives
    // "lampe.res", and a name of four characters or fewer gives just ".res".
    return nom_fichier_source.substr(0, n > 4 ? n - 4 : 0) + ".res";
}

TTypeDeSource::TTypeDeSource(const TContexteApplication& contexte,
                             const std::string& repertoire_source,
                             const std::string& repertoire_courbe,
                             const std::string& nom_fichier_source,
                             const std::string& nom_fichier_courbe) {
    init(contexte, repertoire_source, repertoire_courbe, nom_fichier_source, nom_fichier_courbe);
}

TTypeDeSource::TTypeDeSource(const TContexteApplication& contexte,
                             const std::string& repertoire_source,
                             const std::string& repertoire_courbe,
                             const TTypeDeSource& type_de_source) {
    init(contexte, repertoire_source, repertoire_courbe, type_de_source);
}

TTypeDeSource::TTypeDeSource(const TContexteApplication& contexte, const RcDonneeRef& donnee,
                             const std::string& repertoire_courbe,
                             const std::string& nom_fichier_source,
                             const std::string& nom_fichier_courbe) {
    init(contexte, donnee, repertoire_courbe, nom_fichier_source, nom_fichier_courbe);
}

TTypeDeSource::TTypeDeSource(const TContexteApplication& contexte,
                             const std::shared_ptr<IReflecteur>& reflecteur_generique,
                             const std::shared_ptr<IEmetteurPrimaire>& lampe_generique) {
    init(contexte, reflecteur_generique, lampe_generique);
}

TTypeDeSource::~TTypeDeSource() = default;

TTypeDeSource::TTypeDeSource(const TTypeDeSource& a)
    : FNomSource(a.FNomSource), FFacteurConfig(a.FFacteurConfig), FLs(a.FLs), FNbSurf(a.FNbSurf),
      FCourbe(std::make_unique<TCourbe>(*a.FCourbe)),
      FCentreSource(a.FCentreSource->copie(*FCourbe)),
      FSpectre(std::make_unique<TSpectre>(*a.FSpectre)),
      FObservateurReference(a.FObservateurReference),
      FRectangleEnglobeSource(
          std::make_unique<TRectangleEnglobeSource>(*a.FRectangleEnglobeSource)),
      FDiametreCirculaire(a.FDiametreCirculaire), FPonctuel(a.FPonctuel),
      FNumeroConstruction(a.FNumeroConstruction) {
    for (const auto& s : a.FListeSurf)
        FListeSurf.ajouter(s->copie(*FCourbe));
}

std::unique_ptr<TTypeDeSource> TTypeDeSource::copie() const {
    return std::unique_ptr<TTypeDeSource>(new TTypeDeSource(*this));
}

void TTypeDeSource::init(const TContexteApplication& contexte, const std::string& repertoire_source,
                         const std::string& repertoire_courbe,
                         const std::string& nom_fichier_source,
                         const std::string& nom_fichier_courbe) {
    // The full path is also passed as the data file name, so load errors name the .res file.
    const std::string chemin = repertoire_source + nomFichierMesure(nom_fichier_source);
    chargeDepuisDonnee(contexte, chargeFichierRes(chemin), repertoire_courbe, nom_fichier_source,
                       nom_fichier_courbe, chemin);
}

void TTypeDeSource::init(const TContexteApplication& contexte, const std::string& repertoire_source,
                         const std::string& repertoire_courbe,
                         const TTypeDeSource& type_de_source) {
    // Copy the names first: type_de_source may be this very object.
    const std::string source = type_de_source.getNomFichSource();
    const std::string courbe = type_de_source.getNomCourbe();
    init(contexte, repertoire_source, repertoire_courbe, source, courbe);
}

void TTypeDeSource::init(const TContexteApplication& contexte, const RcDonneeRef& donnee,
                         const std::string& repertoire_courbe,
                         const std::string& nom_fichier_source,
                         const std::string& nom_fichier_courbe) {
    // The record is already in memory, so errors name the source file given.
    chargeDepuisDonnee(contexte, donnee, repertoire_courbe, nom_fichier_source, nom_fichier_courbe,
                       nom_fichier_source);
}

void TTypeDeSource::chargeDepuisDonnee(const TContexteApplication& contexte,
                                       const RcDonneeRef& donnee,
                                       const std::string& repertoire_courbe,
                                       const std::string& nom_fichier_source,
                                       const std::string& nom_fichier_courbe,
                                       const std::string& nom_fichier_donnee) {
    // Work is done on a copy of the calculator, which leaves FFacteurConfig untouched if
    // chargeEtat or the reference computations throw.
    TFacteurConfig calculateur = FFacteurConfig;
    calculateur.choisitMethodePartCone(contexte.methodePartCone());
    std::unique_ptr<Etat> e = chargeEtat(donnee, repertoire_courbe, nom_fichier_courbe,
                                         nom_fichier_donnee, contexte.tablesPonderation());
    e->nomSource = nom_fichier_source;
    // The reference computations run on the Etat's surfaces before adoption. A circle or ellipse
    // keeps its cells here, and the rectangle loop below depends on them.
    calculateur.calculeFacteurConfigReference(e->listeSurf, e->observateur);
    calculateur.calculeFacteurLumReference(*e->centreSource, e->observateur);
    // Circles and ellipses bound themselves by the cells of their reference computation.
    if (donnee.S_Forme.S_etendue)
        for (const auto& s : e->listeSurf)
            e->rectangle->ajouteSource(*s);
    // Nothing of this object changes until this point.
    adopte(std::move(*e), std::move(calculateur));
}

std::unique_ptr<TTypeDeSource::Etat>
TTypeDeSource::chargeEtat(const RcDonneeRef& donnee, const std::string& repertoire_courbe,
                          const std::string& nom_fichier_courbe,
                          const std::string& nom_fichier_donnee, const TabEff& tables) {
    auto e = std::make_unique<Etat>();
    const RcGeometrie& g = donnee.S_Forme;
    e->spectre = std::make_unique<TSpectre>(donnee.S_Rayonnement, tables);
    e->courbe = std::make_unique<TCourbe>(repertoire_courbe, nom_fichier_courbe);
    const TCourbe& k = *e->courbe;
    // The centre surface is built with the same centre and curve as every shape.
    e->centreSource = std::make_unique<TSurfBase>(g.Xsc, g.Ysc, k);
    e->rectangle = std::make_unique<TRectangleEnglobeSource>();
    e->ls = g.l;
    e->observateur = donnee.Obs;
    if (g.S_etendue) {
        // The counts were checked when the record was read; check again for records built
        // in memory, so that a count never walks beyond the arrays.
        for (const std::int16_t n : {g.Nrect, g.Ntrg, g.Ncerc, g.Nelps})
            if (n < 0 || n > kNbFormesMax)
                throw ErreurFichier::detail(
                    nom_fichier_donnee, 0,
                    Libelle::compose("shape count %1 outside 0..%2",
                                     {Libelle::texteValeur(std::to_string(n)),
                                      Libelle::texteValeur(std::to_string(kNbFormesMax))}));
        // Each count has been checked to lie in 0..kNbFormesMax, so the sum is bounded by four
        // times that maximum.
        e->nbSurf = static_cast<std::int16_t>(g.Nrect + g.Ntrg + g.Ncerc + g.Nelps);
        if (e->nbSurf == 0)
            throw ErreurFichier(nom_fichier_donnee, "extended source without any shape");
        // The shape arrays are indexed from 1, and the shapes are appended rectangles first, then
        // triangles, circles and ellipses.
        for (int i = 1; i <= g.Nrect; ++i)
            e->listeSurf.ajouter(std::make_unique<TSurfRectangle>(
                g.Xsc, g.Ysc, k, g.TbRectangle[static_cast<std::size_t>(i)]));
        for (int i = 1; i <= g.Ntrg; ++i)
            e->listeSurf.ajouter(std::make_unique<TSurfTriangle>(
                g.Xsc, g.Ysc, k, g.TbTriangle[static_cast<std::size_t>(i)]));
        for (int i = 1; i <= g.Ncerc; ++i)
            e->listeSurf.ajouter(std::make_unique<TSurfCercle>(
                g.Xsc, g.Ysc, k, g.TbCercle[static_cast<std::size_t>(i)]));
        for (int i = 1; i <= g.Nelps; ++i)
            e->listeSurf.ajouter(std::make_unique<TSurfEllipse>(
                g.Xsc, g.Ysc, k, g.TbEllipse[static_cast<std::size_t>(i)]));
    } else {
        // A point source is always looked at face on.
        e->observateur.zn = -1;
        e->nbSurf = 1;
        e->listeSurf.ajouter(std::make_unique<TSurfPonct>(g.Xsc, g.Ysc, k));
        // A point surface sets the rectangle here, since no reference cells are needed for it.
        e->rectangle->ajouteSource(*e->listeSurf[1]);
    }
    return e;
}

void TTypeDeSource::init(const TContexteApplication& contexte,
                         const std::shared_ptr<IReflecteur>& reflecteur_generique,
                         const std::shared_ptr<IEmetteurPrimaire>& lampe_generique) {
    LVX_ASSERT(reflecteur_generique && lampe_generique);
    IReflecteur& reflecteur = *reflecteur_generique;
    auto e = std::make_unique<Etat>();
    e->nomSource = kNomSourceGenerique;
    // The largest dimension of the reflector is used both as the source size ls and to place the
    // reference observer.
    const double dimension = reflecteur.plusGrandeDimensionMetre();
    e->ls = dimension;
    e->courbe = reflecteur.courbeRelativeEmission();
    LVX_ASSERT(e->courbe != nullptr); // every reflector model has its curve
    e->centreSource = std::make_unique<TSurfBase>(0.0, 0.0, *e->courbe);
    e->nbSurf = 1;
    std::unique_ptr<TSurfElement> surface = reflecteur.surfaceEmission(*e->courbe);
    LVX_ASSERT(surface != nullptr); // and its emitting surface
    e->listeSurf.ajouter(std::move(surface));
    e->rectangle = std::make_unique<TRectangleEnglobeSource>();
    e->rectangle->ajouteSource(*e->listeSurf[1]);
    // The observer is at 15 times the largest dimension, looking straight at the source (zn = -1).
    // For example, 0.2 m gives 3 m.
    e->observateur = {15.0 * dimension, 0.0, 0.0, -1.0};

    RcRayonnement r;
    r.Nval = static_cast<std::int16_t>(kNbLongueursOnde);
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = grilleLongueursOndeParDefaut();
    r.S_Spect_Lum.Lambda = r.S_Spect_Ecl.Lambda;
    const double rendement = reflecteur.valeurRendementParSteradian(0, 0);
    const double aire = reflecteur.surfaceEmissionMetreCarre();
    const TSpectreLampe& flux = lampe_generique->fluxEnergetiqueSpectriqueWattParNm();
    // Irradiance uses the inverse square of the observer's distance, and radiance divides by the
    // emitting area. For example, with d = 3 m, an intensity of 18 gives an irradiance value of 2;
    // with an area of 0.01 m2 it gives a radiance value of 1800.
    const double d2 = e->observateur.dist * e->observateur.dist;
    // The wavelength tables are indexed from 1 to kNbLongueursOnde.
    for (std::size_t i = 1; i <= kNbLongueursOnde; ++i) {
        const double intensite = rendement * flux.valeurEn(r.S_Spect_Ecl.Lambda[i]);
        r.S_Spect_Ecl.Valeur[i] = intensite / d2;
        r.S_Spect_Lum.Valeur[i] = intensite / aire;
    }
    e->spectre = std::make_unique<TSpectre>(r, contexte.tablesPonderation());

    TFacteurConfig calculateur = FFacteurConfig;
    calculateur.choisitMethodePartCone(contexte.methodePartCone());
    calculateur.calculeFacteurConfigReference(e->listeSurf, e->observateur);
    calculateur.calculeFacteurLumReference(*e->centreSource, e->observateur);
    // A circle or an ellipse bounds itself by the cells of its reference computation: add it again
    // now that the reference computation has cut it, so that the rectangle spans the opening.
    e->rectangle->ajouteSource(*e->listeSurf[1]);
    adopte(std::move(*e), std::move(calculateur));
}

void TTypeDeSource::adopte(Etat&& etat, TFacteurConfig&& calculateur) {
    // The surfaces go before the curve they refer to.
    FListeSurf.vider();
    FCentreSource.reset();
    FNomSource = std::move(etat.nomSource);
    FLs = etat.ls;
    FNbSurf = etat.nbSurf;
    FCourbe = std::move(etat.courbe);
    FListeSurf = std::move(etat.listeSurf);
    FCentreSource = std::move(etat.centreSource);
    FSpectre = std::move(etat.spectre);
    FObservateurReference = etat.observateur;
    FRectangleEnglobeSource = std::move(etat.rectangle);
    FFacteurConfig = calculateur;
    // noteFormes reads FListeSurf and FNbSurf, so it runs only after both are set.
    noteFormes();
    // Types are built on any thread (a project loaded by a worker): the numbers are shared.
    static std::atomic<std::uint64_t> constructions{0};
    // Each adoption, including each reload of the same object, takes a new number.
    FNumeroConstruction = ++constructions;
}

void TTypeDeSource::initRefVLE(TypeRefVLE referentiel_VLE) {
    FSpectre->initRefVLE(referentiel_VLE);
}

bool TTypeDeSource::estVue(const TVecteur& axe_visee, const TPoint3DLvx& origine_visee) const {
    const double h = origine_visee.getZ();
    // Written as !(h > 0.01), so a NaN height also returns false. An observer at or below 0.01
    // above the plane never sees the source.
    if (!(h > 0.01))
        return false;
    const double ax = axe_visee.getX();
    const double ay = axe_visee.getY();
    const double az = axe_visee.getZ();
    for (std::int32_t k = 1; k <= 4; ++k) {
        const double xk = FRectangleEnglobeSource->getSommetX(k);
        const double yk = FRectangleEnglobeSource->getSommetY(k);
        // This is the cosine between the axis and the line from (0, 0, h) to the corner. For
        // example, axis (0, 0, -1), h = 1 and corner (1, 0) give 1 / sqrt(2) ≈ 0.71 > 0, so the
        // source is seen.
        const double c =
            std::min((ax * xk + ay * yk - az * h) / std::sqrt(xk * xk + yk * yk + h * h), 1.0);
        if (c > 0)
            return true;
    }
    return false;
}

TFacteursObservateur TTypeDeSource::FacteurConfigEtSurfDansAngAdmissionSurReference(
    bool calculer_eclairement, bool calculer_luminance, const TVecteur& axe_visee,
    const TPoint3DLvx& origine_visee, const TPoint3DLvx& centre_source,
    TAngleAdmission& angle_admission_par_domaine, MemoVecteursConfig* memo) const {
    const double h = origine_visee.getZ();
    const double ax = axe_visee.getX();
    const double ay = axe_visee.getY();
    const double az = axe_visee.getZ();
    const bool vue = estVue(axe_visee, origine_visee);
    const RcObservateur observateur{h, ax, ay, az};
    // The surfaces and the centre surface stand at the same place for this observer.
    const TPoint3DLvx centre(centre_source.getX(), centre_source.getY(), 0);
    TFacteursObservateur r;
    // With a memo, the factors come from memo->facteurs, keyed with FNumeroConstruction. Without
    // one, they are computed directly. Either result is scaled by the reference.
    if (vue && calculer_eclairement)
        r.facteurConfig = FFacteurConfig.facteurConfigSurConfigRef(
            memo != nullptr
                ? memo->facteurs(FListeSurf, FNumeroConstruction, observateur, centre.getX(),
                                 centre.getY(),
                                 angle_admission_par_domaine.getCosDemiAnglesAdmission())
                : FFacteurConfig.calculeFacteurConfigDansAngleAdmissParDomaine(
                      FListeSurf, observateur, centre, angle_admission_par_domaine));
    else
        r.facteurConfig = TFacteurConfig::facteurConfigNul();
    // Radiance is always computed directly and scaled by the reference radiance factor. An unseen
    // source or an unrequested quantity gets the null value.
    if (vue && calculer_luminance)
        r.surfAdmission = FFacteurConfig.surfDansAngleAdmissionSurFacteurLumReference(
            FFacteurConfig.calculeSurfaceDansAngleAdmissParDomaine(
                FListeSurf, observateur, angle_admission_par_domaine, centre));
    else
        r.surfAdmission = TFacteurConfig::surfDansAngleAdmissionNul();
    return r;
}

std::string TTypeDeSource::getNomCourbe() const {
    return FCentreSource->nomCourbe();
}

RcRayonnement TTypeDeSource::getSRayonnement() const {
    return FSpectre->getSRayonnement();
}

bool TTypeDeSource::getTousLesSpectreOk() const {
    return FSpectre->getTousLesSpectreOk();
}

TypeRefVLE TTypeDeSource::getRefVLE() const {
    return FSpectre->getRefVLE();
}

const TDomaine& TTypeDeSource::eclairement() const {
    return FSpectre->getEclairement();
}

const TDomaine& TTypeDeSource::luminance() const {
    return FSpectre->getLuminance();
}

void TTypeDeSource::noteFormes() {
    // A type counts as a point only when its first surface is a TSurfPonct.
    FPonctuel = !FListeSurf.vide() && dynamic_cast<const TSurfPonct*>(FListeSurf[1].get());
    FDiametreCirculaire = -1;
    if (FNbSurf != 1)
        return;
    const auto* cercle = dynamic_cast<const TSurfCercle*>(FListeSurf[1].get());
    // A diameter is recorded only for a single circle whose angleI exceeds 6.28. Every other type
    // keeps -1.
    if (cercle != nullptr && cercle->getCercle().angleI > 6.28)
        FDiametreCirculaire = 2 * cercle->getCercle().rayon;
}

void TTypeDeSource::ajouteFiltreSource(const TFiltre& filtre_ajoute) {
    FSpectre->ajouteFiltreSource(filtre_ajoute.getRepartSpectrale());
}

void TTypeDeSource::ajouteFiltreProtectOeil(const TFiltre& filtre_ajoute) {
    FSpectre->ajouteFiltreProtectOeil(filtre_ajoute.getRepartSpectrale());
}

void TTypeDeSource::sansFiltreSource() {
    // This makes the source filter equal to 1.
    FSpectre->filtreSourceEgal1();
}

void TTypeDeSource::sansFiltreProtectOeil() {
    // This makes the eye-protection filter equal to 1.
    FSpectre->filtreProtectOeilEgal1();
}

} // namespace lvx
