// What the geometry entry window computes, without the window: the measurement configuration
// (where the instrument stood and where it pointed) turned into the record's source centre and
// reference observer and back, and the elementary shapes of the palette turned into the
// records of the emitting surface.
#pragma once

#include "geometry/RotationObservateur.hpp"
#include "sources/RcDonneeRef.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace lvx {

// The palette's kinds, in the order of the pictures of ImageForme\ListeForme.txt.
enum class TypForme : std::uint8_t {
    Vide,
    RectCentre,
    RectCote,
    Triangle,
    CercleCentre,
    CercleCote,
    DemiCercleHautCentre,
    DemiCercleBasCentre,
    DemiCercleHautCote,
    DemiCercleBasCote,
    PortionCercle,
    EllipseCentre,
    EllipseCote,
    DemiEllipseHautCentre,
    DemiEllipseBasCentre,
    DemiEllipseHautCote,
    DemiEllipseBasCote,
    PortionEllipse,
};
inline constexpr int kNbTypForme = 18;

// The four tables of the record.
enum class TypFormeSimple : std::uint8_t { Rect, Trg, Cerc, Elps };

// The ready-made angles are the single-precision pi and 2 pi widened to 64 bits, as the
// catalogue's records hold them.
inline constexpr double kPiSimple = static_cast<double>(3.14159265358979323846f);
inline constexpr double kDeuxPiSimple = static_cast<double>(6.28318530717958647692f);

// The fields a kind asks for, in the palette's order.
enum class ChampForme : std::uint8_t {
    Longueur,
    Largeur,
    X1,
    X2,
    X3,
    Xc,
    Y1,
    Y2,
    Y3,
    Yc,
    R,
    Ra,
    Rb,
    AngleI,
    AngleD,
    AngleInclin,
};
inline constexpr int kNbChampsForme = 16;
using ValeursForme = std::array<double, kNbChampsForme>;

std::vector<ChampForme> champsDeForme(TypForme forme);

// How the instrument stood: on the source's axis aimed at its centre, beside the axis aimed at
// the centre, or beside the axis aimed elsewhere.
enum class ModeMesure : std::uint8_t { AxeZ, Centre, NonCentre };

// The five values of the configuration, metres, relative to the source centre: the foot of the
// instrument (Xm, Ym), the aimed point of the source plane (Xv, Yv) and the instrument's height
// above that plane D.
struct ConfigMesure {
    ModeMesure mode = ModeMesure::AxeZ;
    double D = 0;
    double Xm = 0;
    double Ym = 0;
    double Xv = 0;
    double Yv = 0;
};

// The values the mode uses; the others count as 0.
ConfigMesure configSelonMode(const ConfigMesure& c);

// The record's source centre and observer from a configuration (D > 0 expected).
struct ObservateurEtCentre {
    RcObservateur obs;
    double Xsc = 0;
    double Ysc = 0;
};
ObservateurEtCentre lireConfiguration(const ConfigMesure& c);
// The configuration that gives back that observer and centre, with its mode.
ConfigMesure configurationDepuis(const RcObservateur& obs, double Xsc, double Ysc);

// Adds the shape of that kind read from the fields to the geometry. False, and nothing
// changed, when the shape is refused: a zero size, aligned triangle vertices, the kind Vide, or
// a full table.
bool ajouteForme(RcGeometrie& g, std::vector<TypFormeSimple>& ordre, TypForme forme,
                 const ValeursForme& v);
// Removes the last shape added (its table's count goes down; the record stays beyond it).
bool retireDerniereForme(RcGeometrie& g, std::vector<TypFormeSimple>& ordre);
// The families of the shapes of a geometry in the order the assessment program builds them:
// rectangles, triangles, circles, ellipses.
std::vector<TypFormeSimple> ordreDesFormes(const RcGeometrie& g);

} // namespace lvx
