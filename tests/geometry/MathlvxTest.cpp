// Numeric helpers: tolerance comparisons, largest values and the sort with indices.
#include "geometry/Mathlvx.hpp"

#include "common/Erreurs.hpp"

#include <gtest/gtest.h>

namespace lvx {
namespace {

// Both 5e-7 rows are equal under every comparison, while both 2e-6 rows fall outside the
// tolerance, so only those cases separate strict from non-strict results.
TEST(Mathlvx, ComparisonsUseTheToleranceOnBothSides) {
    struct Cas {
        double a, b;
        bool eg, inf, sup, infEg, supEg; // b compared with a
    } const cas[] = {
        {1.0, 1.0, true, false, false, true, true},
        {1.0, 1.0 + 5e-7, true, false, false, true, true},
        {1.0, 1.0 - 5e-7, true, false, false, true, true},
        {1.0, 1.0 + 2e-6, false, false, true, false, true},
        {1.0, 1.0 - 2e-6, false, true, false, true, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(egal(c.a, c.b), c.eg) << c.a << " " << c.b;
        EXPECT_EQ(strictementInferieur(c.a, c.b), c.inf) << c.a << " " << c.b;
        EXPECT_EQ(strictementSuperieur(c.a, c.b), c.sup) << c.a << " " << c.b;
        EXPECT_EQ(inferieurOuEgal(c.a, c.b), c.infEg) << c.a << " " << c.b;
        EXPECT_EQ(superieurOuEgal(c.a, c.b), c.supEg) << c.a << " " << c.b;
    }
    EXPECT_NEAR(tangente(0.5), 0.54630248984379051, 1e-15);
    double x = 1, y = 2;
    echanger(x, y);
    std::int32_t i = 1, j = 2;
    echanger(i, j);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(j, 1);
}

TEST(Mathlvx, LargestValuesAndWhereTheyLie) {
    std::int32_t k = 99;
    // Element 0 is a placeholder and the count is the last index read, so {0, 3, 5, 5} with 3
    // reads 3, 5, 5 and yields 2.
    indiceMaxTableau({0, -1, -2}, 2, k);
    EXPECT_EQ(k, 99); // nothing above 0: unchanged
    indiceMaxTableau({0, 3, 5, 5}, 3, k);
    EXPECT_EQ(k, 2); // first of equal maxima

    // Row 0 and column 0 are placeholders and the outputs come back as column then row; limits 2,
    // 3 reach 9 at row 2 column 3, while 2, 2 leave column 3 out so the 7s at (1, 2) and (2, 1)
    // tie and row-by-row order gives (1, 2).
    const Tab2Double t = {{}, {0, 1, 7, 2}, {0, 7, 3, 9}};
    std::int32_t ligne = 0, colonne = 0;
    indicesMaxTableau2D(t, 2, 3, colonne, ligne);
    EXPECT_EQ(ligne, 2);
    EXPECT_EQ(colonne, 3);
    indicesMaxTableau2D(t, 2, 2, colonne, ligne); // the first 7, row by row
    EXPECT_EQ(ligne, 1);
    EXPECT_EQ(colonne, 2);
    EXPECT_EQ(maxTableau2D(t, 2, 3), 9);
    EXPECT_EQ(maxTableau2D({{}, {0, -3, -1}}, 1, 2), -1); // negatives are values too

    // A count beyond the table is refused rather than read past its end.
    EXPECT_THROW(indiceMaxTableau({0, 1}, 2, k), ErreurLvx);
    // The table has only rows 1 and 2, so asking for a third is refused.
    EXPECT_THROW(maxTableau2D(t, 3, 1), ErreurLvx);
    EXPECT_THROW(indicesMaxTableau2D(t, 2, 4, colonne, ligne), ErreurLvx);
}

TEST(Mathlvx, DecreasingSortCarriesIndicesAndKeepsTiesInOrder) {
    // The first table holds the indices carried and the second the values sorted: values 2, 7, 7,
    // 1 come out as 7, 7, 2, 1 carrying 2, 3, 1, 4, the tied 7s keep 2 before 3, and slot 0 stays
    // first.
    EXPECT_EQ(trierDecroissantAvecIndices({0, 1, 2, 3, 4}, {0, 2, 7, 7, 1}),
              (std::vector<std::int32_t>{0, 2, 3, 1, 4}));
    EXPECT_EQ(trierDecroissantAvecIndices({0, 10, 20, 30, 40, 50}, {0, 1, 2, 3, 4, 5}),
              (std::vector<std::int32_t>{0, 50, 40, 30, 20, 10}));
    EXPECT_EQ(trierDecroissantAvecIndices({0}, {0}), (std::vector<std::int32_t>{0}));
    EXPECT_THROW(trierDecroissantAvecIndices({0, 1}, {0, 1, 2}), ErreurLvx);
}

} // namespace
} // namespace lvx
