// The user catalogue as the source windows show it: opened from its list file, its sources in a
// combo box, the chosen one's description in a text box. Shared by the windows that pick a
// source of a user catalogue.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace lvx {

class TCatalogueSimplifie;

// Reads the catalogue of the list file `chemin`. On failure shows the error under the caption of
// `parent` and answers null.
std::unique_ptr<TCatalogueSimplifie> ouvreCatalogueUtilisateur(QWidget* parent,
                                                               const QString& chemin);
// Lists the catalogue's sources in `sources`, the last one current.
void listeSourcesCatalogue(const TCatalogueSimplifie& catalogue, QComboBox* sources);
// Makes source `indice` the current one and shows its general characteristics. A source whose
// files cannot be read is reported under the caption of `parent`, and the source current before
// is taken again and shown in `sources` (when given): the list never shows a source that OK
// would not take. False on failure.
bool choisitSourceCatalogue(QWidget* parent, TCatalogueSimplifie& catalogue, int indice,
                            QPlainTextEdit* description, QComboBox* sources = nullptr);

// The picker of a user-catalogue source the source windows share: "Ouvrir un catalogue" (a file
// dialog for the catalogue's list file, .Lst), the list of its sources and the chosen one's
// description. The three pieces are children of the window, made in this order; placeEn puts
// the button and the list, the window places the description. It follows sourceChoisie.
class TChoixCatalogueUtilisateur : public QObject {
    Q_OBJECT

public:
    explicit TChoixCatalogueUtilisateur(QWidget& fenetre);
    ~TChoixCatalogueUtilisateur() override;

    // The button, then the list in a labelled row.
    void placeEn(QVBoxLayout* disposition) const;

    // Reads the list file `chemin`, its last source chosen. A damaged catalogue is reported
    // naming its file and the previous one stays.
    bool ouvreCatalogue(const QString& chemin);
    // Source `indice` of the catalogue open (nothing without one).
    void choisitSource(int indice);
    // The catalogue open (null before one is), and whether it has a source ready for OK.
    TCatalogueSimplifie* catalogue() const { return FCatalogue.get(); }
    bool sourcePrete() const;

    QPushButton* BtnCatalogue = nullptr;
    QComboBox* ComboSources = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;

Q_SIGNALS:
    // A source of the catalogue was chosen (or put back after a failure).
    void sourceChoisie();

private:
    QWidget& FFenetre;
    std::unique_ptr<TCatalogueSimplifie> FCatalogue;
};

} // namespace lvx
