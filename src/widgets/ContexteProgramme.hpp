// The installation context of a desktop program, installed for its lifetime: the texts, the
// language and the tables of the installation, read once on the main thread before any window
// needs them; Qt's own translations and the windows' locale follow the installation's language.
#pragma once

#include "common/TTextesApplication.hpp"
#include "sources/TContexteApplication.hpp"

#include <QString>

#include <memory>
#include <optional>
#include <string>

class QApplication;

namespace lvx {

class ContexteProgramme {
public:
    // When a table is faulty the texts alone are installed, so that the windows still speak
    // the user's language while the error is shown; without texts either, the windows name the
    // missing catalogue.
    ContexteProgramme(QApplication& application, const std::string& racine);
    ContexteProgramme(const ContexteProgramme&) = delete;
    ContexteProgramme& operator=(const ContexteProgramme&) = delete;

    // The fault of the tables (file, line), empty when the whole context is installed.
    const QString& erreurTables() const { return FErreurTables; }
    bool complet() const { return FContexte != nullptr; }

private:
    QString FErreurTables;
    std::unique_ptr<const TContexteApplication> FContexte;
    std::unique_ptr<const TTextesApplication> FTextesSeuls;
    // Declared after what they install, so that they are uninstalled first.
    std::optional<TContexteApplication::Installation> FInstallation;
    std::optional<TTextesApplication::Installation> FInstallationTextes;
};

} // namespace lvx
