// The assessor's texts window.
#include "app/TForm_Texte_Evaluateur.hpp"

#include "app/MessagesRapport.hpp"
#include "app/TEtatCourant.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lvx {

TForm_Texte_Evaluateur::TForm_Texte_Evaluateur(TEtatCourant& etat, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Texte_Evaluateur"));
    setWindowTitle(libelle(kMsgTextesEvaluateur).remove(QStringLiteral("...")));
    auto* disposition = new QVBoxLayout(this);
    const auto memo = [this, disposition](int message, const char* nom) {
        auto* etiquette = new QLabel(libelle(message), this);
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QString::fromLatin1(nom));
        m->setTabChangesFocus(true);
        etiquette->setBuddy(m);
        disposition->addWidget(etiquette);
        disposition->addWidget(m, 1);
        return m;
    };
    Memo_Contexte = memo(kMsgContexte, "Memo_Contexte");
    Memo_Conclusions = memo(kMsgConclusions, "Memo_Conclusions");
    Memo_PlanAction = memo(kMsgPlanAction, "Memo_PlanAction");
    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant);
    Frame_Valide1->definitSujetAide(kSujetProjet);
    disposition->addWidget(Frame_Valide1);
    resize(600, 520);
}

void TForm_Texte_Evaluateur::init(const FicheEvaluation& fiche) {
    FFiche = fiche;
    Memo_Contexte->setPlainText(QString::fromStdString(fiche.contexte));
    Memo_Conclusions->setPlainText(QString::fromStdString(fiche.conclusions));
    Memo_PlanAction->setPlainText(QString::fromStdString(fiche.planAction));
}

FicheEvaluation TForm_Texte_Evaluateur::getFiche() const {
    FicheEvaluation f = FFiche;
    f.contexte = Memo_Contexte->toPlainText().trimmed().toStdString();
    f.conclusions = Memo_Conclusions->toPlainText().trimmed().toStdString();
    f.planAction = Memo_PlanAction->toPlainText().trimmed().toStdString();
    return f;
}

} // namespace lvx
