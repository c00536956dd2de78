// The input windows behind the main window's commands.
#include "app/FenetresSaisie.hpp"

#include "app/TForm_Saisie_Grille.hpp"
#include "app/TForm_Saisie_Local.hpp"
#include "app/TForm_Saisie_PosteFixe.hpp"
#include "app/TForm_Saisie_PosteMobile.hpp"
#include "app/TForm_Saisie_Projet.hpp"
#include "app/TForm_selection_Liste.hpp"
#include "app/TSDIAppForm.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Graph_general.hpp"

#include <QPointer>

namespace lvx {

namespace {

// The room view as the selection window sees it.
class VueSelection : public IVueSelection {
public:
    explicit VueSelection(TFrame_Graph_general* vue) : FVue(vue) {}
    void modifieCouleurPoint(std::int32_t n, std::uint8_t genre) override {
        if (FVue)
            FVue->modifieCouleurPoint(n, genre);
    }
    void retabliCouleurPoint(std::int32_t n, std::uint8_t genre) override {
        if (FVue)
            FVue->retabliCouleurPoint(n, genre);
    }

private:
    QPointer<TFrame_Graph_general> FVue;
};

template <typename Dialogue> bool saisit(QWidget* parent, TEtatCourant& etat) {
    Dialogue dialogue(etat, parent);
    return dialogue.executer() == QDialog::Accepted;
}

} // namespace

void installeFenetresSaisie(TSDIAppForm& fenetre) {
    TEtatCourant& etat = fenetre.etat();
    FenetresLumivex& f = fenetre.fenetres();
    f.saisieProjet = [&etat](QWidget* parent, TSaisieProjet& saisie) {
        TForm_Saisie_Projet dialogue(etat, parent);
        dialogue.setWindowTitle(saisie.legende);
        dialogue.init(saisie.titre, saisie.sousTitre, saisie.mode);
        dialogue.autoriseChangementConfig(saisie.choixModeActif);
        if (dialogue.exec() != QDialog::Accepted)
            return false;
        dialogue.getTitreSousTitreModeSaiseConfig(saisie.titre, saisie.sousTitre, saisie.mode);
        return true;
    };
    f.saisieLocal = saisit<TForm_Saisie_Local>;
    f.saisiePosteFixe = saisit<TForm_Saisie_PosteFixe>;
    f.saisiePosteMobile = saisit<TForm_Saisie_PosteMobile>;
    f.saisieGrille = saisit<TForm_Saisie_Grille>;
    f.selection = [&fenetre](QWidget* parent, TEtatCourant& e, const TDemandeSelection& demande) {
        VueSelection vue(fenetre.findChild<TFrame_Graph_general*>());
        TForm_selection_Liste dialogue(e, parent);
        dialogue.setWindowTitle(libelle(demande.legende));
        if (demande.avecFiltres)
            dialogue.initListBoxPosteAvecfiltre(demande.genre, &vue);
        else
            dialogue.initListBox(demande.genre, &vue);
        return dialogue.exec() == QDialog::Accepted;
    };
    fenetre.TesteActivationBouton();
}

} // namespace lvx
