// Contribution table: its file both ways (with and without the skin thermal rows), the layout,
// the ranking of sources, the refusals and faulty files.
#include "../support/DossierTemporaire.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "exposure/TContribSource.hpp"
#include "hazard/RcDomaine.hpp"

#include <gtest/gtest.h>

namespace lvx {
namespace {

using D = NomDomaine;

// A table of three sources with distinct counts and values in every domain.
TContribSource tableEssai() {
    // Builds a table where source k in stored domain i gets index count 10k+i, irradiance count
    // 20k+i, radiance count 30k+i and largest index 1.234567e-3·k·(i+1), so every cell differs;
    // source 1's Uvr row thus reads 10, 1.2346E-0003, 20, 30.
    TContribSource c(3);
    TContribSource r(3);
    for (std::int32_t k = 1; k <= 3; ++k)
        for (std::size_t i = 0; i < 9; ++i) {
            const D d = kDomainesStockes[i];
            // Slot 0 is never written: sources are numbered from 1, and every test reads the
            // arrays at 1..3.
            const auto j = static_cast<std::size_t>(k);
            // The getters return const references, so the table is filled in place through
            // const_cast.
            const_cast<TIntDomaine&>(c.getNbcontribInd()).tableau(d)[j] =
                10 * k + static_cast<int>(i);
            const_cast<TIntDomaine&>(c.getNbcontribEcl()).tableau(d)[j] =
                20 * k + static_cast<int>(i);
            const_cast<TIntDomaine&>(c.getNbcontribLum()).tableau(d)[j] =
                30 * k + static_cast<int>(i);
            const_cast<TReelDomaine&>(c.getValeurInd()).tableau(d)[j] =
                1.234567e-3 * k * static_cast<double>(i + 1);
        }
    // Photometric counts are not among the nine stored domains, so one irradiance count for source
    // 2 and one radiance count for source 3 are set by hand.
    const_cast<TIntDomaine&>(c.getNbcontribEcl()).FLlumineuxEcl[2] = 7;
    const_cast<TIntDomaine&>(c.getNbcontribLum()).FLumineuxLum[3] = 8;
    return c;
}

TEST(ContribSource, FileRoundTripKeepsEveryStoredCount) {
    test::DossierTemporaire dossier;
    const std::string chemin = dossier.racine() + "ContribPWF5.txt";
    const TContribSource c = tableEssai();
    c.sauvegardeFichier(chemin);
    TContribSource lu(1);
    // The reader starts from a one-source table and must grow it to the three sources named in the
    // call.
    lu.chargeFichier(chemin, 3);
    ASSERT_EQ(lu.getNbSource(), 3);
    for (std::size_t j = 1; j <= 3; ++j)
        for (std::size_t i = 0; i < 9; ++i) {
            const D d = kDomainesStockes[i];
            SCOPED_TRACE(std::to_string(j) + " " + std::to_string(i));
            EXPECT_EQ(lu.getNbcontribInd().tableau(d)[j], c.getNbcontribInd().tableau(d)[j]);
            // Values are written with four decimals of mantissa (1.2346E-0003), so a relative
            // tolerance of 1e-4 covers the rounding.
            EXPECT_NEAR(lu.getValeurInd().tableau(d)[j], c.getValeurInd().tableau(d)[j],
                        1e-4 * c.getValeurInd().tableau(d)[j]);
            // Rows without an irradiance or a radiance column read back 0 there.
            const bool sansEcl = d == D::Dom_Vis_L;
            const bool sansLum = d == D::Dom_Vis_E || d == D::Dom_IrPeau;
            EXPECT_EQ(lu.getNbcontribEcl().tableau(d)[j],
                      sansEcl ? 0 : c.getNbcontribEcl().tableau(d)[j]);
            EXPECT_EQ(lu.getNbcontribLum().tableau(d)[j],
                      sansLum ? 0 : c.getNbcontribLum().tableau(d)[j]);
        }
    EXPECT_EQ(lu.getNbcontribEcl().FLlumineuxEcl[2], 7);
    EXPECT_EQ(lu.getNbcontribLum().FLumineuxLum[3], 8);
}

TEST(ContribSource, FileLayout) {
    test::DossierTemporaire dossier;
    const std::string chemin = dossier.racine() + "c.txt";
    tableEssai().sauvegardeFichier(chemin);
    const std::string octets = test::lireOctets(chemin);
    const std::string debut =
        "Contribution des sources\r\n"
        "Domaine  :  Nb contrib       valeur max       Nb contrib     Nb contrib     \r\n"
        "            Indice            Indice          Eclairement    Luminance     \r\n"
        "Source n\xb0 1\r\n"
        "    Uvr        10           1.2346E-0003           20           30\r\n";
    EXPECT_EQ(octets.substr(0, debut.size()), debut);
    // Vis Ecl is stored domain 3, so source 1 gives 10+3=13, 1.234567e-3·4 and 20+3=23, with no
    // radiance column after it.
    EXPECT_NE(octets.find("    Vis Ecl    13           4.9383E-0003           23\r\n"),
              std::string::npos);
    EXPECT_NE(octets.find("    Vis Lum    14           6.1728E-0003                        34\r\n"),
              std::string::npos);
    EXPECT_NE(octets.find("    IrPeau     18           1.1111E-0002           28\r\n"),
              std::string::npos);
    // Six blanks and three gaps before the irradiance count of the photometric row.
    EXPECT_NE(octets.find("    Lumineux  " + std::string(36, ' ') + "  7" + std::string(10, ' ') +
                          "  0\r\n\r\nSource n\xb0 3"),
              std::string::npos);
}

TEST(ContribSource, AFileWithoutSkinThermalRowsReadsThemAsZero) {
    test::DossierTemporaire dossier;
    const std::string chemin = dossier.racine() + "c.txt";
    tableEssai().sauvegardeFichier(chemin);
    std::string octets = test::lireOctets(chemin);
    // Each search starts again from the beginning, because erasing shifts the remaining bytes;
    // each erased span runs through the row's CR LF.
    for (auto p = octets.find("    IrPeau"); p != std::string::npos; p = octets.find("    IrPeau"))
        octets.erase(p, octets.find("\r\n", p) + 2 - p);
    dossier.ecrire("ancien.txt", octets);
    TContribSource lu;
    lu.chargeFichier(dossier.racine() + "ancien.txt", 3);
    EXPECT_EQ(lu.getNbcontribInd().FIrPeau[2], 0);
    EXPECT_EQ(lu.getValeurInd().FIrpeau[2], 0.0);
    // Rows after the removed ones still parse: source 2's Ir index count stays 10·2+7, and source
    // 3's photometric radiance count is still read.
    EXPECT_EQ(lu.getNbcontribInd().FIr[2], 27);
    EXPECT_EQ(lu.getNbcontribLum().FLumineuxLum[3], 8);
}

TEST(ContribSource, FaultyFilesNameTheLineAndLeaveTheTableAsItWas) {
    test::DossierTemporaire dossier;
    const std::string chemin = dossier.racine() + "c.txt";
    const TContribSource c = tableEssai();
    c.sauvegardeFichier(chemin);
    const std::string bon = test::lireOctets(chemin);
    struct Cas {
        std::string nom;
        std::string octets;
        std::int64_t ligne;
    };
    std::string lettre = bon;
    lettre.replace(lettre.find("1.2346E-0003"), 12, "1.2346x-0003");
    const std::vector<Cas> cas = {
        {"tronque", bon.substr(0, bon.find("    Ira", bon.find("Source n\xb0 2"))), 23},
        {"lettre", lettre, 5},
        {"ordre", std::string(bon).replace(bon.find("    Uvbc  "), 10, "    Uva   "), 6},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        dossier.ecrire(k.nom, k.octets);
        // Starting from the full table lets the check after the catch see whether a failed load
        // changed it.
        TContribSource lu = tableEssai();
        try {
            lu.chargeFichier(dossier.racine() + k.nom, 3);
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.ligne(), k.ligne) << e.what();
            // The case name is also the file name, so this checks that the message names the file.
            EXPECT_NE(std::string(e.what()).find(k.nom), std::string::npos);
        }
        EXPECT_EQ(lu.getNbcontribInd().FUvr[1], 10);
    }
}

TEST(ContribSource, RankingBubblesByDecreasingCountsAndKeepsTies) {
    TContribSource c(4);
    auto& ecl = const_cast<TIntDomaine&>(c.getNbcontribEcl());
    auto& lum = const_cast<TIntDomaine&>(c.getNbcontribLum());
    // Slot 0 stays in place; by decreasing count, sources 2 (5) and 4 (3) come first, then 1 and
    // 3, tied at 1, in their original order, giving {0,2,4,1,3}.
    ecl.FIr = {0, 1, 5, 1, 3};
    std::vector<std::int32_t> t = {0, 1, 2, 3, 4};
    c.contributionSources(NomGrandeur::Eclairement, D::Dom_Ir, t);
    EXPECT_EQ(t, (std::vector<std::int32_t>{0, 2, 4, 1, 3}));
    // Equal counts: unchanged.
    t = {0, 1, 2, 3, 4};
    c.contributionSources(NomGrandeur::Luminance, D::Dom_Ira, t);
    EXPECT_EQ(t, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    // Blue light: the larger of the two counts of each source.
    ecl.FVisEcl = {0, 0, 2, 0, 0};
    ecl.FVisLum = {0, 0, 0, 9, 0};
    t = {0, 1, 2, 3, 4};
    c.contributionSources(NomGrandeur::Eclairement, D::Dom_Vis, t);
    // Source 3 counts 9 through FVisLum and source 2 counts 2 through FVisEcl, so source 3 ranks
    // first although irradiance was asked for.
    EXPECT_EQ(t, (std::vector<std::int32_t>{0, 3, 2, 1, 4}));
    // Global: the largest count over the domains.
    lum.FUva = {0, 0, 0, 0, 4};
    lum.FIra = {0, 2, 0, 0, 1};
    t = {0, 1, 2, 3, 4};
    c.contributionSources(NomGrandeur::Luminance, D::Dom_Global, t);
    // Source 4 reaches 4 in Uva and source 1 reaches 2 in Ira; the others tie at 0 and keep their
    // order.
    EXPECT_EQ(t, (std::vector<std::int32_t>{0, 4, 1, 2, 3}));
    // ContribSource is not a quantity the ranking accepts.
    EXPECT_THROW(c.contributionSources(NomGrandeur::ContribSource, D::Dom_Ir, t), ErreurInterne);
}

TEST(ContribSource, LargestIndexOnlyForIndicesOfStoredDomains) {
    const TContribSource c = tableEssai();
    // Ir is stored domain 7, so source 2's largest index is 1.234567e-3·2·(7+1).
    EXPECT_DOUBLE_EQ(c.valeurMax(NomGrandeur::Indice, D::Dom_Ir, 2), 1.234567e-3 * 2 * 8);
    EXPECT_THROW(c.valeurMax(NomGrandeur::Eclairement, D::Dom_Ir, 2), ErreurInterne);
    EXPECT_THROW(c.valeurMax(NomGrandeur::Indice, D::Dom_Vis, 2), ErreurInterne);
    EXPECT_THROW(c.valeurMax(NomGrandeur::Indice, D::Dom_Global, 2), ErreurInterne);
}

TEST(ContribSource, RadianceDomainsCreditTheSourceOfLargestIndex) {
    TContribSource c(3);
    // Source 3's 2.001 is the largest index, yet source 2's 2.0, close to it, is credited too,
    // while source 1's 0.5 is not; the index and radiance counts rise together.
    c.ajouteContributionLuminance(D::Dom_Ira, {0, 0.5, 2.0, 2.001});
    EXPECT_EQ(c.getNbcontribLum().FIra, (std::vector<std::int32_t>{0, 0, 1, 1}));
    EXPECT_EQ(c.getNbcontribInd().FIra, (std::vector<std::int32_t>{0, 0, 1, 1}));
    // The largest index is kept for every source, whether it is credited or not.
    EXPECT_EQ(c.getValeurInd().FIra[1], 0.5);
    // Nothing present: largest values kept, no count.
    c.ajouteContributionLuminance(D::Dom_Ira, {0, 0, 0, 0});
    EXPECT_EQ(c.getNbcontribLum().FIra, (std::vector<std::int32_t>{0, 0, 1, 1}));
    EXPECT_EQ(c.getValeurInd().FIra[3], 2.001);
}

} // namespace
} // namespace lvx
