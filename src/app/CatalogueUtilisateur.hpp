// The user catalogue as the source windows show it: opened from its list file, its sources in a
// combo box, the chosen one's description in a text box. Shared by the windows that pick a
// source of a user catalogue.
#pragma once

#include <QString>

#include <memory>

class QComboBox;
class QPlainTextEdit;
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

} // namespace lvx
