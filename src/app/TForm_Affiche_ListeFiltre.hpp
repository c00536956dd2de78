// The effective filters the selection found: one list per source of a grid, or one per fixed or
// mobile workstation; a proposed filter is applied to its source or workstation in one click.
#pragma once

#include "app/TEtatCourant.hpp"
#include "exposure/TypesExposition.hpp"
#include "report/ConseilFiltres.hpp"

#include <QDialog>
#include <QStringList>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QPushButton;

namespace lvx {

class TEditionLocal;
class TFiltre;
class TListeFiltre;

// The columns of a filter's row: maker, name, kind of protection, scale number (blank when it
// has none) and visible transmittance in percent, in the user's locale.
QStringList champsFiltre(const TFiltre& filtre, double echelon);

class TForm_Affiche_ListeFiltre : public QDialog {
    Q_OBJECT

public:
    // Room edits go through `edition`, which tells the main window and its room view.
    TForm_Affiche_ListeFiltre(TEtatCourant& etat, TEditionLocal& edition,
                              QWidget* parent = nullptr);

    void setFTypePoste(TypePoste type_de_poste) { FTypePoste = type_de_poste; }
    void setFichierColOuInd(const std::string& nom_fichier) { FFichierColOuInd = nom_fichier; }
    // Title and lists for the kind set.
    void initialise();
    // List k (from 1) shown.
    void choisitListe(int k);
    // The filter of the selected line on its source or workstation; false when no line is
    // selected.
    bool valideFiltre();
    void afficheCaracteristiques();
    void afficheSpectre();
    // Writes the lists of the kind shown into the open report's directory; false when nothing
    // was written (no report, or a directory that cannot be written, said in a box).
    bool ajouteAuRapport();

    QComboBox* ComBox_Liste = nullptr;
    QLabel* Lbl_IlexisteUnFiltre = nullptr;
    QLineEdit* Edt_NbFiltrebon = nullptr;
    QTableWidget* ListBox_ListeFiltre = nullptr; // maker, name, kind, scale, visible τ
    QLabel* LbL_selectFiltre = nullptr;
    QPushButton* Btn_Validefiltre = nullptr;
    QPushButton* Btn_AjoutRapport = nullptr;
    QPushButton* Btn_Fermer = nullptr;
    QWidget* Panel_caracteristique_filtre = nullptr;
    QPushButton* BitBtnCaract_gene = nullptr;
    QPushButton* BitBtnCaract_spect = nullptr;
    // Workstations: the proposed filter (what the limit values require) with its residual
    // index per eye domain, the scale number the welding standard's table recommends for each
    // welding arc of the room (comfort and glare), and the skin note; hidden for a grid.
    QLabel* Lbl_Conseil = nullptr;

private:
    const TListeFiltre* listeCourante(std::int32_t& numero_liste) const;
    bool filtreSelectionne();
    void afficheConseil(const TListeFiltre* liste);

    TEtatCourant& FEtat;
    TEditionLocal& FEdition;
    TypePoste FTypePoste = TypePoste::grille;
    std::string FFichierColOuInd;
    int FNumSelect = 1;
    std::vector<ArcConseille> FArcs;
};

} // namespace lvx
