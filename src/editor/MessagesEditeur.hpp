// The numbers of the Intitule messages the source editor's windows show beyond their captions.
// One place for them all: the catalogues grow at their end, and these numbers follow.
#pragma once

namespace lvx {

inline constexpr int kMsgReferenceRefusee = 952;    // a reference the list cannot hold
inline constexpr int kMsgChoixSpectre = 953;        // the spectrum chooser's caption
inline constexpr int kMsgChoixCourbe = 954;         // the curve chooser's caption
inline constexpr int kMsgLoiCosinus = 955;          // the cosine law
inline constexpr int kMsgLoiUniforme = 956;         // the uniform law
inline constexpr int kMsgCataloguesRecents = 957;   // the File menu's recent catalogues
inline constexpr int kMsgAPropos = 958;             // the about command
inline constexpr int kMsgTexteAPropos = 959;        // the about box's text (%1: version)
inline constexpr int kMsgDescriptionModifiee = 960; // unsaved description on leaving
inline constexpr int kMsgAccueil = 961;             // the welcome panel's text
inline constexpr int kMsgMesureAxe = 962;           // the three measurement configurations
inline constexpr int kMsgMesureCentre = 963;
inline constexpr int kMsgMesureNonCentre = 964;
inline constexpr int kMsgDossierCatalogue = 965; // "catalogue folder: %1"
// The names of the palette's shape kinds RectCentre .. PortionEllipse, in that order.
inline constexpr int kMsgPremiereForme = 966;
inline constexpr int kMsgDerniereForme = 982;

} // namespace lvx
