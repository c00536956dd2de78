// The measurement configuration: a source of a user catalogue and an observer standing where
// the source was measured, at the reference distance on its axis and looking the way the
// measuring instrument looked, for a chosen exposure time.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lvx {

class TChoixCatalogueUtilisateur;
class TFrame_Graph_temps;
class TFrame_Valide;
class TPosteWMobil;
class TSource;
struct TEtatCourant;

class TForm_Saisie_SourceConfigMesure : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Saisie_SourceConfigMesure(TEtatCourant& etat, QWidget* parent = nullptr);
    ~TForm_Saisie_SourceConfigMesure() override;

    void preparer();
    int executer();

    // Reads the user catalogue `chemin` (.Lst) and lists its sources, the last one chosen. A
    // damaged catalogue is reported naming its file; the previous catalogue stays.
    bool ouvreCatalogue(const QString& chemin);
    void choisitSource(int indice);

    // The source placed as measured (genre 9, angles (90, 180, 90), centre (0, 2, 2) m) and the
    // route emptied to one point at the reference distance on the source's axis, looking along
    // the reference direction, for `duree` seconds.
    static void placeConfigMesure(TSource& source, TPosteWMobil& poste, double duree);

    QPushButton* BtnCatalogue = nullptr;
    QComboBox* ComboSources = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    TFrame_Graph_temps* Frame_Graph_temps1 = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    void valide();

    TEtatCourant& FEtat;
    TChoixCatalogueUtilisateur* FChoix = nullptr;
};

} // namespace lvx
