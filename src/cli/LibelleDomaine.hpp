// A domain's label in the columns the commands print.
#pragma once

#include "hazard/Domaines.hpp"
#include "hazard/LibellesDomaines.hpp"

#include <string>

namespace lvx {

// The domain's code ("4 VIS E", "5 VISIRA") padded to 13 characters.
inline std::string libelleDomaineCli(NomDomaine d) {
    std::string l = codeDomaineStocke(d);
    l.resize(13, ' ');
    return l;
}

} // namespace lvx
