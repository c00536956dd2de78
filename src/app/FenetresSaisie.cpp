// The input windows behind the main window's commands.
#include "app/FenetresSaisie.hpp"

#include "app/TForm_Saisie_Grille.hpp"
#include "app/TForm_Saisie_Local.hpp"
#include "app/TForm_Saisie_PosteFixe.hpp"
#include "app/TForm_Saisie_PosteMobile.hpp"
#include "app/TForm_Saisie_Projet.hpp"
#include "app/TForm_Saisie_Source.hpp"
#include "app/TForm_Saisie_SourceConfigMesure.hpp"
#include "app/TForm_Texte_Evaluateur.hpp"
#include "app/TForm_selection_Liste.hpp"
#include "app/TSDIAppForm.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Graph_general.hpp"

#include <memory>

namespace lvx {

namespace {

// The main window's room view as the selection window sees it (none while it is not shown).
class VueSelection : public IVueSelection {
public:
    explicit VueSelection(TSDIAppForm& fenetre) : FFenetre(fenetre) {}
    void modifieCouleurPoint(std::int32_t n, std::uint8_t genre) override {
        if (auto* vue = FFenetre.findChild<TFrame_Graph_general*>())
            vue->modifieCouleurPoint(n, genre);
    }
    void retabliCouleurPoint(std::int32_t n, std::uint8_t genre) override {
        if (auto* vue = FFenetre.findChild<TFrame_Graph_general*>())
            vue->retabliCouleurPoint(n, genre);
    }

private:
    TSDIAppForm& FFenetre;
};

// Each window is made once, at its first use, as a child of the main window, and shown again
// at every command.
template <typename Dialogue> Dialogue& unique(TSDIAppForm& fenetre) {
    auto* d = fenetre.findChild<Dialogue*>(QString(), Qt::FindDirectChildrenOnly);
    if (d == nullptr)
        d = new Dialogue(fenetre.etat(), &fenetre);
    return *d;
}

template <typename Dialogue> auto saisit(TSDIAppForm& fenetre) {
    return [&fenetre](QWidget*, TEtatCourant&) {
        return unique<Dialogue>(fenetre).executer() == QDialog::Accepted;
    };
}

} // namespace

void installeFenetresSaisie(TSDIAppForm& fenetre) {
    FenetresLumivex& f = fenetre.fenetres();
    f.saisieProjet = [&fenetre](QWidget*, TSaisieProjet& saisie) {
        TForm_Saisie_Projet& dialogue = unique<TForm_Saisie_Projet>(fenetre);
        dialogue.setWindowTitle(saisie.legende);
        dialogue.init(saisie.titre, saisie.sousTitre, saisie.mode);
        dialogue.autoriseChangementConfig(saisie.choixModeActif);
        dialogue.initFiche(saisie.fiche);
        if (dialogue.exec() != QDialog::Accepted)
            return false;
        dialogue.getTitreSousTitreModeSaiseConfig(saisie.titre, saisie.sousTitre, saisie.mode);
        saisie.fiche = dialogue.getFiche();
        return true;
    };
    f.texteEvaluateur = [&fenetre](QWidget*, FicheEvaluation& fiche) {
        TForm_Texte_Evaluateur& dialogue = unique<TForm_Texte_Evaluateur>(fenetre);
        dialogue.init(fiche);
        if (dialogue.exec() != QDialog::Accepted)
            return false;
        fiche = dialogue.getFiche();
        return true;
    };
    f.saisieLocal = saisit<TForm_Saisie_Local>(fenetre);
    f.saisiePosteFixe = saisit<TForm_Saisie_PosteFixe>(fenetre);
    f.saisiePosteMobile = saisit<TForm_Saisie_PosteMobile>(fenetre);
    f.saisieGrille = saisit<TForm_Saisie_Grille>(fenetre);
    auto vue = std::make_shared<VueSelection>(fenetre);
    f.selection = [&fenetre, vue](QWidget*, TEtatCourant&, const TDemandeSelection& demande) {
        TForm_selection_Liste& dialogue = unique<TForm_selection_Liste>(fenetre);
        dialogue.setWindowTitle(libelle(demande.legende));
        if (demande.avecFiltres)
            dialogue.initListBoxPosteAvecfiltre(demande.genre, vue.get());
        else
            dialogue.initListBox(demande.genre, vue.get());
        return dialogue.exec() == QDialog::Accepted;
    };
    f.saisieSource = [&fenetre](QWidget*, TEtatCourant&, TSaisieSource& saisie) {
        return unique<TForm_Saisie_Source>(fenetre).executer(saisie) == QDialog::Accepted;
    };
    f.saisieMesure = saisit<TForm_Saisie_SourceConfigMesure>(fenetre);
    fenetre.TesteActivationBouton();
}

} // namespace lvx
