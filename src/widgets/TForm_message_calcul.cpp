// The waiting window of the background tasks.
#include "widgets/TForm_message_calcul.hpp"

#include "exposure/TAvancement.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lvx {

// Builds a frameless modal window whose label blinks while the task runs; the progress bar and the
// cancel button stay hidden until suitAvancement gives a TAvancement to follow.
TForm_message_calcul::TForm_message_calcul(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form_message_calcul"));
    setModal(true);
    setMinimumSize(260, 73);
    // An opacity of 180 out of 255 (about 0.71) leaves what lies behind the window partly visible.
    setWindowOpacity(180.0 / 255.0);
    setAutoFillBackground(true);
    QPalette fond = palette();
    // The background takes the palette's tooltip base colour; setAutoFillBackground above is what
    // makes the dialog paint it.
    fond.setColor(QPalette::Window, fond.color(QPalette::ToolTipBase));
    setPalette(fond);
    setCursor(Qt::BusyCursor);

    FLibelle = new QLabel(QStringLiteral("Calcul en cours"), this);
    FLibelle->setObjectName(QStringLiteral("Lbl_Etat_Calcul"));
    FLibelle->setAlignment(Qt::AlignCenter);
    FLibelle->setWordWrap(true);
    QPalette rouge = FLibelle->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    FLibelle->setPalette(rouge);
    QFont police = FLibelle->font();
    police.setBold(true);
    FLibelle->setFont(police);

    FBarre = new QProgressBar(this);
    // A 0 .. 0 range puts the bar in busy mode until majAvancement learns a positive total.
    FBarre->setRange(0, 0);
    FBarre->setFormat(QStringLiteral("%v / %m"));
    FBarre->hide();
    FAnnuler = new QPushButton(this);
    FAnnuler->setText(intitule(94));
    // The button keeps the arrow cursor, while the rest of the window shows the busy cursor.
    FAnnuler->setCursor(Qt::ArrowCursor);
    FAnnuler->hide();
    connect(FAnnuler, &QPushButton::clicked, this, [this] {
        if (FAvancement)
            FAvancement->demandeAnnulation();
        // The button is disabled after one click, so the request is made once; only suitAvancement
        // enables it again.
        FAnnuler->setEnabled(false);
    });

    auto* mise = new QVBoxLayout(this);
    mise->addWidget(FLibelle);
    mise->addWidget(FBarre);
    mise->addWidget(FAnnuler, 0, Qt::AlignHCenter);

    // The label changes state about every half second while the task runs.
    FClignotement = new QTimer(this);
    FClignotement->setInterval(500);
    connect(FClignotement, &QTimer::timeout, this,
            [this] { FLibelle->setVisible(!FLibelle->isVisible()); });
    FSuivi = new QTimer(this);
    // Progress is polled every 200 ms, and only when a TAvancement is followed (showEvent starts
    // it).
    FSuivi->setInterval(200);
    connect(FSuivi, &QTimer::timeout, this, &TForm_message_calcul::majAvancement);
}

void TForm_message_calcul::initLibelle(const QString& texte) {
    FLibelle->setText(texte);
}

void TForm_message_calcul::suitAvancement(TAvancement* avancement) {
    FAvancement = avancement;
    FBarre->setVisible(avancement != nullptr);
    FAnnuler->setVisible(avancement != nullptr);
    FAnnuler->setEnabled(true);
    // The window resizes as the bar and the button appear or disappear.
    adjustSize();
}

void TForm_message_calcul::termine() {
    // The result is set before anything else, so that closeEvent no longer refuses a close from
    // here on.
    setResult(QDialog::Accepted);
    FClignotement->stop();
    FSuivi->stop();
    // The label stays visible, whichever blink phase the timer stopped in.
    FLibelle->setVisible(true);
    unsetCursor();
    accept();
}

void TForm_message_calcul::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget()) {
        const QRect cadre = parentWidget()->window()->frameGeometry();
        // The window is centred on the frame of the parent's top-level window.
        move(cadre.center() - rect().center());
    }
    FClignotement->start();
    if (FAvancement) {
        // One update right away, so the bar shows the current counts without waiting for the first
        // 200 ms tick.
        majAvancement();
        FSuivi->start();
    }
}

void TForm_message_calcul::closeEvent(QCloseEvent* event) {
    // Every close is refused until termine has set the result to Accepted.
    if (result() != QDialog::Accepted)
        event->ignore();
}

void TForm_message_calcul::majAvancement() {
    if (!FAvancement)
        return;
    const auto total = FAvancement->total();
    const auto fait = FAvancement->fait();
    if (total <= 0) {
        FBarre->setRange(0, 0); // not counted yet: the bar shows activity
        return;
    }
    // The bar holds int values: counts beyond its range are scaled down together.
    const double echelle = total > 1000000000 ? 1000000000.0 / double(total) : 1.0;
    FBarre->setRange(0, int(double(total) * echelle));
    FBarre->setValue(int(double(std::min(fait, total)) * echelle));
}

} // namespace lvx
