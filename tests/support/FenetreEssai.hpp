// Test support: the set-up the main window's tests share. The user's settings (recent projects,
// the window's place) go to a folder of the test's own; the window's Yes/No questions are
// answered by the test and its errors and warnings collected instead of shown in boxes, so that
// no modal box holds a test up and every error can be checked. For the tests that link lvx_app.
#pragma once

#include "app/TSDIAppForm.hpp"
#include "common/ParametresApplication.hpp"
#include "support/DossierTemporaire.hpp"

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

namespace lvx::test {

// The user's settings in a new empty folder while it lives; the previous folder comes back after.
class ReglagesEssai {
public:
    ReglagesEssai()
        : FAvant(qgetenv("XDG_CONFIG_HOME")),
          FAvaitValeur(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(FDossier.racine()));
    }
    ~ReglagesEssai() {
        if (FAvaitValeur)
            qputenv("XDG_CONFIG_HOME", FAvant);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ReglagesEssai(const ReglagesEssai&) = delete;
    ReglagesEssai& operator=(const ReglagesEssai&) = delete;

private:
    DossierTemporaire FDossier;
    QByteArray FAvant;
    bool FAvaitValeur;
};

// The main window of Lumivex4 on the data root in force (the installation's context installed
// beforehand, or none to play a start whose tables could not be read), its Yes/No
// questions answered `reponse` (the save question then saves or not), its errors and warnings
// collected in order.
struct FenetreEssai {
    TSDIAppForm f{repertoireRacine()};
    QStringList erreurs;
    QStringList avertissements;

    explicit FenetreEssai(bool reponse = false) {
        f.definitQuestion([reponse](QWidget*, const QString&) { return reponse; });
        f.definitErreur([this](QWidget*, const QString& t) { erreurs << t; });
        f.definitAvertissement([this](QWidget*, const QString& t) { avertissements << t; });
    }
    FenetreEssai(const FenetreEssai&) = delete;
    FenetreEssai& operator=(const FenetreEssai&) = delete;
};

// Runs `action` on the next window of type D once it is shown modally (other modal windows,
// such as the computation's progress, may come first).
template <class D, class A> void auProchain(A action) {
    auto* minuterie = new QTimer;
    minuterie->setInterval(5);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            minuterie->stop();
            minuterie->deleteLater();
            action(*d);
        }
    });
    minuterie->start();
}

} // namespace lvx::test
