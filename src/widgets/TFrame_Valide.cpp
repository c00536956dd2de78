// The OK / Cancel pair of the dialogs.
#include "widgets/TFrame_Valide.hpp"

#include "widgets/BoitesMessage.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace lvx {

// The frame is a child of the dialog, so Qt deletes it with the dialog; the pointers passed in are
// captured by the slots below and must stay valid as long as the dialog can be used.
TFrame_Valide::TFrame_Valide(QDialog* dialogue, TypeMode* mode_courant, bool ferme_sur_ok)
    : QWidget(dialogue) {
    setObjectName(QStringLiteral("Frame_Valide1"));
    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(0, 0, 0, 0);
    BitBtnOK = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnAnnuler = new QPushButton(libelle(94), this);
    BitBtnAnnuler->setObjectName(QStringLiteral("BitBtnAnnuler"));
    // Neither is the default button: Return in a field must not close the dialog.
    for (QPushButton* b : {BitBtnOK, BitBtnAnnuler}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    ligne->addStretch();
    ligne->addWidget(BitBtnOK);
    ligne->addWidget(BitBtnAnnuler);

    // okDemande is emitted before accept, so its slots see the dialog still open with its fields
    // intact; with ferme_sur_ok false they must call accept themselves.
    connect(BitBtnOK, &QPushButton::clicked, this, [this, dialogue, ferme_sur_ok] {
        Q_EMIT okDemande();
        if (ferme_sur_ok)
            dialogue->accept();
    });
    connect(BitBtnAnnuler, &QPushButton::clicked, dialogue, &QDialog::reject);
    // The shortcut belongs to the dialog with window context, so F1 works wherever the focus is in
    // the dialog's window, not only on these buttons.
    auto* aide = new QShortcut(QKeySequence(Qt::Key_F1), dialogue);
    aide->setContext(Qt::WindowShortcut);
    connect(aide, &QShortcut::activated, this, [this] {
        if (FSujetAide != nullptr)
            ouvreAide(parentWidget(), FSujetAide);
    });
    // Listening to rejected rather than to the Cancel button also catches Escape and the close
    // box, which QDialog routes through reject.
    if (mode_courant != nullptr)
        connect(dialogue, &QDialog::rejected, this,
                [mode_courant] { *mode_courant = TypeMode::Annule; });
}

void TFrame_Valide::definitSujetAide(const char* sujet) {
    // Only the pointer is kept, so the topic text must outlive the frame.
    FSujetAide = sujet;
}

} // namespace lvx
