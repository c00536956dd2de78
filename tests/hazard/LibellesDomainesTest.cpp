// The one naming of the hazard domains: window numbers, codes of the file columns, names.
#include "hazard/LibellesDomaines.hpp"

#include "common/Erreurs.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "support/TextesEssai.hpp"

#include <gtest/gtest.h>

#include <set>

namespace lvx {
namespace {

// There are eight numbered domains, plus a global entry with number 0. Looking up by number, by
// domain and by code must all lead back to the same entry, and no code may repeat.
TEST(LibellesDomaines, NumerosCodesEtDomainesSeCorrespondent) {
    ASSERT_EQ(domainesRisque().size(), 8u);
    std::set<std::string> codes;
    for (const DomaineRisque& d : domainesRisqueEtGlobal()) {
        EXPECT_EQ(domaineRisqueNumero(d.numero).domaine, d.domaine);
        EXPECT_EQ(domaineRisque(d.domaine)->numero, d.numero);
        EXPECT_EQ(domaineRisqueCode(d.code)->domaine, d.domaine) << d.code;
        EXPECT_TRUE(codes.insert(d.code).second) << d.code;
        // Only numbers 1 to 8 have a name in TEffetsRayons.
        if (d.numero > 0) {
            EXPECT_EQ(TEffetsRayons::nomDuDomaineDeRisque(d.numero), d.domaine);
        }
    }
    // Luminance and irradiance of blue light share window 4. The photometric irradiance has no
    // window at all.
    EXPECT_EQ(domaineRisque(NomDomaine::Dom_Vis_L)->numero, 4);
    EXPECT_EQ(domaineRisque(NomDomaine::Dom_Vis_E)->numero, 4);
    EXPECT_FALSE(domaineRisque(NomDomaine::Dom_lumineux_E));
    // Lookup by code finds "visira" but not a domain name such as "Vis_E".
    EXPECT_EQ(domaineRisqueCode("visira")->numero, 5);
    EXPECT_FALSE(domaineRisqueCode("Vis_E"));
    // Numbers run from 0 to 8, so 9 is refused.
    EXPECT_THROW(domaineRisqueNumero(9), ErreurLvx);
    // The header is the number, the code and "index (1)". The global entry has no number in front.
    EXPECT_EQ(enteteCsvIndice(domaineRisqueNumero(4)), "4 VIS index (1)");
    EXPECT_EQ(enteteCsvIndice(domaineRisqueNumero(0)), "GLOBAL index (1)");
}

// Domains sharing an effect (4, 5, 7 retinal injury; 3, 8 cataract) must still read apart, in
// every language.
TEST(LibellesDomaines, NomsDistinctsEtNonVidesDansLesQuatreLangues) {
    // Language indices 0 to 3 are each loaded from the installed texts.
    for (IndiceLangue langue = 0; langue < 4; ++langue) {
        test::TextesEssai textes(test::racineInstallee(), langue);
        std::set<std::string> noms;
        for (const DomaineRisque& d : domainesRisqueEtGlobal()) {
            const std::string n = nomDomaineRisque(d, textes.textes());
            EXPECT_FALSE(n.empty()) << int(langue) << ' ' << d.code;
            EXPECT_TRUE(noms.insert(n).second) << int(langue) << ' ' << n;
        }
    }
}

} // namespace
} // namespace lvx
