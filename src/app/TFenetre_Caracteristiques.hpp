// The general characteristics of a source or filter of the built-in catalogue: one line per
// column its family lists, the column's heading then the value, and for a source the record's
// picture when there is one.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QBoxLayout;
class QLabel;
class QPlainTextEdit;

namespace lvx {

class TFichierCatalogue;

class TFenetre_Caracteristiques : public QDialog {
    Q_OBJECT

public:
    TFenetre_Caracteristiques(const std::string& reference, const std::string& code,
                              const TFichierCatalogue& table,
                              const std::vector<std::int32_t>& colonnes, QWidget* parent = nullptr,
                              bool avec_image = true);

    QLabel* LabelReference = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QLabel* Image = nullptr;
};

// The foot shared by the characteristics windows: "Fermer" at the right, F1 on their help page.
void ajoutePiedCaracteristiques(QDialog& fenetre, QBoxLayout& disposition);

} // namespace lvx
