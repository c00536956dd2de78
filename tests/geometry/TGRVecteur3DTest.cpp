// Display arrows: their ends under a scale, and what the chart series is told.
#include "geometry/TGRVecteur3D.hpp"

#include "common/Erreurs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lvx {
namespace {

// Records the calls a chart series receives.
class SerieEspion : public ISerieVecteurs3D {
public:
    // The names of the calls received, in order, and the arrow ends the series holds, kept at the
    // same index as the arrows so modifications and deletions touch the matching slot.
    std::vector<std::string> appels;
    std::vector<TPoint3DLvx> fins;
    void ajouterFleche(const TPoint3DLvx&, const TPoint3DLvx& fin, std::uint32_t) override {
        appels.push_back("ajout");
        fins.push_back(fin);
    }
    void modifierFleche(std::int32_t num, const TPoint3DLvx&, const TPoint3DLvx& fin) override {
        appels.push_back("modif " + std::to_string(num));
        fins[static_cast<std::size_t>(num)] = fin;
    }
    void modifierCouleur(std::int32_t num, std::uint32_t) override {
        appels.push_back("couleur " + std::to_string(num));
    }
    void supprimerFleche(std::int32_t num) override {
        appels.push_back("suppr " + std::to_string(num));
        fins.erase(fins.begin() + num);
    }
    void vider() override {
        appels.push_back("vider");
        fins.clear();
    }
};

TEST(TGRVecteur3D, ArrowEndsFollowScaleAndStoredNorm) {
    SerieEspion serie;
    TGRVecteur3D fleches;
    fleches.initSerie(&serie, TPoint3DLvx(0, 0, 0));
    TVecteur normale(0, 0, 1);
    normale.initNorme(2); // components (0, 0, 2), norm 2: the end is at 4 without scale
    fleches.ajouteVecteur3D(TPoint3DLvx(1, 1, 1), normale, 0xFF0000);
    fleches.ajouteVecteur3D(TPoint3DLvx(0, 0, 0), TVecteur(1, 0, 0), 0x00FF00);
    // Without a scale the end is the start plus the components times the stored norm: (1, 1, 1) +
    // (0, 0, 2) × 2 = (1, 1, 5).
    EXPECT_EQ(serie.fins[0], TPoint3DLvx(1, 1, 5));
    EXPECT_EQ(serie.fins[1], TPoint3DLvx(1, 0, 0));

    // a = |vx| ex + |vy| ey + |vz| ez
    fleches.ModifieEchelle(TPoint3DLvx(0.5, 0, 0.25));
    // For the first arrow a = 2 × 0.25 = 0.5, so its end is 1 + 2 × 2 × 0.5; for the second a = 1
    // × 0.5 = 0.5; changing the scale re-sends every arrow to the series.
    EXPECT_EQ(serie.fins[0], TPoint3DLvx(1, 1, 1 + 2 * 2 * 0.5));
    EXPECT_EQ(serie.fins[1], TPoint3DLvx(0.5, 0, 0));

    fleches.supprimeVecteur3D(0);
    EXPECT_EQ(fleches.getNbVal(), 1);
    EXPECT_EQ(fleches.getVecteur(0).getX(), 1); // the later arrow moved down
    EXPECT_EQ(fleches.getCouleur(0), 0x00FF00u);
    fleches.modifieCouleur(0, 0x0000FF);
    // After the deletion only index 0 remains, so index 1 throws and nothing reaches the series.
    EXPECT_THROW(fleches.modifieVecteur3D(TPoint3DLvx(), TVecteur(), 1), ErreurLvx);
    fleches.clear();
    EXPECT_EQ(fleches.getNbVal(), 0);
    EXPECT_EQ(serie.appels, (std::vector<std::string>{"ajout", "ajout", "modif 0", "modif 1",
                                                      "suppr 0", "couleur 0", "vider"}));

    TGRVecteur3D sansSerie; // data only
    sansSerie.ajouteVecteur3D(TPoint3DLvx(), TVecteur(0, 3, 4), 0);
    // With no series the ends are still computed: (0, 3, 4) has norm 5, giving (0, 15, 20).
    EXPECT_EQ(sansSerie.extremite(0), TPoint3DLvx(0, 15, 20));
}

} // namespace
} // namespace lvx
