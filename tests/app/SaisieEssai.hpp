// Test support of the input windows: an installation in a chosen language, the message boxes
// answered and recorded, and screenshots.
#pragma once

#include "widgets/BoitesMessage.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/LargeurTextes.hpp"

#include <QDir>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>

namespace lvx::test {

// What a context reads, copied from the installation into a temporary root whose parameter
// file names the language; the root is forced and its context installed for the object's life.
class InstallationEnLangue {
public:
    explicit InstallationEnLangue(const std::string& langue = "fr") {
        FDossier.ecrire("EXE/Lumivex.ini", "LANGUE=" + langue + "\r\nVERSION=4.0.0\r\n");
        copierFichiersContexte(FDossier.racine());
        FContexte.emplace(FDossier.racine());
    }
    const DossierTemporaire& dossier() const { return FDossier; }
    const TContexteApplication& contexte() const { return FContexte->contexte(); }

private:
    DossierTemporaire FDossier;
    std::optional<ContexteEssai> FContexte;
};

// Records the error boxes instead of showing them and answers the questions.
class BoitesEnregistrees {
public:
    explicit BoitesEnregistrees(bool reponse = true) : FReponse(reponse) {
        remplaceAfficheurMessage(
            [this](QWidget*, const QString&, const QString& texte) { FMessages << texte; });
        remplaceDemandeConfirmation([this](QWidget*, const QString&, const QString& texte) {
            FQuestions << texte;
            return FReponse;
        });
    }
    ~BoitesEnregistrees() {
        remplaceAfficheurMessage({});
        remplaceDemandeConfirmation({});
    }
    void repondre(bool reponse) { FReponse = reponse; }
    QStringList FMessages;
    QStringList FQuestions;

private:
    bool FReponse;
};

// Saves the picture of the window, then walks its labels and buttons: a text wider than its
// widget (cut off on the screen) fails the capture, each one named in a warning.
inline bool capture(QWidget& w, const QString& nom) {
    QDir().mkpath(QStringLiteral(LVX_SCREENSHOT_DIR));
    if (!w.grab().save(QStringLiteral(LVX_SCREENSHOT_DIR "/") + nom + QStringLiteral(".png")))
        return false;
    const QStringList coupes = textesCoupes(w);
    for (const QString& c : coupes)
        qWarning("%s: text cut off: %s", qPrintable(nom), qPrintable(c));
    return coupes.isEmpty();
}

} // namespace lvx::test
