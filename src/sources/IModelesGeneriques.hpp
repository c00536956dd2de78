// What a source type built from models needs of a generic reflector (or furnace opening) and of
// a generic primary emitter (a lamp, or the furnace itself), and how placed sources reach the
// factories of those models when they read a room file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lvx {

class EcrivainTexte;
class TContexteApplication;
class LecteurTexte;
class TCourbe;
class TSpectreLampe;
class TSurfElement;

// The protective glazing in front of a generic lamp.
enum class TypeVitrageProtection : std::uint8_t {
    PasDeVitrage = 0,
    Polycarbonate = 1,
    VerreMineral = 2
};

// A generic reflector model: descriptors (dimensions in metres, reflectances 0 .. 1) turned into
// clamped parameters and parts, and from them the emitting surface, the relative intensity
// curve and the intensity per watt of emitted flux in any direction. Shared (std::shared_ptr)
// by the placed source that holds it and by the windows that show it. Queries may bring the
// model up to date after a descriptor change, so they are not const.
class IReflecteur {
public:
    virtual ~IReflecteur() = default;

    virtual std::string codeDeReflecteur() = 0;
    virtual std::int32_t nombreDeDescripteurs() = 0;
    virtual std::string codeDescripteur(std::int32_t ind_descripteur) = 0;
    virtual double valeurDescripteur(const std::string& code_descripteur) = 0;
    virtual void fixerDescripteur(const std::string& code_descripteur,
                                  double valeur_descripteur) = 0;
    virtual std::int32_t nombreDeParametres() = 0;
    // The parameter as used, after clamping to the domain of the fit.
    virtual double valeurReelleDuParametre(std::int32_t ind_param) = 0;
    // The parameter computed from the descriptors.
    virtual double valeurTheoriqueDuParametre(std::int32_t ind_param) = 0;
    virtual double borneInfParametreModele(std::int32_t ind_param) = 0;
    virtual double borneSupParametreModele(std::int32_t ind_param) = 0;
    virtual std::int32_t nombreDeParties() = 0;
    virtual double borneInfPartie(std::int32_t ind_partie) = 0;
    virtual double borneSupPartie(std::int32_t ind_partie) = 0;
    virtual bool estRestreint() = 0;
    // The descriptor block of the room's source file: the count, then code and value pairs.
    virtual void chargerReflecteur(LecteurTexte& fichier) = 0;
    virtual void sauverReflecteur(EcrivainTexte& fichier) = 0;
    virtual double surfaceEmissionMetreCarre() = 0;
    virtual double plusGrandeDimensionMetre() = 0;
    // A new emitting surface centred at (0, 0), owned by the caller. It refers to
    // `courbe_source` (the curve the source type owns), which must outlive it.
    virtual std::unique_ptr<TSurfElement> surfaceEmission(const TCourbe& courbe_source) = 0;
    // A new relative intensity curve sampled from the model, owned by the caller.
    virtual std::unique_ptr<TCourbe> courbeRelativeEmission() = 0;
    // Intensity toward (C, gamma) in degrees per watt of flux of the primary emitter, sr^-1.
    virtual double valeurRendementParSteradian(double C_degre, double gamma_degre) = 0;
};

// The radiation inside the reflector: a lamp behind its glazing, or the furnace's black body.
class IEmetteurPrimaire {
public:
    virtual ~IEmetteurPrimaire() = default;

    virtual double fluxEmisWatt() = 0;
    // The spectral flux, W/nm, on increasing wavelengths (nm).
    virtual const TSpectreLampe& fluxEnergetiqueSpectriqueWattParNm() = 0;
    // The emitter block of the room's source file (empty for a furnace).
    virtual void sauverEmetteurPrimaire(EcrivainTexte& fichier) = 0;
};

// A generic furnace is its own reflector and emitter: both pointers share one model.
struct ModeleFourGenerique {
    std::shared_ptr<IReflecteur> reflecteur;
    std::shared_ptr<IEmetteurPrimaire> emetteur;
};

// The factories of the generic models, as the placed sources need them: a reflector from its
// code, a lamp from its block of the room file or from its settings, and a new furnace (every
// descriptor 0). The layer that implements the models registers them at start. Reflectors and
// lamps read their tables and files from the program's context.
struct FabriqueModelesGeneriques {
    std::function<std::shared_ptr<IReflecteur>(const TContexteApplication& contexte,
                                               const std::string& code_reflecteur)>
        genereReflecteur;
    std::function<std::shared_ptr<IEmetteurPrimaire>(const TContexteApplication& contexte,
                                                     LecteurTexte& fichier)>
        genererLampeGeneriqueDepuisFichier;
    std::function<std::shared_ptr<IEmetteurPrimaire>(
        const TContexteApplication& contexte, double puiss_electrique_consomme,
        const std::string& code_tovel_lampe, TypeVitrageProtection vitrage)>
        genererLampeGenerique;
    std::function<ModeleFourGenerique()> creeFourGenerique;
};

// Replaces the process-wide factories (call on the main thread before any room is read).
void definirFabriqueModelesGeneriques(FabriqueModelesGeneriques fabrique);
// The factories; a missing one raises ErreurLvx "generic models unavailable: <what>" when used
// through the helpers below.
const FabriqueModelesGeneriques& fabriqueModelesGeneriques();
std::shared_ptr<IReflecteur> genereReflecteurGenerique(const TContexteApplication& contexte,
                                                       const std::string& code_reflecteur);
std::shared_ptr<IEmetteurPrimaire>
genererLampeGeneriqueDepuisFichier(const TContexteApplication& contexte, LecteurTexte& fichier);
std::shared_ptr<IEmetteurPrimaire> genererLampeGenerique(const TContexteApplication& contexte,
                                                         double puiss_electrique_consomme,
                                                         const std::string& code_tovel_lampe,
                                                         TypeVitrageProtection vitrage);
ModeleFourGenerique creeFourGenerique();

} // namespace lvx
