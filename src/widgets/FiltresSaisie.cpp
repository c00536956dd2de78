// Keystroke filters: an event filter on the field runs the test before the field sees the key.
#include "widgets/FiltresSaisie.hpp"

#include "widgets/NombreLocal.hpp"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace lvx {

namespace {

// The field's text once the selected characters are gone, and the caret there.
struct TexteSansSelection {
    QString texte;
    int curseur;
};

TexteSansSelection sansSelection(const QLineEdit* champ) {
    QString texte = champ->text();
    int curseur = champ->cursorPosition();
    if (champ->hasSelectedText()) {
        const int debut = champ->selectionStart();
        texte.remove(debut, static_cast<int>(champ->selectedText().size()));
        curseur = debut;
    }
    return {texte, curseur};
}

bool contientSeparateur(const QString& texte) {
    for (QChar c : texte)
        if (estSeparateurDecimal(c))
            return true;
    return false;
}

bool estRetourArriere(QChar c) {
    return c == QChar(0x08);
}

bool filtreReel(const QLineEdit* champ, QChar c, bool signe) {
    if (estRetourArriere(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return true;
    const TexteSansSelection t = sansSelection(champ);
    if (estSeparateurDecimal(c))
        return !contientSeparateur(t.texte);
    if (signe && c == QLatin1Char('-'))
        return t.curseur == 0 && !t.texte.contains(QLatin1Char('-'));
    return false;
}

class FiltreClavier : public QObject {
public:
    FiltreClavier(QObject* parent, QLineEdit* champ, FiltreSaisie filtre)
        : QObject(parent), FChamp(champ), FFiltre(std::move(filtre)) {}

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::KeyPress)
            return QObject::eventFilter(objet, evenement);
        auto* touche = static_cast<QKeyEvent*>(evenement);
        const QString texte = touche->text();
        const bool raccourci =
            touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (texte.size() != 1 || raccourci || (!texte[0].isPrint() && !estRetourArriere(texte[0])))
            return false;
        if (FFiltre(FChamp, texte[0]))
            return false;
        QApplication::beep();
        return true;
    }

private:
    QLineEdit* FChamp;
    FiltreSaisie FFiltre;
};

} // namespace

bool filtreSaisieReelSigne(const QLineEdit* champ, QChar c) {
    return filtreReel(champ, c, true);
}

bool filtreSaisieReel(const QLineEdit* champ, QChar c) {
    return filtreReel(champ, c, false);
}

bool filtreSaisieEntier(const QLineEdit* champ, QChar c) {
    (void)champ;
    return estRetourArriere(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void installeFiltre(QWidget* champ, FiltreSaisie filtre) {
    QLineEdit* ligne = qobject_cast<QLineEdit*>(champ);
    if (ligne == nullptr) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(champ))
            ligne = spin->findChild<QLineEdit*>();
    }
    if (ligne == nullptr)
        return;
    auto* f = new FiltreClavier(champ, ligne, std::move(filtre));
    champ->installEventFilter(f);
    if (ligne != champ)
        ligne->installEventFilter(f);
}

} // namespace lvx
