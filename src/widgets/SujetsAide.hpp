// The help topics that F1 opens in the user guide, one per window. A topic is the anchor that a
// heading of the guide's chapters carries (docs/guide/<language>/*.md, `{#topic}` at the end of
// the heading's line); the guide's builder writes the page of each anchor into the topic table
// beside the guide. A topic added here needs its heading in both languages' chapters: a test
// reads this file and looks every topic up in both guides.
#pragma once

namespace lvx {

using SujetAide = const char*;

// The guide's contents (the builder adds this topic itself).
inline constexpr SujetAide kSujetSommaire = "sommaire";

// Lumivex4
inline constexpr SujetAide kSujetFenetrePrincipale = "fenetre-principale";
inline constexpr SujetAide kSujetProjet = "fenetre-projet";
inline constexpr SujetAide kSujetLocal = "fenetre-local";
inline constexpr SujetAide kSujetSource = "fenetre-source";
inline constexpr SujetAide kSujetSelectionCatalogue = "selection-catalogue";
inline constexpr SujetAide kSujetSourcePersonnalisee = "source-personnalisee";
inline constexpr SujetAide kSujetSourceGenerique = "source-generique";
inline constexpr SujetAide kSujetReflecteur = "reflecteur-generique";
inline constexpr SujetAide kSujetFourGenerique = "four-generique";
inline constexpr SujetAide kSujetCaracteristiques = "caracteristiques-source";
inline constexpr SujetAide kSujetSpectre = "fenetre-spectre";
inline constexpr SujetAide kSujetMesure = "source-mesuree";
inline constexpr SujetAide kSujetPosteFixe = "poste-fixe";
inline constexpr SujetAide kSujetPosteMobile = "poste-mobile";
inline constexpr SujetAide kSujetGrille = "grille";
inline constexpr SujetAide kSujetResultatPosteFixe = "resultat-poste-fixe";
inline constexpr SujetAide kSujetResultatPosteMobile = "resultat-poste-mobile";
inline constexpr SujetAide kSujetResultatGrille = "resultat-grille";
inline constexpr SujetAide kSujetTableauResultat = "tableau-resultats";
inline constexpr SujetAide kSujetSpectreFiltre = "spectre-filtre";
inline constexpr SujetAide kSujetFiltre = "fenetre-filtre";
inline constexpr SujetAide kSujetListeFiltres = "liste-filtres";

// KelvaneLumivex
inline constexpr SujetAide kSujetEditeur = "editeur";

} // namespace lvx
