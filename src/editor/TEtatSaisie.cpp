// Completeness of the three parts of a source under edit.
#include "editor/TEtatSaisie.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"

#include <utility>

namespace lvx {

std::string cheminImagePartie(const std::string& repAppli, PartieSource partie, bool complete) {
    const char* base = nullptr;
    switch (partie) {
    case PartieSource::Spectre:
        base = "Caract_Spect";
        break;
    case PartieSource::Courbe:
        base = "CGIco";
        break;
    case PartieSource::Geometrie:
        base = "Caract_Geometrique";
        break;
    }
    // Only reached for a value outside the three enumerators.
    if (base == nullptr)
        LVX_INATTEIGNABLE("a part of the source outside the enumeration");
    // Example: repAppli "C:\Lvx\", Courbe, complete true gives "C:\Lvx\icones\CGIco_OK32.bmp"; the
    // separator is a literal backslash.
    return repAppli + "icones\\" + base + (complete ? "_OK32.bmp" : "_NotOK32.bmp");
}

TEtatSaisie::TEtatSaisie(std::string repAppli, IBoutonsPartiesSource* boutons)
    : FRepAppli(std::move(repAppli)), FBoutons(boutons) {
    // The three marks start false and, when buttons are given, each button is shown its
    // not-complete picture right away.
    InitToutAFaux();
}

void TEtatSaisie::marque(PartieSource partie, bool& champ, bool valeur) {
    // The field is stored even without buttons; with buttons every call repaints, even when the
    // value did not change.
    champ = valeur;
    if (FBoutons != nullptr)
        FBoutons->afficheEtatPartie(partie, valeur, cheminImagePartie(FRepAppli, partie, valeur));
}

void TEtatSaisie::InitToutAFaux() {
    InitSpectreOK(false);
    InitCourbeOK(false);
    InitGeometrieOK(false);
}

void TEtatSaisie::InitToutAOK() {
    InitSpectreOK(true);
    InitCourbeOK(true);
    InitGeometrieOK(true);
}

} // namespace lvx
