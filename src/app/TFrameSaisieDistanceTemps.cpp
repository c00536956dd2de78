// The exposure distance and time frame.
#include "app/TFrameSaisieDistanceTemps.hpp"

#include "app/TFrame_Graph_temps.hpp"
#include "common/ParametresApplication.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace lvx {

namespace {

// The diagram of the configuration: a source on the left, an eye on the right, the distance D
// between them.
QPixmap schemaConfiguration() {
    QPixmap image(220, 90);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The source: a lamp seen from the side, its rays toward the eye.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 220, 80));
    p.drawEllipse(QPointF(28, 40), 14, 14);
    p.setPen(QPen(QColor(230, 160, 0), 1, Qt::DashLine));
    for (int dy : {-10, 0, 10})
        p.drawLine(QPointF(46, 40 + dy / 2.0), QPointF(160, 40 + dy));
    // The eye.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    QPainterPath oeil;
    oeil.moveTo(170, 40);
    oeil.quadTo(190, 24, 210, 40);
    oeil.quadTo(190, 56, 170, 40);
    p.drawPath(oeil);
    p.setBrush(QColor(60, 110, 170));
    p.drawEllipse(QPointF(182, 40), 5, 5);
    // The distance.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(28, 72), QPointF(182, 72));
    for (double x : {28.0, 182.0}) {
        const double sens = x < 100 ? 1 : -1;
        p.drawLine(QPointF(x, 72), QPointF(x + 6 * sens, 68));
        p.drawLine(QPointF(x, 72), QPointF(x + 6 * sens, 76));
    }
    p.drawText(QRectF(28, 72, 154, 18), Qt::AlignCenter, QStringLiteral("D"));
    return image;
}

} // namespace

TFrameSaisieDistanceTemps::TFrameSaisieDistanceTemps(QWidget* parent) : QWidget(parent) {
    auto* disposition = new QGridLayout(this);
    ImageSchemaConfig = new QLabel(this);
    ImageSchemaConfig->setAlignment(Qt::AlignCenter);
    ImageSchemaConfig->setPixmap(schemaConfiguration());
    ImageSource = new QLabel(this);
    ImageSource->setAlignment(Qt::AlignCenter);
    ImageSource->setMinimumSize(120, 90);
    ImageSource->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    EditDistance = new QLineEdit(this);
    EditDistance->setAlignment(Qt::AlignRight);
    installeFiltre(EditDistance, filtreSaisieReel);
    SpinButtonUp = new QToolButton(this);
    SpinButtonUp->setArrowType(Qt::UpArrow);
    SpinButtonDown = new QToolButton(this);
    SpinButtonDown->setArrowType(Qt::DownArrow);
    auto* fleches = new QVBoxLayout;
    fleches->setSpacing(0);
    for (QToolButton* b : {SpinButtonUp, SpinButtonDown}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(18, 12);
        fleches->addWidget(b);
    }
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(QStringLiteral(" D = "), this));
    ligne->addWidget(EditDistance, 1);
    ligne->addLayout(fleches);
    ligne->addWidget(new QLabel(QStringLiteral("m"), this));
    Frame_Graph_temps1 = new TFrame_Graph_temps(this);
    disposition->addWidget(ImageSchemaConfig, 0, 0);
    disposition->addWidget(ImageSource, 0, 1);
    disposition->addLayout(ligne, 1, 0);
    disposition->addWidget(Frame_Graph_temps1, 1, 1);
    disposition->setRowStretch(0, 1);
    setTabOrder(EditDistance, Frame_Graph_temps1);

    connect(SpinButtonUp, &QToolButton::clicked, this, [this] { SpinButtonUpClick(); });
    connect(SpinButtonDown, &QToolButton::clicked, this, [this] { SpinButtonDownClick(); });
    afficheDistance();
}

void TFrameSaisieDistanceTemps::afficheDistance() {
    EditDistance->setText(texteFixe(FDistance, 5));
}

void TFrameSaisieDistanceTemps::initDistanceTemps(double dist_expos, double temps_expos) {
    Frame_Graph_temps1->init_Temps(temps_expos);
    FDistance = dist_expos;
    afficheDistance();
}

bool TFrameSaisieDistanceTemps::initImagesource(const QString& nom_fich_image_source) {
    QPixmap image;
    if (!image.load(nom_fich_image_source)) {
        ImageSource->clear();
        ImageSource->hide();
        return false;
    }
    FImage = image;
    ImageSource->show();
    ajusteImage();
    return true;
}

void TFrameSaisieDistanceTemps::ajusteImage() {
    if (!FImage.isNull())
        ImageSource->setPixmap(
            FImage.scaled(ImageSource->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFrameSaisieDistanceTemps::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    ajusteImage();
}

double TFrameSaisieDistanceTemps::getDistanceExpositionMetre(bool* ok) {
    bool lu = false;
    const double d = lireNombre(EditDistance->text(), &lu);
    // An empty field or a zero distance is no distance: the caller is told, the value kept.
    lu = lu && d > 0;
    if (lu)
        FDistance = d;
    if (ok != nullptr)
        *ok = lu;
    return FDistance;
}

double TFrameSaisieDistanceTemps::getTempsExposition() const {
    return Frame_Graph_temps1->Temps();
}

void TFrameSaisieDistanceTemps::SpinButtonDownClick() {
    if (FDistance > 0.6)
        FDistance -= 0.5;
    afficheDistance();
}

void TFrameSaisieDistanceTemps::SpinButtonUpClick() {
    FDistance += 0.5;
    afficheDistance();
}

} // namespace lvx
