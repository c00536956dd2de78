// Test support of the exposure layer: catalogue sources placed in a room, the installed data
// root for the duration of a test.
#pragma once

#include "exposure/TSurfaceReceptrice.hpp"
#include "hazard/Domaines.hpp"
#include "sources/TSource.hpp"

#include "support/ContexteEssai.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lvx::test {

// A source of the installed catalogue (code "000000nn"), at `centre`, turned by the three
// angles (degrees), under the framework.
std::unique_ptr<TSource> sourceCatalogue(const std::string& code, const TPoint3DLvx& centre,
                                         double rx = 0, double ry = 0, double rz = 0,
                                         TypeRefVLE referentiel = TypeRefVLE::Reglement);

// The borrowed list (entry 0 empty) of owned sources.
TabSource liste(const std::vector<std::unique_ptr<TSource>>& sources);

// Tests that read the installed catalogue, with the installed tree's context.
class AvecCatalogue : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::optional<ContexteEssai> FContexte;
};

} // namespace lvx::test
