// Test support: the radiation record of a source type of the installed catalogue, for the tests
// of the spectrum charts and windows. For the tests that link lvx_sources.
#pragma once

#include "sources/RcDonneeRef.hpp"

#include "support/DossierTemporaire.hpp"

#include <string>

namespace lvx::test {

// The record of source type `code` ("000000nn") of the assembled installation.
inline RcRayonnement rayonnementCatalogue(const std::string& code) {
    return chargeFichierRes(racineInstallee() + "Source32/" + code + ".res").S_Rayonnement;
}

} // namespace lvx::test
