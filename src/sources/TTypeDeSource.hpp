// A source type: the spectrum measured at a reference observer, the photometric curve, the
// emitting surfaces and the reference configuration and luminance factors, loaded from a
// catalogue (the measurement text file and the curve file) or built from generic models.
#pragma once

#include "geometry/RotationObservateur.hpp"
#include "hazard/Domaines.hpp"
#include "hazard/TDomaine.hpp"
#include "sources/DomainesSource.hpp"
#include "sources/FormesPlanes.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TFacteurConfig.hpp"
#include "sources/TSurfBase.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace lvx {

class MemoVecteursConfig;

class IEmetteurPrimaire;
class TContexteApplication;
struct TabEff;
class IReflecteur;
class TAngleAdmission;
class TCourbe;
class TFiltre;
class TSpectre;
class TVecteur;

// What a source type gives one observer: the scale factors of its reference irradiance and
// radiance.
struct TFacteursObservateur {
    DomainesSource facteurConfig;
    DomainesSource surfAdmission;
    bool operator==(const TFacteursObservateur&) const = default;
};

// The name given to a source type built from generic models.
inline constexpr const char* kNomSourceGenerique = "Reflecteur";

class TTypeDeSource {
public:
    // Every form takes the program's context: the spectrum is weighted with its table and the
    // radiance shares of the acceptance cones are found by its method.
    // Loads repertoire_source + (nom_fichier_source without its last 4 characters) + ".res" and
    // repertoire_courbe + nom_fichier_courbe. Folders end with a separator. Only the source's
    // own two files are read.
    TTypeDeSource(const TContexteApplication& contexte, const std::string& repertoire_source,
                  const std::string& repertoire_courbe, const std::string& nom_fichier_source,
                  const std::string& nom_fichier_courbe);
    // The same files as another type, from these folders.
    TTypeDeSource(const TContexteApplication& contexte, const std::string& repertoire_source,
                  const std::string& repertoire_courbe, const TTypeDeSource& type_de_source);
    // From a measurement record already read (the binary .QZS form, or a record in memory);
    // the curve as above; the name is kept as given.
    TTypeDeSource(const TContexteApplication& contexte, const RcDonneeRef& donnee,
                  const std::string& repertoire_courbe, const std::string& nom_fichier_source,
                  const std::string& nom_fichier_courbe);
    // A generic source: the reflector's surface and curve, the emitter's spectral flux.
    TTypeDeSource(const TContexteApplication& contexte,
                  const std::shared_ptr<IReflecteur>& reflecteur_generique,
                  const std::shared_ptr<IEmetteurPrimaire>& lampe_generique);
    ~TTypeDeSource();
    TTypeDeSource& operator=(const TTypeDeSource&) = delete;

    // A copy made in memory, files never read again: the same spectrum with its filters and
    // framework, curve, surfaces, reference factors and bounding rectangle.
    std::unique_ptr<TTypeDeSource> copie() const;

    // Reloads. Everything is built aside first: a file or model error propagates and leaves the
    // object as it was (the calculator is kept in any case).
    void init(const TContexteApplication& contexte, const std::string& repertoire_source,
              const std::string& repertoire_courbe, const std::string& nom_fichier_source,
              const std::string& nom_fichier_courbe);
    void init(const TContexteApplication& contexte, const std::string& repertoire_source,
              const std::string& repertoire_courbe, const TTypeDeSource& type_de_source);
    void init(const TContexteApplication& contexte, const RcDonneeRef& donnee,
              const std::string& repertoire_courbe, const std::string& nom_fichier_source,
              const std::string& nom_fichier_courbe);
    void init(const TContexteApplication& contexte,
              const std::shared_ptr<IReflecteur>& reflecteur_generique,
              const std::shared_ptr<IEmetteurPrimaire>& lampe_generique);

    void initRefVLE(TypeRefVLE referentiel_VLE);

    // Per-domain scale factors of the reference irradiance (facteurConfig) and radiance
    // (surfAdmission) for an observer standing on the z axis of the source frame at height z of
    // origine_visee, looking along axe_visee (source frame), the source centre standing at the
    // x and y of centre_source (relative to the observer's foot). Null factors when the source
    // is not seen (h at most 0.01 m, or every corner of the bounding rectangle behind the
    // viewer) or when the quantity is not asked for. Reads the type only: any number of
    // observers may ask at the same time, each with its own acceptance object.
    TFacteursObservateur FacteurConfigEtSurfDansAngAdmissionSurReference(
        bool calculer_eclairement, bool calculer_luminance, const TVecteur& axe_visee,
        const TPoint3DLvx& origine_visee, const TPoint3DLvx& centre_source,
        TAngleAdmission& angle_admission_par_domaine, MemoVecteursConfig* memo = nullptr) const;
    // The test of the factors above: the source is seen by that observer (h above 0.01 m and a
    // corner of the bounding rectangle in front of the viewer).
    bool estVue(const TVecteur& axe_visee, const TPoint3DLvx& origine_visee) const;

    const std::string& getNomFichSource() const { return FNomSource; }
    std::string getNomCourbe() const;
    const TSpectre& getSpectresource() const { return *FSpectre; }
    RcRayonnement getSRayonnement() const;
    bool getTousLesSpectreOk() const;
    TypeRefVLE getRefVLE() const;
    const ListeSurfaces& getListeSurfaces() const { return FListeSurf; }
    std::int16_t getNbSurfaces() const { return FNbSurf; }
    double getPlusGrandeDimension() const { return FLs; }
    const RcObservateur& getObservateurDeReference() const { return FObservateurReference; }
    // The centre of the emitting surfaces as the type was measured (relative to the source's
    // point); no evaluation moves it.
    const TPoint3DLvx& getCentreDansrepereSource() const { return FCentreSource->getCentre(); }
    const RcRectg& getRectangleEnglobantSource() const {
        return FRectangleEnglobeSource->getCoordRect();
    }
    const TRectangleEnglobeSource& getRectangleEnglobeSource() const {
        return *FRectangleEnglobeSource;
    }
    const TFacteurConfig& getFacteurConfig() const { return FFacteurConfig; }
    const TCourbe& getCourbe() const { return *FCourbe; }

    // Effective irradiance and radiance per domain at the reference observer, filters applied.
    const TDomaine& eclairement() const;
    const TDomaine& luminance() const;

    // Twice the radius when the only surface is a full disc (opening above 6.28 rad); else -1.
    // Found once when the type is built (every evaluation asks for it).
    double diametreDeLaSourceSiCirculaire() const { return FDiametreCirculaire; }
    // Whether the first surface is a point source; found once as well.
    bool estPonctuel() const { return FPonctuel; }
    // A number given to every build or reload of a type (from files or models) and kept by its
    // memory copies: two types of the same number have the same surfaces, curve, reference
    // factors and bounding rectangle (filters and framework apart).
    std::uint64_t getNumeroConstruction() const { return FNumeroConstruction; }
    void ajouteFiltreSource(const TFiltre& filtre_ajoute);
    void ajouteFiltreProtectOeil(const TFiltre& filtre_ajoute);
    void sansFiltreSource();
    void sansFiltreProtectOeil();

private:
    // The memory copy of copie(); the surfaces are given the copy's own curve.
    TTypeDeSource(const TTypeDeSource& autre);

    struct Etat;
    // tables: the weighting table to weight the spectrum with.
    static std::unique_ptr<Etat> chargeEtat(const RcDonneeRef& donnee,
                                            const std::string& repertoire_courbe,
                                            const std::string& nom_fichier_courbe,
                                            const std::string& nom_fichier_donnee,
                                            const TabEff& tables);
    void chargeDepuisDonnee(const TContexteApplication& contexte, const RcDonneeRef& donnee,
                            const std::string& repertoire_courbe,
                            const std::string& nom_fichier_source,
                            const std::string& nom_fichier_courbe,
                            const std::string& nom_fichier_donnee);
    void adopte(Etat&& etat, TFacteurConfig&& calculateur);
    // The two answers kept from the surfaces.
    void noteFormes();

    std::string FNomSource;
    TFacteurConfig FFacteurConfig;
    double FLs = 0;
    std::int16_t FNbSurf = 0;
    // Declared before the surfaces that refer to it, so that it is freed after them.
    std::unique_ptr<TCourbe> FCourbe;
    ListeSurfaces FListeSurf;
    std::unique_ptr<TSurfBase> FCentreSource;
    std::unique_ptr<TSpectre> FSpectre;
    RcObservateur FObservateurReference;
    std::unique_ptr<TRectangleEnglobeSource> FRectangleEnglobeSource;
    double FDiametreCirculaire = -1;
    bool FPonctuel = false;
    std::uint64_t FNumeroConstruction = 0;
};

// The measurement text file name of a source type file name: the name without its last 4
// characters, followed by ".res" (a name of 4 characters or fewer gives ".res").
std::string nomFichierMesure(const std::string& nom_fichier_source);

} // namespace lvx
