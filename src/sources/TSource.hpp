// A source installed in the room: a source type placed at a point and turned by three angles,
// with its genre, reference, code and optional filter; its changes of frame, its apparent size
// for an observer, and its record of the room's source file "Source.DAT".
#pragma once

#include "common/ListeBase1.hpp"
#include "geometry/RotationObservateur.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"
#include "hazard/Domaines.hpp"
#include "sources/DomainesSource.hpp"
#include "sources/IModelesGeneriques.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

class MemoVecteursConfig;

class EcrivainTexte;
class LecteurTexte;
class TAngleAdmission;
class TContexteApplication;
class TDomaine;
class TFiltre;
class TSpectre;
class TTypeDeSource;
struct RcRayonnement;
struct TFacteursObservateur;

// An observer in the frame of a placed source (see TSource::observateurDansRepereSource).
struct TObservateurDansSource {
    TPoint3DLvx origineVisee;
    TPoint3DLvx centreSource;
};

// --- Source genres ---------------------------------------------------------------------------
// The family a source was chosen from, as stored in "Source.DAT" (6, 7, 8 and 10 are read and
// kept without any behaviour of their own).
inline constexpr std::uint8_t kGenreLampesSpeciales = 1;
inline constexpr std::uint8_t kGenreLampesGenerales = 2;
inline constexpr std::uint8_t kGenreSoudage = 3;
inline constexpr std::uint8_t kGenreFours = 4;
inline constexpr std::uint8_t kGenreAutresSources = 5;
inline constexpr std::uint8_t kGenreCatalogueUtilisateur = 9;
inline constexpr std::uint8_t kGenreLampeEtReflecteurGeneriques = 11;
inline constexpr std::uint8_t kGenreFourGenerique = 12;
inline constexpr int kNbGenresSource = 12;

// The name of a genre in the program's language is the context's (nomGenreSource).

class TSource {
public:
    // Folders root + "Source32\" and root + "Courbes\" under the context's data root, centre
    // (0, 0, 0), no angle, no generic part, and the source type 00000001.QZS with curve
    // 00000001.CG of those folders, weighted with the context's table.
    explicit TSource(const TContexteApplication& contexte);
    // Reads one record of "Source.DAT" (items up to the angles; the filter flag is left to
    // chargeFiltreSource) and takes the number. The source type is weighted with the context's
    // table and the default folders are under its data root; only the source's own files are
    // read. Errors name the file and the line.
    TSource(LecteurTexte& fichier, std::int32_t numero, const TContexteApplication& contexte);
    // A copy: see init.
    TSource(const TSource& source_copiee);
    TSource& operator=(const TSource&) = delete;
    ~TSource();

    // Copies folders, number, genre, reference, code, centre, angles and the generic
    // references (shared); rebuilds the rotations; the source type is copied
    // in memory (no file is read), with the source's filter, eye protection and framework.
    void init(const TSource& source_copiee);

    // Setters.
    // The source type of those files, weighted with the table of the program's context.
    void initTypeSource(const TContexteApplication& contexte, const std::string& rep_type_source,
                        const std::string& rep_courbes, const std::string& nom_fichier,
                        const std::string& _nom_fichier_courbe);
    // The generic types are built with the context as well.
    void initTypeSourceGenerique(const TContexteApplication& contexte);
    void majSourceGenerique(const TContexteApplication& contexte,
                            const std::string& code_reflecteur,
                            const std::vector<std::string>& codes_descripteurs,
                            const std::vector<double>& valeurs_descripteurs,
                            double puiss_electrique_consomme,
                            const std::string& code_tovel_lampe_generique,
                            TypeVitrageProtection vitrage_protection);
    void majFourGenerique(const TContexteApplication& contexte, std::int32_t forme_reflecteur,
                          double diametre_ouverture_metre, double largeur_ouverture_metre,
                          double hauteur_ouverture_metre, double temp_four);
    void initNumSource(std::int32_t numero) { FNumero = numero; }
    void initReferenceSource(const std::string& ref_source, const std::string& code_tovel);
    void initGenreSource(std::uint8_t genre) { FNumGenre = genre; }
    void initInclinaison(double rot_X, double rot_Y, double rot_Z);
    void positionne(const TPoint3DLvx& origine_source) { FCentre = origine_source; }
    void initRefVLE(TypeRefVLE referentiel_VLE);

    // Filters. The source's own filter is kept (a copy) and given to the source type; the
    // eye-protection filter goes straight to the source type.
    void ajouteFiltreSource(const TFiltre& filtre_ajoute);
    // Reads the filter from racine + "Filtres\" + name + ".QZF" (name cut to 8 characters).
    void ajouteFiltreSource(const std::string& racine, const std::string& nom_fichier_filtre_ajoute,
                            const std::string& intitule8FILTRE);
    void supprimeFiltreSource();
    void ajouteFiltreProtectOeil(const TFiltre& filtre_copie);
    void supprimeFiltreProtectOeil();

    // Getters.
    TTypeDeSource& getTypeSource() { return *FTypeDeSource; }
    const TTypeDeSource& getTypeSource() const { return *FTypeDeSource; }
    const TVecteur& getNormaleS() const { return FNormale; }
    const TPoint3DLvx& getCentreSourceDansRepereGeneral() const { return FCentre; }
    std::int32_t getNumSource() const { return FNumero; }
    const std::string& getNomFichSource() const;
    std::string getNomCourbe() const;
    const std::string& getRepTypeSource() const { return FRepTypeSource; }
    const std::string& getRepCourbe() const { return FRepCourbe; }
    const std::string& getReferenceSource() const { return FReferenceSource; }
    const std::string& getCodeTovelSource() const { return FCodeTovelSource; }
    // The genre's name in the context's language.
    std::string getGenreSource(const TContexteApplication& contexte) const;
    std::uint8_t getNumGenreSource() const { return FNumGenre; }
    bool getTousLesSpectreOk() const;
    const TSpectre& getSpectre_source() const;
    RcRayonnement getSRayonnement() const;
    TypeRefVLE getRefVLE() const;
    const TDomaine& getEclairement() const;
    const TDomaine& getLuminance() const;
    bool getAUnFiltre() const { return FFiltreSource != nullptr; }
    const TFiltre* getFiltreSource() const { return FFiltreSource.get(); }
    const std::shared_ptr<IEmetteurPrimaire>& getEmetteurPrimaire() const {
        return FEmetteurPrimaire;
    }
    const std::shared_ptr<IReflecteur>& getReflecteurGenerique() const {
        return FReflecteurGenerique;
    }
    std::array<double, 3> Inclinaison() const { return {FRx, FRy, FRz}; }
    bool estPonctuelle() const;
    bool estUnesourceGenerique() const {
        return FNumGenre == kGenreLampeEtReflecteurGeneriques || FNumGenre == kGenreFourGenerique;
    }
    std::int32_t getNumCourbe() const { return FNumCourbe; }
    const Tabmatrice& getRepereGeneralVersSource() const { return RepereGeneralVersSource; }
    const Tabmatrice& getRepereSourceVersGeneral() const { return RepereSourceVersGeneral; }

    // A point of the room as an observer of this source: expressed in the source's axes, it
    // stands on the z axis at (0, 0, h) (origineVisee) and the source's point at (x, y, 0) from
    // its foot (centreSource). Reads the source only.
    TObservateurDansSource observateurDansRepereSource(const TPoint3DLvx& point) const;
    // Where an eye looks to look straight at the source (room frame): its point when a shape
    // holds it, otherwise the point of its shapes nearest to it (the middle of a lamp's tubes
    // may be a gap, where a narrow cone would see nothing).
    TPoint3DLvx pointDeVisee() const;
    // The type's scale factors for that observer looking along axe_vision (source axes).
    TFacteursObservateur FacteurConfigEtSurfDansAngAdmissionSurReference(
        bool calculer_eclairement, bool calculer_luminance, const TVecteur& axe_vision,
        const TObservateurDansSource& observateur, TAngleAdmission& angle_admission_par_domaine,
        MemoVecteursConfig* memo = nullptr) const;
    // True when that observer, looking along axe_vision (source axes), sees some of the source:
    // otherwise the factors above are null.
    bool estVue(const TVecteur& axe_vision, const TObservateurDansSource& observateur) const;

    // Angular subtense (rad) seen from a point of the room, and the same bounded as the 2013
    // guidelines require for an exposure of duree_exposition seconds.
    double Alpha(const TPoint3DLvx& point_observateur) const;
    double AlphaICNIRP2013(const TPoint3DLvx& point_observateur, double duree_exposition) const;

    // Writes the record (genre, files or generic blocks, centre, angles, filter flag and
    // filter). A genre outside 1 .. 12 breaks an assertion.
    void sauvegardeSource(EcrivainTexte& fichier) const;
    // Reads the filter flag and, after "1", the filter's name and title, and fits the filter.
    // The filter is read under the data root racine.
    void chargeFiltreSource(const std::string& racine, LecteurTexte& fichier);

private:
    void lireEnregistrement(LecteurTexte& fichier, const TContexteApplication& contexte);
    void rafraichitRotations();
    void reappliqueFiltre();
    void adopteModeles(const TContexteApplication& contexte,
                       std::shared_ptr<IReflecteur> reflecteur,
                       std::shared_ptr<IEmetteurPrimaire> emetteur);
    // The cosine between (P - centre) and the normal, and |P - centre|.
    void directionObservateur(const TPoint3DLvx& P, double& c, double& n) const;
    // The sides of the type's bounding rectangle.
    void cotesRectangle(double& l, double& m) const;

    std::string FReferenceSource;
    std::string FCodeTovelSource;
    std::uint8_t FNumGenre = 0;
    std::int32_t FNumero = 0;
    std::string FRepTypeSource;
    std::string FRepCourbe;
    std::unique_ptr<TTypeDeSource> FTypeDeSource;
    std::unique_ptr<TFiltre> FFiltreSource;
    double FRx = 0;
    double FRy = 0;
    double FRz = 0;
    TPoint3DLvx FCentre;
    TVecteur FNormale;
    std::int32_t FNumCourbe = 0;
    std::shared_ptr<IReflecteur> FReflecteurGenerique;
    std::shared_ptr<IEmetteurPrimaire> FEmetteurPrimaire;
    Tabmatrice RepereGeneralVersSource{};
    Tabmatrice RepereSourceVersGeneral{};
};

// The room's source file: the count, then one record per source with its filter. Writing is
// all or nothing; reading raises ErreurFichier naming the file and the line of the fault (a
// truncated file, a field that is not a number, a genre outside 1 .. 12, a source type or curve
// that cannot be loaded).
void sauvegardeFichierSources(const std::string& chemin,
                              const ListeBase1<std::unique_ptr<TSource>>& sources);
// The sources are read with the program's context (see TSource(fichier, numero, contexte)).
ListeBase1<std::unique_ptr<TSource>> chargeFichierSources(const TContexteApplication& contexte,
                                                          const std::string& chemin);

} // namespace lvx
