// The result windows behind the main window's result commands: each is made afresh for every
// command (it works on a copy of the item) and freed when it closes.
#include "app/FenetresResultat.hpp"

#include "app/TEditionLocal.hpp"
#include "app/TForm_Affiche_ListeFiltre.hpp"
#include "app/TForm_Resultat_Grille.hpp"
#include "app/TForm_Resultat_PosteFixe.hpp"
#include "app/TForm_Resultat_PosteMobile.hpp"
#include "app/TForm_Saisie_Filtre.hpp"
#include "app/TSDIAppForm.hpp"
#include "widgets/BoitesMessage.hpp"

namespace lvx {

namespace {

template <typename Fenetre, typename... Args>
void montre(TSDIAppForm& principale, TEtatCourant& etat, Args&&... args) {
    if (etat.projetCourant == nullptr || principale.vue() == nullptr)
        return;
    try {
        Fenetre f(etat, *principale.vue(), &principale);
        if constexpr (requires { f.definitEdition(principale.edition()); })
            f.definitEdition(principale.edition());
        f.initialise(std::forward<Args>(args)...);
        f.exec();
    } catch (const std::exception& e) {
        afficheErreurTexte(&principale, texteException(e));
    }
}

} // namespace

void installeFenetresResultat(TSDIAppForm& fenetre) {
    FenetresLumivex& f = fenetre.fenetres();
    f.resultatPosteFixe = [&fenetre](QWidget*, TEtatCourant& etat, const QString& referentiel) {
        montre<TForm_Resultat_PosteFixe>(fenetre, etat, referentiel);
    };
    f.resultatGrille = [&fenetre](QWidget*, TEtatCourant& etat, const QString& referentiel) {
        montre<TForm_Resultat_Grille>(fenetre, etat, referentiel);
    };
    f.resultatPosteMobile = [&fenetre](QWidget*, TEtatCourant& etat, const QString& referentiel,
                                       const QString& titre) {
        montre<TForm_Resultat_PosteMobile>(fenetre, etat, referentiel, titre);
    };
    f.listeFiltre = [&fenetre](QWidget*, TEtatCourant& etat, const std::string& famille,
                               TypePoste typePoste) {
        if (etat.projetCourant == nullptr || fenetre.edition() == nullptr)
            return;
        try {
            TForm_Affiche_ListeFiltre l(etat, *fenetre.edition(), &fenetre);
            l.setFichierColOuInd(famille);
            l.setFTypePoste(typePoste);
            l.initialise();
            l.exec();
        } catch (const std::exception& e) {
            afficheErreurTexte(&fenetre, texteException(e));
        }
    };
    f.saisieFiltre = [&fenetre](QWidget*, TEtatCourant& etat, const std::string& famille,
                                std::uint8_t genre) {
        try {
            TForm_Saisie_Filtre s(etat, &fenetre);
            s.setFichierColouInd(famille);
            s.InitModelePoint(genre);
            s.preparer();
            return s.exec() == QDialog::Accepted;
        } catch (const std::exception& e) {
            afficheErreurTexte(&fenetre, texteException(e));
            return false;
        }
    };
    fenetre.TesteActivationBouton();
}

} // namespace lvx
