// The assessor's own texts of the report: the context of the assessment, the assessor's
// conclusions and the action plan, each of several lines, placed in the report after the
// conclusions drawn from the figures.
#pragma once

#include "exposure/FicheEvaluation.hpp"

#include <QDialog>

class QPlainTextEdit;

namespace lvx {

class TFrame_Valide;
struct TEtatCourant;

class TForm_Texte_Evaluateur : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Texte_Evaluateur(TEtatCourant& etat, QWidget* parent = nullptr);

    // The texts of `fiche` shown; its other fields kept for getFiche.
    void init(const FicheEvaluation& fiche);
    FicheEvaluation getFiche() const;

    QPlainTextEdit* Memo_Contexte = nullptr;
    QPlainTextEdit* Memo_Conclusions = nullptr;
    QPlainTextEdit* Memo_PlanAction = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    FicheEvaluation FFiche;
};

} // namespace lvx
