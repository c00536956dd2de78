// Test support of the input windows: an installation in a chosen language, the message boxes
// answered and recorded, and screenshots.
#pragma once

#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "widgets/BoitesMessage.hpp"

#include "support/DossierTemporaire.hpp"

#include <QDir>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <string>

namespace lvx::test {

// The installed messages in a temporary root whose parameter file names the language.
class InstallationEnLangue {
public:
    explicit InstallationEnLangue(const std::string& langue = "fr") {
        std::filesystem::copy(racineInstallee() + "Messages", FDossier.chemin() / "Messages");
        FDossier.ecrire("EXE/Lumivex.ini", "LANGUE=" + langue + "\r\nVERSION=4.0.0\r\n");
        definirRacineForcee(FDossier.racine());
        TMessageLvx::oublierCatalogues();
    }
    ~InstallationEnLangue() {
        TMessageLvx::oublierCatalogues();
        definirRacineForcee("");
    }
    const DossierTemporaire& dossier() const { return FDossier; }

private:
    DossierTemporaire FDossier;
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

inline bool capture(QWidget& w, const QString& nom) {
    QDir().mkpath(QStringLiteral(LVX_SCREENSHOT_DIR));
    return w.grab().save(QStringLiteral(LVX_SCREENSHOT_DIR "/") + nom + QStringLiteral(".png"));
}

} // namespace lvx::test
