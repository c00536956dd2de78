// The measurement record of a source type: the .res text and the .QZS binary forms.
#include "sources/RcDonneeRef.hpp"

#include "common/EnregistrementBinaire.hpp"
#include "common/Erreurs.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace lvx {
namespace {

// A record that uses every part of the layout: 841 samples, shapes of every kind (a negative
// effective value too, which glues two fields of the 23-character line together).
RcDonneeRef donneeEssai() {
    RcDonneeRef d;
    RcRayonnement& r = d.S_Rayonnement;
    r.Nval = 841;
    r.SpectreUv = true;
    r.SpectreVis = false;
    r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    for (std::size_t i = 1; i <= 841; ++i) {
        r.S_Spect_Ecl.Valeur[i] = 1.2345678901234e-3 * std::sin(0.01 * static_cast<double>(i));
        r.S_Spect_Lum.Valeur[i] = 9.87654321098765e4 / static_cast<double>(i);
    }
    // kChamps[4] is Vis_L, the field FieldsSitAtTheirOffsets reads at 16840 + 4 × 8: −3.3 × 5 =
    // −16.5.
    for (std::size_t k = 0; k < RcDomaine::kChamps.size(); ++k)
        r.S_Domaine.*RcDomaine::kChamps[k] =
            (k == 4 ? -1.0 : 1.0) * 3.3 * static_cast<double>(k + 1);
    RcGeometrie& g = d.S_Forme;
    g.Xsc = 0.125;
    g.Ysc = -0.5;
    g.l = 1.25;
    g.S_etendue = true;
    g.Nrect = 2;
    g.Ntrg = 1;
    g.Ncerc = 1;
    g.Nelps = 1;
    g.TbRectangle[1] = {1, -0.6, -0.013, 0.6, 0.013};
    g.TbRectangle[2] = {-1, -0.1, -0.005, 0.1, 0.005};
    g.TbTriangle[1] = {1,    0.0, -0.25, 0.5,
                       0.25, 0.0, 0.125}; // A(0, 0.25) B(-0.25, 0) C(0.5, 0.125)
    g.TbCercle[1] = {1, 0.2, 0.1, 0.0, 6.283, 0.075};
    g.TbEllipse[1] = {-1, -0.2, 0.1, 0.5, 3.142, 0.3, 0.15, 0.785};
    // Distance 2.5 m and direction (0, 0, −1).
    d.Obs = {2.5, 0.0, 0.0, -1.0};
    return d;
}

void attendreEgal(const RcDonneeRef& a, const RcDonneeRef& b) {
    // Comparing the binary records' bytes checks every field at once.
    EXPECT_EQ(enregistrementDonneeRef(a).octets(), enregistrementDonneeRef(b).octets());
}

TEST(RcDonneeRef, FieldsSitAtTheirOffsets) {
    const EnregistrementBinaire e = enregistrementDonneeRef(donneeEssai());
    // The record is 21160 bytes: Nval at 0, the three flags at 2 to 4, and the irradiance spectrum
    // from 8. The radiance spectrum starts at 8424, the effective values at 16840, the geometry at
    // 16928 and the observer at 21128.
    ASSERT_EQ(e.taille(), 21160u);
    EXPECT_EQ(e.lireInt16(0), 841);
    EXPECT_EQ(e.octets()[2], 1);
    EXPECT_EQ(e.octets()[3], 0);
    EXPECT_EQ(e.octets()[4], 1);
    EXPECT_EQ(e.lireInt16(8), 180);    // first wavelength of the irradiance
    EXPECT_EQ(e.lireInt16(8424), 180); // and of the radiance
    // Radiance value i = 1, 9.87654321098765e4 / 1.
    EXPECT_EQ(e.lireDouble(8424 + 1688), 9.87654321098765e4);
    EXPECT_EQ(e.lireDouble(16840 + 4 * 8), -16.5); // Vis_L of S_Domaine
    const std::size_t g = 16928;
    EXPECT_EQ(e.lireDouble(g + 16), 1.25);
    EXPECT_EQ(e.octets()[g + 24], 1);
    // In the geometry block the shape counts are int16 from offset 32 (rectangles, then triangles
    // at 34, circles, ellipses at 38). The rectangles start at 40 with 40-byte entries, the
    // circles at 840, the triangles at 1800 and the ellipses at 2920.
    EXPECT_EQ(e.lireInt16(g + 32), 2);
    EXPECT_EQ(e.lireInt16(g + 38), 1);
    EXPECT_EQ(e.lireInt16(g + 40 + 40), -1);              // second rectangle's sign
    EXPECT_EQ(e.lireDouble(g + 840 + 8 + 4 * 8), 0.075);  // circle radius
    EXPECT_EQ(e.lireDouble(g + 1800 + 8), 0.0);           // triangle Xta
    EXPECT_EQ(e.lireDouble(g + 1800 + 8 + 3 * 8), 0.25);  // triangle Yta
    EXPECT_EQ(e.lireDouble(g + 2920 + 8 + 6 * 8), 0.785); // ellipse inclination
    EXPECT_EQ(e.lireDouble(21128), 2.5);
    EXPECT_EQ(e.lireDouble(21128 + 24), -1.0);
}

TEST(RcDonneeRef, ResAndQzsRoundTrips) {
    test::DossierTemporaire dossier;
    const RcDonneeRef d = donneeEssai();
    const std::string res = dossier.racine() + "00000007.res";
    const std::string qzs = dossier.racine() + "00000007.QZS";
    const std::string qzs2 = dossier.racine() + "copie.QZS";
    const std::string res2 = dossier.racine() + "copie.res";

    // .QZS -> memory -> .QZS is byte for byte.
    sauvegardeFichierQZS(d, qzs);
    // Loaded and saved again into a second file; the two files must match byte for byte.
    sauvegardeFichierQZS(chargeFichierQZS(qzs), qzs2);
    EXPECT_EQ(test::lireOctets(qzs), test::lireOctets(qzs2));
    attendreEgal(chargeFichierQZS(qzs), d);

    // .res keeps 15 significant digits of the spectra and 3 decimals of the geometry, so a
    // record written once reads back as itself from then on: .res -> .QZS -> .res is exact.
    sauvegardeFichierRes(d, res);
    const RcDonneeRef lu = chargeFichierRes(res);
    for (std::size_t i = 1; i <= 841; ++i) {
        EXPECT_NEAR(lu.S_Rayonnement.S_Spect_Ecl.Valeur[i], d.S_Rayonnement.S_Spect_Ecl.Valeur[i],
                    1e-14 * std::fabs(d.S_Rayonnement.S_Spect_Ecl.Valeur[i]));
        EXPECT_EQ(lu.S_Rayonnement.S_Spect_Lum.Lambda[i], d.S_Rayonnement.S_Spect_Lum.Lambda[i]);
    }
    EXPECT_EQ(lu.S_Rayonnement.S_Domaine.Vis_L, -16.5);
    EXPECT_EQ(lu.S_Forme.TbCercle[1].angleI, 6.283);
    EXPECT_EQ(lu.S_Forme.TbTriangle[1].Yta, 0.25);
    EXPECT_EQ(lu.S_Forme.TbEllipse[1].rayB, 0.15);
    EXPECT_EQ(lu.Obs.zn, -1.0);
    // Written again from what .res gave; its bytes must not move through .QZS and back.
    sauvegardeFichierQZS(lu, qzs);
    sauvegardeFichierRes(chargeFichierQZS(qzs), res2);
    EXPECT_EQ(test::lireOctets(res), test::lireOctets(res2));
}

TEST(RcDonneeRef, ResLayoutOfTheGeometryLines) {
    test::DossierTemporaire dossier;
    const std::string res = dossier.racine() + "a.res";
    sauvegardeFichierRes(donneeEssai(), res);
    const std::string texte = test::lireOctets(res);
    // Spectrum lines begin with the wavelength padded by a space.
    EXPECT_NE(texte.find("\r\n 180     "), std::string::npos);
    // Geometry fields are joined by four spaces with three decimals; rectangle lines keep four
    // trailing spaces.
    EXPECT_NE(texte.find("\r\n1\r\n0.125    -0.500    1.250\r\n2    1    1    1\r\n"),
              std::string::npos);
    EXPECT_NE(texte.find("\r\n1    -0.600    -0.013    0.600    0.013    \r\n"), std::string::npos);
    EXPECT_NE(texte.find("\r\n1    0.000    0.250    -0.250    0.000    0.500    0.125\r\n"),
              std::string::npos);
    EXPECT_NE(texte.find("\r\n1    0.200    0.100    0.075    0.000    6.283\r\n"),
              std::string::npos);
    EXPECT_NE(texte.find("\r\n2.500    0.000    0.000    -1.000\r\n"), std::string::npos);
}

TEST(RcDonneeRef, FaultyResFilesNameTheirLine) {
    test::DossierTemporaire dossier;
    const std::string bon = dossier.racine() + "bon.res";
    sauvegardeFichierRes(donneeEssai(), bon);
    const std::string texte = test::lireOctets(bon);
    const auto remplacerLigne = [&](int numero, const std::string& nouvelle) {
        std::size_t debut = 0;
        for (int i = 1; i < numero; ++i)
            debut = texte.find("\r\n", debut) + 2;
        const std::size_t fin = texte.find("\r\n", debut);
        return texte.substr(0, debut) + nouvelle + texte.substr(fin);
    };
    const int geometrie = 1 + 3 + 841 + 1 + 1; // the S_etendue line
    const struct {
        const char* nom;
        std::string contenu;
        const char* attendu;
    } cas[] = {
        {"nval", remplacerLigne(1, "900"),
         "line 1: expected between 1 and 841 spectral lines, found 900"},
        {"drapeau", remplacerLigne(2, "oui"), "line 2: expected a flag 0 or 1"},
        {"spectre", remplacerLigne(10, " 188     abc     1.0"), "line 10: expected a wavelength"},
        {"formes", remplacerLigne(geometrie + 2, "21    1    1    1"),
         "expected at most 20 rectangles, found 21"},
        {"court", texte.substr(0, texte.find("\r\n", texte.size() - 40)),
         "expected the reference observer"},
        {"observateur", remplacerLigne(geometrie + 8, "2.5    0.0"),
         "expected the reference observer: distance and direction (value 3), found only 2 values"},
        // Nothing absurd is carried into the source's results: an effective value of no number,
        // an observer at no distance or in no direction, a shape line repeated (every later line
        // would be read as the next field).
        {"efficace-nan", remplacerLigne(geometrie - 1, "1 1 1 nan 1 1 1 1 1 1 1"),
         "line 846: expected 11 effective values, value 4 is 'nan'"},
        {"efficace-inf", remplacerLigne(geometrie - 1, "1 1 1 1 1 1 1 1 1 1 -Inf"),
         "line 846: expected 11 effective values, value 11 is '-Inf'"},
        {"distance-nulle", remplacerLigne(geometrie + 8, "0.000    0.000    0.000    -1.000"),
         "line 855: expected the reference observer's distance (m) above 0, found 0"},
        {"direction-nulle", remplacerLigne(geometrie + 8, "2.500    0.000    0.000    0.000"),
         "line 855: expected the reference observer's direction, found 0 0 0"},
        {"ellipse-repetee",
         remplacerLigne(geometrie + 7, "-1    -0.200    0.100    0.300    0.150    0.500    "
                                       "3.142    0.785\r\n-1    -0.200    0.100    0.300    "
                                       "0.150    0.500    3.142    0.785"),
         "line 855: expected the reference observer's distance (m) above 0, found -1"},
        {"ligne-en-trop", texte + "1    0.000    0.000    0.150    0.000    6.283\r\n\r\n",
         "line 856: expected the end of the file after the reference observer, found '1    0.000"},
    };
    for (const auto& c : cas) {
        dossier.ecrire(std::string(c.nom) + ".res", c.contenu);
        try {
            chargeFichierRes(dossier.racine() + c.nom + ".res");
            ADD_FAILURE() << c.nom;
        } catch (const ErreurFichier& e) {
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos)
                << c.nom << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(std::string(c.nom) + ".res"), std::string::npos);
        }
    }
    // A missing file is refused with the same error type.
    EXPECT_THROW(chargeFichierRes(dossier.racine() + "absent.res"), ErreurFichier);
}

TEST(RcDonneeRef, FaultyQzsFilesAreRefused) {
    test::DossierTemporaire dossier;
    const std::string qzs = dossier.racine() + "a.QZS";
    sauvegardeFichierQZS(donneeEssai(), qzs);
    const std::string octets = test::lireOctets(qzs);
    // 21000 bytes is short of one 21160-byte record, and two records back to back are refused as
    // well: the file must hold exactly one.
    dossier.ecrire("court.QZS", octets.substr(0, 21000));
    EXPECT_THROW(chargeFichierQZS(dossier.racine() + "court.QZS"), ErreurFichier);
    dossier.ecrire("double.QZS", octets + octets);
    EXPECT_THROW(chargeFichierQZS(dossier.racine() + "double.QZS"), ErreurFichier);
    std::string trop = octets;
    // 16962 = 16928 + 34, the low byte of the triangle count.
    trop[16928 + 34] = 21; // 21 triangles
    dossier.ecrire("trop.QZS", trop);
    try {
        chargeFichierQZS(dossier.racine() + "trop.QZS");
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("offset 16962: expected at most 20 triangles"),
                  std::string::npos)
            << e.what();
    }
    std::string nval = octets;
    // Little-endian int16: low byte first, so 842 is 0x4A then 0x03, one above the 841 allowed.
    nval[0] = static_cast<char>(0x4A); // 842 = 0x034A
    nval[1] = 0x03;
    dossier.ecrire("nval.QZS", nval);
    EXPECT_THROW(chargeFichierQZS(dossier.racine() + "nval.QZS"), ErreurFichier);
}

TEST(RcDonneeRef, ConversionWritesOneQzsPerRes) {
    test::DossierTemporaire dossier;
    std::filesystem::create_directories(dossier.chemin() / "Source32/Nouveaux_FichiersRes");
    sauvegardeFichierRes(donneeEssai(),
                         dossier.racine() + "Source32/Nouveaux_FichiersRes/00000042.v2.res");
    // The directories are given with backslashes and still work. The file 00000042.v2.res becomes
    // 00000042.QZS, named from the part before the first dot. The count of files converted is
    // returned.
    EXPECT_EQ(convertirFichiersRes(dossier.racine() + "Source32\\Nouveaux_FichiersRes",
                                   dossier.racine() + "Source32\\"),
              1);
    const RcDonneeRef lu = chargeFichierQZS(dossier.racine() + "Source32/00000042.QZS");
    EXPECT_EQ(lu.S_Forme.Nrect, 2);
}

// A faulty file is refused with its error and the others are converted all the same.
TEST(RcDonneeRef, ConversionReportsWhatItConvertedAndRefused) {
    test::DossierTemporaire dossier;
    const std::string nouveaux = dossier.racine() + "Source32/Nouveaux_FichiersRes/";
    std::filesystem::create_directories(nouveaux);
    sauvegardeFichierRes(donneeEssai(), nouveaux + "00000042.res");
    sauvegardeFichierRes(donneeEssai(), nouveaux + "00000044.res");
    // Only the first two lines of a record, so this file must be refused while its neighbours are
    // still converted.
    dossier.ecrire("Source32/Nouveaux_FichiersRes/00000043.res", "841\r\n1\r\n");
    const BilanConversionRes bilan =
        convertirFichiersResBilan(nouveaux, dossier.racine() + "Source32");
    EXPECT_EQ(bilan.convertis, (std::vector<std::string>{"00000042.QZS", "00000044.QZS"}));
    ASSERT_EQ(bilan.refuses.size(), 1u);
    EXPECT_EQ(bilan.refuses[0].first, "00000043.res");
    // The refusal's English text names the file and a line.
    EXPECT_NE(libelleEnAnglais(bilan.refuses[0].second).find("00000043.res, line"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dossier.chemin() / "Source32/00000043.QZS"));
    EXPECT_TRUE(std::filesystem::exists(dossier.chemin() / "Source32/00000044.QZS"));
    // A missing source directory is refused outright rather than reported in the summary.
    EXPECT_THROW(convertirFichiersResBilan(dossier.racine() + "absent", dossier.racine()),
                 ErreurFichier);
}

} // namespace
} // namespace lvx
