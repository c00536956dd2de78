// Numbers of the Intitule messages that the news window, the about boxes and the help window
// added at the end of the catalogue, in one place so that a renumbering touches only this file.
#pragma once

namespace lvx {

inline constexpr int kMsgImageIntrouvable = 1031;    // a news item's picture is missing (%1)
inline constexpr int kMsgNouveauteIllisible = 1032;  // a news line cannot be read (%1 file, %2)
inline constexpr int kMsgGuideIntrouvable = 1033;    // the user guide is missing (%1)
inline constexpr int kMsgGuideIllisible = 1034;      // the user guide cannot be read (%1)
inline constexpr int kMsgOuvrirLecteurPdf = 1035;    // the help window's fallback button
inline constexpr int kMsgPresentationLumivex = 1036; // the about box's panel
// The news item of the help window: its numbers are also written in Nouveautes/nouveautes.txt.
inline constexpr int kMsgTitreAideIntegree = 1037;    // news item: the help window (title)
inline constexpr int kMsgTexteAideIntegree = 1038;    // news item: the help window (text)
inline constexpr int kMsgNouveautesIllisibles = 1039; // the news table cannot be read (%1)
inline constexpr int kMsgSujetAideIntrouvable = 1040; // a help topic missing (%1 topic, %2 table)

} // namespace lvx
