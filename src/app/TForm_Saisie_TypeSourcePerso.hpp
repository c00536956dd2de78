// Picks a source of a user catalogue: the catalogue's list file, then one of its sources with
// its description. OK gives the source the chosen type (genre 9).
#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lvx {

class TChoixCatalogueUtilisateur;
class TFrame_Valide;
class TSource;

class TForm_Saisie_TypeSourcePerso : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Saisie_TypeSourcePerso(QWidget* parent = nullptr);
    ~TForm_Saisie_TypeSourcePerso() override;

    // Reads the list file `chemin` (.Lst), the last source chosen. A damaged catalogue is
    // reported naming its file and the previous one stays.
    bool ouvreCatalogue(const QString& chemin);
    void choisitSource(int indice);
    // The source takes the chosen type, reference and genre 9; a failure leaves it whole.
    void appliqueA(TSource& source) const;

    QPushButton* BtnCatalogue = nullptr;
    QComboBox* ComboSources = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    QLabel* ImageSource = nullptr; // the user-catalogue picture, hidden when it cannot be read
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    // The picture and OK follow the source chosen.
    void sourceChoisie();

    TChoixCatalogueUtilisateur* FChoix = nullptr;
};

} // namespace lvx
