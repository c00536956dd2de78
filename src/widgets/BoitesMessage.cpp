// Message boxes of the input windows.
#include "widgets/BoitesMessage.hpp"

#include "common/Erreurs.hpp"
#include "common/TTextesApplication.hpp"
#include "common/TexteErreur.hpp"
#include "widgets/TTFenetreAide.hpp"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace lvx {

namespace {

// Each replaceable handler lives in a function-local static, built empty on first use. An empty
// std::function tests false, so every caller below falls back to the real Qt box until a
// replacement is installed.
AfficheurMessage& afficheur() {
    static AfficheurMessage a;
    return a;
}

DemandeConfirmation& demande() {
    static DemandeConfirmation d;
    return d;
}

} // namespace

namespace {

OuvreurAide& ouvreur() {
    static OuvreurAide o;
    return o;
}

OuvreurAdresse& ouvreurAdresse() {
    static OuvreurAdresse o;
    return o;
}

} // namespace

// The catalogue number is turned into its text before the box is chosen, so the handler and the Qt
// box get the same text; the box has no caption.
void afficheErreurSaisie(QWidget* parent, int numero) {
    const QString texte = messageErreur(numero);
    if (afficheur())
        afficheur()(parent, QString(), texte);
    else
        QMessageBox::warning(parent, QString(), texte);
}

void afficheErreur(QWidget* parent, const QString& titre, const QString& texte) {
    if (afficheur())
        afficheur()(parent, titre, texte);
    else
        QMessageBox::warning(parent, titre, texte);
}

void afficheErreurTexte(QWidget* parent, const QString& texte) {
    if (afficheur())
        afficheur()(parent, QString(), texte);
    else
        QMessageBox::warning(parent, QString(), texte);
}

QString texteException(const std::exception& erreur) {
    return QString::fromStdString(texteException(erreur, TTextesApplication::installes()));
}

QString texteLibelle(const Libelle& libelle) {
    const TTextesApplication* textes = TTextesApplication::installes();
    return QString::fromStdString(textes ? texteLibelle(libelle, *textes)
                                         : libelleEnAnglais(libelle));
}

// Without a handler, a Qt question box with OK and Cancel appears, with Cancel as the default
// button. Any answer other than OK counts as a refusal.
bool confirme(QWidget* parent, const QString& titre, const QString& texte) {
    if (demande())
        return demande()(parent, titre, texte);
    return QMessageBox::question(parent, titre, texte, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

void ouvreAide(QWidget* parent, const char* sujet) {
    const QString topic = QString::fromLatin1(sujet);
    const QString guide = cheminGuideUtilisateur();
    if (ouvreur()) {
        // The handler gets the page from the guide's topic table. std::max raises any page number
        // below 1, such as a topic not found, to page 1.
        ouvreur()(parent, topic, std::max(pageDuSujet(tableSujetsAide(guide), topic), 1));
        return;
    }
    // Without a handler, each call builds a new help window with the caller as its Qt parent, so
    // the parent owns it and deletes it. show() leaves it non-modal.
    auto* fenetre = new TTFenetreAide(parent);
    fenetre->ouvreSujet(guide, topic);
    fenetre->show();
}

bool ouvreAdresse(const QUrl& adresse) {
    if (ouvreurAdresse())
        return ouvreurAdresse()(adresse);
    return QDesktopServices::openUrl(adresse);
}

// std::exchange stores the new handler and hands back the old one, so a scripted run can put it
// back afterwards. Passing an empty function restores the real behaviour.
OuvreurAdresse remplaceOuvreurAdresse(OuvreurAdresse o) {
    return std::exchange(ouvreurAdresse(), std::move(o));
}

OuvreurAide remplaceOuvreurAide(OuvreurAide o) {
    return std::exchange(ouvreur(), std::move(o));
}

AfficheurMessage remplaceAfficheurMessage(AfficheurMessage a) {
    return std::exchange(afficheur(), std::move(a));
}

DemandeConfirmation remplaceDemandeConfirmation(DemandeConfirmation d) {
    return std::exchange(demande(), std::move(d));
}

} // namespace lvx
