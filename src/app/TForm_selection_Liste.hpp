// Picks one item of the room (a workstation, a grid or a source) from a list, the item chosen
// being highlighted in the room view as the user goes down the list.
#pragma once

#include "exposure/GenresObjet.hpp"

#include <QDialog>

#include <cstdint>

class QLabel;
class QListWidget;

namespace lvx {

class TFrame_Valide;
struct TEtatCourant;

// What the selection needs of the room view: highlight item n (from 1) of a kind, and give it
// its normal colour back.
class IVueSelection {
public:
    virtual ~IVueSelection() = default;
    virtual void modifieCouleurPoint(std::int32_t n, std::uint8_t genre) = 0;
    virtual void retabliCouleurPoint(std::int32_t n, std::uint8_t genre) = 0;
};

class TForm_selection_Liste : public QDialog {
    Q_OBJECT

public:
    explicit TForm_selection_Liste(TEtatCourant& etat, QWidget* parent = nullptr);

    // One line per item of that kind (6, 7, 8, anything else: sources); the first selected.
    void initListBox(std::uint8_t genre, IVueSelection* vue);
    // The same for the filter commands: the items that cannot take part are listed as "-".
    void initListBoxPosteAvecfiltre(std::uint8_t genre, IVueSelection* vue);
    // A line chosen (click or arrow keys).
    void ListBox1Click();
    void done(int resultat) override;

    QLabel* StTxt_Intitule = nullptr;
    QListWidget* ListBox1 = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    void valide();
    QString ligneItem(std::int32_t n, bool avec_reference) const;
    void remplitEnTete();

    TEtatCourant& FEtat;
    IVueSelection* FVue = nullptr;
    // The kind listed: genreCourant itself takes a source's genre, which may equal a kind.
    TypeObjetLocal FTypeListe = TypeObjetLocal::Source;
    bool FSources = false;
};

} // namespace lvx
