// Numbers of the Intitule messages of the measurement windows (spectrum and radiometric
// measurements, spectrum import, photometric curve) and of the measurement-file conversion,
// appended last to the catalogues and kept here so that they are renumbered in one place.
#pragma once

namespace lvx {

// Captions the catalogues already held: the frames' computed and measured values.
inline constexpr int kMsgCalcul = 117;
inline constexpr int kMsgMesure = 220;

inline constexpr int kMsgTitreSaisieSpectre = 952;
inline constexpr int kMsgImporterE = 953;
inline constexpr int kMsgImporterL = 954;
inline constexpr int kMsgCalculerE = 955;
inline constexpr int kMsgCalculerL = 956;
inline constexpr int kMsgEclairementLumineux = 957;
inline constexpr int kMsgLuminanceLumineuse = 958;
inline constexpr int kMsgRAZSpectre = 959;
inline constexpr int kMsgCalculImpossible = 960;
inline constexpr int kMsgTitreImport = 961;
inline constexpr int kMsgSeparateur = 962;
inline constexpr int kMsgSepAuto = 963;
inline constexpr int kMsgSepEspace = 964;
inline constexpr int kMsgSepVirgule = 965;
inline constexpr int kMsgSepPointVirgule = 966;
inline constexpr int kMsgSepTabulation = 967;
inline constexpr int kMsgUnite = 968;
inline constexpr int kMsgSupprimerSelection = 969;
inline constexpr int kMsgLignesFichier = 970;
inline constexpr int kMsgApercu = 971;
inline constexpr int kMsgResumeLecture = 972;
inline constexpr int kMsgLignesEcartees = 973;
inline constexpr int kMsgLigneNumero = 974;
inline constexpr int kMsgRaisonEntete = 975;
inline constexpr int kMsgRaisonCommentaire = 976;
inline constexpr int kMsgRaisonFin = 977;
inline constexpr int kMsgRaisonNegative = 978;
inline constexpr int kMsgRaisonHorsGrille = 979;
inline constexpr int kMsgTitreCourbe = 980;
inline constexpr int kMsgDebut = 981;
inline constexpr int kMsgFin = 982;
inline constexpr int kMsgPas = 983;
inline constexpr int kMsgImporterCourbe = 984;
inline constexpr int kMsgLois = 985;
inline constexpr int kMsgCopierColonnes = 986;
inline constexpr int kMsgCollerColonnes = 987;
inline constexpr int kMsgRemplacerTableau = 988;
inline constexpr int kMsgGrilleRefusee = 989;
inline constexpr int kMsgFiltreCourbes = 990;
inline constexpr int kMsgFiltreSpectres = 991;
inline constexpr int kMsgFluxCourbe = 992;
inline constexpr int kMsgConversionRes = 993;
inline constexpr int kMsgConversionResAide = 994;
inline constexpr int kMsgConversionResBilan = 995;
inline constexpr int kMsgConversionResAucun = 996;
inline constexpr int kMsgConvertis = 997;
inline constexpr int kMsgRefuses = 998;
inline constexpr int kMsgCouverture = 999;

} // namespace lvx
