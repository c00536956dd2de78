// The pictures of the assessment report, drawn from the room and its results by the charts the
// windows show, without a display: each is a picture of the size and resolution asked, which
// the caller saves (sauveImage, widgets/ImageGraphe.hpp). Needs a QApplication (offscreen
// without a display).
#pragma once

#include "exposure/TypesExposition.hpp"
#include "exposure/VueIndicesGrille.hpp"
#include "hazard/Domaines.hpp"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>

namespace lvx {

class TFrame_Graph_general;
class TLocal;
struct RcRayonnement;

// The room view of the main window for a room, built offscreen: the index charts copy its
// series (sources, their filters, workstations, routes). Build it once for all the charts of a
// room.
std::unique_ptr<TFrame_Graph_general> vueLocalHorsEcran(const TLocal& local);

// The room view with the legend of the items and the source numbers shown.
QImage imageLocal(const TLocal& local, const QSize& pixels, double points_par_pouce);

// The spectrum chart as the spectrum window shows it when it opens on a source (radiance, all
// wavelengths), drawn from the frame's model (GrapheSpectre.hpp).
QImage imageSpectre(const RcRayonnement& rayonnement, const QSize& pixels, double points_par_pouce);

// The hazard-index chart of a location (grid, fixed or mobile workstation `numero`, from 1) for
// one domain, titled as its result window titles it; a grid's in the view given. `vue_local` is
// the room's view (vueLocalHorsEcran). Throws ErreurLvx when the room has no risk framework.
QImage imageIndices(const TLocal& local, const TFrame_Graph_general& vue_local, TypePoste type,
                    std::int32_t numero, NomDomaine domaine, VueIndicesGrille vue_grille,
                    const QSize& pixels, double points_par_pouce);

// The rotation preview of a grid or fixed workstation at its angles (ApercuRotation.hpp).
QImage imageRotationPoste(const TLocal& local, TypePoste type, std::int32_t numero,
                          const QSize& pixels, double points_par_pouce);

} // namespace lvx
