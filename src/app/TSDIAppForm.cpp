// Main window of Lumivex4.
#include "app/TSDIAppForm.hpp"

#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

namespace lvx {

namespace {
QString intitule(int numero) {
    return QString::fromStdString(TMessageLvx::recupererMessage(numero, TypeMessage::Intitule));
}
} // namespace

TSDIAppForm::TSDIAppForm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Lumivex 4"));
    resize(1024, 700);
    FMenuFichier = menuBar()->addMenu(QString());
    FActionQuitter = FMenuFichier->addAction(QString());
    FActionQuitter->setShortcut(QKeySequence::Quit);
    connect(FActionQuitter, &QAction::triggered, this, &QWidget::close);
    FEtiquetteVersion = new QLabel(this);
    statusBar()->addPermanentWidget(FEtiquetteVersion);
}

QString TSDIAppForm::appliquerTextes() {
    try {
        FMenuFichier->setTitle(intitule(100));
        FActionQuitter->setText(intitule(107));
        FEtiquetteVersion->setText(QStringLiteral("Version ") +
                                   QString::fromStdString(versionLogiciel()));
        return {};
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
}

void afficherErreurApplication(QWidget* parent, const QString& texte) {
    QMessageBox::critical(parent, QStringLiteral("Lumivex 4"), texte);
}

} // namespace lvx
