// Filter records and files, and the modelled filters installed with the suite.
#include "hazard/TFiltre.hpp"

#include "common/EnregistrementBinaire.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "hazard/TSpectre.hpp"
#include "hazard/TabEff.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace lvx {
namespace {

// Fills every field of a record. The code serves as both name and file name, and the transmission
// ramp is niveau·k/841 on the default grid. For niveau 0.5 the first sample is 0.5/841 and the
// last is exactly 0.5, as the offset test below checks.
Rfiltre filtreEssai(const std::string& code, double niveau) {
    Rfiltre f;
    f.nomFiltre = code;
    f.Nomfich = code;
    f.Fournisseur = "ABC";
    f.Reference = "R-12";
    f.Materiau = "Verre minéral";
    f.Typeprotec = "Soudage";
    f.Ech2356 = 5;
    f.Ech1900 = 4.5;
    f.Norme = "EN 169";
    f.Spectre.Lambda = grilleLongueursOndeParDefaut();
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        f.Spectre.Valeur[k] = niveau * static_cast<double>(k) / kNbLongueursOnde;
    f.TVis2356 = 0.02;
    f.Tvis1900 = 0.025;
    return f;
}

TEST(Rfiltre, FieldsSitAtTheirOffsetsAndTheFileRoundTripsByteForByte) {
    test::DossierTemporaire dossier;
    const Rfiltre f = filtreEssai("5", 0.5);
    // A record is 8600 bytes. Short strings start with a length byte (3 for "ABC" at offset 18).
    // The 841 wavelengths are int16 from 168, so the last sits at 168 + 2·840. The 841
    // transmissions are doubles from 1856, so the last sits at 8576. Two visible transmittances
    // follow at 8584 and 8592, ending exactly at 8600.
    const EnregistrementBinaire r = versEnregistrement(f);
    ASSERT_EQ(r.taille(), 8600u);
    EXPECT_EQ(r.lireChaineCourte(9, 8), "5");
    EXPECT_EQ(r.octets()[18], 3); // length of "ABC"
    EXPECT_EQ(r.lireChaineCourte(34, 30), "R-12");
    EXPECT_EQ(r.lireChaineCourte(65, 25), "Verre minéral");
    EXPECT_EQ(r.lireDouble(120), 5.0);
    EXPECT_EQ(r.lireDouble(128), 4.5);
    EXPECT_EQ(r.lireChaineCourte(136, 25), "EN 169");
    EXPECT_EQ(r.lireInt16(168), 180);             // first wavelength
    EXPECT_EQ(r.lireInt16(168 + 2 * 840), 3000);  // last wavelength
    EXPECT_EQ(r.lireDouble(1856), 0.5 / 841);     // first transmission
    EXPECT_EQ(r.lireDouble(1856 + 8 * 840), 0.5); // last transmission
    EXPECT_EQ(r.lireDouble(8584), 0.02);
    EXPECT_EQ(r.lireDouble(8592), 0.025);
    // Padding bytes between fields must be written as zeros, otherwise the byte-for-byte round
    // trip below could differ.
    for (const std::size_t pad : {117u, 118u, 119u, 162u, 167u})
        EXPECT_EQ(r.octets()[pad], 0) << pad;

    const std::string a = dossier.racine() + "a.QZF";
    const std::string b = dossier.racine() + "b.QZF";
    // The file is written, read back and written again. The two files must be identical, and the
    // record read back must compare equal to the one written.
    ecrireFichierFiltres(a, {f});
    ecrireFichierFiltres(b, lireFichierFiltres(a));
    EXPECT_EQ(test::lireOctets(a), test::lireOctets(b));
    EXPECT_EQ(lireFichierFiltres(a).front(), f);
}

class FiltresInstallation : public ::testing::Test {
protected:
    test::DossierTemporaire dossier;
};

TEST_F(FiltresInstallation, CatalogueReadsWholeInFileOrderThenTheUsersOwn) {
    std::filesystem::create_directories(dossier.chemin() / "Filtres");
    ecrireFichierFiltres(dossier.racine() + "Filtres/TFILTRE_Ind_eng.QZF",
                         {filtreEssai("A", 1), filtreEssai("B", 0.5), filtreEssai("C", 0.1)});
    // The third argument selects which files are read: 1 reads the _eng database, 3 also appends
    // the user's own catalogue, and 0 looks for the name without _eng. Records come back in file
    // order.
    const auto seul = lireCatalogueFiltres(dossier.racine(), FamilleFiltres::Individuelle, 1);
    ASSERT_EQ(seul->filtres.size(), 3u);
    EXPECT_EQ(seul->filtres[0]->getNomFichFiltre(), "A");
    EXPECT_EQ(seul->filtres[2]->getNomFichFiltre(), "C");
    // fichiers holds the bare file names read, without the folder.
    EXPECT_EQ(seul->fichiers, std::vector<std::string>{"TFILTRE_Ind_eng.QZF"});

    // The user's own catalogue (any letter case on disk) comes after the installation's.
    ecrireFichierFiltres(dossier.racine() + "Filtres/MESFILTRES_IND.QZF", {filtreEssai("U", 1)});
    const auto avecPerso = lireCatalogueFiltres(dossier.racine(), FamilleFiltres::Individuelle, 3);
    ASSERT_EQ(avecPerso->filtres.size(), 4u);
    EXPECT_EQ(avecPerso->filtres[3]->getNomFichFiltre(), "U");

    // A missing catalogue names its file.
    try {
        lireCatalogueFiltres(dossier.racine(), FamilleFiltres::Collective, 0);
        // ADD_FAILURE lets the rest of the test run if no exception is thrown.
        ADD_FAILURE() << "a missing catalogue was accepted";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("TFILTRE_Col.QZF"), std::string::npos) << e.what();
    }
}

TEST_F(FiltresInstallation, OwnFileLabelCodeAndCopy) {
    std::filesystem::create_directories(dossier.chemin() / "Filtres");
    ecrireFichierFiltres(dossier.racine() + "Filtres/ABCDEFGH.QZF", {filtreEssai("ABCDEFGH", 1)});
    // A 9-character code is cut to 8 characters; an empty label is supplier + reference.
    TFiltre lu(dossier.racine(), "ABCDEFGHI", "");
    EXPECT_EQ(lu.getIntitule(), "ABCR-12");
    EXPECT_EQ(lu.getCodeTovel(), "ABCDEFGH");
    EXPECT_EQ(lu.getEchelon2356(), 5.0);
    TFiltre copie;
    // Copies the record of another TFiltre into a default-constructed one, with all 841 samples
    // and the derived label.
    copie.init(lu);
    EXPECT_EQ(copie.getNbVal(), 841);
    EXPECT_EQ(copie.getIntitule(), "ABCR-12");
    TFiltre titre(dossier.racine(), "ABCDEFGH", "Mon titre");
    EXPECT_EQ(titre.getIntitule(), "Mon titre");
}

TEST_F(FiltresInstallation, MissingOrTruncatedFileIsNamed) {
    EXPECT_THROW(TFiltre(dossier.racine(), "ABSENT", ""), ErreurFichier);
    std::filesystem::create_directories(dossier.chemin() / "Filtres");
    ecrireFichierFiltres(dossier.racine() + "Filtres/COURT.QZF", {filtreEssai("COURT", 1)});
    const std::string octets = test::lireOctets(dossier.chemin() / "Filtres/COURT.QZF");
    // 5000 bytes is less than one 8600-byte record, so the message must name the file and record 1
    // as truncated. An empty file is refused as well.
    dossier.ecrire("Filtres/COURT.QZF", octets.substr(0, 5000));
    try {
        TFiltre(dossier.racine(), "COURT", "");
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("COURT.QZF: truncated: record 1"), std::string::npos)
            << e.what();
    }
    dossier.ecrire("Filtres/VIDE.QZF", "");
    EXPECT_THROW(TFiltre(dossier.racine(), "VIDE", ""), ErreurFichier);
}

// A transmission is a fraction: NaN, an infinity, a huge value, a negative one or bytes of no
// meaning in the second record of a file are refused, naming the file, the record and the
// wavelength; nothing is computed from them.
TEST_F(FiltresInstallation, TransmissionsOutsideZeroToOneAreRefusedWithTheirRecord) {
    std::filesystem::create_directories(dossier.chemin() / "Filtres");
    // Each case gives a trace name, the value injected and the text the error must quote for it.
    const struct {
        const char* nom;
        double valeur;
        const char* trouve;
    } cas[] = {
        {"nan", std::nan(""), "found Nan"},
        {"inf", INFINITY, "found +Inf"},
        {"huge", 1e308, "found 1e+308"},
        {"negative", -0.01, "found -0.01"},
        {"above one", 1.0000001, "found 1.0000001"},
    };
    // Each pass rewrites FAUX.QZF with a valid first record and a bad second one. The bad value
    // sits at index 300, which is 479 nm on the default grid (179 + k below 800). The expected
    // offset of 8600 is where record 2 begins.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Rfiltre faux = filtreEssai("FAUX", 1);
        faux.Spectre.Valeur[300] = c.valeur;
        ecrireFichierFiltres(dossier.racine() + "Filtres/FAUX.QZF", {filtreEssai("BON", 1), faux});
        try {
            lireFichierFiltres(dossier.racine() + "Filtres/FAUX.QZF");
            ADD_FAILURE() << "accepted";
        } catch (const ErreurFichier& e) {
            const std::string attendu =
                "FAUX.QZF: record 2 (offset 8600): expected the transmission at " +
                std::to_string(grilleLongueursOndeParDefaut()[300]) + " nm between 0 and 1, " +
                c.trouve;
            EXPECT_NE(std::string(e.what()).find(attendu), std::string::npos) << e.what();
        }
    }
    // Random bytes over the transmissions of a filter's own file.
    ecrireFichierFiltres(dossier.racine() + "Filtres/BRUIT.QZF", {filtreEssai("BRUIT", 1)});
    std::string octets = test::lireOctets(dossier.chemin() / "Filtres/BRUIT.QZF");
    // Overwrites bytes 1856 to 8583, exactly the transmission block of the single record, with
    // deterministic noise derived from each byte index.
    for (std::size_t i = 1856; i < 8584; ++i)
        octets[i] = static_cast<char>((i * 2654435761u) >> 13);
    dossier.ecrire("Filtres/BRUIT.QZF", octets);
    EXPECT_THROW(TFiltre(dossier.racine(), "BRUIT", ""), ErreurFichier);
}

// Copying a record into a TFiltre cuts long strings to their field size. Fournisseur keeps 15
// characters, "Un fournisseur " with its trailing space.
TEST(Rfiltre, LongStringsAreCutWhenARecordIsCopied) {
    Rfiltre f = filtreEssai("CODE", 1);
    f.Fournisseur = "Un fournisseur au nom bien trop long";
    TFiltre t;
    t.init(f, "");
    EXPECT_EQ(t.getCaractFiltre().Fournisseur, "Un fournisseur ");
}

// ---- The modelled filters of the installation -----------------------------------------------

// Published transmittance requirements of welding filters per scale number, as fractions: the
// luminous transmittance range, the maxima at 313 and 365 nm and the mean maximum over
// 780–1400 nm (not tabulated here for 15 and 16), from the table of EN 169.
struct Soudage {
    const char* code;
    // Transmittances are fractions. An irMoyen of 1 for 15 and 16 always passes, since values
    // above 1 are refused when a file is read.
    double tauVMin, tauVMax, t313, t365, irMoyen;
};
const Soudage kSoudage[] = {
    {"1.2", 0.744, 1.0, 3e-6, 0.5, 0.69},         {"1.4", 0.581, 0.744, 3e-6, 0.35, 0.52},
    {"1.7", 0.432, 0.581, 3e-6, 0.22, 0.40},      {"2", 0.291, 0.432, 3e-6, 0.14, 0.28},
    {"2.5", 0.178, 0.291, 3e-6, 0.064, 0.15},     {"3", 0.085, 0.178, 3e-6, 0.028, 0.12},
    {"4", 0.032, 0.085, 3e-6, 0.0095, 0.064},     {"5", 0.012, 0.032, 3e-6, 0.003, 0.032},
    {"6", 0.0044, 0.012, 3e-6, 0.001, 0.017},     {"7", 0.0016, 0.0044, 3e-6, 5e-4, 0.0081},
    {"8", 6.1e-4, 0.0016, 3e-6, 2.5e-4, 0.0043},  {"9", 2.3e-4, 6.1e-4, 3e-6, 1.2e-4, 0.002},
    {"10", 8.5e-5, 2.3e-4, 3e-6, 6e-5, 0.001},    {"11", 3.2e-5, 8.5e-5, 3e-6, 3.2e-5, 5e-4},
    {"12", 1.2e-5, 3.2e-5, 3e-6, 1.2e-5, 2.7e-4}, {"13", 4.4e-6, 1.2e-5, 3e-6, 4.4e-6, 1.4e-4},
    {"14", 1.6e-6, 4.4e-6, 1.6e-6, 1.6e-6, 7e-5}, {"15", 6.1e-7, 1.6e-6, 6.1e-7, 6.1e-7, 1},
    {"16", 2.3e-7, 6.1e-7, 2.3e-7, 2.3e-7, 1}};

// Luminous transmittance under CIE illuminant A (Planck at 2856 K), with V from the installed
// weighting table.
double tauV(const RcRepart_spect& t, const TabEff& tables) {
    // Weighted mean of the transmission over 380 to 780 nm, with weight V times the Planck shape
    // λ⁻⁵/(exp(c₂/λT) − 1). Here c₂ = 1.4388e7 nm·K and T = 2856 K. Constant factors cancel in the
    // ratio, and expm1 keeps precision when the exponent is small.
    double num = 0, den = 0;
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        const double l = t.Lambda[k];
        // Samples outside the visible band are skipped, so den depends on V being non-zero
        // somewhere in 380 to 780 nm.
        if (l < 380 || l > 780)
            continue;
        const double A = std::pow(l, -5) / std::expm1(1.4388e7 / (l * 2856.0));
        const double w = static_cast<double>(tables.TableV[k]) * A;
        num += t.Valeur[k] * w;
        den += w;
    }
    return num / den;
}

std::size_t indice(double lambda) {
    // Converts a wavelength to its grid index. The grid runs in 1 nm steps from 180 to 799 at
    // indices 1 to 620, then in 10 nm steps from 800 at 621 to 3000 at 841. For example, 313 nm
    // gives 134 and 1000 nm gives 641.
    return lambda < 800 ? static_cast<std::size_t>(lambda - 179)
                        : static_cast<std::size_t>(620 + (lambda - 800) / 10 + 1);
}

TEST(FiltresModeles, WeldingFiltersMeetThePublishedMaximaOfTheirScaleNumber) {
    const std::string racine = test::racineInstallee();
    const TabEff tables = chargeTabEff(racine + "EXE/TableSBRRV.DAT");
    for (const Soudage& s : kSoudage) {
        const Rfiltre f = lireFichierFiltres(racine + "Filtres/" + s.code + ".QZF").front();
        const double tv = tauV(f.Spectre, tables);
        // The scale number is N = 1 + (7/3)·log10(1/τ), which falls as τ rises, so tauVMax gives
        // Nmin. For shade 5, τ = 0.032 gives about 4.49 and τ = 0.012 about 5.48, and N must lie
        // between them.
        const double N = 1 + (7.0 / 3.0) * std::log10(1 / tv);
        const double Nmin = 1 + (7.0 / 3.0) * std::log10(1 / s.tauVMax);
        const double Nmax = 1 + (7.0 / 3.0) * std::log10(1 / s.tauVMin);
        EXPECT_GE(N, Nmin) << s.code;
        EXPECT_LE(N, Nmax) << s.code;
        // The stored visible transmittance must agree with the value recomputed here within 0.1 %.
        EXPECT_NEAR(f.TVis2356, tv, 1e-3 * tv) << s.code;
        EXPECT_EQ(f.Nomfich, s.code);
        EXPECT_LE(f.Spectre.Valeur[indice(313)], s.t313) << s.code;
        EXPECT_LE(f.Spectre.Valeur[indice(365)], s.t365) << s.code;
        // Every sample below 313 nm must be no higher than the one at 313 nm, so the 313 nm
        // maximum bounds the whole far UV.
        for (double l = 180; l < 313; ++l)
            EXPECT_LE(f.Spectre.Valeur[indice(l)], f.Spectre.Valeur[indice(313)])
                << s.code << " at " << l;
        double ir = 0;
        int n = 0;
        // This is a plain mean of the samples, not an integral. It mixes 20 samples at 1 nm (780
        // to 799) with 61 samples at 10 nm (800 to 1400), so n is 81.
        for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
            if (f.Spectre.Lambda[k] >= 780 && f.Spectre.Lambda[k] <= 1400) {
                ir += f.Spectre.Valeur[k];
                ++n;
            }
        EXPECT_LE(ir / n, s.irMoyen) << s.code;
        EXPECT_NE(f.Fournisseur.find("Modélisé"), std::string::npos);
    }
}

// A spectrum of three lines (270, 440 and 1000 nm) behind the modelled shade-5 filter: each
// effective value falls by exactly the transmission at its line.
TEST(FiltresModeles, Shade5LowersEachDomainByItsTransmission) {
    const std::string racine = test::racineInstallee();
    const TabEff tables = chargeTabEff(racine + "EXE/TableSBRRV.DAT");
    const Rfiltre f = lireFichierFiltres(racine + "Filtres/5.QZF").front();
    RcRayonnement r;
    r.Nval = 841;
    // Both irradiance and radiance carry unit lines at 270, 440 and 1000 nm only, so each domain
    // sum below comes from one line.
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    for (const double l : {270.0, 440.0, 1000.0}) {
        r.S_Spect_Ecl.Valeur[indice(l)] = 1.0;
        r.S_Spect_Lum.Valeur[indice(l)] = 1.0;
    }
    TSpectre nu(r, tables);
    TSpectre protege(r, tables);
    // The filter is applied as eye protection on one copy, while the other stays bare as the
    // reference.
    protege.ajouteFiltreProtectOeil(f.Spectre);
    const double t270 = f.Spectre.Valeur[indice(270)];
    const double t440 = f.Spectre.Valeur[indice(440)];
    const double t1000 = f.Spectre.Valeur[indice(1000)];
    // A zero bare value would make the relative tolerances below zero and the checks empty, so it
    // is ruled out first.
    EXPECT_GT(nu.getEclairement().FUvbc, 0);
    EXPECT_NEAR(protege.getEclairement().FUvbc, t270 * nu.getEclairement().FUvbc,
                1e-12 * nu.getEclairement().FUvbc);
    EXPECT_NEAR(protege.getEclairement().FVis_E, t440 * nu.getEclairement().FVis_E,
                1e-12 * nu.getEclairement().FVis_E);
    EXPECT_NEAR(protege.getLuminance().FVis_L, t440 * nu.getLuminance().FVis_L,
                1e-12 * nu.getLuminance().FVis_L);
    EXPECT_NEAR(protege.getEclairement().FIr, t1000 * nu.getEclairement().FIr,
                1e-12 * nu.getEclairement().FIr);
    // And the factors are those of a shade-5 glass: ultraviolet all but stopped.
    EXPECT_LT(t270, 1e-7);
    // At 440 nm the transmission must lie below 0.032, the upper visible bound of shade 5 in the
    // table above.
    EXPECT_GT(t440, 1e-3);
    EXPECT_LT(t440, 0.032);
}

// Every code of the filter tables has its own file, whose record names it; every record of the
// databases names a file of its own; the English databases hold the same filters.
TEST(FiltresModeles, TablesFilesAndDatabasesAgree) {
    const std::string racine = test::racineInstallee();
    for (const auto& [table, base] : {std::pair{"Filtre_individuel.txt", "TFILTRE_Ind"},
                                      std::pair{"Filtre_collectif.txt", "TFILTRE_Col"}}) {
        LecteurTexte l(racine + "Filtres/" + table);
        // Skips the header line of the table.
        l.passerLigne();
        std::vector<std::string> codes;
        while (!l.finFichierApresBlancs()) {
            const std::string ligne = l.lireLigne();
            // The code is the text before '#'. A line without '#' gives npos, so substr keeps the
            // whole line.
            codes.push_back(ligne.substr(0, ligne.find('#')));
            EXPECT_NE(ligne.find("modélisé"), std::string::npos) << ligne;
        }
        const auto fr = lireFichierFiltres(racine + "Filtres/" + base + ".QZF");
        const auto en = lireFichierFiltres(racine + "Filtres/" + base + "_eng.QZF");
        // One record per code, in table order, in both languages, with identical spectra. Each
        // code's own file must hold a first record equal to the database one.
        ASSERT_EQ(fr.size(), codes.size()) << table;
        ASSERT_EQ(en.size(), codes.size()) << table;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            EXPECT_EQ(fr[i].Nomfich, codes[i]);
            EXPECT_EQ(en[i].Nomfich, codes[i]);
            EXPECT_EQ(en[i].Spectre, fr[i].Spectre);
            const auto propre = lireFichierFiltres(racine + "Filtres/" + codes[i] + ".QZF");
            EXPECT_EQ(propre.front(), fr[i]) << codes[i];
        }
    }
}

} // namespace
} // namespace lvx
