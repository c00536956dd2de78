// lvx-logo-rapport: draws the header logo of the assessment report, a red emblem (a lamp
// radiating toward an eye) beside the suite's name, as a PNG at print resolution.
// usage: lvx-logo-rapport OUTPUT.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <iostream>
#include <numbers>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lvx-logo-rapport OUTPUT.png\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    // 6 x 1.6 cm at 300 pixels per inch.
    constexpr int kLargeur = 708;
    constexpr int kHauteur = 189;
    QImage image(kLargeur, kHauteur, QImage::Format_ARGB32);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);

    const QColor rouge(190, 20, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The lamp: a disc with rays spreading to the right.
    const QPointF centre(70, kHauteur / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(rouge);
    p.drawEllipse(centre, 30, 30);
    p.setPen(QPen(rouge, 7, Qt::SolidLine, Qt::RoundCap));
    for (int k = -2; k <= 2; ++k) {
        const double a = k * 0.28;
        p.drawLine(centre + QPointF(42 * std::cos(a), 42 * std::sin(a)),
                   centre + QPointF(100 * std::cos(a), 100 * std::sin(a)));
    }
    // The eye the light reaches: two arcs and a pupil.
    const QPointF oeil(215, kHauteur / 2.0);
    QPainterPath amande;
    amande.moveTo(oeil + QPointF(-45, 0));
    amande.quadTo(oeil + QPointF(0, -48), oeil + QPointF(45, 0));
    amande.quadTo(oeil + QPointF(0, 48), oeil + QPointF(-45, 0));
    p.setPen(QPen(rouge, 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(amande);
    p.setPen(Qt::NoPen);
    p.setBrush(rouge);
    p.drawEllipse(oeil, 13, 13);

    // The name.
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(86);
    police.setBold(true);
    p.setFont(police);
    p.setPen(rouge);
    p.drawText(QRectF(285, 0, kLargeur - 285, kHauteur), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Lumivex"));
    p.end();

    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "lvx-logo-rapport: " << argv[1] << " cannot be written\n";
        return 1;
    }
    return 0;
}
