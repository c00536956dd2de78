// The entry frames: the daily time, a point in the room, a grid, the rotation angles, the room's
// dimensions, the exposure distance and the lattice of several sources.
#include "app/TFrameSaisieDistanceTemps.hpp"
#include "app/TFrame_Graph_Axes.hpp"
#include "app/TFrame_Graph_Coordonnee.hpp"
#include "app/TFrame_Graph_Coordonnee_temps.hpp"
#include "app/TFrame_Graph_quadrillage.hpp"
#include "app/TFrame_Graph_rotation.hpp"
#include "app/TFrame_Graph_temps.hpp"
#include "app/TFrame_Saisie_multisources.hpp"
#include "exposure/TQuadrillage.hpp"
#include "widgets/ApercuRotation.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TVueEntree.hpp"

#include "SaisieEssai.hpp"
#include "support/MainTestFenetre.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using lvx::TPoint3DLvx;

namespace {

// Sets the text and then emits editingFinished by hand. QLineEdit::setText alone does not emit
// that signal, so without the emit the frame's checking slot would never run, as it does when the
// user leaves the field.
void quitte(QLineEdit* champ, const QString& texte) {
    champ->setText(texte);
    Q_EMIT champ->editingFinished();
}

} // namespace

// Each slot builds its own frames on the stack, so no frame state passes from one test to the
// next. Only the installed language and the default locale are shared, and init and cleanup set
// both again.
class FramesSaisieTest : public QObject {
    Q_OBJECT

    std::unique_ptr<lvx::test::InstallationEnLangue> FInstallation;

private Q_SLOTS:
    // Installs French for the frame texts before every test, and uses the C locale so numbers are
    // written and read with a dot.
    void init() {
        FInstallation = std::make_unique<lvx::test::InstallationEnLangue>("fr");
        QLocale::setDefault(QLocale::c());
    }
    // Restores the C locale after every test. dimensionsDuLocalEnFrancais switches the default to
    // fr_FR, and without this reset the later tests would read and expect commas.
    void cleanup() {
        FInstallation.reset();
        QLocale::setDefault(QLocale::c());
    }

    void tempsJournalier_data() {
        QTest::addColumn<double>("initial");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("mn");
        QTest::addColumn<QString>("s");
        QTest::addColumn<double>("temps");
        // 3725.5 s splits as 1 h (3600 s) plus 2 mn (120 s) plus 5.5 s, so the fields read back 1,
        // 2 and "5.5".
        QTest::newRow("shown as typed") << 3725.5 << 1 << 2 << "5.5" << 3725.5;
        // 8 h 30 mn 10 s would be 30610 s, but Temps() caps the result at 28800 s, which is 8 h.
        QTest::newRow("8 h is the ceiling") << 0.0 << 8 << 30 << "10" << 28800.0;
        // All fields at zero still give a time of 1 s, not 0 s.
        QTest::newRow("nothing is 1 s") << 0.0 << 0 << 0 << "0" << 1.0;
    }
    void tempsJournalier() {
        QFETCH(double, initial);
        QFETCH(int, h);
        QFETCH(int, mn);
        QFETCH(QString, s);
        QFETCH(double, temps);
        lvx::TFrame_Graph_temps f;
        f.init_Temps(initial);
        // With a positive start value the test checks how init_Temps splits it into the fields.
        // With a zero start it types the fields and checks the total that Temps() computes from
        // them. Either way the last comparison is the same.
        if (initial > 0) {
            QCOMPARE(f.EditHeure->value(), h);
            QCOMPARE(f.EditMinute->value(), mn);
            QCOMPARE(f.EditSeconde->text(), s);
        } else {
            f.EditHeure->setValue(h);
            f.EditMinute->setValue(mn);
            f.EditSeconde->setText(s);
        }
        QCOMPARE(f.Temps(), temps);
    }

    void flechesDesSecondes() {
        lvx::TFrame_Graph_temps f;
        f.init_Temps(58.5);
        f.SpinButtonSecUpClick();
        QCOMPARE(f.EditSeconde->text(), QStringLiteral("59.5"));
        f.SpinButtonSecUpClick(); // not below 59 any more
        QCOMPARE(f.EditSeconde->text(), QStringLiteral("59.5"));
        // From 0.5 s, one step down gives "0" rather than -0.5, so the seconds stop at zero.
        f.init_Temps(0.5);
        f.SpinButtonSecDownClick();
        QCOMPARE(f.EditSeconde->text(), QStringLiteral("0"));
    }

    // In a room 10 m long: typed values end on the slider's millimetre, within the room.
    void pointDansLeLocal_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("messages");
        // 12 m is past the 10 m length, so it is clamped to 10.000 and the slider goes to 10000,
        // one step per millimetre.
        QTest::newRow("beyond the room") << "12"
                                         << "10.000" << 10000 << 0;
        // Typed digits past the third decimal are cut to the millimetre: 3.1234 becomes 3.123 and
        // slider position 3123.
        QTest::newRow("below the millimetre") << "3.1234"
                                              << "3.123" << 3123 << 0;
        // A negative value is raised to the room's wall at 0 with no message, unlike an unreadable
        // one.
        QTest::newRow("negative") << "-2"
                                  << "0.000" << 0 << 0;
        // A lone minus sign cannot be read as a number. It gives exactly one error message
        // (messageErreur(1)), and the field falls back to 0.000.
        QTest::newRow("unreadable") << "-"
                                    << "0.000" << 0 << 1;
    }
    void pointDansLeLocal() {
        QFETCH(QString, tape);
        QFETCH(QString, affiche);
        QFETCH(int, position);
        QFETCH(int, messages);
        // Gathers the messages the frame raises, so FMessages can be counted and compared instead
        // of being shown.
        lvx::test::BoitesEnregistrees boites;
        lvx::TFrame_Graph_Coordonnee f;
        // The room must be sized before initDonnees, because the clamping in the rows depends on
        // the 10 m length.
        f.initDimensionLocal(TPoint3DLvx(10, 6, 4));
        f.initDonnees(TPoint3DLvx(5, 5, 1), 1);
        quitte(f.Edit[0], tape);
        QCOMPARE(f.Edit[0]->text(), affiche);
        QCOMPARE(f.TrackBar[0]->value(), position);
        QCOMPARE(boites.FMessages.size(), messages);
        if (messages > 0)
            QCOMPARE(boites.FMessages[0], lvx::messageErreur(1));
        TPoint3DLvx p;
        f.getCoordonnees(p);
        // The stored x must equal the number written in the field, so the field, the slider and
        // the point never disagree.
        QCOMPARE(p.getX(), lvx::lireNombre(affiche, nullptr));
        // The chart holds exactly one point, and it follows the same x as the one read back.
        QCOMPARE(f.Chart_Coord->points().size(), 1);
        QCOMPARE(f.Chart_Coord->points()[0].p.getX(), p.getX());
    }

    void sliderEcritLeChamp() {
        lvx::TFrame_Graph_Coordonnee_temps f;
        f.initDimensionLocal(TPoint3DLvx(10, 6, 4));
        f.nouveauPoint(7);
        // Moving the y slider to 2345 writes 2.345 m into the field and into the first point. The
        // z slider's maximum of 4000 is the 4 m height in millimetres.
        f.TrackBar[1]->setValue(2345);
        QCOMPARE(f.Edit[1]->text(), QStringLiteral("2.345"));
        QCOMPARE(f.point(0).getY(), 2.345);
        QCOMPARE(f.TrackBar[2]->maximum(), 4000);
    }

    void grille() {
        lvx::test::BoitesEnregistrees boites;
        lvx::TFrame_Graph_quadrillage f;
        f.initDimensionLocal(TPoint3DLvx(10, 6, 4));
        // A new grid starts across the whole room: Lx is the full 10 m with 10 divisions.
        f.nouveauQuadrillage();
        QCOMPARE(f.EditLx->text(), QStringLiteral("10.000"));
        QCOMPARE(f.EditNx->value(), 10);
        // Moved to x = 6, a 10 m grid shrinks to 4 m.
        f.TrackBar[0]->setValue(600);
        QCOMPARE(f.Edit[0]->text(), QStringLiteral("6.000"));
        QCOMPARE(f.EditLx->text(), QStringLiteral("4.000"));
        // A size beyond the room, then no size at all.
        quitte(f.EditLy, QStringLiteral("9"));
        QCOMPARE(f.EditLy->text(), QStringLiteral("6.000"));
        // A zero size is refused: the previous 6.000 stays and the single recorded message comes
        // from this line.
        quitte(f.EditLy, QStringLiteral("0"));
        QCOMPARE(f.EditLy->text(), QStringLiteral("6.000"));
        QCOMPARE(boites.FMessages.size(), 1);
        f.EditNy->setValue(3);
        // 150 on the z slider gives an origin height of 1.5 m, as the read-back below checks.
        f.TrackBar[2]->setValue(150);
        f.Frame_Graph_temps1->init_Temps(7200);
        // The chart draws (Nx + 1) × (Ny + 1) nodes: with 10 and 3 divisions that is 11 × 4 = 44.
        QCOMPARE(f.Chart_Coord->noeudsGrille().size(), 11 * 4);
        // recupDonnees overwrites every value given to this constructor, as each comparison below
        // shows.
        lvx::TQuadrillage g(TPoint3DLvx(), 1, 1, 1, 1, 1);
        f.recupDonnees(g);
        QCOMPARE(g.getOrigine().getX(), 6.0);
        QCOMPARE(g.getOrigine().getZ(), 1.5);
        QCOMPARE(g.getLx(), 4.0);
        QCOMPARE(g.getLy(), 6.0);
        QCOMPARE(g.getNx(), 10);
        QCOMPARE(g.getNy(), 3);
        QCOMPARE(g.getTemps(), 7200.0);
        // And shown again as it was read.
        lvx::TFrame_Graph_quadrillage f2;
        f2.initDimensionLocal(TPoint3DLvx(10, 6, 4));
        // Feeding the read grid back into a fresh frame must restore the fields, the slider and
        // the time exactly.
        f2.initDonneesGrille(g);
        QCOMPARE(f2.EditLx->text(), QStringLiteral("4.000"));
        QCOMPARE(f2.TrackBar[0]->value(), 600);
        QCOMPARE(f2.Frame_Graph_temps1->Temps(), 7200.0);
    }

    void rotation_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<int>("messages");
        // Angles are clamped to the range -180 to 180 without a message.
        QTest::newRow("beyond 180") << "200"
                                    << "180" << 0;
        QTest::newRow("below -180") << "-999"
                                    << "-180" << 0;
        // Angles are whole numbers, so "12,5" is refused with one message, and the field shows 0
        // rather than the earlier 20.
        QTest::newRow("decimal") << "12,5"
                                 << "0" << 1;
        QTest::newRow("whole") << "-45"
                               << "-45" << 0;
    }
    void rotation() {
        QFETCH(QString, tape);
        QFETCH(QString, affiche);
        QFETCH(int, messages);
        lvx::test::BoitesEnregistrees boites;
        lvx::TFrame_Graph_rotation f;
        f.init(10, 20, 30);
        quitte(f.Edit[1], tape);
        QCOMPARE(f.Edit[1]->text(), affiche);
        // The slider takes the same whole angle as the field.
        QCOMPARE(f.TrackBar[1]->value(), affiche.toInt());
        QCOMPARE(boites.FMessages.size(), messages);
        double x = 0;
        double y = 0;
        double z = 0;
        f.recupAngleRotation(x, y, z);
        QCOMPARE(y, double(affiche.toInt()));
    }

    // Unturned, the line of sight is the frame's third axis.
    void axeDeVisionNonTourne() {
        lvx::TFrame_Graph_rotation f;
        f.init(0, 0, 0);
        // x and y start at 1 so the test shows that renvoieAxeZ overwrites them.
        double x = 1;
        double y = 1;
        double z = 0;
        f.renvoieAxeZ(x, y, z);
        // The chart's title lists the axis's three components, each with four decimals.
        QCOMPARE(f.Chart_rotation->titre(), QStringLiteral("0.0000 ; 0.0000 ; 1.0000"));
        QCOMPARE(z, 1.0);
        f.init(90, 0, 0); // about x: z turns toward the room's y
        f.renvoieAxeZ(x, y, z);
        // Only the size of y is checked, not its sign.
        QVERIFY(std::abs(std::abs(y) - 1) < 1e-9 && std::abs(z) < 1e-9);
        QCOMPARE(f.Chart_rotation->fleches().size(), 3);
        lvx::test::DossierTemporaire d;
        const QString image = QString::fromStdString((d.chemin() / "rotation.png").string());
        // The saved picture must load as a non-null image before it is compared with the one the
        // report draws.
        f.SauveImageGraph(image);
        QVERIFY(!QImage(image).isNull());
        // The report draws the same picture from the angles alone, without the frame.
        QCOMPARE(QImage(image).convertToFormat(QImage::Format_RGB32),
                 lvx::imageRotation(90.2, 0, -0.4, lvx::tailleImageImpression(),
                                    lvx::kPointsParPouceImpression)
                     .convertToFormat(QImage::Format_RGB32));
    }

    // Tab goes from field to field in the order they are shown.
    void ordreDeTabulation() {
        lvx::TFrame_Graph_quadrillage f;
        QCOMPARE(f.Edit[0]->nextInFocusChain(), static_cast<QWidget*>(f.Edit[1]));
        QCOMPARE(f.Edit[1]->nextInFocusChain(), static_cast<QWidget*>(f.Edit[2]));
        QCOMPARE(f.EditLx->nextInFocusChain(), static_cast<QWidget*>(f.EditLy));
        QCOMPARE(f.LabelAxe[2]->text(), lvx::libelle(215));
    }

    void dimensionsDuLocalEnFrancais() {
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        lvx::test::BoitesEnregistrees boites;
        lvx::TFrame_Graph_Axes f;
        // In fr_FR the field shows three decimals with a comma, so 12.3456 appears as 12,346.
        f.initDimensionLocal(TPoint3DLvx(12.3456, 6, 4));
        QCOMPARE(f.Edit[0]->text(), QStringLiteral("12,346"));
        quitte(f.Edit[1], QStringLiteral("2,5"));
        QCOMPARE(f.Edit[1]->text(), QStringLiteral("2,500"));
        // A dot is also accepted as the decimal mark, and the value is shown again with a comma.
        quitte(f.Edit[2], QStringLiteral("2.5"));
        QCOMPARE(f.Edit[2]->text(), QStringLiteral("2,500"));
        // A lone comma is unreadable. It raises messageErreur(1) once and restores the previous
        // 12,346.
        quitte(f.Edit[0], QStringLiteral(","));
        QCOMPARE(boites.FMessages, QStringList{lvx::messageErreur(1)});
        QCOMPARE(f.Edit[0]->text(), QStringLiteral("12,346"));
        TPoint3DLvx d;
        f.getDimLocal(d);
        // The stored length is the rounded 12.346, not the 12.3456 that was passed in.
        QCOMPARE(d.getX(), 12.346);
        QCOMPARE(d.getY(), 2.5);
        QCOMPARE(d.getZ(), 2.5);
    }

    void distanceEtTemps() {
        lvx::TFrameSaisieDistanceTemps f;
        f.initDistanceTemps(1.0, 600);
        // Starting from 1 m, the down arrow gives 0.5 m. After that the up arrow brings it back to
        // 1 m, written with five decimals.
        f.SpinButtonDownClick();
        QCOMPARE(f.getDistanceExpositionMetre(), 0.5);
        f.SpinButtonDownClick(); // 0.5 is not above 0.6
        QCOMPARE(f.getDistanceExpositionMetre(), 0.5);
        f.SpinButtonUpClick();
        QCOMPARE(f.EditDistance->text(), QStringLiteral("1.00000"));
        QCOMPARE(f.getTempsExposition(), 600.0);
        bool ok = true;
        // An empty field still returns 1.0 here, but it sets ok to false so that callers can tell.
        f.EditDistance->clear();
        QCOMPARE(f.getDistanceExpositionMetre(&ok), 1.0);
        QVERIFY(!ok);
        // A missing image file makes initImagesource return false.
        QVERIFY(!f.initImagesource(QStringLiteral("/nowhere/picture.jpg")));
    }

    // First source at x = 1 in a room 10 m long: 4 sources 3.5 m apart would end at 11.5 m.
    void plusieursSourcesDansLeLocal() {
        lvx::test::BoitesEnregistrees boites;
        lvx::TFrame_Saisie_multisources f;
        // Room 10 × 6 m, first source at (1, 1), and a single source on each axis to begin with.
        f.initLxLyMax(10, 6);
        f.initOrigine(1, 1);
        f.initNxNy(1, 1);
        // Identical sources start one metre apart.
        QCOMPARE(f.EditdeltaX->text(), QStringLiteral("1.000"));
        f.EditNx->setValue(4);
        // 4 sources 3.5 m apart end at 1 + 3 × 3.5 = 11.5 m, past 10 m. That gives
        // messageErreur(2), and the spacing is reset to 0.000.
        quitte(f.EditdeltaX, QStringLiteral("3.5"));
        QCOMPARE(boites.FMessages, QStringList{lvx::messageErreur(2)});
        QCOMPARE(f.EditdeltaX->text(), QStringLiteral("0.000"));
        // With a 3 m spacing the last source lands at 1 + 3 × 3 = 10 m, right on the wall, and
        // this is accepted without a message.
        quitte(f.EditdeltaX, QStringLiteral("3"));
        f.EditNy->setValue(2);
        // In y, 1 + 1 × 4.5 = 5.5 m stays within 6 m, so the message count does not change.
        quitte(f.EditDeltaY, QStringLiteral("4.5"));
        QCOMPARE(boites.FMessages.size(), 1);
        std::int32_t nx = 0;
        std::int32_t ny = 0;
        double dx = 0;
        double dy = 0;
        f.recupDonnees(nx, ny, dx, dy);
        QCOMPARE(nx, 4);
        QCOMPARE(ny, 2);
        QCOMPARE(dx, 3.0);
        QCOMPARE(dy, 4.5);
        // Moving the first source checks again, each axis on its own.
        f.modifieOrigine(2, 1);
        f.recupDonnees(nx, ny, dx, dy);
        QCOMPARE(dx, 0.0);
        QCOMPARE(dy, 4.5);
        QCOMPARE(boites.FMessages.size(), 2);
    }

    // Each frame alone, in French and English, for a person to look at.
    void captures_data() {
        QTest::addColumn<QString>("langue");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
        QTest::newRow("sp") << "sp";
        QTest::newRow("de") << "de";
    }
    void captures() {
        QFETCH(QString, langue);
        // Each row installs its own language for the frames built in this test.
        lvx::test::InstallationEnLangue installation(langue.toStdString());
        const QString suffixe = QStringLiteral("_") + langue;
        const TPoint3DLvx local(10, 6, 4);
        // Sizes, shows and captures a frame under its name plus the language suffix, for example
        // TFrame_Graph_temps_fr. A failed QVERIFY returns from the lambda only, so the remaining
        // frames are still captured.
        auto montre = [&suffixe](QWidget& w, const char* nom, int largeur, int hauteur) {
            w.resize(largeur, hauteur);
            w.show();
            QVERIFY(lvx::test::capture(w, QString::fromLatin1(nom) + suffixe));
        };
        lvx::TFrame_Graph_temps temps;
        temps.init_Temps(3725.5);
        montre(temps, "TFrame_Graph_temps", 360, 80);
        lvx::TFrame_Graph_Coordonnee point;
        point.initDimensionLocal(local);
        point.initDonnees(TPoint3DLvx(7, 2, 3), 3);
        montre(point, "TFrame_Graph_Coordonnee", 760, 360);
        lvx::TFrame_Graph_Coordonnee_temps route;
        route.initDimensionLocal(local);
        for (int i = 1; i <= 3; ++i)
            route.nouveauPoint(TPoint3DLvx(2 * i, i, 1), 7, 60);
        route.modifiePoint(2, TPoint3DLvx(4, 2, 1), 7, 60);
        montre(route, "TFrame_Graph_Coordonnee_temps", 760, 360);
        lvx::TFrame_Graph_quadrillage grille;
        grille.initDimensionLocal(local);
        grille.nouveauQuadrillage();
        montre(grille, "TFrame_Graph_quadrillage", 760, 420);
        lvx::TFrame_Graph_rotation rotation;
        rotation.init(30, -45, 60);
        montre(rotation, "TFrame_Graph_rotation", 640, 280);
        lvx::TFrame_Graph_Axes axes;
        axes.initDimensionLocal(local);
        montre(axes, "TFrame_Graph_Axes", 520, 300);
        lvx::TFrameSaisieDistanceTemps distance;
        distance.initDistanceTemps(1.5, 600);
        montre(distance, "TFrameSaisieDistanceTemps", 600, 260);
        lvx::TFrame_Saisie_multisources plusieurs;
        plusieurs.initLxLyMax(10, 6);
        // A 3 × 2 lattice, so the capture shows more than one source on each axis.
        plusieurs.initNxNy(3, 2);
        montre(plusieurs, "TFrame_Saisie_multisources", 520, 120);
    }
};

LVX_QTEST_MAIN(FramesSaisieTest)
#include "FramesSaisieTest.moc"
