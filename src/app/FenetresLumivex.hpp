// The windows the main window opens, each given as a function so that the main window knows
// which of them exist: a command whose window is missing stays disabled. The input windows
// read and fill the working objects of TEtatCourant; every function runs modally on the main
// thread and answers whether the user confirmed.
#pragma once

#include "app/TEtatCourant.hpp"
#include "exposure/FicheEvaluation.hpp"
#include "exposure/TypesExposition.hpp"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace lvx {

// The project window: captioned `legende`, filled with and returning the titles and the mode.
struct TSaisieProjet {
    QString legende;
    std::string titre;
    std::string sousTitre;
    TypeModeSaisieConfiguration mode = TypeModeSaisieConfiguration::Standard;
    bool choixModeActif = true; // whether the mode may be changed
    FicheEvaluation fiche;      // the assessment's fields
};

// The source window. On OK it has filled sourceCourante and, for a layout, nx × ny copies at
// steps dx, dy (metres); in the simplified mode the exposure distance (m) and time (s).
struct TSaisieSource {
    TypeModeSaisieConfiguration modeProjet = TypeModeSaisieConfiguration::Standard;
    bool simplifie = false;
    double distance = 1;
    double duree = 1;
    std::int32_t nx = 1;
    std::int32_t ny = 1;
    double dx = 0;
    double dy = 0;
};

// The selection window: caption message `legende` of Intitule, the items of `genre` (6 fixed,
// 7 mobile, 8 grids, otherwise the sources), in the variant that marks which carry a filter when
// `avecFiltres`. On OK numeroCourant holds the chosen item; on cancel modeCourant is Annule.
struct TDemandeSelection {
    std::int32_t legende = 0;
    std::uint8_t genre = 0;
    bool avecFiltres = false;
};

struct FenetresLumivex {
    std::function<bool(QWidget*, TSaisieProjet&)> saisieProjet;
    // The assessor's texts (context, conclusions, action plan); true on OK.
    std::function<bool(QWidget*, FicheEvaluation&)> texteEvaluateur;
    std::function<bool(QWidget*, TEtatCourant&)> saisieLocal;
    std::function<bool(QWidget*, TEtatCourant&, const TDemandeSelection&)> selection;
    std::function<bool(QWidget*, TEtatCourant&, TSaisieSource&)> saisieSource;
    std::function<bool(QWidget*, TEtatCourant&)> saisiePosteFixe;
    std::function<bool(QWidget*, TEtatCourant&)> saisiePosteMobile;
    std::function<bool(QWidget*, TEtatCourant&)> saisieGrille;
    // The measurement window fills sourceCourante and posteMobileCourant.
    std::function<bool(QWidget*, TEtatCourant&)> saisieMesure;
    // The filter window of a family ("FILTRE_Ind", "FILTRE_ind", "FILTRE_Col"), prepared for
    // the item's kind when modifying; fills filtreCourant.
    std::function<bool(QWidget*, TEtatCourant&, const std::string& famille, std::uint8_t genre)>
        saisieFiltre;
    // Result windows: the framework label, and for the mobile window after a simplified or
    // measurement computation a title label (empty otherwise).
    std::function<void(QWidget*, TEtatCourant&, const QString& referentiel)> resultatPosteFixe;
    std::function<void(QWidget*, TEtatCourant&, const QString& referentiel, const QString& titre)>
        resultatPosteMobile;
    std::function<void(QWidget*, TEtatCourant&, const QString& referentiel)> resultatGrille;
    // The effective filter list of a kind of location for item numeroCourant.
    std::function<void(QWidget*, TEtatCourant&, const std::string& famille, TypePoste typePoste)>
        listeFiltre;
    std::function<void(QWidget*)> aPropos;
    std::function<void(QWidget*)> nouveautes;
};

} // namespace lvx
