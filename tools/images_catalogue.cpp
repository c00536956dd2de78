// lvx-images-catalogue: draws the pictures of the sample catalogue's source types (a sketch of
// the emitting surface in the colour of its spectrum, captioned as a modelled sample), and the
// family pictures of welding arcs, generic lamps with reflectors and generic furnaces, and the
// schemes of the generic reflectors; the window icons of the families and of the lamp selection,
// and the picture of the user-catalogue window.
// usage: lvx-images-catalogue OUTPUT_ROOT   (reads ListeSources/ and Source32/ of that root)
#include "common/FichierTexte.hpp"
#include "sources/RcDonneeRef.hpp"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

namespace {

using namespace lvx;

// The apparent colour of a spectral radiance: the share of red, green and blue in three
// broad bands, scaled to the brightest.
QColor couleurSpectre(const RcRepart_spect& L) {
    double r = 0, v = 0, b = 0;
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        const double l = L.Lambda[k];
        if (l >= 600 && l < 700)
            r += L.Valeur[k];
        else if (l >= 500 && l < 600)
            v += L.Valeur[k];
        else if (l >= 400 && l < 500)
            b += L.Valeur[k];
    }
    const double m = std::max({r, v, b, 1e-30});
    const auto canal = [&](double x) { return static_cast<int>(40 + 215 * std::sqrt(x / m)); };
    if (r + v + b <= 0)
        return QColor(120, 40, 160); // invisible (ultraviolet or infrared): drawn in violet
    return QColor(canal(r), canal(v), canal(b));
}

void legende(QPainter& p, const QImage& image, const QString& texte) {
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    // Room for three lines: the caption is written in French and in English, one under the
    // other, since one picture serves every language.
    p.drawText(QRect(6, image.height() - 58, image.width() - 12, 54),
               Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, texte);
}

QImage dessinSource(const RcDonneeRef& d, const std::string& code) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(28, 30, 36));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const RcGeometrie& g = d.S_Forme;
    const double echelle = 150.0 / std::max(g.l, 1e-3);
    const QPointF centre(160, 100);
    const QColor c = couleurSpectre(d.S_Rayonnement.S_Spect_Lum);
    p.setBrush(c);
    p.setPen(QPen(c.lighter(130), 2));
    for (int k = 1; k <= g.Nrect; ++k) {
        const RcRectg& r = g.TbRectangle[static_cast<std::size_t>(k)];
        const double w = std::max(std::fabs(r.Xr1 - r.Xr0) * echelle, 3.0);
        const double h = std::max(std::fabs(r.Yr1 - r.Yr0) * echelle, 3.0);
        p.drawRect(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
    }
    for (int k = 1; k <= g.Ncerc; ++k) {
        const double rayon = std::max(g.TbCercle[static_cast<std::size_t>(k)].rayon * echelle, 3.0);
        p.drawEllipse(centre, rayon, rayon);
    }
    legende(p, image,
            QString::fromStdString(code) + QStringLiteral("\néchantillon modélisé, pas une mesure\n"
                                                          "modelled sample, not a measurement"));
    return image;
}

QImage dessinFamille(const QColor& c, const QString& titre) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(28, 30, 36));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient halo(QPointF(160, 100), 70);
    halo.setColorAt(0, c);
    halo.setColorAt(1, QColor(28, 30, 36));
    p.setBrush(halo);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(160, 100), 70, 70);
    legende(p, image, titre);
    return image;
}

// The schemes of the generic reflectors: a section with the dimensions the windows ask for,
// captioned as an illustration.
QImage schemaReflecteur(int genre, bool bouton) {
    QImage image(bouton ? 96 : 280, bouton ? 72 : 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(image.width() / 280.0, image.height() / 220.0);
    QPen trait(QColor(40, 60, 120), 3);
    p.setPen(trait);
    QFont f = p.font();
    f.setPixelSize(14);
    p.setFont(f);
    const QColor lampe(255, 190, 60);
    switch (genre) {
    case 0: { // circular projector: a bowl of depth P and opening D around a bulb
        p.drawArc(QRectF(60, -40, 160, 200), 180 * 16, 180 * 16);
        p.setBrush(lampe);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(140, 90), 16, 26);
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(60, 170, 220, 170);
        p.drawLine(40, 60, 40, 160);
        p.setPen(Qt::black);
        p.drawText(QPointF(132, 190), QStringLiteral("D"));
        p.drawText(QPointF(22, 115), QStringLiteral("P"));
        break;
    }
    case 1: { // parabolic projector: a trough of length L with a linear lamp
        QPainterPath profil;
        profil.moveTo(40, 50);
        profil.quadTo(140, 230, 240, 50);
        p.drawPath(profil);
        p.setPen(QPen(lampe, 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(90, 110, 190, 110);
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(40, 40, 240, 40);
        p.setPen(Qt::black);
        p.drawText(QPointF(134, 32), QStringLiteral("L"));
        break;
    }
    default: { // tube grid: louvres across tubes, optic width w
        p.setPen(QPen(lampe, 10, Qt::SolidLine, Qt::RoundCap));
        for (int y : {70, 130})
            p.drawLine(30, y, 250, y);
        p.setPen(trait);
        for (int x = 40; x <= 240; x += 40)
            p.drawLine(x, 40, x, 160);
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(40, 175, 80, 175);
        p.setPen(Qt::black);
        p.drawText(QPointF(55, 195), QStringLiteral("w"));
        break;
    }
    }
    if (!bouton) {
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(QRectF(0, 196, 280, 22), Qt::AlignCenter,
                   QStringLiteral("Schéma / Scheme — illustration"));
    }
    return image;
}

// A window icon: a disc in the family's colour on a dark tile, with its initial.
QImage icone(const QColor& c, const QString& lettre) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(28, 30, 36));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 32, 32), 5, 5);
    p.setBrush(c);
    p.drawEllipse(QPointF(16, 16), 11, 11);
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(28, 30, 36));
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, lettre);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: lvx-images-catalogue OUTPUT_ROOT\n";
        return 2;
    }
    try {
        const std::string racine = std::string(argv[1]) + "/";
        std::filesystem::create_directories(racine + "JPG");
        for (const char* table :
             {"FOURS.txt", "LAMPGENE.txt", "LAMPSPEC.txt", "AutresSources.txt"}) {
            LecteurTexte l(racine + "ListeSources/" + table);
            l.passerLigne();
            while (!l.finFichierApresBlancs()) {
                const std::string ligne = l.lireLigne();
                const std::size_t a = ligne.find('#') + 1;
                const std::string code = ligne.substr(a, ligne.find('#', a) - a);
                const RcDonneeRef d = chargeFichierRes(racine + "Source32/" + code + ".res");
                if (!dessinSource(d, code).save(
                        QString::fromStdString(racine + "JPG/C" + code + ".jpg"), "JPG", 90))
                    throw std::runtime_error("cannot write the picture of " + code);
            }
        }
        const struct {
            const char* nom;
            const char* format;
            QColor couleur;
            const char* titre;
        } familles[] = {
            {"Csoud.Jpg", "JPG", QColor(190, 200, 255),
             "Arc de soudage modélisé\nModelled welding arc"},
            {"LampePlusReflecteur.bmp", "BMP", QColor(255, 230, 170),
             "Lampe générique et réflecteur\nGeneric lamp and reflector"},
            {"four_corps_noir.bmp", "BMP", QColor(255, 120, 40),
             "Four à corps noir\nBlack-body furnace"},
        };
        for (const auto& f : familles)
            if (!dessinFamille(f.couleur, QString::fromUtf8(f.titre))
                     .save(QString::fromStdString(racine + "JPG/" + f.nom), f.format))
                throw std::runtime_error(std::string("cannot write ") + f.nom);
        std::filesystem::create_directories(racine + "Images");
        const char* schemas[] = {"schema_reflecteur_circulaire.bmp",
                                 "schema_reflecteur_parabolique.bmp",
                                 "schema_reflecteur_a_grille.bmp"};
        const char* boutons[] = {"ReflecteurCirculaire.bmp", "ReflecteurParabolique.bmp",
                                 "ReflecteurAGrille.bmp"};
        for (int g = 0; g < 3; ++g)
            for (bool bouton : {false, true}) {
                const char* nom = bouton ? boutons[g] : schemas[g];
                if (!schemaReflecteur(g, bouton).save(
                        QString::fromStdString(racine + "Images/" + nom), "BMP"))
                    throw std::runtime_error(std::string("cannot write ") + nom);
            }
        const struct {
            const char* nom;
            QColor couleur;
            const char* lettre;
        } icones[] = {
            {"lamp_spe.ico", QColor(170, 110, 255), "S"},
            {"lamp_gen.ico", QColor(255, 230, 170), "G"},
            {"arcs.ico", QColor(190, 200, 255), "A"},
            {"four.ico", QColor(255, 120, 40), "F"},
            {"autres.ico", QColor(120, 220, 160), "+"},
            {"lampe_plus_reflecteur.ico", QColor(255, 200, 90), "L"},
            {"filtre.ico", QColor(80, 160, 90), "P"},
        };
        for (const auto& i : icones)
            if (!icone(i.couleur, QString::fromLatin1(i.lettre))
                     .save(QString::fromStdString(racine + "Images/" + i.nom), "ICO"))
                throw std::runtime_error(std::string("cannot write ") + i.nom);
        // The picture of the user-catalogue window, which shows the user's own sources.
        if (!dessinFamille(QColor(255, 230, 170),
                           QStringLiteral("Catalogue utilisateur / User catalogue"))
                 .save(QString::fromStdString(racine + "Images/lamp_gen.Jpg"), "JPG", 90))
            throw std::runtime_error("cannot write lamp_gen.Jpg");
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "lvx-images-catalogue: " << e.what() << '\n';
        return 1;
    }
}
