// Message boxes of the input windows.
#include "widgets/BoitesMessage.hpp"

#include "common/TMessageLvx.hpp"

#include <QMessageBox>

#include <utility>

namespace lvx {

namespace {

AfficheurMessage& afficheur() {
    static AfficheurMessage a;
    return a;
}

DemandeConfirmation& demande() {
    static DemandeConfirmation d;
    return d;
}

} // namespace

QString intitule(int numero) {
    return QString::fromStdString(TMessageLvx::recupererMessage(numero, TypeMessage::Intitule));
}

QString messageErreur(int numero) {
    return QString::fromStdString(TMessageLvx::recupererMessage(numero, TypeMessage::Erreur));
}

void afficheErreurSaisie(QWidget* parent, int numero) {
    const QString texte = messageErreur(numero);
    if (afficheur())
        afficheur()(parent, QString(), texte);
    else
        QMessageBox::warning(parent, QString(), texte);
}

bool confirme(QWidget* parent, const QString& titre, const QString& texte) {
    if (demande())
        return demande()(parent, titre, texte);
    return QMessageBox::question(parent, titre, texte, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

AfficheurMessage remplaceAfficheurMessage(AfficheurMessage a) {
    return std::exchange(afficheur(), std::move(a));
}

DemandeConfirmation remplaceDemandeConfirmation(DemandeConfirmation d) {
    return std::exchange(demande(), std::move(d));
}

} // namespace lvx
