// A source of the room: the family it is chosen from, its picture, its position and its
// orientation, and when adding a layout of identical copies. In the simplified mode (one
// source, one observer) the position is fixed and the window asks for the exposure distance
// and time instead.
#pragma once

#include "app/FenetresLumivex.hpp"
#include "geometry/TPoint3DLvx.hpp"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

class QButtonGroup;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace lvx {

class TFrame_Graph_Coordonnee;
class TFrame_Graph_rotation;
class TFrame_Saisie_multisources;
class TFrameSaisieDistanceTemps;
class TFrame_Valide;
class TForm_Saisie_TypeSourcePerso;
class TForm_SaisieSpectre;
struct TEtatCourant;

class TForm_Saisie_Source : public QDialog {
    Q_OBJECT

public:
    // Where the simplified mode puts the source, and how it turns it.
    static constexpr double kXSimplifie = 0, kYSimplifie = 2.5, kZSimplifie = 1.5;
    static constexpr double kRxSimplifie = 90, kRySimplifie = 180, kRzSimplifie = 90;

    explicit TForm_Saisie_Source(TEtatCourant& etat, QWidget* parent = nullptr);

    // Sets the window up for modeCourant (Ajout, or Modif of numeroCourant whose copy is
    // already in sourceCourante) and the entry of `saisie`; another mode throws "mode inconnu".
    void preparer(const TSaisieSource& saisie);
    // preparer, show, and on OK fill `saisie` (layout, distance, time).
    int executer(TSaisieSource& saisie);

    // Takes the record (code, reference) of a built-in family as the working source's type.
    // A file that cannot be read leaves the working source as it was and throws.
    void choisitSourceDeBase(std::uint8_t genre, const std::string& code,
                             const std::string& reference);
    // Takes a generic furnace as the working source's type (genre 12); a model that fails
    // leaves the working source as it was and throws.
    void choisitFourGenerique(const struct FourSaisi& four);
    // Opens the selection window of a family's table and takes its choice.
    void choisitDansFamille(std::uint8_t genre);

    // Places and turns the working source as the window shows it; false (with a message) when
    // the layout would leave the room.
    bool valide();

    // The picture of a source of that genre and file name under the data root ("" for none).
    static QString nomImageSource(std::uint8_t genre, const std::string& nom_fichier);
    // The caption text of the current choice ("Source 3 - Lampes … : reference").
    QString descriptionSource() const;

    // The several-sources layout entered: counts in x and y and spacings (m).
    void RecupMultisource(std::int32_t& nb_en_x, std::int32_t& nb_en_y, double& dimension_y,
                          double& dimension_x) const;

    QToolButton* boutonFamille(std::uint8_t genre) const;

    QToolButton* SpdBtnGSpe = nullptr;
    QToolButton* SpdBtnGen = nullptr;
    QToolButton* SpdBtnSoud = nullptr;
    QToolButton* SpdBtnFour = nullptr;
    QToolButton* SpdBtnAutre = nullptr;
    QToolButton* SpdBtnAucune = nullptr;
    QToolButton* SpeedButtonFourGenerique = nullptr;
    QToolButton* SpeedButtonSourceGenerique = nullptr;
    QToolButton* SpdBtnKelvane = nullptr;
    QLabel* ImageSource = nullptr;
    QLabel* LabelDescription = nullptr;
    QWidget* PanelPosition = nullptr;
    QWidget* PanelOrientation = nullptr;
    TFrame_Graph_Coordonnee* Frame_Graph_Coordonnee1 = nullptr;
    TFrame_Graph_rotation* Frame_Graph_rotation1 = nullptr;
    QPushButton* BtnMultisource = nullptr;
    TFrame_Saisie_multisources* Frame_Saisie_multisources1 = nullptr;
    TFrameSaisieDistanceTemps* FrameSaisieDistanceTemps1 = nullptr;
    QPushButton* BtnCaracGenerales = nullptr;
    QPushButton* BtnCaracSpectrales = nullptr;
    QStatusBar* BarreEtat = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    TPoint3DLvx positionNeuve() const;
    void majApresChoix();
    void majImage();
    void majLegende();
    void afficheAxe();
    void activeSaisie(bool actif);
    void enfonceBoutonCourant();
    void afficheSpectre();
    void afficheCaracteristiques();

    TEtatCourant& FEtat;
    QButtonGroup* FFamilles = nullptr;
    TForm_Saisie_TypeSourcePerso* FPerso = nullptr; // kept: it remembers its catalogue
    TForm_SaisieSpectre* FSpectre = nullptr;        // kept: it remembers the range shown
    bool FmodeSaisieConfig = false;
    QString FNomImageSource;
};

} // namespace lvx
