// The OK / Cancel pair at the foot of every dialog of both programs. Cancel, the Escape key and
// the window's close box all end the dialog as cancelled.
#pragma once

#include "widgets/ModeEdition.hpp"

#include <QWidget>

class QDialog;
class QPushButton;

namespace lvx {

class TFrame_Valide : public QWidget {
    Q_OBJECT

public:
    // mode_courant, when given, becomes Annule whenever the dialog is cancelled. With
    // ferme_sur_ok false, OK only emits okDemande and the dialog decides whether to close.
    TFrame_Valide(QDialog* dialogue, TypeMode* mode_courant = nullptr, bool ferme_sur_ok = true);

    // F1 in the dialog opens the user guide at that topic (widgets/SujetsAide.hpp).
    void definitSujetAide(const char* sujet);
    const char* sujetAide() const { return FSujetAide; }

    QPushButton* BitBtnOK = nullptr;
    QPushButton* BitBtnAnnuler = nullptr;

Q_SIGNALS:
    void okDemande();

private:
    const char* FSujetAide = nullptr;
};

} // namespace lvx
