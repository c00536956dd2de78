// A generic lamp in a generic reflector: the lamp (kind and power) chosen in the generic lamp
// table, the reflector entered in its own window, the protective glazing chosen in a list. OK
// appears once all three are chosen.
#pragma once

#include "app/PlagesReflecteurs.hpp"
#include "app/TFenetreSelectionLampeGenerique.hpp"
#include "sources/IModelesGeneriques.hpp"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace lvx {

class TFrame_Valide;
class TSource;

// Opens the generic lamp selection on `courante`; empty when cancelled.
std::optional<LampeChoisie> choisitLampeGenerique(QWidget* parent, const LampeChoisie& courante);

class TFenetreSaisieSourceGenerique : public QDialog {
    Q_OBJECT

public:
    // Starts from the reflector, power and glazing of `source` when it is a generic lamp
    // source (null or any other source: nothing chosen).
    explicit TFenetreSaisieSourceGenerique(const TSource* source, QWidget* parent = nullptr);

    void choisitReflecteur(GenreReflecteur genre, const std::vector<int>& valeurs_fenetre);
    void choisitLampe(const LampeChoisie& lampe);
    void choisitVitrage(int indice); // 0, 1, 2; -1 none

    // On OK, the source becomes this lamp in this reflector (genre 11). Failing models leave
    // it as it was and throw.
    void appliqueA(TSource& source) const;

    std::string recupererCodeReflecteur() const;
    std::vector<double> recupererDescriptionReflecteur() const; // model order, metres
    const std::string& recupererCategorieLampe() const { return FLampe.categorie; }
    int recupererPuissElecLampe() const { return FLampe.puissance; }
    TypeVitrageProtection recupererTypeVitrage() const;

    std::vector<QPushButton*> BoutonsReflecteur;
    QPushButton* BtnLampe = nullptr;
    QPlainTextEdit* MemoLampe = nullptr;
    QPlainTextEdit* MemoReflecteur = nullptr;
    QComboBox* ComboVitrage = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    void majAffichage();

    std::optional<GenreReflecteur> FGenre;
    std::vector<int> FValeurs; // window order
    LampeChoisie FLampe;
};

} // namespace lvx
