// Generic lamps: the lamp table, the spectrum and glazing files, the lamp's block.
#include "sources/TLampeGenerique.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/OutilsModeles.hpp"
#include "sources/TContexteApplication.hpp"

#include <cmath>
#include <limits>

namespace lvx {

namespace {

// Column indices of a record of the generic lamp table, read through champ. They must match the
// column order of the table file.
constexpr std::int32_t kColCategorie = 0;
constexpr std::int32_t kColCode = 1;
constexpr std::int32_t kColPente = 2;
constexpr std::int32_t kColConstante = 3;
constexpr std::int32_t kColNom = 4;

// Every lookup in this file goes through the context's LampesGeneriques catalogue and never opens
// the table file itself.
const TFichierCatalogue& tableLampes(const TContexteApplication& contexte) {
    return contexte.catalogue(TableSysteme::LampesGeneriques);
}

// A null record from extraireUnEnregistrementParCodeTovel becomes an ErreurLvx naming the code, so
// callers always receive a reference into the catalogue's own records.
const TFichierCatalogue::Enregistrement& enregistrementDuCode(const TContexteApplication& contexte,
                                                              const std::string& code) {
    const TFichierCatalogue::Enregistrement* e =
        tableLampes(contexte).extraireUnEnregistrementParCodeTovel(code);
    if (!e)
        throw ErreurLvx("Code de lampe inconnu : " + code);
    return *e;
}

// Line of the table file a record came from.
std::int64_t ligneDe(const TFichierCatalogue& t, const TFichierCatalogue::Enregistrement& e) {
    const auto& enr = t.getEnregistrements();
    for (std::size_t i = 0; i < enr.size(); ++i)
        if (&enr[i] == &e)
            return t.getNumerosLignes()[i];
    return 0;
}

// Parses one column as a real. Text that fails to parse, or that parses to an infinity or NaN,
// raises ErreurFichier at the record's line, quoting the field.
double reelDuChamp(const TContexteApplication& contexte, const TFichierCatalogue::Enregistrement& e,
                   std::int32_t colonne, const std::string& quoi) {
    const TFichierCatalogue& t = tableLampes(contexte);
    const std::string texte = t.champ(e, colonne);
    double v = 0;
    if (!analyserReel(texte, v) || !std::isfinite(v))
        throw ErreurFichier::attendu(t.getNomDeFichier(), ligneDe(t, e),
                                     Libelle::compose("%1 (a real)", {quoi}),
                                     Libelle::texteValeur("\"" + texte + "\""));
    return v;
}

// The count and the pairs of a spectrum file, from the current line.
TSpectreLampe lirePaires(LecteurTexte& f, bool spectrique, const std::string& quoi) {
    // The count's line is kept before reading, so a bad count is reported at its own line and not
    // at the next one.
    const std::int64_t ligneNombre = f.numeroLigne();
    const std::int64_t n = lireEntierEnTeteDeLigne(f, "the number of samples");
    if (n < 2)
        throw ErreurFichier::attendu(f.nomFichier(), ligneNombre,
                                     "the number of samples, at least 2",
                                     Libelle::texteValeur(std::to_string(n)));
    std::vector<double> l;
    std::vector<double> v;
    for (std::int64_t k = 0; k < n; ++k) {
        const std::int64_t ligne = f.numeroLigne();
        const std::vector<double> paire =
            lireReelsEnTeteDeLigne(f, 2, Libelle::compose("a wavelength (nm) and %1", {quoi}));
        // Wavelengths must strictly increase. The negated test also rejects a repeat: 400 followed
        // by 400 raises at the second line.
        if (!l.empty() && !(paire[0] > l.back()))
            throw ErreurFichier::attendu(
                f.nomFichier(), ligne,
                Libelle::compose("a wavelength above %1 nm",
                                 {Libelle::texteValeur(formatReelCourt(l.back()))}),
                Libelle::texteValeur(formatReelCourt(paire[0])));
        l.push_back(paire[0]);
        v.push_back(paire[1]);
    }
    // The flag keeps a lamp's spectral values (true) apart from a glazing's transmissions (false).
    return TSpectreLampe(std::move(l), std::move(v), spectrique);
}

} // namespace

// --- The lamp table -----------------------------------------------------------------------------

std::vector<std::string>
TLampeGenerique::categoriesLampesDisponibles(const TContexteApplication& contexte) {
    // A catalogue with no categories (an empty optional) gives an empty list, not an error.
    return tableLampes(contexte).extraireCategories().value_or(std::vector<std::string>{});
}

std::string TLampeGenerique::codeLampeCorrespondant(const TContexteApplication& contexte,
                                                    const std::string& categorie_de_lampe) {
    const TFichierCatalogue& t = tableLampes(contexte);
    // Linear scan in table order. The first record with that category wins, so a category spread
    // over several records always maps to its earliest code.
    for (const auto& e : t.getEnregistrements())
        if (t.champ(e, kColCategorie) == categorie_de_lampe)
            return t.champ(e, kColCode);
    throw ErreurLvx("Categorie de lampe inconnue : " + categorie_de_lampe);
}

std::string TLampeGenerique::categorieLampeCorrespondante(const TContexteApplication& contexte,
                                                          const std::string& code_tovel_lampe) {
    return tableLampes(contexte).champ(enregistrementDuCode(contexte, code_tovel_lampe),
                                       kColCategorie);
}

std::int32_t TLampeGenerique::indiceTraductionLampe(const TContexteApplication& contexte,
                                                    const std::string& code_tovel_lampe) {
    const TFichierCatalogue& t = tableLampes(contexte);
    const auto& e = enregistrementDuCode(contexte, code_tovel_lampe);
    const std::string texte = t.champ(e, kColNom);
    std::int32_t n = 0;
    // Blanks around the field are trimmed before the integer parse. A field that is not an integer
    // raises ErreurFichier at the record's line.
    if (!analyserEntier(sansBlancsAutour(texte), n))
        throw ErreurFichier::attendu(t.getNomDeFichier(), ligneDe(t, e),
                                     "the number of the lamp's name",
                                     Libelle::texteValeur("\"" + texte + "\""));
    return n;
}

double TLampeGenerique::puissanceElectriqueConsommeeMinimum(const TContexteApplication& contexte,
                                                            const std::string& code_lampe) {
    // A whole lamp is built at 1 W only to read the category's flux law. Its spectrum and glazing
    // files are therefore read too, and their errors propagate.
    const auto lampe =
        genererLampeGenerique(contexte, 1, code_lampe, TypeVitrageProtection::PasDeVitrage);
    const double constante = lampe->FFluxEmisConstanteWatt;
    const double pente = lampe->FFluxEmisLineaireWatt;
    // A constant of 0 or above needs no minimum. For example, constant -2 W and slope 0.5 W/W give
    // 4 W, where 4 x 0.5 - 2 = 0.
    if (constante >= 0)
        return 0.0;
    // No power makes the flux positive under a flat law.
    if (pente == 0)
        return std::numeric_limits<double>::infinity();
    return -constante / pente;
}

// --- Building lamps -----------------------------------------------------------------------------

std::shared_ptr<TLampeGenerique>
TLampeGenerique::genererLampeGenerique(const TContexteApplication& contexte,
                                       double puiss_elec_consomme, const std::string& code_tovel,
                                       TypeVitrageProtection vitrage_protection) {
    // The constructor is private, so std::make_shared cannot reach it and the shared_ptr is built
    // from new.
    std::shared_ptr<TLampeGenerique> l(new TLampeGenerique);
    l->FPuissanceElectriqueConsommeeWatt = puiss_elec_consomme;
    // Only the code's category is kept. chargerSpectre then takes the category's first code and
    // that record's flux law, so the category must be set before it runs.
    l->FCategorieLampe = categorieLampeCorrespondante(contexte, code_tovel);
    l->FVitrageProtection = vitrage_protection;
    l->chargerSpectre(contexte);
    return l;
}

std::shared_ptr<TLampeGenerique>
TLampeGenerique::genererLampeGenerique(const TContexteApplication& contexte, LecteurTexte& f) {
    std::shared_ptr<TLampeGenerique> l(new TLampeGenerique);
    // The code's line is kept so that a failed lookup is reported at that line of the room's file.
    const std::int64_t ligneCode = f.numeroLigne();
    const std::string code = sansBlancsAutour(f.ligneObligatoire("the generic lamp's code"));
    // An ErreurFichier already names its file and line and is rethrown as is. Any other ErreurLvx
    // or standard exception is rewrapped at the code's line.
    try {
        l->FCategorieLampe = categorieLampeCorrespondante(contexte, code);
    } catch (const ErreurFichier&) {
        throw;
    } catch (const ErreurLvx& e) {
        throw ErreurFichier::detail(f.nomFichier(), ligneCode, e.libelleComplet());
    } catch (const std::exception& e) {
        throw ErreurFichier(f.nomFichier(), ligneCode, e.what());
    }
    l->FPuissanceElectriqueConsommeeWatt =
        lireReelsEnTeteDeLigne(f, 1, "the lamp's electrical power (W)")[0];
    const std::int64_t ligneVitrage = f.numeroLigne();
    const std::int64_t vitrage = lireEntierEnTeteDeLigne(f, "the glazing (0, 1 or 2)");
    // The range is checked before the cast, so the enum value set just below is always one of the
    // three glazings.
    if (vitrage < 0 || vitrage > 2)
        throw ErreurFichier::attendu(f.nomFichier(), ligneVitrage, "the glazing (0, 1 or 2)",
                                     std::to_string(vitrage));
    l->FVitrageProtection = static_cast<TypeVitrageProtection>(vitrage);
    l->chargerSpectre(contexte);
    return l;
}

void TLampeGenerique::testerLampesGeneriques(const TContexteApplication& contexte) {
    const std::vector<std::string> categories = categoriesLampesDisponibles(contexte);
    tracerDebug("generic lamps: " + std::to_string(categories.size()));
    for (const std::string& categorie : categories) {
        const std::string code = codeLampeCorrespondant(contexte, categorie);
        // The lamp is built only to check that its files read; puissanceElectriqueConsommeeMinimum
        // builds another at 1 W.
        genererLampeGenerique(contexte, 10, code, TypeVitrageProtection::PasDeVitrage);
        tracerDebug(code + " " +
                    contexte.textes().message(indiceTraductionLampe(contexte, code),
                                              TypeMessage::Intitule) +
                    ", minimum power " +
                    formatReelCourt(puissanceElectriqueConsommeeMinimum(contexte, code)) + " W");
    }
}

// --- Files -------------------------------------------------------------------------------------

std::string TLampeGenerique::nomFichierVitrage(TypeVitrageProtection vitrage) {
    switch (vitrage) {
    case TypeVitrageProtection::PasDeVitrage:
        return "PasDeVitrage.txt";
    case TypeVitrageProtection::Polycarbonate:
        return "T_PC4mm_200_3000.txt";
    case TypeVitrageProtection::VerreMineral:
        return "VerreMineral.txt";
    }
    // Reached only by a value cast from outside the three enumerators.
    LVX_INATTEIGNABLE("a glazing outside the enumeration");
}

TSpectreLampe TLampeGenerique::lireSpectreLmp(const std::string& chemin, double& pente,
                                              double& constante) {
    LecteurTexte f(chemin, Encodage::Cp1252);
    // The .lmp file's own slope and constant go back to the caller, which only traces them; the
    // flux used comes from the table's columns.
    const std::vector<double> loi = lireReelsEnTeteDeLigne(f, 2, "the flux slope and constant");
    pente = loi[0];
    constante = loi[1];
    return lirePaires(f, true, "a relative spectral value");
}

TSpectreLampe TLampeGenerique::lireVitrage(const std::string& chemin) {
    LecteurTexte f(chemin, Encodage::Cp1252);
    return lirePaires(f, false, "a transmission");
}

void TLampeGenerique::chargerSpectre(const TContexteApplication& contexte) {
    // The code is rederived from the category here, so FCodeTovel is the category's first code
    // even when the lamp was asked for by another code of that category.
    const std::string code = codeLampeCorrespondant(contexte, FCategorieLampe);
    FCodeTovel = code;
    const auto& e = enregistrementDuCode(contexte, code);
    FFluxEmisConstanteWatt = reelDuChamp(contexte, e, kColConstante, "the flux constant (W)");
    FFluxEmisLineaireWatt = reelDuChamp(contexte, e, kColPente, "the flux slope (W/W)");

    const std::string fichierLampe = contexte.racine() + "\\LampesGeneriques\\" + code + ".lmp";
    double pente = 0;
    double constante = 0;
    TSpectreLampe lampe = lireSpectreLmp(fichierLampe, pente, constante);
    tracerDebug("lamp spectrum " + fichierLampe + ": slope " + formatReelCourt(pente) +
                ", constant " + formatReelCourt(constante));
    // The normalisation uses fluxEmisWatt, so the power and both table coefficients must be set
    // before this line.
    lampe.normaliser(fluxEmisWatt());

    const TSpectreLampe vitrage = lireVitrage(contexte.racine() + "VitragesProtection\\" +
                                              nomFichierVitrage(FVitrageProtection));

    // The lamp spectrum is multiplied by the glazing transmission at each wavelength of the
    // default grid, each through valeurEn, so the two files need not share wavelengths.
    std::vector<double> l = TSpectreLampe::genererLongueursOndeParDefaut();
    std::vector<double> v(l.size());
    for (std::size_t k = 0; k < l.size(); ++k)
        v[k] = lampe.valeurEn(l[k]) * vitrage.valeurEn(l[k]);
    // Replaces any earlier spectrum; the lamp owns it.
    FFluxEnergetiqueSpectriqueWattParNm =
        std::make_unique<TSpectreLampe>(std::move(l), std::move(v), true);

    tracerDebug("generic lamp " + code + " (" + FCategorieLampe +
                "): flux = " + formatReelCourt(FFluxEmisLineaireWatt) + " x P + " +
                formatReelCourt(FFluxEmisConstanteWatt) + ", " + fichierLampe + ", flux " +
                formatReelCourt(fluxEmisWatt()) + " W, spectrum integral " +
                formatReelCourt(FFluxEnergetiqueSpectriqueWattParNm->integrale()) + " W");
}

// --- A lamp ------------------------------------------------------------------------------------

double TLampeGenerique::fluxEmisWatt() {
    // For example, 10 W with slope 0.3 W/W and constant -1 W gives 2 W.
    return FPuissanceElectriqueConsommeeWatt * FFluxEmisLineaireWatt + FFluxEmisConstanteWatt;
}

const TSpectreLampe& TLampeGenerique::fluxEnergetiqueSpectriqueWattParNm() {
    // Both builders run chargerSpectre before returning, so the pointer is set for any lamp they
    // return.
    return *FFluxEnergetiqueSpectriqueWattParNm;
}

void TLampeGenerique::sauverEmetteurPrimaire(EcrivainTexte& fichier) {
    // Same order and form as the file builder reads: code, power, then glazing as an integer.
    fichier.ligne(codeTovelLampe());
    fichier.ligne(formatReelCourt(FPuissanceElectriqueConsommeeWatt));
    fichier.entier(static_cast<int>(FVitrageProtection)).finLigne();
}

} // namespace lvx
