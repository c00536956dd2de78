// Message boxes of the input windows (the catalogue texts they show: TextesCatalogue.hpp). The
// boxes go through one replaceable handler so that scripted runs of the windows (tests,
// demonstrations) answer them without a person.
#pragma once

#include "widgets/TextesCatalogue.hpp"

#include <QString>

#include <exception>
#include <functional>

class QUrl;
class QWidget;

namespace lvx {

struct Libelle;

// An information or error box: parent, caption, text.
using AfficheurMessage = std::function<void(QWidget*, const QString&, const QString&)>;
// A question with OK and Cancel: parent, caption, text; true for OK.
using DemandeConfirmation = std::function<bool(QWidget*, const QString&, const QString&)>;

// Shows message n of the Erreur catalogue (the box a bad number or a bad lattice gives).
void afficheErreurSaisie(QWidget* parent, int numero);
// An error box with that caption and text (a file that cannot be read, and so on).
void afficheErreur(QWidget* parent, const QString& titre, const QString& texte);
// An error box with a text already written (a file error, a failed evaluation).
void afficheErreurTexte(QWidget* parent, const QString& texte);
// The text of an error as a window shows it: an input error worded in the installed language.
QString texteException(const std::exception& erreur);
// A message's pieces (warnings of an open, say) worded the same way.
QString texteLibelle(const Libelle& libelle);
bool confirme(QWidget* parent, const QString& titre, const QString& texte);

// F1 in a window: a new help window showing the user guide of the user's language at the page
// of that topic (widgets/SujetsAide.hpp), not modal; each request opens its own window. A topic
// missing from the guide's topic table opens the first page, the window naming the topic.
// The replaceable opener receives the topic and the page looked up (1 when not found).
using OuvreurAide = std::function<void(QWidget*, const QString& sujet, int page)>;
void ouvreAide(QWidget* parent, const char* sujet);

// The desktop asked to open an address (a mail, a web page, a file in its viewer); by default
// QDesktopServices::openUrl. Answers whether the desktop took it.
using OuvreurAdresse = std::function<bool(const QUrl&)>;
bool ouvreAdresse(const QUrl& adresse);

// Replace the boxes (an empty function puts the real boxes back). Return the previous one.
AfficheurMessage remplaceAfficheurMessage(AfficheurMessage afficheur);
DemandeConfirmation remplaceDemandeConfirmation(DemandeConfirmation demande);
OuvreurAide remplaceOuvreurAide(OuvreurAide ouvreur);
OuvreurAdresse remplaceOuvreurAdresse(OuvreurAdresse ouvreur);

} // namespace lvx
