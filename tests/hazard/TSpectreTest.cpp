// Effective values of spectra: band edges and trapezoidal weights on the uneven grid, flat
// spectra integrated by hand, filters, coverage of the ranges and the framework switch.
#include "hazard/TSpectre.hpp"

#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "hazard/TCouleurSpectre.hpp"
#include "hazard/TSpectreLampe.hpp"
#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace lvx {
namespace {

// Every weighting function equal to 1: the effective values become the band integrals.
TabEff tablesUnite() {
    TabEff t;
    t.Lambda = grilleLongueursOndeParDefaut();
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        t.TableS[k] = t.TableB[k] = t.TableR[k] = t.TableR_2013[k] = t.TableV[k] = 1.0L;
    t.nbLignes = 841;
    return t;
}

std::size_t indiceDe(int lambda) {
    const Long_Onde g = grilleLongueursOndeParDefaut();
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        if (g[k] == lambda)
            return k;
    throw ErreurLvx("not on the grid");
}

// A record on the default grid with every range covered; irradiance and radiance constant.
RcRayonnement spectrePlat(double e, double l) {
    RcRayonnement r;
    r.Nval = 841;
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        r.S_Spect_Ecl.Valeur[k] = e;
        r.S_Spect_Lum.Valeur[k] = l;
    }
    return r;
}

// A record whose only non-zero sample is at lambda.
RcRayonnement raie(int lambda, double e, double l) {
    RcRayonnement r = spectrePlat(0, 0);
    r.S_Spect_Ecl.Valeur[indiceDe(lambda)] = e;
    r.S_Spect_Lum.Valeur[indiceDe(lambda)] = l;
    return r;
}

TEST(TSpectre, PoidsDesRaiesAuxBordsDesBandes) {
    const TabEff unite = tablesUnite();
    struct Cas {
        int lambda;
        double TDomaine::*champ;
        double poids;
    };
    const Cas cas[] = {
        {180, &TDomaine::FUvr, 0.5}, // first sample of the spectrum
        {199, &TDomaine::FUvr, 1.0},
        {200, &TDomaine::FUvr, 0.5}, // edge, "next" rule
        {201, &TDomaine::FUvr, 1.0},
        {400, &TDomaine::FUvr, 0.5},
        {401, &TDomaine::FUvr, 0.0},
        {315, &TDomaine::FUva, 0.5},
        {314, &TDomaine::FUva, 0.0},
        {300, &TDomaine::FVis_E, 0.5},
        {700, &TDomaine::FVis_E, 0.5},
        {380, &TDomaine::FIrPeau, 0.5}, // "previous" rule
        {799, &TDomaine::FIrPeau, 1.0},
        {800, &TDomaine::FIrPeau, 5.5},  // first 10 nm step
        {3000, &TDomaine::FIrPeau, 5.0}, // last sample
        {780, &TDomaine::FIr, 0.5},
        {779, &TDomaine::FIr, 0.0},
        {780, &TDomaine::FLumineux_E, 0.5 * 683},
    };
    for (const Cas& k : cas) {
        TSpectre s(raie(k.lambda, 1.0, 0.0), unite);
        EXPECT_DOUBLE_EQ(s.getEclairement().*k.champ, k.poids) << k.lambda;
    }
    // Radiance-based domains: the 1400 nm edge takes half the next interval.
    TSpectre visIra(raie(1400, 0.0, 1.0), unite);
    EXPECT_DOUBLE_EQ(visIra.getLuminance().FVisIra, 5.0);
    EXPECT_DOUBLE_EQ(visIra.getLuminance().FIra, 5.0);
}

TEST(TSpectre, SpectrePlatDonneLesIntegralesDeBande) {
    // Integrals of a flat spectrum E = 1, L = 2 with unit weights, counted by hand from the
    // grid: e.g. IrPeau = 0.5 + 418 + 1 + 5.5 + 219 × 10 + 5 = 2620 over 380 .. 3000 nm.
    TSpectre s(spectrePlat(1.0, 2.0), tablesUnite());
    const TDomaine& e = s.getEclairement();
    const TDomaine& l = s.getLuminance();
    EXPECT_DOUBLE_EQ(e.FUvr, 219.5);
    EXPECT_DOUBLE_EQ(e.FUvbc, 219.5);
    EXPECT_DOUBLE_EQ(e.FUva, 85.0);
    EXPECT_DOUBLE_EQ(e.FVis_E, 400.0);
    EXPECT_DOUBLE_EQ(e.FIrPeau, 2620.0);
    EXPECT_DOUBLE_EQ(e.FIr, 2220.0);
    EXPECT_DOUBLE_EQ(e.FLumineux_E, 400.0 * 683);
    EXPECT_DOUBLE_EQ(l.FVis_L, 800.0);
    EXPECT_DOUBLE_EQ(l.FVisIra, 2040.0);
    EXPECT_DOUBLE_EQ(l.FIra, 1240.0);
    EXPECT_DOUBLE_EQ(l.FLumineux_L, 800.0 * 683);

    s.initRefVLE(TypeRefVLE::ICNIRP2013);
    // 0.3 × (780 .. 1000: 220) + (1000 .. 3000: 2000); the 1000 nm sample counts in both.
    EXPECT_DOUBLE_EQ(s.getEclairement().FIr, 0.3 * 220 + 2000);
    EXPECT_DOUBLE_EQ(s.getLuminance().FIra, s.getLuminance().FVisIra);
    EXPECT_DOUBLE_EQ(s.getLuminance().FVisIra, 2040.0);
}

class TSpectreTableInstallee : public ::testing::Test {
protected:
    const TabEff tables = chargeTabEff(test::racineInstallee() + kFichierTableSBRRV);
};

TEST_F(TSpectreTableInstallee, PonderationsPublieesEtChangementDeReferentiel) {
    // A line at 435 nm: R = 10 for the regulation, 1 for the 2013 guidelines; B = 1.
    TSpectre s(raie(435, 2.0, 3.0), tables);
    EXPECT_EQ(s.getRefVLE(), TypeRefVLE::Reglement);
    EXPECT_NEAR(s.getEclairement().FVis_E, 2.0, 1e-12);
    EXPECT_NEAR(s.getLuminance().FVis_L, 3.0, 1e-12);
    EXPECT_NEAR(s.getLuminance().FVisIra, 30.0, 1e-12);
    s.initRefVLE(TypeRefVLE::ICNIRP2013);
    EXPECT_NEAR(s.getLuminance().FVisIra, 3.0, 1e-12);
    // A line at 270 nm: S = 1.
    TSpectre uv(raie(270, 4.0, 0.0), tables);
    EXPECT_NEAR(uv.getEclairement().FUvr, 4.0, 1e-12);
    // At 555 nm: V = 1, 683 lm/W.
    TSpectre lum(raie(555, 1.0, 1.0), tables);
    EXPECT_NEAR(lum.getEclairement().FLumineux_E, 683.0, 1e-9);
}

TEST(TSpectre, TableAbsenteOuIllisibleNommeFichierEtLigne) {
    test::DossierTemporaire dossier;
    try {
        chargeTabEff(dossier.racine() + kFichierTableSBRRV);
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(e.fichier().find("TableSBRRV.DAT"), std::string::npos) << e.what();
    }
    dossier.ecrire("EXE/TableSBRRV.DAT", "180 0.012 0 0 0 0\r\n181 0.0126 0 0 0 0\r\n"
                                         "182 0.0132 0 x 0 0\r\n");
    try {
        chargeTabEff(dossier.racine() + kFichierTableSBRRV);
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(e.fichier().find("TableSBRRV.DAT"), std::string::npos) << e.what();
        EXPECT_EQ(e.ligne(), 3) << e.what();
        EXPECT_NE(std::string(e.what()).find("'x'"), std::string::npos) << e.what();
    }
}

TEST(TSpectre, ReglesDesBordsSurUneGrilleIrreguliere) {
    // On the default grid the "next" and "previous" rules give the same weights at most edges;
    // this uneven grid (370, 380, 420, 780, 1000, 3000 nm) tells them apart.
    RcRayonnement r = spectrePlat(1.0, 1.0);
    r.Nval = 6;
    const std::int16_t grille[] = {370, 380, 420, 780, 1000, 3000};
    for (std::size_t k = 1; k <= 6; ++k)
        r.S_Spect_Ecl.Lambda[k] = r.S_Spect_Lum.Lambda[k] = grille[k - 1];
    TSpectre s(r, tablesUnite());
    const TDomaine& e = s.getEclairement();
    EXPECT_DOUBLE_EQ(e.FIrPeau, 5 + 200 + 290 + 1110 + 1000);  // 380 nm: half the interval below
    EXPECT_DOUBLE_EQ(e.FIr, 180 + 1110 + 1000);                // 780 nm: half the interval below
    EXPECT_DOUBLE_EQ(e.FLumineux_E, (20 + 200 + 110) * 683.0); // edges: half the interval above
    EXPECT_DOUBLE_EQ(e.FUva, 5 + 25);                          // 370 nm: first sample
    EXPECT_DOUBLE_EQ(s.getLuminance().FVisIra, 20 + 200 + 290 + 1110);
    EXPECT_DOUBLE_EQ(s.getLuminance().FIra, 110 + 1110);
    s.initRefVLE(TypeRefVLE::ICNIRP2013);
    EXPECT_DOUBLE_EQ(s.getEclairement().FIr, 0.3 * (180 + 110) + (110 + 1000));
}

TEST(TSpectre, FiltresDeSourceEtDeProtectionOculaire) {
    const TabEff unite = tablesUnite();
    TSpectre s(spectrePlat(1.0, 1.0), unite);
    RcRepart_spect moitie;
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        moitie.Valeur[k] = 0.5;

    s.ajouteFiltreProtectOeil(moitie);
    // The skin domains ignore the eye protection.
    EXPECT_DOUBLE_EQ(s.getEclairement().FUvr, 219.5);
    EXPECT_DOUBLE_EQ(s.getEclairement().FIrPeau, 2620.0);
    EXPECT_DOUBLE_EQ(s.getEclairement().FUvbc, 219.5 / 2);
    EXPECT_DOUBLE_EQ(s.getLuminance().FVisIra, 1020.0 / 2);

    s.ajouteFiltreSource(moitie);
    s.ajouteFiltreSource(moitie); // a filter replaces the previous one
    EXPECT_DOUBLE_EQ(s.getEclairement().FUvr, 219.5 / 2);
    EXPECT_DOUBLE_EQ(s.getEclairement().FUvbc, 219.5 / 4);
    EXPECT_DOUBLE_EQ(s.getEclairement().FIrPeau, 2620.0 / 2);

    s.filtreProtectOeilEgal1();
    s.filtreSourceEgal1();
    EXPECT_DOUBLE_EQ(s.getEclairement().FUvbc, 219.5);
    EXPECT_EQ(s.getSpectreFiltreSource().Valeur[841], 1.0);

    // Taking a filter off gives back the unfiltered values of the framework and spectrum in
    // force, not those of an earlier one.
    s.initRefVLE(TypeRefVLE::ICNIRP2013);
    s.ajouteFiltreSource(moitie);
    s.filtreSourceEgal1();
    TSpectre icnirp(spectrePlat(1.0, 1.0), unite);
    icnirp.initRefVLE(TypeRefVLE::ICNIRP2013);
    EXPECT_EQ(s.getEclairement().FIr, icnirp.getEclairement().FIr);
    EXPECT_EQ(s.getLuminance().FIra, icnirp.getLuminance().FIra);
    EXPECT_NE(icnirp.getEclairement().FIr,
              TSpectre(spectrePlat(1.0, 1.0), unite).getEclairement().FIr);
    s.init(spectrePlat(2.0, 2.0));
    s.ajouteFiltreProtectOeil(moitie);
    s.filtreProtectOeilEgal1();
    EXPECT_DOUBLE_EQ(s.getEclairement().FUvbc, 2 * 219.5);
}

// A pair of filters met before gives back its sums only for the spectrum and framework they were
// walked with, and only for that very pair (both filters, every sample): each case is compared
// with a spectrum that never met a filter.
TEST(TSpectre, PairesDeFiltresDejaRencontrees) {
    const TabEff unite = tablesUnite();
    RcRepart_spect moitie;
    RcRepart_spect presque; // moitie but for its last sample, in the infrared
    RcRepart_spect nul;
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        moitie.Valeur[k] = presque.Valeur[k] = 0.5;
        nul.Valeur[k] = 1.0;
    }
    presque.Valeur[kNbLongueursOnde] = 0.25;
    const auto neuf = [&](double e, TypeRefVLE ref, const RcRepart_spect& source,
                          const RcRepart_spect& oeil) {
        TSpectre n(spectrePlat(e, e), unite);
        n.initRefVLE(ref);
        n.ajouteFiltreSource(source);
        n.ajouteFiltreProtectOeil(oeil);
        return n.getEclairement().versRcDomaine();
    };
    const auto valeurs = [](const TSpectre& t) { return t.getEclairement().versRcDomaine(); };
    const auto pose = [](TSpectre& t, const RcRepart_spect& source, const RcRepart_spect& oeil) {
        t.ajouteFiltreSource(source);
        t.ajouteFiltreProtectOeil(oeil);
    };
    const TypeRefVLE R = TypeRefVLE::Reglement;

    TSpectre s(spectrePlat(1.0, 1.0), unite);
    pose(s, moitie, nul);
    s.filtreSourceEgal1();
    // The same transmissions the other way round: the skin sees the source's filter only.
    pose(s, nul, moitie);
    EXPECT_EQ(valeurs(s), neuf(1.0, R, nul, moitie));
    pose(s, presque, nul);
    EXPECT_EQ(valeurs(s), neuf(1.0, R, presque, nul));
    EXPECT_NE(valeurs(s).IrPeau, neuf(1.0, R, moitie, nul).IrPeau);

    // A copy shares the pairs met; given another spectrum, it meets them anew, and the original
    // keeps its own.
    TSpectre copie(s);
    pose(copie, moitie, nul);
    EXPECT_EQ(valeurs(copie), neuf(1.0, R, moitie, nul));
    copie.init(spectrePlat(2.0, 2.0));
    pose(copie, moitie, nul);
    EXPECT_EQ(valeurs(copie), neuf(2.0, R, moitie, nul));
    pose(s, moitie, nul);
    EXPECT_EQ(valeurs(s), neuf(1.0, R, moitie, nul));

    // Another framework walks the pair again; the same one given again keeps what it has.
    s.initRefVLE(TypeRefVLE::ICNIRP2013);
    pose(s, moitie, nul);
    EXPECT_EQ(valeurs(s), neuf(1.0, TypeRefVLE::ICNIRP2013, moitie, nul));
    EXPECT_NE(valeurs(s).Ir, neuf(1.0, R, moitie, nul).Ir);
    s.initRefVLE(TypeRefVLE::ICNIRP2013);
    EXPECT_EQ(valeurs(s), neuf(1.0, TypeRefVLE::ICNIRP2013, moitie, nul));
}

TEST(TSpectre, DomainesNonCouvertsGardentLesValeursSaisies) {
    RcRayonnement r = spectrePlat(1.0, 1.0);
    r.SpectreIr = false;
    r.S_Domaine = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    TSpectre s(r, tablesUnite());
    EXPECT_EQ(s.getEclairement().FIr, 8.0);
    EXPECT_EQ(s.getLuminance().FIra, 7.0);
    // IrPeau and VisIra need both the visible and the infrared.
    EXPECT_EQ(s.getEclairement().FIrPeau, 9.0);
    EXPECT_EQ(s.getLuminance().FVisIra, 6.0);
    EXPECT_DOUBLE_EQ(s.getEclairement().FUvr, 219.5);
    EXPECT_FALSE(s.getTousLesSpectreOk());
    // Each container holds only its own quantity.
    EXPECT_EQ(s.getEclairement().FVisIra, 0.0);
    EXPECT_EQ(s.getLuminance().FUvr, 0.0);
    EXPECT_EQ(s.getLuminance().FIrPeau, 0.0);

    const RcRayonnement g = s.getSRayonnement();
    EXPECT_EQ(g.S_Domaine,
              (RcDomaine{219.5, 219.5, 85, 400, 400, 6, 7, 8, 9, 400 * 683.0, 400 * 683.0}));
    EXPECT_EQ(g.S_Spect_Ecl, r.S_Spect_Ecl);
    EXPECT_EQ(g.Nval, 841);
    EXPECT_FALSE(g.SpectreIr);
}

TEST(TSpectre, ReferentielInconnuDonneErrorSansSommesDependantes) {
    TSpectre s(spectrePlat(1.0, 1.0), tablesUnite());
    s.initRefVLE(static_cast<TypeRefVLE>(7));
    EXPECT_EQ(s.getRefVLE(), TypeRefVLE::ERROR);
    EXPECT_EQ(s.getEclairement().FIr, 0.0);
    EXPECT_EQ(s.getLuminance().FVisIra, 0.0);
    EXPECT_EQ(s.getLuminance().FIra, 0.0);
    EXPECT_DOUBLE_EQ(s.getEclairement().FUvr, 219.5);
}

TEST(TSpectre, GrilleCourteEtNombreDEchantillonsInvalide) {
    // Three samples 400, 500, 700 nm: ends take their half intervals.
    RcRayonnement r = spectrePlat(0, 0);
    r.Nval = 3;
    r.S_Spect_Ecl.Lambda[1] = 400;
    r.S_Spect_Ecl.Lambda[2] = 500;
    r.S_Spect_Ecl.Lambda[3] = 700;
    for (std::size_t k = 1; k <= 3; ++k)
        r.S_Spect_Ecl.Valeur[k] = 1.0;
    r.S_Spect_Ecl.Valeur[4] = 1000.0; // beyond Nval: ignored
    TSpectre s(r, tablesUnite());
    // 400 (first): 50, 500 (inside): 150, 700 (last): 100.
    EXPECT_DOUBLE_EQ(s.getEclairement().FVis_E, 300.0);

    r.Nval = 842;
    EXPECT_THROW(s.init(r), ErreurLvx);
    r.Nval = 0;
    EXPECT_THROW(TSpectre(r, tablesUnite()), ErreurLvx);
}

// ---- Lamp spectrum and colours ----

TEST(TSpectreLampe, InterpolationIntegraleEtNormalisation) {
    TSpectreLampe s({400, 500, 700}, {1, 3, 1}, true);
    EXPECT_EQ(s.valeurEn(500), 3.0);
    EXPECT_EQ(s.valeurEn(450), 2.0);
    EXPECT_EQ(s.valeurEn(400), 1.0);
    EXPECT_EQ(s.valeurEn(399.9), 0.0);
    EXPECT_EQ(s.valeurEn(700.1), 0.0);
    EXPECT_DOUBLE_EQ(s.integrale(), 200 + 400);
    s.normaliser(60);
    EXPECT_DOUBLE_EQ(s.integrale(), 60);
    EXPECT_DOUBLE_EQ(s.valeurEn(500), 0.3);

    TSpectreLampe bandes({400, 500}, {2, 5}, false);
    EXPECT_EQ(bandes.integrale(), 7.0);
    TSpectreLampe nul({400, 500}, {0, 0}, true);
    nul.normaliser(1); // nothing to scale
    EXPECT_EQ(nul.valeurEn(450), 0.0);
    EXPECT_THROW(TSpectreLampe({400}, {1, 2}, true), ErreurLvx);

    const auto g = TSpectreLampe::genererLongueursOndeParDefaut();
    ASSERT_EQ(g.size(), 841u);
    EXPECT_EQ(g[0], 180);
    EXPECT_EQ(g[619], 799);
    EXPECT_EQ(g[620], 800);
    EXPECT_EQ(g[840], 3000);
}

TEST(TCouleurSpectre, CouleursDesLongueursDOnde) {
    struct Cas {
        double lambda;
        int r, v, b;
    };
    const Cas cas[] = {{180, 0, 0, 0},     {350, 127, 0, 255}, {500, 0, 255, 127},
                       {550, 255, 255, 0}, {600, 255, 127, 0}, {3000, 5, 0, 0},
                       {3500, 0, 0, 0},    {170, 0, 0, 0},     {460, 0, 127, 255}};
    for (const Cas& k : cas)
        EXPECT_EQ(TCouleurSpectre::uvVisibleIr(k.lambda), couleurRvb(k.r, k.v, k.b)) << k.lambda;
    TCouleurSpectre c(0, 10);
    EXPECT_EQ(c.degradeBleuARouge(0), couleurRvb(0, 0, 255));
    EXPECT_EQ(c.degradeBleuARouge(10), couleurRvb(255, 0, 0));
}

} // namespace
} // namespace lvx
