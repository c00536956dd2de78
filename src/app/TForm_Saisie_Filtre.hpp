// The filter window: a filter chosen from the family's catalogue for a workstation or a source,
// or the filter an item has, with its spectral transmission.
#pragma once

#include "app/TEtatCourant.hpp"
#include "hazard/TFiltre.hpp"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lvx {

class TFichierCatalogue;
class TFrame_Valide;

// The general characteristics of `filtre` in the catalogue table of its family ("FILTRE_Col"
// for the filters placed in front of sources, otherwise eye protection), every column listed.
void afficheCaracteristiquesFiltre(QWidget* parent, const std::string& famille,
                                   const TFiltre& filtre);

class TForm_Saisie_Filtre : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Saisie_Filtre(TEtatCourant& etat, QWidget* parent = nullptr);

    // 6 fixed workstation, 7 mobile workstation, any other value a source.
    void InitModelePoint(std::uint8_t genre) { FModelePoint = genre; }
    void setFichierColouInd(const std::string& famille) { FFichierColouInd = famille; }
    // Prepares the window for modeCourant (add, modify, delete); "mode inconnu" otherwise.
    void preparer();
    // The catalogue table of the family, as the chooser lists it.
    const TFichierCatalogue& catalogue() const;
    // The filter of that code (its file name) becomes filtreCourant, `reference` as title.
    void choisitFiltre(const std::string& code, const std::string& reference);

    // The chooser of a catalogue record: answers its code and reference, nothing when
    // cancelled. Replaceable for scripted runs.
    struct ChoixFiltre {
        std::string code;
        std::string reference;
    };
    using Choisisseur = std::function<std::optional<ChoixFiltre>(
        QWidget*, const TFichierCatalogue&, const std::vector<std::int32_t>& colonnes,
        const QString& titre)>;
    static Choisisseur remplaceChoisisseur(Choisisseur c);

    QRadioButton* SpdBtnGFiltre = nullptr;
    QRadioButton* SpdBtnAucune = nullptr;
    QWidget* Panel_caracteristique_filtre = nullptr;
    QWidget* PanelCatFiltre = nullptr;
    QPushButton* BitBtnCaract_gene = nullptr;
    QPushButton* BitBtnCaract_spect = nullptr;
    QLabel* LblFiltre = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    void majTitre();
    void ouvreCatalogue();

    TEtatCourant& FEtat;
    std::uint8_t FModelePoint = 0;
    std::string FFichierColouInd = "FILTRE_Ind";
};

} // namespace lvx
