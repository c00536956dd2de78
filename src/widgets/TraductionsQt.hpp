// Qt's own texts — the Yes / No / Cancel of the message boxes, the file dialogs, the context
// menus of the fields — in the program's language, from the translations Qt installs.
#pragma once

#include "common/MessagesLangue.hpp"

#include <QString>

class QCoreApplication;
class QLocale;

namespace lvx {

// The folder of Qt's translations and the base name of its catalogue for a language index
// (0 French, 1 English, 2 Spanish, 3 German): "qtbase_fr".
QString dossierTraductionsQt();
QString catalogueTraductionsQt(IndiceLangue langue);

// Loads Qt's catalogue of that language into the application (which keeps it); false when the
// catalogue is not installed, in which case Qt's texts stay in English. English loads nothing.
bool installeTraductionsQt(QCoreApplication& application, IndiceLangue langue);

// The locale of the windows' numbers: the user's when it speaks the program's language (its
// country's conventions kept: fr_CH, de_AT), otherwise that language's own, so that a French
// window never writes "< 0.8" nor a German one "6.0".
QLocale localeDesFenetres(IndiceLangue langue, const QLocale& utilisateur);

} // namespace lvx
