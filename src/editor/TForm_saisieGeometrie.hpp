// The geometry entry window of the source editor: on its first page where the measuring
// instrument stood and where it pointed, on its second the emitting surface built from the
// palette's elementary shapes, shown in a small 3D view. On OK it writes the geometry and the
// observer into the working record it was given.
#pragma once

#include "editor/SaisieGeometrie.hpp"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace lvx {

class TFrame_Valide;
class TScene3D;
class TSpectreEtGeom;

// The picture of a palette kind or of a measurement configuration (drawn, 64 × 64).
QPixmap imageForme(TypForme forme, int cote = 64);
QPixmap imageConfigMesure(ModeMesure mode, int cote = 64);

// The measurement configuration page's frame.
class TFrameConfigMesure : public QWidget {
    Q_OBJECT

public:
    explicit TFrameConfigMesure(QWidget* parent = nullptr);
    void choisitMode(ModeMesure mode);
    ModeMesure mode() const { return FMode; }
    // The values typed (a field that does not read counts as 0), the hidden ones 0.
    ConfigMesure configuration() const;
    void montre(const ConfigMesure& c);

    QToolButton* SpdBtnMesAxeZ = nullptr;
    QToolButton* SpdBtnMesCentre = nullptr;
    QToolButton* SpdBtnMesNonCentre = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LblCentre = nullptr;
    QLabel* LblUniteCoord = nullptr;
    QLineEdit* LblEditD = nullptr;
    QLineEdit* LblEdtXm = nullptr;
    QLineEdit* lblEdtYm = nullptr;
    QLineEdit* LblEdtXv = nullptr;
    QLineEdit* LblEdtYv = nullptr;

private:
    ModeMesure FMode = ModeMesure::AxeZ;
    std::array<QLabel*, 5> FEtiquettes{};
};

// The palette of elementary shapes and the fields of the chosen one.
class TFrameFormedeBase : public QWidget {
    Q_OBJECT

public:
    explicit TFrameFormedeBase(QWidget* parent = nullptr);
    // Clears every field to "0", hides them, shows the kind's picture and the fields it needs.
    void choisitForme(TypForme forme);
    TypForme forme() const { return FForme; }
    ValeursForme valeurs() const;
    QLineEdit* champ(ChampForme c) const { return FChamps[static_cast<std::size_t>(c)]; }
    QToolButton* bouton(TypForme f) const { return FBoutons[static_cast<std::size_t>(f)]; }

    QLabel* Image1 = nullptr;

private:
    TypForme FForme = TypForme::Vide;
    std::array<QToolButton*, kNbTypForme> FBoutons{};
    std::array<QLineEdit*, kNbChampsForme> FChamps{};
    std::array<QLabel*, kNbChampsForme> FEtiquettes{};
};

class TForm_saisieGeometrie : public QDialog {
    Q_OBJECT

public:
    explicit TForm_saisieGeometrie(QWidget* parent = nullptr);

    // Shows the working record's geometry and configuration; OK writes them back into it.
    void Init(const std::string& repAppli, TSpectreEtGeom& VspectreEtGeom);

    // "Continuer >": reads the configuration; D <= 0 is refused with a message.
    bool valideConfiguration();
    // "Ajouter >" and "Supprimer".
    bool ajoute();
    void supprime();

    const RcGeometrie& geometrie() const { return FGeometrie; }
    const RcObservateur& observateur() const { return FObs; }
    int nbFormes() const { return static_cast<int>(FFormeSimple.size()); }

    void done(int resultat) override;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    TFrameConfigMesure* FrameConfigMesure1 = nullptr;
    QPushButton* BitBtnValidConfig = nullptr;
    TFrameFormedeBase* FrameFormedeBase1 = nullptr;
    QPushButton* BtBtnAjouter = nullptr;
    QPushButton* BitBtnSupprimer = nullptr;
    TScene3D* FrameGeometrie3D1 = nullptr;
    QPushButton* BtnExportJPG = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    void majEtatOK();
    void dessine();
    void exporteJPG();

    TSpectreEtGeom* FspectreEtGeom = nullptr; // not owned
    RcGeometrie FGeometrie;
    RcObservateur FObs;
    double FXsc = 0;
    double FYsc = 0;
    bool FConfigurationLue = false;
    std::vector<TypFormeSimple> FFormeSimple;
};

} // namespace lvx
