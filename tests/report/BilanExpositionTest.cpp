// The figures per domain the report states: the limit value for a duration is the one the
// computation divides by, and the permissible time is the duration at which the index reaches
// 1, for every kind of limit (a dose, a dose then a constant, a limit that starts late, no
// limit).
#include "report/BilanExposition.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace lvx {
namespace {

TEST(BilanExposition, LimiteEtTempsAdmissible) {
    struct Cas {
        const char* nom;
        NomDomaine domaine;
        TypeRefVLE ref;
        double duree;
        double limite; // expected, NaN when none applies
    };
    const double nan = std::nan("");
    const auto R = TypeRefVLE::Reglement;
    const auto I = TypeRefVLE::ICNIRP2013;
    const Cas cas[] = {
        // 30 J/m² over 600 s.
        {"UVR dose", NomDomaine::Dom_Uvr, R, 600, 30.0 / 600},
        {"UVA dose", NomDomaine::Dom_Uva, R, 100, 10000.0 / 100},
        // 10^6 J/(m²·sr) up to 10000 s, then 100 W/(m²·sr).
        {"blue light radiance dose", NomDomaine::Dom_Vis_L, R, 100, 1e6 / 100},
        {"blue light radiance beyond 10000 s", NomDomaine::Dom_Vis_L, R, 28800, 100},
        // 18000 t^-0.75 W/m² below 1000 s.
        {"infrared eye", NomDomaine::Dom_Ir, R, 100, 18000 * std::pow(100.0, -0.75)},
        // 20000 t^0.25 J/m² below 10 s.
        {"skin thermal", NomDomaine::Dom_IrPeau, R, 5, 20000 * std::pow(5.0, 0.25) / 5},
        // 50000 / (Cα t^0.25) with Cα = 0.01.
        {"retinal thermal", NomDomaine::Dom_VisIra, R, 5, 50000 / (0.01 * std::pow(5.0, 0.25))},
        // The regulation's weak-stimulus limit starts at 10 s.
        {"weak stimulus before 10 s", NomDomaine::Dom_Ira, R, 5, nan},
        {"weak stimulus after 10 s", NomDomaine::Dom_Ira, R, 100, 6000 / 0.011},
        {"ICNIRP retinal thermal", NomDomaine::Dom_VisIra, I, 100, 28000 / 0.01},
        {"illuminance", NomDomaine::Dom_lumineux_E, R, 100, nan},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const double l = limiteDomaine(c.domaine, c.duree, c.ref, 0.01, 0.01);
        if (std::isnan(c.limite)) {
            EXPECT_TRUE(std::isnan(l)) << l;
            continue;
        }
        EXPECT_NEAR(l, c.limite, 1e-9 * c.limite);
        // At the limit the duration is exactly the permissible time; at half of it longer
        // (or unlimited), at twice shorter.
        const double t = tempsAdmissible(c.domaine, l, c.ref, 0.01, 0.01);
        if (c.duree > 10000 || c.domaine == NomDomaine::Dom_Ira ||
            c.ref == TypeRefVLE::ICNIRP2013) {
            // A constant limit: reached at once beyond its start, never below it.
            EXPECT_TRUE(std::isinf(tempsAdmissible(c.domaine, l / 2, c.ref, 0.01, 0.01)));
            EXPECT_LE(tempsAdmissible(c.domaine, 2 * l, c.ref, 0.01, 0.01), c.duree);
        } else {
            EXPECT_NEAR(t, c.duree, 1e-6 * c.duree);
            EXPECT_GT(tempsAdmissible(c.domaine, l / 2, c.ref, 0.01, 0.01), c.duree);
            EXPECT_LT(tempsAdmissible(c.domaine, 2 * l, c.ref, 0.01, 0.01), c.duree);
        }
    }
    // Nothing received: never reached; an exposure beyond any limit: at once.
    EXPECT_TRUE(std::isinf(tempsAdmissible(NomDomaine::Dom_Uvr, 0, R, 0.01, 0.01)));
    EXPECT_EQ(tempsAdmissible(NomDomaine::Dom_Uvr, 1e12, R, 0.01, 0.01), 0.0);
}

} // namespace
} // namespace lvx
