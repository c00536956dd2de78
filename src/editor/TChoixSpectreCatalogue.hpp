// A small chooser of the spectrum of a source: the sources of the installed catalogue are
// listed, and the radiation (spectrum and effective values) of the one chosen is copied into
// the working record.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

namespace lvx {

class TFrame_Valide;
class TSpectreEtGeom;

class TChoixSpectreCatalogue : public QDialog {
    Q_OBJECT

public:
    explicit TChoixSpectreCatalogue(QWidget* parent = nullptr);

    // Lists the sources of the installed catalogue (root repAppli); OK copies the radiation of
    // the chosen one into the record.
    void Init(const std::string& repAppli, TSpectreEtGeom& VspectreEtGeom);
    // Chooses the source of that code; false when it is not listed.
    bool choisitCode(const std::string& code);

    void done(int resultat) override;

    QListWidget* ListeSources = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    std::string FRepAppli;
    TSpectreEtGeom* FSpectreEtGeom = nullptr; // not owned
    std::vector<std::string> FCodes;
};

} // namespace lvx
