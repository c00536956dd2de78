// The figures an assessment report states for one location (a fixed workstation, a route point,
// a route, a grid's worst cell): per stored domain the effective value with its unit, the
// exposure limit value for the exposure duration, the index, the permissible exposure time and
// the deciding sources; and the summary of every location of a room with and without the worn
// filter.
#pragma once

#include "exposure/TypesExposition.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "hazard/Domaines.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

class TDomaine;
class TLocal;
class TContribSource;

struct LigneDomaineBilan {
    NomDomaine domaine = NomDomaine::Dom_Uvr;
    double indice = 0.0;
    // false for the photometric domains (no limit) and for a limit that does not apply at the
    // duration (the regulation's retinal thermal limit for a weak visual stimulus below 10 s).
    bool limiteApplicable = false;
    double limite = 0.0;          // in the unit of the effective value, for the duration
    double valeurEffective = 0.0; // index × limit; a photometric value as computed
    // Seconds at which the index reaches 1 for this effective value; +infinity when it does not
    // within a day.
    double tempsAdmissible = 0.0;
    std::vector<std::int32_t> sources; // the sources that give the value (numbers from 1)
};

struct BilanDomaines {
    double duree = 0.0;
    std::vector<LigneDomaineBilan> lignes; // the eleven stored domains, in stored order
    double indiceGlobal = 0.0;             // the worst index over the domains that count
    NomDomaine domaineDecisif = NomDomaine::Dom_Global;
    std::vector<std::int32_t> sourcesDecisives;
    // A route's indices, added up over its points: no effective value, limit or permissible
    // time stands for them.
    bool cumule = false;
};

// The limit value of a domain for a duration under a framework, in the unit of the effective
// value (W/m² or W/(m²·sr)): the quantity whose index is 1. alpha and alpha2013 are the
// deciding source's angular subtenses (retinal thermal domains). NaN when no limit applies.
double limiteDomaine(NomDomaine domaine, double duree, TypeRefVLE referentiel, double alpha,
                     double alpha2013);
// The longest duration, up to a day, at which `valeur` stays within the limit; +infinity when
// it stays within it for a whole day, 0 when even the shortest exposure exceeds it.
double tempsAdmissible(NomDomaine domaine, double valeur, TypeRefVLE referentiel, double alpha,
                       double alpha2013);

// The figures of a location from its indices (values; their source lists where they hold one,
// otherwise the location's contributions), its duration and its point.
BilanDomaines bilanDomaines(const TDomaine& indices, double duree, const TPoint3DLvx& point,
                            const TLocal& local, const TContribSource* contributions);

// One line of the summary: a location with its global index and deciding domain without the
// worn filter and, when it wears one, with it.
struct LigneSynthese {
    TypePoste type = TypePoste::PFixe;
    std::int32_t numero = 0;
    double duree = 0.0;
    std::string filtre; // the worn filter's title; empty when none
    BilanDomaines sansFiltre;
    BilanDomaines avecFiltre; // only when filtre is not empty
};

// Every fixed workstation, route and grid (its worst cell) of a computed room, in that order;
// the figures without the worn filter are computed again on a copy of the workstation.
std::vector<LigneSynthese> syntheseLocal(const TLocal& local);
// The same for one location.
LigneSynthese syntheseLieu(const TLocal& local, TypePoste type, std::int32_t numero);
// The figures of the route points of a computed route (points from 1), with its filter if any.
std::vector<BilanDomaines> bilansPointsRoute(const TLocal& local, std::int32_t numero);

} // namespace lvx
