// Spectrum text files: every layout an instrument writes gives the same effective values, the
// resampling keeps band integrals, and faulty files are refused at their line.
#include "sources/LecteurSpectreTexte.hpp"

#include "common/Erreurs.hpp"
#include "hazard/TSpectre.hpp"
#include "hazard/TabEff.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace lvx {
namespace {

// Loaded on the first call and kept in a function-local static, so every TSpectre built by
// effectives() shares one set of tables read once from the installed data.
const TabEff& tables() {
    static const TabEff t = chargeTabEff(test::racineInstallee() + "EXE/TableSBRRV.DAT");
    return t;
}

// Planck's law at 3000 K, 1 at 1000 nm (W·m⁻²·nm⁻¹).
double planck(double nm) {
    // c2 is the second radiation constant in nm·K; the ratio b(nm)/b(1000) cancels the law's
    // constant factor, so only the shape in wavelength is kept.
    constexpr double c2 = 1.438777e7; // nm·K
    const auto b = [&](double l) { return 1 / (std::pow(l, 5) * std::expm1(c2 / (l * 3000))); };
    return b(nm) / b(1000);
}

// The effective values of a spectrum given on the grid, as irradiance and as radiance.
RcDomaine effectives(const std::array<double, kNbLongueursOnde>& v) {
    // The same samples go into both the irradiance and the radiance spectra, so one call yields
    // both the _E and the _L kinds of effective value; Valeur is indexed from 1, hence v[k - 1].
    RcRayonnement r;
    r.Nval = kNbLongueursOnde;
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        r.S_Spect_Ecl.Valeur[k] = r.S_Spect_Lum.Valeur[k] = v[k - 1];
    // Only the domain of effective values is returned; the rest of the computed record is dropped.
    return TSpectre(r, tables()).getSRayonnement().S_Domaine;
}

// The other tests index the result as wavelength − 180, so node 0 is 180 nm and nodes are 1 nm
// apart at least up to 555 nm.
std::array<double, kNbLongueursOnde> surGrille(SpectreLu lu) {
    return reechantillonnerSpectre(lu, grilleLongueursOndeParDefaut(), kNbLongueursOnde);
}

// A file of f sampled from `debut` to `fin` by `pas`, one line per sample.
std::string fichier(const std::function<double(double)>& f, double debut, double fin, double pas,
                    const std::string& separateur = " ", bool virgule = false,
                    bool decroissant = false, double facteur = 1) {
    std::vector<std::string> lignes;
    // The 1e-9 slack keeps `fin` despite the rounding that builds up in l; 200 to 2500 by 2 gives
    // 1151 lines.
    for (double l = debut; l <= fin + 1e-9; l += pas) {
        std::ostringstream s;
        // Fifteen significant digits keep the written values close enough to the doubles for the
        // 1e-9 relative agreement the tests ask.
        s << std::setprecision(15) << l << separateur << f(l) / facteur;
        std::string t = s.str();
        // The decimal comma is only asked for with ';' or blank separators, where it cannot be
        // taken for the separator.
        if (virgule)
            for (std::size_t p = 0; p + separateur.size() <= t.size(); ++p)
                if (t[p] == '.')
                    t[p] = ',';
        lignes.push_back(t);
    }
    // Reversing whole lines gives the same samples in descending wavelength, which the reader must
    // put back in order.
    if (decroissant)
        std::reverse(lignes.begin(), lignes.end());
    std::string s;
    for (const auto& l : lignes)
        s += l + "\r\n";
    return s;
}

TEST(LecteurSpectreTexte, EveryLayoutGivesTheSameEffectiveValues) {
    const auto f = [](double l) { return planck(l) * (1 + 0.2 * std::sin(l / 37)); };
    // The reference is the plainest layout: space separated, ascending, W·m⁻²·nm⁻¹, no extra
    // lines.
    const RcDomaine reference = effectives(surGrille(lireSpectreOctets(
        "ref.txt", fichier(f, 200, 2500, 2), SeparateurSpectre::Auto, UniteSpectre::W_m2_nm)));
    struct Cas {
        const char* quoi;
        std::string texte;
        SeparateurSpectre separateur;
        UniteSpectre unite;
        // Number of lines the reader sets aside without refusing the file.
        std::size_t ecartees;
    };
    const std::vector<Cas> cas = {
        {"tab", fichier(f, 200, 2500, 2, "\t"), SeparateurSpectre::Auto, UniteSpectre::W_m2_nm, 0},
        {"comma", fichier(f, 200, 2500, 2, ","), SeparateurSpectre::Auto, UniteSpectre::W_m2_nm, 0},
        {"semicolon, decimal comma, header",
         "Spectroradiometer export\r\nDate;2026-12-13\r\nnm;W/m2/nm\r\n" +
             fichier(f, 200, 2500, 2, ";", true),
         SeparateurSpectre::Auto, UniteSpectre::W_m2_nm, 3},
        {"blank, decimal comma, comments",
         "# integration 100 ms\r\n\r\n" + fichier(f, 200, 2500, 2, "  ", true) + "# end\r\n",
         SeparateurSpectre::Blanc, UniteSpectre::W_m2_nm, 2},
        {"descending, mW", fichier(f, 200, 2500, 2, " ", false, true, 1e-3),
         SeparateurSpectre::Auto, UniteSpectre::mW_m2_nm, 0},
        {"uW/cm2 with footer", fichier(f, 200, 2500, 2, "\t", false, false, 1e-2) + "End\r\n",
         SeparateurSpectre::Tabulation, UniteSpectre::uW_cm2_nm, 1},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.quoi);
        const SpectreLu lu = lireSpectreOctets("s.txt", x.texte, x.separateur, x.unite);
        EXPECT_EQ(lu.ecartees.size(), x.ecartees);
        const RcDomaine r = effectives(surGrille(lu));
        // Every field of the domain, through its member pointer, must match the reference to 1e-9
        // relative.
        for (auto champ : RcDomaine::kChamps)
            EXPECT_NEAR(r.*champ, reference.*champ, 1e-9 * std::abs(reference.*champ));
    }
}

TEST(LecteurSpectreTexte, PlanckAt1nmAnd5nmAgreeWithin1PercentInTheVisibleAndInfrared) {
    // Both files cover 180 to 3000 nm. They differ only in step, so any gap comes from the
    // resampling of coarser data.
    const RcDomaine fin = effectives(surGrille(lireSpectreOctets(
        "1nm.txt", fichier(planck, 180, 3000, 1), SeparateurSpectre::Auto, UniteSpectre::W_m2_nm)));
    const RcDomaine gros = effectives(surGrille(lireSpectreOctets(
        "5nm.txt", fichier(planck, 180, 3000, 5), SeparateurSpectre::Auto, UniteSpectre::W_m2_nm)));
    // The visible and infrared fields sit where the Planck curve is smooth.
    for (auto champ :
         {&RcDomaine::Vis_E, &RcDomaine::Vis_L, &RcDomaine::VisIra, &RcDomaine::Ira, &RcDomaine::Ir,
          &RcDomaine::IrPeau, &RcDomaine::lumineux_E, &RcDomaine::Lumineux_L})
        EXPECT_NEAR(gros.*champ, fin.*champ, 0.01 * fin.*champ);
    // The ultraviolet tail falls by orders of magnitude over the band: linear interpolation
    // between 5 nm samples overestimates it, by 0.3 % for UVR here (the bound keeps a margin).
    for (auto champ : {&RcDomaine::Uvr, &RcDomaine::Uvbc, &RcDomaine::Uva})
        EXPECT_NEAR(gros.*champ, fin.*champ, 0.01 * fin.*champ);
}

TEST(LecteurSpectreTexte, ResamplingKeepsTheFileNodesAndTheIntegralOfFinerSpectra) {
    // On the grid's own wavelengths the values are kept exactly.
    const auto f = [](double l) { return 1 + std::cos(l / 9); };
    // 400 to 700 nm by 1 nm lands every sample on a grid node.
    const SpectreLu noeuds = lireSpectreOctets("a.txt", fichier(f, 400, 700, 1),
                                               SeparateurSpectre::Auto, UniteSpectre::W_m2_nm);
    const auto surNoeuds = surGrille(noeuds);
    // valeur[0] is the 400 nm sample and valeur[155] the 555 nm one; exact equality shows nodes
    // are copied, not averaged. The 399 nm node lies below the file's first sample and gets 0:
    // nothing is extrapolated.
    EXPECT_EQ(surNoeuds[400 - 180], noeuds.valeur[0]);
    EXPECT_EQ(surNoeuds[555 - 180], noeuds.valeur[155]);
    EXPECT_EQ(surNoeuds[399 - 180], 0);

    // A narrow line at 1234.5 nm sampled every 0.5 nm falls between the 10 nm nodes: point
    // sampling would lose it, the hat means keep its integral.
    const auto raie = [](double l) { return std::exp(-std::pow((l - 1234.5) / 1.5, 2)); };
    SpectreLu lu = lireSpectreOctets("raie.txt", fichier(raie, 1100, 1400, 0.5),
                                     SeparateurSpectre::Auto, UniteSpectre::W_m2_nm);
    // Trapezoidal integral over the file's own samples.
    double integraleFichier = 0;
    for (std::size_t i = 1; i < lu.lambda.size(); ++i)
        integraleFichier +=
            (lu.valeur[i] + lu.valeur[i - 1]) / 2 * (lu.lambda[i] - lu.lambda[i - 1]);
    const auto v = surGrille(lu);
    const Long_Onde g = grilleLongueursOndeParDefaut();
    double integraleGrille = 0;
    // g is indexed from 1 and v from 0, so v[k - 1] is the value at g[k].
    for (std::size_t k = 2; k <= kNbLongueursOnde; ++k)
        integraleGrille += (v[k - 1] + v[k - 2]) / 2 * (g[k] - g[k - 1]);
    EXPECT_NEAR(integraleGrille, integraleFichier, 1e-9 * integraleFichier);

    // Two samples 2 nm apart fill the node between them linearly.
    const auto deux = surGrille(lireSpectreOctets("d.txt", "400 1\n402 3\n",
                                                  SeparateurSpectre::Blanc, UniteSpectre::W_m2_nm));
    EXPECT_EQ(deux[400 - 180], 1);
    EXPECT_EQ(deux[401 - 180], 2);
    EXPECT_EQ(deux[402 - 180], 3);
}

TEST(LecteurSpectreTexte, SetAsideLinesAreReportedWithTheirReason) {
    SpectreLu lu = lireSpectreOctets("s.txt", "Header\n170 5\n400 -0.001\n401 2\n3100 1\n",
                                     SeparateurSpectre::Auto, UniteSpectre::W_m2_nm);
    // Called only for the out-of-grid entries it appends to lu.ecartees; the resampled values are
    // not used.
    reechantillonnerSpectre(lu, grilleLongueursOndeParDefaut(), kNbLongueursOnde);
    using R = LigneEcartee::Raison;
    std::vector<std::pair<std::int64_t, R>> vues;
    for (const auto& e : lu.ecartees)
        vues.emplace_back(e.ligne, e.raison);
    const std::vector<std::pair<std::int64_t, R>> attendues = {
        {1, R::Entete}, {3, R::ValeurNegative}, {2, R::HorsGrille}, {5, R::HorsGrille}};
    EXPECT_EQ(vues, attendues);
    // valeur[1] is the 400 nm sample: the negative value is kept as a sample at 0, not dropped.
    EXPECT_EQ(lu.valeur[1], 0);
}

TEST(LecteurSpectreTexte, FaultyFilesAreRefusedAtTheirLine) {
    struct Cas {
        const char* quoi;
        std::string texte;
        std::int64_t ligne;
    };
    const std::vector<Cas> cas = {
        {"not a spectrum", "Lorem ipsum\ndolor sit amet\n", 3},
        {"a single sample", "nm W\n400 1\n", 3},
        {"non-finite value", "400 1\n401 nan\n", 2},
        {"wavelength not above 0", "-1 1\n401 1\n", 1},
        {"out of order", "400 1\n401 1\n401 2\n", 3},
        {"descending then ascending", "410 1\n405 1\n406 2\n", 3},
        {"three numbers", "400 1\n401 2 3\n", 2},
        {"text amid the numbers", "400 1\nsaturated\n402 1\n", 2},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.quoi);
        try {
            lireSpectreOctets("mesure.txt", x.texte, SeparateurSpectre::Auto,
                              UniteSpectre::W_m2_nm);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "read";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.fichier(), "mesure.txt");
            EXPECT_EQ(e.ligne(), x.ligne) << e.what();
        }
    }
}

} // namespace
} // namespace lvx
