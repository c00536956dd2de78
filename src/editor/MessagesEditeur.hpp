// The numbers of the Intitule messages the source editor's windows show beyond their captions.
// One place for them all: the catalogues grow at their end, and these numbers follow.
#pragma once

namespace lvx {

inline constexpr int kMsgReferenceRefusee = 1000; // a reference the list cannot hold
inline constexpr int kMsgChoixSpectre = 1001;     // the spectrum chooser's caption
// 1002 .. 1004 named the analytic-law chooser, which the curve window's laws replaced.
inline constexpr int kMsgCataloguesRecents = 1005;   // the File menu's recent catalogues
inline constexpr int kMsgAPropos = 1006;             // the about command
inline constexpr int kMsgTexteAPropos = 1007;        // the about box's panel (%1: version)
inline constexpr int kMsgDescriptionModifiee = 1008; // unsaved description on leaving
inline constexpr int kMsgAccueil = 1009;             // the welcome panel's text
inline constexpr int kMsgMesureAxe = 1010;           // the three measurement configurations
inline constexpr int kMsgMesureCentre = 1011;
inline constexpr int kMsgMesureNonCentre = 1012;
inline constexpr int kMsgDossierCatalogue = 1013; // "catalogue folder: %1"
// The names of the palette's shape kinds RectCentre .. PortionEllipse, in that order.
inline constexpr int kMsgPremiereForme = 1014;
inline constexpr int kMsgDerniereForme = 1030;

} // namespace lvx
