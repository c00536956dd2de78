// Source types: loading from the measurement and curve files, the binary record, generic
// models; the scale factors for an observer against the disc's configuration factor; filters;
// faulty files passed through without leaving a half-loaded type.
#include "sources/TTypeDeSource.hpp"

#include "common/Erreurs.hpp"
#include "geometry/TVecteur.hpp"
#include "hazard/TFiltre.hpp"
#include "hazard/TSpectre.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TCourbe.hpp"
#include "support/CatalogueEssai.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <typeinfo>

namespace lvx {
namespace {

constexpr double kPi = std::numbers::pi;

class TypeDeSource : public ::testing::Test {
protected:
    test::RacineEssai racine;
    std::string rep() const { return racine.racine(); }
    std::string repSource() const { return rep() + "Source32/"; }
    std::string repCourbe() const { return rep() + "Courbes/"; }
    TTypeDeSource charge(const std::string& nom) const {
        return TTypeDeSource(racine.contexte(), repSource(), repCourbe(), nom + ".QZS",
                             nom + ".CG");
    }
};

RcDonneeRef donneeFormesMelees() {
    RcDonneeRef d = test::donneePlate(0.02, 3.0, 2.0);
    RcGeometrie& g = d.S_Forme;
    g.Xsc = 0.05;
    g.Ysc = -0.02;
    g.l = 0.6;
    g.Nrect = 2;
    g.Ntrg = 1;
    g.Nelps = 1;
    g.TbRectangle[1] = {1, -0.3, -0.1, 0.3, 0.1};
    g.TbRectangle[2] = {-1, -0.05, -0.05, 0.05, 0.05};
    g.TbTriangle[1] = {1, 0.3, 0.4, 0.3, 0.1, 0.1, 0.2};
    g.TbEllipse[1] = {1, -0.3, 0.0, 0.0, 2 * kPi, 0.1, 0.05, 0.0};
    return d;
}

TEST_F(TypeDeSource, ShapesComeInFamilyOrderWithTheFileObserver) {
    const RcDonneeRef d = donneeFormesMelees();
    test::ecrireTypeSource(rep(), "00000005", d);
    const TTypeDeSource t = charge("00000005");
    EXPECT_EQ(t.getNomFichSource(), "00000005.QZS");
    EXPECT_EQ(t.getNomCourbe(), "00000005.CG");
    ASSERT_EQ(t.getNbSurfaces(), 4);
    const ListeSurfaces& s = t.getListeSurfaces();
    EXPECT_EQ(typeid(*s[1]), typeid(TSurfRectangle));
    EXPECT_EQ(typeid(*s[2]), typeid(TSurfRectangle));
    EXPECT_EQ(typeid(*s[3]), typeid(TSurfTriangle));
    EXPECT_EQ(typeid(*s[4]), typeid(TSurfEllipse));
    EXPECT_DOUBLE_EQ(t.getPlusGrandeDimension(), 0.6);
    EXPECT_EQ(t.getObservateurDeReference().dist, 2.0);
    EXPECT_EQ(t.getObservateurDeReference().zn, -1.0);
    EXPECT_EQ(t.getCentreDansrepereSource(), TPoint3DLvx(0.05, -0.02, 0));
    // The bounding rectangle holds the rectangle, the triangle's vertices (0.4, 0.1) and
    // (0.3, 0.2) and the ellipse's left end at -0.4 (within the cells of its reference
    // computation).
    const RcRectg& r = t.getRectangleEnglobantSource();
    EXPECT_NEAR(r.Xr0, -0.4, 0.01);
    EXPECT_DOUBLE_EQ(r.Xr1, 0.4);
    EXPECT_DOUBLE_EQ(r.Yr0, -0.1);
    EXPECT_DOUBLE_EQ(r.Yr1, 0.2);
    // The effective values are those of the spectrum of the record.
    const TSpectre direct(d.S_Rayonnement, racine.contexte().tablesPonderation());
    EXPECT_EQ(t.getSRayonnement(), direct.getSRayonnement());
    EXPECT_EQ(t.eclairement().FIrPeau, direct.getEclairement().FIrPeau);
    EXPECT_EQ(t.luminance().FVis_L, direct.getLuminance().FVis_L);
    EXPECT_TRUE(t.getTousLesSpectreOk());
    EXPECT_EQ(t.getRefVLE(), TypeRefVLE::Reglement);
}

TEST_F(TypeDeSource, PointSourceIsLookedAtFaceOn) {
    RcDonneeRef d = test::donneePlate(0.02, 3.0, 2.0);
    d.S_Forme.S_etendue = false;
    d.S_Forme.Nrect = 1; // ignored for a point source
    d.S_Forme.TbRectangle[1] = {1, -1, -1, 1, 1};
    d.Obs = {2.0, 0.25, 0.5, 0.75};
    test::ecrireTypeSource(rep(), "00000006", d);
    const TTypeDeSource t = charge("00000006");
    ASSERT_EQ(t.getNbSurfaces(), 1);
    EXPECT_EQ(typeid(*t.getListeSurfaces()[1]), typeid(TSurfPonct));
    const RcObservateur& o = t.getObservateurDeReference();
    EXPECT_EQ(o.dist, 2.0);
    EXPECT_EQ(o.xn, 0.25);
    EXPECT_EQ(o.yn, 0.5);
    EXPECT_EQ(o.zn, -1.0);
    const RcRectg& r = t.getRectangleEnglobantSource();
    EXPECT_EQ(r.Xr0, 0.0);
    EXPECT_EQ(r.Xr1, 0.0);
    EXPECT_EQ(r.Yr0, 0.0);
    EXPECT_EQ(r.Yr1, 0.0);
    EXPECT_EQ(t.diametreDeLaSourceSiCirculaire(), -1);
}

TEST_F(TypeDeSource, DiameterOnlyForASingleFullDisc) {
    struct Cas {
        const char* nom;
        std::function<void(RcGeometrie&)> forme;
        double diametre;
    };
    const std::vector<Cas> cas = {
        {"disc 2 pi",
         [](RcGeometrie& g) {
             g.Ncerc = 1;
             g.TbCercle[1] = {1, 0, 0, 0, 2 * kPi, 0.2};
         },
         0.4},
        // An opening typed 6.28 is stored as a full turn by the circle itself.
        {"disc 6.28",
         [](RcGeometrie& g) {
             g.Ncerc = 1;
             g.TbCercle[1] = {1, 0, 0, 0, 6.28, 0.2};
         },
         0.4},
        {"half disc",
         [](RcGeometrie& g) {
             g.Ncerc = 1;
             g.TbCercle[1] = {1, 0, 0, 0, kPi, 0.2};
         },
         -1},
        {"two discs",
         [](RcGeometrie& g) {
             g.Ncerc = 2;
             g.TbCercle[1] = {1, 0, 0, 0, 2 * kPi, 0.2};
             g.TbCercle[2] = {1, 0.5, 0, 0, 2 * kPi, 0.2};
         },
         -1},
        {"rectangle",
         [](RcGeometrie& g) {
             g.Nrect = 1;
             g.TbRectangle[1] = {1, -0.2, -0.2, 0.2, 0.2};
         },
         -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        RcDonneeRef d = test::donneePlate(0.01, 1, 1);
        c.forme(d.S_Forme);
        test::ecrireTypeSource(rep(), "00000007", d);
        EXPECT_NEAR(charge("00000007").diametreDeLaSourceSiCirculaire(), c.diametre, 1e-12);
    }
}

// Everything the computations read from a type.
void attendreMemeType(const TTypeDeSource& a, const TTypeDeSource& b) {
    EXPECT_EQ(a.getSRayonnement(), b.getSRayonnement());
    EXPECT_EQ(a.getNbSurfaces(), b.getNbSurfaces());
    for (std::size_t i = 1; i <= a.getListeSurfaces().nombre(); ++i)
        EXPECT_EQ(typeid(*a.getListeSurfaces()[i]), typeid(*b.getListeSurfaces()[i]));
    const RcObservateur& oa = a.getObservateurDeReference();
    const RcObservateur& ob = b.getObservateurDeReference();
    EXPECT_EQ(oa.dist, ob.dist);
    EXPECT_EQ(oa.xn, ob.xn);
    EXPECT_EQ(oa.yn, ob.yn);
    EXPECT_EQ(oa.zn, ob.zn);
    const RcRectg& ra = a.getRectangleEnglobantSource();
    const RcRectg& rb = b.getRectangleEnglobantSource();
    EXPECT_EQ(ra.Xr0, rb.Xr0);
    EXPECT_EQ(ra.Yr0, rb.Yr0);
    EXPECT_EQ(ra.Xr1, rb.Xr1);
    EXPECT_EQ(ra.Yr1, rb.Yr1);
    EXPECT_EQ(a.getFacteurConfig().getFacteurConfigReference(),
              b.getFacteurConfig().getFacteurConfigReference());
    EXPECT_EQ(a.getFacteurConfig().getFacteurLumReference(),
              b.getFacteurConfig().getFacteurLumReference());
    EXPECT_EQ(a.getPlusGrandeDimension(), b.getPlusGrandeDimension());
    EXPECT_EQ(a.getCentreDansrepereSource(), b.getCentreDansrepereSource());
}

TEST_F(TypeDeSource, BinaryRecordGivesTheSameTypeAsTheTextFile) {
    test::ecrireTypeSource(rep(), "00000005", donneeFormesMelees());
    std::filesystem::create_directories(rep() + "Sortie");
    ASSERT_EQ(convertirFichiersRes(repSource(), rep() + "Sortie/"), 2); // 00000001 too
    for (const char* nom : {"00000001", "00000005"}) {
        SCOPED_TRACE(nom);
        const TTypeDeSource texte = charge(nom);
        const TTypeDeSource binaire(racine.contexte(),
                                    chargeFichierQZS(rep() + "Sortie/" + nom + ".QZS"), repCourbe(),
                                    std::string(nom) + ".QZS", std::string(nom) + ".CG");
        attendreMemeType(texte, binaire);
        EXPECT_EQ(binaire.getNomFichSource(), texte.getNomFichSource());
    }
}

// The error a loader raises, as text.
template <typename F> std::string erreurDe(F&& f) {
    try {
        f();
    } catch (const ErreurFichier& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(TypeDeSource, FaultyFilesPassThroughAndLeaveTheTypeAsItWas) {
    const std::string res = repSource() + "00000009.res";
    const std::string cg = repCourbe() + "00000009.CG";
    auto ecrireValide = [&] { test::ecrireTypeSource(rep(), "00000009", donneeFormesMelees()); };
    struct Cas {
        const char* nom;
        std::function<void()> abimer;
        std::string fichier;
    };
    const std::vector<Cas> cas = {
        {"missing .res", [&] { std::filesystem::remove(res); }, res},
        {"missing .CG", [&] { std::filesystem::remove(cg); }, cg},
        {"Nval above 841",
         [&] { racine.dossier().ecrire("Source32/00000009.res", "842\r\n1\r\n1\r\n1\r\n"); }, res},
        {"21 rectangles",
         [&] {
             std::string t = test::lireOctets(res);
             const std::size_t p = t.find("2    1    0    1");
             ASSERT_NE(p, std::string::npos);
             t.replace(p, 1, "21");
             racine.dossier().ecrire("Source32/00000009.res", t);
         },
         res},
        {"truncated .res",
         [&] {
             const std::string t = test::lireOctets(res);
             racine.dossier().ecrire("Source32/00000009.res", t.substr(0, t.size() / 2));
         },
         res},
    };
    TTypeDeSource t = charge("00000001");
    const double irPeau = t.eclairement().FIrPeau;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ecrireValide();
        c.abimer();
        // The loader's own error, unchanged: it names the faulty file.
        const std::string attendu = erreurDe([&] {
            if (c.fichier == cg)
                TCourbe k(repCourbe(), "00000009.CG");
            else
                chargeFichierRes(res);
        });
        EXPECT_NE(attendu, "no error");
        EXPECT_NE(attendu.find(c.fichier.substr(c.fichier.rfind('/') + 1)), std::string::npos)
            << attendu;
        EXPECT_EQ(erreurDe([&] { charge("00000009"); }), attendu);
        EXPECT_EQ(erreurDe([&] {
                      t.init(racine.contexte(), repSource(), repCourbe(), "00000009.QZS",
                             "00000009.CG");
                  }),
                  attendu);
        // The type keeps its previous load, whole.
        EXPECT_EQ(t.getNomFichSource(), "00000001.QZS");
        EXPECT_EQ(t.getNomCourbe(), "00000001.CG");
        EXPECT_EQ(t.getNbSurfaces(), 1);
        EXPECT_EQ(t.eclairement().FIrPeau, irPeau);
        EXPECT_NEAR(t.diametreDeLaSourceSiCirculaire(), 0.2, 1e-12);
    }
}

TEST_F(TypeDeSource, ExtendedSourceWithoutShapeIsRefused) {
    test::ecrireTypeSource(rep(), "00000008", test::donneePlate(0.01, 1, 1));
    const std::string e = erreurDe([&] { charge("00000008"); });
    EXPECT_NE(e.find("00000008.res"), std::string::npos) << e;
}

// The exact configuration factor of a Lambertian disc of radius r seen on its axis at h.
double facteurDisque(double r, double h) {
    return r * r / (r * r + h * h);
}

TEST_F(TypeDeSource, IrradianceScaleFollowsTheDiscConfigurationFactor) {
    TTypeDeSource t = charge("00000001"); // disc r = 0.1, reference observer at 1 m
    TAngleAdmission angle;
    angle.init(1.0);
    const TVecteur versSource(0, 0, -1);
    const TPoint3DLvx auPied(0, 0, 0);
    for (const double h : {0.3, 1.0, 2.5}) {
        SCOPED_TRACE(h);
        const auto [ecl, lum] = t.FacteurConfigEtSurfDansAngAdmissionSurReference(
            true, false, versSource, TPoint3DLvx(0, 0, h), auPied, angle);
        const double attendu = facteurDisque(0.1, h) / facteurDisque(0.1, 1.0);
        // Uvr, Vis_E and IrPeau see the whole hemisphere; Uvbc, Uva and Ir an 80 degree cone
        // that holds the disc from these heights.
        for (const ChampDomaine c : kDomainesEclairement)
            EXPECT_NEAR(ecl.*c / attendu, 1.0, 0.02);
        EXPECT_EQ(lum, TFacteurConfig::surfDansAngleAdmissionNul());
    }
    // Not seen: too close, or every corner behind the viewer.
    for (const auto& [h, axe] :
         {std::pair{0.01, TVecteur(0, 0, -1)}, std::pair{1.0, TVecteur(0, 0, 1)}}) {
        const auto [ecl, lum] = t.FacteurConfigEtSurfDansAngAdmissionSurReference(
            true, true, axe, TPoint3DLvx(0, 0, h), auPied, angle);
        EXPECT_EQ(ecl, TFacteurConfig::facteurConfigNul());
        EXPECT_EQ(lum, TFacteurConfig::surfDansAngleAdmissionNul());
    }
}

TEST_F(TypeDeSource, RadianceShareOfADiscFillingTheCone) {
    TTypeDeSource t = charge("00000001");
    TAngleAdmission angle;
    angle.init(1.0);
    const auto [ecl, lum] = t.FacteurConfigEtSurfDansAngAdmissionSurReference(
        false, true, TVecteur(0, 0, -1), TPoint3DLvx(0, 0, 1.0), TPoint3DLvx(0, 0, 0), angle);
    EXPECT_EQ(ecl, TFacteurConfig::facteurConfigNul());
    // The 11 mrad cones lie inside the disc (0.2 rad across): every tested ray hits, so the
    // radiance seen is the reference radiance.
    const DomainesSource part = angle.luminanceDansAngleAdmission({DomainesSource{}, lum});
    EXPECT_NEAR(part.Vis_L, 1.0, 1e-9);
    EXPECT_NEAR(part.VisIra, 1.0, 1e-9);
    EXPECT_NEAR(part.Ira, 1.0, 1e-9);
    // 1 m aside, the disc leaves the cones.
    const TFacteursObservateur aCote = t.FacteurConfigEtSurfDansAngAdmissionSurReference(
        false, true, TVecteur(0, 0, -1), TPoint3DLvx(0, 0, 1.0), TPoint3DLvx(1.0, 0, 0), angle);
    EXPECT_EQ(aCote.surfAdmission.Vis_L, 0.0);
}

TEST_F(TypeDeSource, EvaluationsLeaveTheSurfacesWhereTheyWere) {
    // Observers anywhere, in any order: the type is only read, and the same observer asked
    // again gets the same bits.
    test::ecrireTypeSource(rep(), "00000005", donneeFormesMelees());
    const TTypeDeSource t = charge("00000005");
    const TPoint3DLvx centre = t.getCentreDansrepereSource();
    const auto evalue = [&](double x, double y, double h) {
        TAngleAdmission angle;
        angle.init(20000);
        return t.FacteurConfigEtSurfDansAngAdmissionSurReference(
            true, true, TVecteur(0, 0, -1), TPoint3DLvx(0, 0, h), TPoint3DLvx(x, y, 0), angle);
    };
    const TFacteursObservateur premier = evalue(0.01, -0.02, 0.8);
    evalue(1.5, -2.5, 7.0);
    evalue(-0.3, 0.1, 0.5);
    EXPECT_EQ(evalue(0.01, -0.02, 0.8), premier);
    EXPECT_GT(premier.facteurConfig.Uvr, 0);
    EXPECT_EQ(t.getCentreDansrepereSource(), centre);
    for (const auto& s : t.getListeSurfaces())
        EXPECT_EQ(s->getCentre(), TPoint3DLvx(centre.getX(), centre.getY(), 0));
}

TFiltre filtreConstant(double transmission) {
    Rfiltre r;
    r.Nomfich = "DEMI";
    r.Spectre.Lambda = grilleLongueursOndeParDefaut();
    for (std::size_t i = 1; i <= kNbLongueursOnde; ++i)
        r.Spectre.Valeur[i] = transmission;
    TFiltre f;
    f.init(r, "Demi");
    return f;
}

TEST_F(TypeDeSource, FiltersScaleTheEffectiveValues) {
    TTypeDeSource t = charge("00000001");
    const TDomaine avant = t.eclairement();
    const TDomaine lumAvant = t.luminance();
    const TFiltre demi = filtreConstant(0.5);
    t.ajouteFiltreSource(demi);
    for (const auto v : TDomaine::kValeurs)
        EXPECT_NEAR(t.eclairement().*v, 0.5 * (avant.*v), 1e-12 * std::fabs(avant.*v));
    EXPECT_NEAR(t.luminance().FVis_L, 0.5 * lumAvant.FVis_L, 1e-12 * lumAvant.FVis_L);
    t.sansFiltreSource();
    EXPECT_EQ(t.eclairement().FIrPeau, avant.FIrPeau);
    // The eye protection covers the eye, not the skin.
    t.ajouteFiltreProtectOeil(demi);
    EXPECT_NEAR(t.eclairement().FUvbc, 0.5 * avant.FUvbc, 1e-12 * avant.FUvbc);
    EXPECT_EQ(t.eclairement().FUvr, avant.FUvr);
    t.sansFiltreProtectOeil();
    EXPECT_EQ(t.eclairement().FUvbc, avant.FUvbc);
    t.initRefVLE(TypeRefVLE::ICNIRP2013);
    EXPECT_EQ(t.getRefVLE(), TypeRefVLE::ICNIRP2013);
}

TEST_F(TypeDeSource, GenericTypeFromAReflectorAndAnEmitter) {
    const double r = 0.2;
    const double flux = 3.0;
    TTypeDeSource t(racine.contexte(), test::reflecteurEssai(r), test::emetteurEssai(flux));
    EXPECT_EQ(t.getNomFichSource(), "Reflecteur");
    EXPECT_DOUBLE_EQ(t.getPlusGrandeDimension(), 2 * r);
    const RcObservateur& o = t.getObservateurDeReference();
    EXPECT_DOUBLE_EQ(o.dist, 15 * 2 * r);
    EXPECT_EQ(o.zn, -1.0);
    const RcRayonnement rr = t.getSRayonnement();
    EXPECT_EQ(rr.Nval, 841);
    EXPECT_EQ(rr.S_Spect_Ecl.Lambda[620], 799);
    EXPECT_EQ(rr.S_Spect_Ecl.Lambda[621], 800);
    EXPECT_EQ(rr.S_Spect_Lum.Lambda[841], 3000);
    // A Lambertian disc: intensity flux/pi toward the normal.
    for (const std::size_t i : {1u, 400u, 841u}) {
        EXPECT_NEAR(rr.S_Spect_Ecl.Valeur[i], flux / kPi / (o.dist * o.dist), 1e-12);
        EXPECT_NEAR(rr.S_Spect_Lum.Valeur[i], flux / kPi / (kPi * r * r), 1e-12);
    }
    EXPECT_NEAR(t.diametreDeLaSourceSiCirculaire(), 2 * r, 1e-12);
    // The bounding rectangle spans the opening (to the size of one cell).
    const RcRectg& b = t.getRectangleEnglobantSource();
    EXPECT_NEAR(b.Xr0, -r, 0.02);
    EXPECT_NEAR(b.Xr1, r, 0.02);
    EXPECT_NEAR(b.Yr1, r, 0.02);
    // At the reference observer the scale factor is 1.
    TAngleAdmission angle;
    angle.init(1.0);
    const DomainesSource ecl = t.FacteurConfigEtSurfDansAngAdmissionSurReference(
                                    true, false, TVecteur(0, 0, -1), TPoint3DLvx(0, 0, o.dist),
                                    TPoint3DLvx(0, 0, 0), angle)
                                   .facteurConfig;
    EXPECT_NEAR(ecl.Uvr, 1.0, 1e-9);
    EXPECT_NEAR(ecl.IrPeau, 1.0, 1e-9);
}

} // namespace
} // namespace lvx
