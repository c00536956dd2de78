// The waiting window shown while a background task runs: a blinking label saying what is being
// done and, for the computation, the progress (points done out of all) with a cancel button.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace lvx {

class TAvancement;

class TForm_message_calcul : public QDialog {
    Q_OBJECT

public:
    explicit TForm_message_calcul(QWidget* parent = nullptr);

    // The text of the label ("Calcul en cours" until set).
    void initLibelle(const QString& texte);
    // Follows the progress and offers a cancel that asks the computation to stop at its next
    // job. Without it (nullptr) neither the bar nor the button is shown.
    void suitAvancement(TAvancement* avancement);
    // The end of the task, on the main thread: stops the blinking and closes the window.
    void termine();

    QLabel* Lbl_Etat_Calcul() const { return FLibelle; }
    QProgressBar* barreAvancement() const { return FBarre; }
    QPushButton* boutonAnnuler() const { return FAnnuler; }

    // Only the end of the task closes the window: Escape and the window manager's close do not.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void majAvancement();

    QLabel* FLibelle = nullptr;
    QProgressBar* FBarre = nullptr;
    QPushButton* FAnnuler = nullptr;
    QTimer* FClignotement = nullptr;
    QTimer* FSuivi = nullptr;
    TAvancement* FAvancement = nullptr;
};

} // namespace lvx
