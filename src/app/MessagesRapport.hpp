// The Intitule messages of the assessment's fields, the assessor's texts and the report's
// commands, in one place: another branch appends messages too, and these numbers may move when
// the two meet.
#pragma once

namespace lvx {

inline constexpr int kMsgEntreprise = 918;
inline constexpr int kMsgSite = 919;
inline constexpr int kMsgEvaluateur = 920;
inline constexpr int kMsgDateEvaluation = 921;
inline constexpr int kMsgConditions = 922;
inline constexpr int kMsgEvaluation = 923;       // the project window's group
inline constexpr int kMsgTextesEvaluateur = 924; // command and window caption
inline constexpr int kMsgContexte = 925;
inline constexpr int kMsgConclusions = 926;
inline constexpr int kMsgPlanAction = 927;
inline constexpr int kMsgFermerRapport = 928;   // command
inline constexpr int kMsgRapportEcrit = 929;    // "Report written: %1"
inline constexpr int kMsgOuvrirRapport = 930;   // button
inline constexpr int kMsgAjouteAuRapport = 931; // status bar, "%1" the section
inline constexpr int kMsgDejaDansRapport = 932; // question, "%1" the section
inline constexpr int kMsgPdfEcrit = 933;        // "PDF written: %1"
inline constexpr int kMsgSansLibreOffice = 934;
inline constexpr int kMsgConversionPdf = 935; // waiting window

} // namespace lvx
