// The Intitule messages of the assessment's fields, the assessor's texts and the report's
// commands, in one place: another branch appends messages too, and these numbers may move when
// the two meet.
#pragma once

namespace lvx {

inline constexpr int kMsgEntreprise = 915;
inline constexpr int kMsgSite = 916;
inline constexpr int kMsgEvaluateur = 917;
inline constexpr int kMsgDateEvaluation = 918;
inline constexpr int kMsgConditions = 919;
inline constexpr int kMsgEvaluation = 920;       // the project window's group
inline constexpr int kMsgTextesEvaluateur = 921; // command and window caption
inline constexpr int kMsgContexte = 922;
inline constexpr int kMsgConclusions = 923;
inline constexpr int kMsgPlanAction = 924;
inline constexpr int kMsgFermerRapport = 925;   // command
inline constexpr int kMsgRapportEcrit = 926;    // "Report written: %1"
inline constexpr int kMsgOuvrirRapport = 927;   // button
inline constexpr int kMsgAjouteAuRapport = 928; // status bar, "%1" the section
inline constexpr int kMsgDejaDansRapport = 929; // question, "%1" the section
inline constexpr int kMsgPdfEcrit = 930;        // "PDF written: %1"
inline constexpr int kMsgSansLibreOffice = 931;
inline constexpr int kMsgConversionPdf = 932; // waiting window

} // namespace lvx
