// Per-domain containers: tolerant maximum, combination rules, exposure limit values at their
// switch points and bounds, exceedance flags, queries and the eleven-line value file.
#include "hazard/TDomaine.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "hazard/TIntDomaine.hpp"
#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lvx {
namespace {

// kValeurs and kListes are member pointers over the eleven values and the source lists. A fresh
// object has every value 0 and every list {0, 0}.
TEST(TDomaine, NouveauEstNulAvecListesDeDeuxZeros) {
    TDomaine d;
    for (auto champ : TDomaine::kValeurs)
        EXPECT_EQ(d.*champ, 0.0);
    for (auto liste : TDomaine::kListes)
        EXPECT_EQ(d.*liste, (std::vector<std::int32_t>{0, 0}));
}

// Two values are equal when the candidate lies within 0.1 % of the current one. When equal, the
// candidate's value is returned. At a current value of 0 the band has zero width, so any positive
// candidate wins.
TEST(TDomaine, MaxAvecToleranceDonneLIssueEtLaValeur) {
    struct Cas {
        double c, v, attendu;
        TDomaine::Issue issue;
    };
    using I = TDomaine::Issue;
    const Cas cas[] = {
        {100.0, 100.1, 100.1, I::Egaux}, // upper edge of the 0.1 % band
        {100.0, 99.9, 99.9, I::Egaux},   // lower edge
        {100.0, 100.11, 100.11, I::CandidatPlusGrand},
        {100.0, 99.8, 100.0, I::CourantPlusGrand},
        {0.0, 0.0, 0.0, I::Egaux}, // no tolerance at 0
        {0.0, 1e-30, 1e-30, I::CandidatPlusGrand},
    };
    for (const Cas& k : cas) {
        TDomaine::Issue issue{};
        EXPECT_DOUBLE_EQ(TDomaine::maxAvecTolerance(k.c, k.v, issue), k.attendu)
            << k.c << " " << k.v;
        EXPECT_EQ(issue, k.issue) << k.c << " " << k.v;
    }
}

// Fields are filled base + 1 to base + 11 in SetDomaine order: Uvr, Uvbc, Uva, Vis_E, Vis_L,
// VisIra, Ira, Ir, IrPeau, Lumineux_E, Lumineux_L.
TDomaine domaineRempli(double base) {
    TDomaine d;
    d.SetDomaine(base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8,
                 base + 9, base + 10, base + 11);
    return d;
}

TEST(TDomaine, SommeEclAjouteLesEclairementsSeulement) {
    TDomaine a = domaineRempli(0);
    a.sommeEcl(domaineRempli(100));
    // Irradiances (fields 1-4 and 8-10) are summed, for example 4 + 104 = 108 for Vis_E. The
    // radiances Vis_L, VisIra, Ira and Lumineux_L keep a's values 5, 6, 7 and 11.
    EXPECT_EQ(a.versRcDomaine(), (RcDomaine{102, 104, 106, 108, 5, 6, 7, 116, 118, 120, 11}));
}

TEST(TDomaine, SommeEclouMaxiLumGardeLaPireLuminance) {
    TDomaine a = domaineRempli(0);
    TDomaine b;
    b.SetDomaine(1, 1, 1, 1, 50, 1, 50, 1, 1, 1, 1);
    a.sommeEclouMaxiLum(b);
    // Irradiances add as before, for example 1 + 1 = 2 for Uvr. Each radiance becomes the larger
    // of the two: Vis_L and Ira reach 50, while VisIra stays 6 and Lumineux_L stays 11.
    EXPECT_EQ(a.versRcDomaine(), (RcDomaine{2, 3, 4, 5, 50, 6, 50, 9, 10, 11, 11}));
}

TEST(TDomaine, ParcoursCesseDAdditionnerAuxDureesDesLimitesConstantes) {
    TDomaine b;
    // b puts 10 on Vis_E, Ir and IrPeau, so summing (a's 4, 8, 9 + 10) and taking the maximum (10)
    // give different results.
    b.SetDomaine(1, 1, 1, 10, 1, 1, 1, 10, 10, 1, 1);
    struct Cas {
        double temps;
        double visE, ir, irPeau;
    };
    const Cas cas[] = {
        {999.0, 14, 18, 19},  // everything adds up
        {1000.0, 14, 10, 10}, // infrared: the worse point
        {9999.0, 14, 10, 10},
        {10000.0, 10, 10, 10}, // blue-light irradiance too
    };
    for (const Cas& k : cas) {
        TDomaine a = domaineRempli(0);
        // Below 1000 s everything adds. From 1000 s Ir and IrPeau take the maximum; from 10000 s
        // Vis_E does too. Uvr and Lumineux_E keep adding at every duration.
        a.sommeEclOuMaxiLumDuParcours(k.temps, b);
        EXPECT_EQ(a.FVis_E, k.visE) << k.temps;
        EXPECT_EQ(a.FIr, k.ir) << k.temps;
        EXPECT_EQ(a.FIrPeau, k.irPeau) << k.temps;
        EXPECT_EQ(a.FUvr, 2.0);
        EXPECT_EQ(a.FLumineux_E, 11.0);
        EXPECT_EQ(a.FVis_L, 5.0); // radiances: max
    }
}

TEST(TDomaine, MaxiEntreLuimemeEtTientLaListeDesSources) {
    TDomaine acc;
    TDomaine s1;
    s1.SetDomaine(100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    s1.setNumSource(1);
    // On a larger value the list is reset to {0, source}. Within the 0.1 % band the source is
    // appended; below the band the list is left alone.
    acc.maxiEntreLuimemeEt(s1);
    EXPECT_EQ(acc.FUvr, 100.0);
    EXPECT_EQ(acc.FNumUvr, (std::vector<std::int32_t>{0, 1}));
    // Absent values (<= 1e-25) change nothing, not even the lists.
    EXPECT_EQ(acc.FNumUvbc, (std::vector<std::int32_t>{0, 0}));

    TDomaine egal = acc;
    TDomaine s2;
    // 1e-38 is under the absence threshold, so FUvbc stays 0 and its list is not touched.
    s2.SetDomaine(100.05, 1e-38, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    s2.setNumSource(2);
    egal.maxiEntreLuimemeEt(s2);
    EXPECT_EQ(egal.FUvr, 100.05);
    EXPECT_EQ(egal.FNumUvr, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(egal.FUvbc, 0.0);

    TDomaine plusGrand = acc;
    s2.FUvr = 100.2;
    plusGrand.maxiEntreLuimemeEt(s2);
    EXPECT_EQ(plusGrand.FUvr, 100.2);
    EXPECT_EQ(plusGrand.FNumUvr, (std::vector<std::int32_t>{0, 2}));

    TDomaine plusPetit = acc;
    s2.FUvr = 50;
    plusPetit.maxiEntreLuimemeEt(s2);
    EXPECT_EQ(plusPetit.FUvr, 100.0);
    EXPECT_EQ(plusPetit.FNumUvr, (std::vector<std::int32_t>{0, 1}));
}

TEST(TDomaine, MiseAZeroParGroupeEtVueOeilSeulement) {
    TDomaine d = domaineRempli(0);
    TDomaine oeil;
    // The eye-only view copies every field except Uvr and IrPeau, which become 0.
    oeil.SetDomaineRisqueOeilSeulement(d);
    EXPECT_EQ(oeil.versRcDomaine(), (RcDomaine{0, 2, 3, 4, 5, 6, 7, 8, 0, 10, 11}));
    d.uVEgalZero();
    d.visibleEclEgalZero();
    d.visIRaEgalZero();
    // uVEgalZero clears the first three fields, visibleEclEgalZero clears Vis_E, and
    // visIRaEgalZero clears VisIra and Ira. Vis_L, Ir, IrPeau and both photometric values survive.
    EXPECT_EQ(d.versRcDomaine(), (RcDomaine{0, 0, 0, 0, 5, 0, 0, 8, 9, 10, 11}));
    d.visibleLumEgalZero();
    d.iREgalZero();
    // Vis_L goes next, then Ir with IrPeau. The photometric pair 10 and 11 is never cleared.
    EXPECT_EQ(d.versRcDomaine(), (RcDomaine{0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 11}));
}

TEST(TDomaine, MultiplieParCoefficientsParDomaine) {
    const TDomaine d = domaineRempli(0);
    RcDomaine coef{2, 2, 2, 2, 2, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    RcDomaine r;
    // The factors apply field by field, for example 6 × 0.5 = 3 for VisIra. The scalar overload
    // multiplies all fields, giving 11 × 3 = 33 for Lumineux_L.
    d.multipliePar(coef, r);
    EXPECT_EQ(r, (RcDomaine{2, 4, 6, 8, 10, 3, 3.5, 4, 4.5, 5, 5.5}));
    TDomaine t;
    d.multipliePar(3.0, t);
    EXPECT_EQ(t.FLumineux_L, 33.0);
}

// ---- Exposure limit values ----

// Effective irradiances and radiances fed to every case below.
struct Exposition {
    TDomaine E;
    RcDomaine L;
    Exposition() {
        // The irradiances are Uvr 3, Uvbc 6, Uva 50, Vis_E 2, Ir 400, IrPeau 5000 and Lumineux_E
        // 700; the other fields are 0.
        E.SetDomaine(3, 6, 50, 2, 0, 0, 0, 400, 5000, 700, 0);
        L.Vis_L = 1000;
        L.VisIra = 1e5;
        L.Ira = 2e4;
        L.Lumineux_L = 9;
    }
};

struct CasRisque {
    const char* nom;
    TypeRefVLE ref;
    double t, alpha, alpha13;
    // The index field the case checks, read through a member pointer.
    double TDomaine::*champ;
    double attendu;
};

class CalculRisque : public ::testing::TestWithParam<CasRisque> {};

TEST_P(CalculRisque, IndiceAttendu) {
    const CasRisque& k = GetParam();
    Exposition x;
    TDomaine r;
    TypeRefVLE ref = k.ref;
    // ref is taken by reference because calculRisque may replace it, for example with ERROR.
    r.calculRisque(k.t, k.alpha, k.alpha13, x.E, x.L, ref);
    EXPECT_EQ(ref, k.ref);
    // The not-applicable marker is compared exactly. Other indices get a relative tolerance, plus
    // a tiny absolute one so that zero can be expected.
    if (k.attendu == kIndiceNonApplicable)
        EXPECT_EQ(r.*k.champ, kIndiceNonApplicable);
    else
        EXPECT_NEAR(r.*k.champ, k.attendu, 1e-9 * std::abs(k.attendu) + 1e-15);
}

// Each expected index is the exposure above divided by the limit value, worked out here from the
// limit formula its group's comment states. The formulas are the exposure limit values of the
// regulation (Directive 2006/25/EC, Annex I, Table 1.1: ultraviolet doses, blue-light radiance
// dose, retinal thermal, infrared on the eye and on the skin) and of the ICNIRP guidelines on
// limits of exposure to incoherent visible and infrared radiation (2013).
constexpr auto R = TypeRefVLE::Reglement;
constexpr auto I13 = TypeRefVLE::ICNIRP2013;
// 10^0.25, the growth of the skin limit 20000 t^0.25 at the 10 s cap. At 10 s the index is 5000 ×
// 10 / (20000 × 10^0.25) = 2.5 / q10.
const double q10 = std::pow(10.0, 0.25);

// Worked examples: Uvr at 60 s is 3 × 60 / 30 = 6, and Uva at 1000 s is 50 × 1000 / 10000 = 5.
// Vis_E at 50 s is 2 × 50 / 100 = 1, Vis_L at 5000 s is 1000 × 5000 / 1e6 = 5, and Ir at 1000 s is
// 400 / 100 = 4. Each test is named after the case's nom.
INSTANTIATE_TEST_SUITE_P(
    LimitesDExposition, CalculRisque,
    ::testing::Values(
        // Ultraviolet doses of 30 and 10000 J/m².
        CasRisque{"Uvr_t60", R, 60, 0.01, 0.01, &TDomaine::FUvr, 6.0},
        CasRisque{"Uvbc_t60", R, 60, 0.01, 0.01, &TDomaine::FUvbc, 12.0},
        CasRisque{"Uva_t1000", R, 1000, 0.01, 0.01, &TDomaine::FUva, 5.0},
        CasRisque{"Uvr_t0", R, 0, 0.01, 0.01, &TDomaine::FUvr, 0.0},
        // Blue light: dose form up to and including the switch points.
        CasRisque{"VisE_t50", R, 50, 0.01, 0.01, &TDomaine::FVis_E, 1.0},
        CasRisque{"VisE_t100", R, 100, 0.01, 0.01, &TDomaine::FVis_E, 2.0},
        CasRisque{"VisE_t1e5", R, 1e5, 0.01, 0.01, &TDomaine::FVis_E, 2.0},
        CasRisque{"VisE_t0", R, 0, 0.01, 0.01, &TDomaine::FVis_E, 0.0},
        CasRisque{"VisL_t5000", R, 5000, 0.01, 0.01, &TDomaine::FVis_L, 5.0},
        CasRisque{"VisL_t10000", R, 10000, 0.01, 0.01, &TDomaine::FVis_L, 10.0},
        CasRisque{"VisL_t28800", R, 28800, 0.01, 0.01, &TDomaine::FVis_L, 10.0},
        // Infrared on the eye: 18000 t^-0.75 below 1000 s, then 100 W/m².
        CasRisque{"Ir_t0", R, 0, 0.01, 0.01, &TDomaine::FIr, 0.0},
        CasRisque{"Ir_t1", R, 1, 0.01, 0.01, &TDomaine::FIr, 400.0 / 18000.0},
        CasRisque{"Ir_t999", R, 999, 0.01, 0.01, &TDomaine::FIr,
                  400.0 / (18000.0 * std::pow(999.0, -0.75))},
        CasRisque{"Ir_t1000", R, 1000, 0.01, 0.01, &TDomaine::FIr, 4.0},
        // Skin: 20000 t^0.25 J/m², t counted up to 10 s.
        CasRisque{"IrPeau_t0", R, 0, 0.01, 0.01, &TDomaine::FIrPeau, 0.0},
        CasRisque{"IrPeau_t1", R, 1, 0.01, 0.01, &TDomaine::FIrPeau, 0.25},
        CasRisque{"IrPeau_t10", R, 10, 0.01, 0.01, &TDomaine::FIrPeau, 2.5 / q10},
        CasRisque{"IrPeau_t3600", R, 3600, 0.01, 0.01, &TDomaine::FIrPeau, 2.5 / q10},
        // Photometric values are copied.
        CasRisque{"LumE", R, 7, 0.01, 0.01, &TDomaine::FLumineux_E, 700.0},
        CasRisque{"LumL", R, 7, 0.01, 0.01, &TDomaine::FLumineux_L, 9.0},
        // Regulation, retinal thermal: Cα in [0.0017, 0.1], tc in [1e-5, 10] s.
        CasRisque{"VisIra_alphaPetit_t20", R, 20, 0.0005, 0.01, &TDomaine::FVisIra,
                  1e5 * 0.0017 * q10 / 50000.0},
        CasRisque{"VisIra_alpha0_0017", R, 20, 0.0017, 0.01, &TDomaine::FVisIra,
                  1e5 * 0.0017 * q10 / 50000.0},
        CasRisque{"VisIra_alphaGrand", R, 1, 0.3, 0.01, &TDomaine::FVisIra, 0.2},
        CasRisque{"VisIra_t1e_7", R, 1e-7, 0.1, 0.01, &TDomaine::FVisIra,
                  1e5 * 0.1 * std::pow(1e-5, 0.25) / 50000.0},
        CasRisque{"Ira_t5", R, 5, 0.05, 0.01, &TDomaine::FIra, kIndiceNonApplicable},
        CasRisque{"Ira_t10", R, 10, 0.05, 0.01, &TDomaine::FIra, kIndiceNonApplicable},
        CasRisque{"Ira_alphaPetit", R, 20, 0.0005, 0.01, &TDomaine::FIra, 2e4 * 0.011 / 6000.0},
        CasRisque{"Ira_alpha0_011", R, 20, 0.011, 0.01, &TDomaine::FIra, 2e4 * 0.011 / 6000.0},
        CasRisque{"Ira_alpha0_05", R, 20, 0.05, 0.01, &TDomaine::FIra, 2e4 * 0.05 / 6000.0},
        CasRisque{"Ira_alphaGrand", R, 20, 0.3, 0.01, &TDomaine::FIra, 2e4 * 0.1 / 6000.0},
        // ICNIRP 2013: α used unchanged; 0.25 s and 100 s switch points.
        CasRisque{"G_VisIra_t0_1", I13, 0.1, 0.3, 0.01, &TDomaine::FVisIra,
                  1e5 * 0.1 * 0.01 / (20000.0 * std::pow(0.1, 0.75))},
        CasRisque{"G_VisIra_t0_25", I13, 0.25, 0.3, 0.01, &TDomaine::FVisIra,
                  1e5 * 0.25 * 0.01 / (20000.0 * std::pow(0.25, 0.75))},
        CasRisque{"G_VisIra_t1", I13, 1, 0.3, 0.01, &TDomaine::FVisIra, 1e5 * 0.01 / 28000.0},
        CasRisque{"G_VisIra_alphaNonBorne", I13, 1, 0.3, 0.0005, &TDomaine::FVisIra,
                  1e5 * 0.0005 / 28000.0},
        CasRisque{"G_Ira_t0_1", I13, 0.1, 0.3, 0.01, &TDomaine::FIra, kIndiceNonApplicable},
        CasRisque{"G_Ira_t0_25", I13, 0.25, 0.3, 0.01, &TDomaine::FIra, kIndiceNonApplicable},
        CasRisque{"G_Ira_t1", I13, 1, 0.3, 0.01, &TDomaine::FIra, 0.01},
        CasRisque{"G_Ira_t99", I13, 99, 0.3, 0.01, &TDomaine::FIra,
                  2e4 * 0.01 * std::pow(99.0, 0.25) / 20000.0},
        CasRisque{"G_Ira_t100", I13, 100, 0.3, 0.01, &TDomaine::FIra, 2e4 * 0.01 / 6300.0},
        CasRisque{"G_VisL_t0_1", I13, 0.1, 0.3, 0.01, &TDomaine::FVis_L, kIndiceNonApplicable},
        CasRisque{"G_VisE_t0_1", I13, 0.1, 0.3, 0.01, &TDomaine::FVis_E, kIndiceNonApplicable},
        CasRisque{"G_VisL_t0_25", I13, 0.25, 0.3, 0.01, &TDomaine::FVis_L, 0.00025},
        CasRisque{"G_VisE_t0_25", I13, 0.25, 0.3, 0.01, &TDomaine::FVis_E, 0.005},
        CasRisque{"R_VisL_t0_1", R, 0.1, 0.3, 0.01, &TDomaine::FVis_L, 0.0001}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(TDomaine, ReferentielInconnuDonneErrorEtGardeLesValeursRetiniennes) {
    Exposition x;
    TDomaine r;
    r.FVisIra = 123;
    r.FIra = 456;
    // 9 is outside TypeRefVLE, so ref comes back as ERROR. The retinal thermal indices keep their
    // earlier 123 and 456, while Uvr is still 3 × 20 / 30 = 2.
    TypeRefVLE ref = static_cast<TypeRefVLE>(9);
    r.calculRisque(20, 0.01, 0.01, x.E, x.L, ref);
    EXPECT_EQ(ref, TypeRefVLE::ERROR);
    EXPECT_EQ(r.FVisIra, 123.0);
    EXPECT_EQ(r.FIra, 456.0);
    EXPECT_DOUBLE_EQ(r.FUvr, 2.0); // the other limits still apply
    ref = TypeRefVLE::ERROR;
    r.calculRisque(20, 0.01, 0.01, x.E, x.L, ref);
    EXPECT_EQ(ref, TypeRefVLE::ERROR);
}

// ---- Flags and queries ----

TEST(TDomaine, DrapeauxDeDepassement) {
    // Arrays hold one slot per index 0 to 3. Index 4 is refused.
    TIntDomaine flags(3);
    TDomaine d;
    d.SetDomaine(0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 7, 99, 99);
    // An index of 1 or more sets the flag for its domain. IrPeau is flagged, but neither it nor
    // the photometric values reach FGlobal.
    d.domaineSupAValeurLimite(2, 1, flags);
    EXPECT_EQ(flags.FIrPeau[2], 1);
    EXPECT_EQ(flags.FGlobal[2], 0);       // the skin thermal flag does not count
    EXPECT_EQ(flags.FLlumineuxEcl[2], 0); // photometric arrays untouched
    EXPECT_EQ(flags.FUvr[2], 0);

    d.FVis_L = 1.0; // at the limit counts as exceeding
    d.domaineSupAValeurLimite(3, 1, flags);
    EXPECT_EQ(flags.FVisLum[3], 1);
    EXPECT_EQ(flags.FGlobal[3], 1);
    EXPECT_EQ(flags.FGlobal[1], 0);
    EXPECT_THROW(d.domaineSupAValeurLimite(4, 1, flags), ErreurLvx);
}

TEST(TDomaine, DomainePreponderantEtValeurMax) {
    TDomaine d;
    // All fields at zero give the first domain, Uvr.
    EXPECT_EQ(d.domainePreponderant(), NomDomaine::Dom_Uvr);
    d.FUvr = 1.0;
    // 1.0005 lies within the 0.1 % band of Uvr's 1.0, so Uvr stays preponderant; 1.002 lies
    // outside it and Ir wins.
    d.FIr = 1.0005;
    EXPECT_EQ(d.domainePreponderant(), NomDomaine::Dom_Uvr);
    d.FIr = 1.002;
    EXPECT_EQ(d.domainePreponderant(), NomDomaine::Dom_Ir);
    EXPECT_EQ(static_cast<int>(d.domainePreponderant()), 8);
    d.FIrPeau = 50; // not part of the global index
    d.FLumineux_E = 60;
    // The maximum leaves out IrPeau and the photometric values. That is why 50 and 60 are ignored
    // here, and the global domain returns the same 1.002.
    EXPECT_DOUBLE_EQ(d.retourneValeurMax(), 1.002);
    EXPECT_DOUBLE_EQ(d.retourneValeurPourDomaine(NomDomaine::Dom_Global), 1.002);
}

TEST(TDomaine, RetourneValeurPourDomaine) {
    TDomaine d = domaineRempli(0);
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
        EXPECT_EQ(d.retourneValeurPourDomaine(kDomainesStockes[i]), static_cast<double>(i + 1));
    // Dom_Vis is not a stored field: it combines Vis_E (4) and Vis_L (5) and gives 5.
    EXPECT_EQ(d.retourneValeurPourDomaine(NomDomaine::Dom_Vis), 5.0);
    d.FVis_E = 5.004; // within 0.1 %: the candidate (Vis_L) is kept
    EXPECT_EQ(d.retourneValeurPourDomaine(NomDomaine::Dom_Vis), 5.0);
    // A value outside the enumeration is the code's own fault: an assertion, no input error.
    EXPECT_THROW(d.retourneValeurPourDomaine(static_cast<NomDomaine>(13)), ErreurInterne);
}

// ---- The eleven-line value file ----

TEST(TDomaine, FichierDeValeursAllerRetour) {
    test::DossierTemporaire dossier;
    TDomaine d;
    // The values include a negative, a zero, 1e-38 and 3e10, so the exponent must take four digits
    // and a sign.
    d.SetDomaine(1.23456e-3, -2.5, 0, 1e-38, 123456.7, 3e10, 7, 8, 9, 10, 11);
    EcrivainTexte f;
    // The lines around the block check that exactly eleven lines are written and that reading
    // stops after them.
    f.ligne("before");
    d.sauvegarde(f);
    f.ligne("after");
    const std::string chemin = dossier.racine() + "v.txt";
    f.enregistrer(chemin);
    const std::string octets = test::lireOctets(chemin);
    // "before\r\n" takes 8 bytes, so the UVR line starts at byte 8. The label is padded to 13
    // columns and the value has four decimals and a four-digit exponent.
    EXPECT_EQ(octets.substr(8, 27), "UVR          1.2346E-0003\r\n");
    EXPECT_NE(octets.find("Visible Ecl  1.0000E-0038\r\n"), std::string::npos);

    LecteurTexte l(chemin);
    l.passerLigne();
    TDomaine relu;
    // A successful read returns true and leaves the reader on the next line.
    EXPECT_TRUE(relu.chargeFichier(l));
    for (auto champ : TDomaine::kValeurs)
        EXPECT_NEAR(relu.*champ, d.*champ, std::abs(d.*champ) * 5e-5);
    EXPECT_EQ(l.lireLigne(), "after");
}

TEST(TDomaine, FichierDeValeursIlliblesNommeLaLigne) {
    std::string texte = "x\r\n";
    for (int i = 0; i < 11; ++i)
        texte += std::string(kLibellesDomaines[static_cast<std::size_t>(i)]) +
                 (i == 4 ? " abc" : " 1.0000E+0000") + "\r\n";
    LecteurTexte l("Grille1.txt", texte, Encodage::Cp1252);
    l.passerLigne();
    TDomaine d;
    try {
        d.chargeFichier(l);
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.ligne(), 6);
        EXPECT_EQ(e.fichier(), "Grille1.txt");
    }
}

// ---- TIntDomaine, TReelDomaine ----

TEST(TIntDomaine, TailleCopieEtAgregats) {
    // A size of 2 gives slots 0 to 2. initTaille(3) grows every array to 4 slots and keeps what
    // was there.
    TIntDomaine a(2);
    a.FUvr[1] = 1;
    a.FIrPeau[1] = 4;
    a.FLlumineuxEcl[1] = 100; // photometric: no part in the aggregates
    a.FVisLum[2] = 3;
    a.initTaille(3); // grows, keeping contents
    EXPECT_EQ(a.FUvr[1], 1);
    EXPECT_EQ(a.FGlobal.size(), 4u);
    // The sum covers every non-photometric field: slot 1 gets 1 + 4 = 5, and slot 2 gets 3. The
    // photometric 100 is left out.
    a.faireSommeDomainesDansGlobal();
    EXPECT_EQ(a.FGlobal[1], 5);
    EXPECT_EQ(a.FGlobal[2], 3);
    // The maximum replaces the sum: slot 1 becomes 4, and an empty slot 3 stays 0.
    a.prendreMaxDomaineDansGlobal();
    EXPECT_EQ(a.FGlobal[1], 4);
    EXPECT_EQ(a.FGlobal[3], 0);

    TIntDomaine b(3);
    // init copies from an array of the same size. A smaller source is refused.
    b.init(a);
    EXPECT_EQ(b.FVisLum[2], 3);
    TIntDomaine petit(1);
    EXPECT_THROW(b.init(petit), ErreurLvx);
    TIntDomaine c(3);
    // The multiplication writes into c, for example 4 × 3 = 12.
    a.multipliePar(3, c);
    EXPECT_EQ(c.FIrPeau[1], 12);
    b.toutaZero();
    EXPECT_EQ(b.FVisLum[2], 0);
}

TEST(TIntDomaine, DepassementDEntierEstUneErreur) {
    TIntDomaine a(1);
    // INT32_MAX + 1 in the sum, and INT32_MAX × 2 in the multiplication, each raise ErreurLvx
    // instead of wrapping.
    a.FUvr[1] = std::numeric_limits<std::int32_t>::max();
    a.FUvbc[1] = 1;
    EXPECT_THROW(a.faireSommeDomainesDansGlobal(), ErreurLvx);
    TIntDomaine c(1);
    EXPECT_THROW(a.multipliePar(2, c), ErreurLvx);
}

TEST(TReelDomaine, RetourneValeurEtDomainesRefuses) {
    TReelDomaine r(2);
    r.FVisEcl[2] = 4.5;
    r.LumineuxLum[1] = 2.0;
    TReelDomaine s;
    // s starts empty. multipliePar gives it room for index 2, and its values are 4.5 × 2 = 9 and 2
    // × 2 = 4.
    r.multipliePar(2.0, s);
    EXPECT_EQ(s.retourneValeur(NomDomaine::Dom_Vis_E, 2), 9.0);
    EXPECT_EQ(s.retourneValeur(NomDomaine::Dom_lumineux_L, 1), 4.0);
    // Dom_Vis and Dom_Global have no stored array. Index 3 lies past a size of 2.
    for (NomDomaine d : {NomDomaine::Dom_Vis, NomDomaine::Dom_Global})
        EXPECT_THROW(r.retourneValeur(d, 1), ErreurInterne);
    EXPECT_THROW(r.retourneValeur(NomDomaine::Dom_Uvr, 3), ErreurLvx);
}

} // namespace
} // namespace lvx
