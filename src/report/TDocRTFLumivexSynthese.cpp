// The assessment report's summary, conclusions and protection chapter: the summary of every
// location, the conclusions drawn from the figures, the assessor's texts and the filter lists.
#include "report/TDocRTFLumivex.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TFiltre.hpp"
#include "report/BilanExposition.hpp"
#include "report/ConseilFiltres.hpp"
#include "report/MaterielRapport.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace lvx {

namespace {

using docrtf::TypeAlignement;
using docrtf::TypePolice;
using docrtf::TypeStyle;

} // namespace

// ---- Summary and conclusions ---------------------------------------------------------------

void TDocRTFLumivex::ajouteTexteEvaluateur(const std::string& titre, const std::string& texte) {
    if (texte.empty())
        return;
    intertitre(titre);
    setPolice(TypePolice::ARIAL, 10);
    ajouterTexte(texte); // its line ends become line breaks
    sautDeLigne(1);
}

void TDocRTFLumivex::ajouteConclusions(const std::vector<LigneSynthese>& synthese) {
    intertitre(txt("Conclusions tirées des résultats", "Conclusions drawn from the results"));
    setPolice(TypePolice::ARIAL, 10);
    const auto phrase = [this](const std::string& t) {
        ajouterTexte(t);
        sautDeLigne(1);
    };
    if (synthese.empty()) {
        phrase(txt("Le projet ne comporte ni poste de travail ni zone de travail.",
                   "The project holds no workstation and no work area."));
        return;
    }
    std::string conformes;
    for (const LigneSynthese& l : synthese) {
        const std::string lieu = nomLieu(l.type, l.numero);
        const BilanDomaines& b = l.sansFiltre;
        if (b.indiceGlobal < 1) {
            conformes += (conformes.empty() ? "" : ", ") + lieu + " (" + txt("indice ", "index ") +
                         nombre(b.indiceGlobal) + ")";
            continue;
        }
        // The shortest permissible time over the domains that count.
        double admissible = std::numeric_limits<double>::infinity();
        NomDomaine domaineAdmissible = b.domaineDecisif;
        for (const LigneDomaineBilan& d : b.lignes)
            if (d.limiteApplicable && d.domaine != NomDomaine::Dom_IrPeau &&
                d.tempsAdmissible < admissible) {
                admissible = d.tempsAdmissible;
                domaineAdmissible = d.domaine;
            }
        std::string t = lieu +
                        txt(" : valeurs limites dépassées sans protection (indice ",
                            ": limit values exceeded without protection (index ") +
                        nombre(b.indiceGlobal) + txt(", domaine ", ", domain ") +
                        nomDomaine(b.domaineDecisif) + ", source(s) " +
                        listeSources(b.sourcesDecisives) + ")";
        if (l.type != TypePoste::PMobile && !std::isinf(admissible))
            t += txt(" ; durée admissible ", "; permissible time ") + duree(admissible) + " (" +
                 nomDomaine(domaineAdmissible) + ")" +
                 txt(" pour une exposition de ", " for an exposure of ") + duree(l.duree);
        // The retinal thermal limits no longer depend on the duration beyond 10 s: an index
        // above 1 there is only met by a glance shorter than the permissible time, which
        // would otherwise read as a misprint.
        const bool thermiqueRetine =
            domaineAdmissible == NomDomaine::Dom_VisIra || domaineAdmissible == NomDomaine::Dom_Ira;
        if (l.type != TypePoste::PMobile && thermiqueRetine && admissible < 10)
            t += txt(" (au-delà de 10 s la valeur limite thermique de la rétine ne dépend plus "
                     "de la durée : seul un regard plus bref la respecte)",
                     " (beyond 10 s the retinal thermal limit no longer depends on the duration: "
                     "only a briefer glance meets it)");
        t += ".";
        if (!l.filtre.empty()) {
            // A worn filter protects the eyes only: the eyes' index behind it and the skin's
            // ultraviolet index (which the filter leaves as it is) are said apart, or a global
            // index decided by the skin would read as a filter that does nothing.
            double oeil = 0.0;
            double peauUv = 0.0;
            for (const LigneDomaineBilan& d : l.avecFiltre.lignes) {
                if (d.domaine == NomDomaine::Dom_Uvr)
                    peauUv = d.indice;
                else if (std::find(kDomainesOeil.begin(), kDomainesOeil.end(), d.domaine) !=
                         kDomainesOeil.end())
                    oeil = std::max(oeil, d.indice);
            }
            t += txt(" Avec le filtre porté (", " With the worn filter (") + l.filtre +
                 txt(") l'indice des yeux est ", ") the eyes' index is ") + nombre(oeil) +
                 (oeil < 1 ? txt(" : leurs valeurs limites sont respectées.",
                                 ": their limit values are met.")
                           : txt(" : leurs valeurs limites restent dépassées.",
                                 ": their limit values are still exceeded."));
            if (peauUv >= 1)
                t += txt(" L'indice ultraviolet de la peau reste ",
                         " The skin's ultraviolet index stays ") +
                     nombre(peauUv) +
                     txt(" (UVR) : un filtre pour les yeux ne protège pas la peau.",
                         " (UVR): an eye filter does not protect the skin.");
        }
        // What the filter selection proposes, when it was made.
        if (l.type != TypePoste::grille && FProjet->listeFiltreCalculee(l.type)) {
            const ConseilPoste c = conseilPoste(FProjet->listeFiltre(l.type, l.numero));
            if (c.filtrePropose)
                t += txt(" Filtre proposé : ", " Proposed filter: ") + c.titre +
                     txt(" (échelon ", " (scale number ") + nombre(c.echelon) +
                     txt("), indice résiduel ", "), residual index ") + nombre(c.indice) + ".";
            else
                t += txt(" Aucun filtre du catalogue ne suffit.",
                         " No filter of the catalogue suffices.");
        }
        phrase(t);
    }
    // The skin thermal limit does not count in the global index and an eye filter does not
    // protect the skin: said apart, for each location where it is exceeded.
    for (const LigneSynthese& l : synthese) {
        const BilanDomaines& b = l.filtre.empty() ? l.sansFiltre : l.avecFiltre;
        for (const LigneDomaineBilan& d : b.lignes)
            if (d.domaine == NomDomaine::Dom_IrPeau && d.indice >= 1)
                phrase(nomLieu(l.type, l.numero) +
                       txt(" : valeur limite de la peau dépassée (IrPeau, indice ",
                           ": skin limit value exceeded (IrPeau, index ") +
                       nombre(d.indice) +
                       txt(") ; un filtre pour les yeux ne protège pas la peau.",
                           "); an eye filter does not protect the skin."));
    }
    if (!conformes.empty())
        phrase(txt("Valeurs limites respectées sans protection : ",
                   "Limit values met without protection: ") +
               conformes + ".");
}

void TDocRTFLumivex::ajouteSynthese() {
    if (FProjet == nullptr)
        return;
    const std::vector<LigneSynthese> synthese = syntheseLocal(*FProjet);
    setAlignement(TypeAlignement::GAUCHE);
    setPolice(TypePolice::ARIAL, 12);
    setStyle(TypeStyle::GRAS);
    paragraphe(0, 0);
    debutGarde();
    ajouterTexte(txt("Synthèse de l'évaluation", "Assessment summary"));
    sautDeLigne(1);
    finGarde();
    setStyle(TypeStyle::AUCUN);
    setPolice(TypePolice::ARIAL, 10);
    debutGarde();
    ajouterTexte(txt("Référentiel appliqué : ", "Framework applied: ") + texteReferentiel() + ".");
    sautDeLigne(1);
    finGarde();
    setPolice(TypePolice::ARIAL, 8);
    std::vector<std::vector<std::string>> t = {
        {txt("Lieu", "Location"), txt("Durée", "Duration"),
         txt("Indice global sans protection", "Global index without protection"),
         txt("Domaine déterminant", "Deciding domain"), txt("Filtre porté", "Worn filter"),
         txt("Indice global avec le filtre", "Global index with the filter"),
         txt("Domaine déterminant", "Deciding domain")}};
    for (const LigneSynthese& l : synthese) {
        const bool filtre = !l.filtre.empty();
        t.push_back({nomLieu(l.type, l.numero), duree(l.duree), nombre(l.sansFiltre.indiceGlobal),
                     nomDomaine(l.sansFiltre.domaineDecisif), filtre ? l.filtre : "—",
                     filtre ? nombre(l.avecFiltre.indiceGlobal) : "—",
                     filtre ? nomDomaine(l.avecFiltre.domaineDecisif) : "—"});
    }
    const auto d = TypeAlignement::DROITE;
    const auto c = TypeAlignement::CENTRE;
    tableau({{3.4, TypeAlignement::GAUCHE},
             {1.8, d},
             {2.3, d},
             {2.2, c},
             {3.0, TypeAlignement::GAUCHE},
             {2.3, d},
             {2.0, c}},
            t, 1);

    ajouteConclusions(synthese);
    const FicheEvaluation& f = FProjet->getFicheEvaluation();
    ajouteTexteEvaluateur(txt("Contexte de l'évaluation", "Context of the assessment"), f.contexte);
    ajouteTexteEvaluateur(txt("Conclusions de l'évaluateur", "The assessor's conclusions"),
                          f.conclusions);
    ajouteTexteEvaluateur(txt("Plan d'action", "Action plan"), f.planAction);
    sautdePage();
}

// ---- Protection ---------------------------------------------------------------------------

void TDocRTFLumivex::ajouteBlocFiltres(const std::string& titre, const std::string& nom) {
    if (!existe(nom))
        return;
    titreSection(titre);
    paragraphe(1, 0);
    setStyle(TypeStyle::AUCUN);
    setPolice(TypePolice::COURIER, 10); // the fixed pitch keeps the columns aligned
    for (const std::string& l : lignes(nom)) {
        ajouterTexte(l);
        sautDeLigne(1);
    }
    consomme(nom);
}

// The filter lists of a project as a table: per source (a grid) or per workstation, the
// answer of the selection or each good filter with its maker, name, kind, scale number, visible
// transmittance and the residual index it leaves.
void TDocRTFLumivex::ajouteTableFiltres(const std::string& nom, TypePoste type,
                                        std::int32_t numero) {
    std::vector<std::pair<std::string, const TListeFiltre*>> listes;
    if (type == TypePoste::grille) {
        listes.emplace_back(std::string(), FProjet->getListeFiltreGrille(numero));
    } else {
        const std::int32_t nb =
            type == TypePoste::PFixe ? FProjet->getNbPWFixe() : FProjet->getNbPWMobil();
        for (std::int32_t q = 1; q <= nb; ++q)
            listes.emplace_back(std::to_string(q), FProjet->listeFiltre(type, q));
    }
    std::vector<std::vector<std::string>> t = {
        {type == TypePoste::grille ? std::string("Source") : txt("Poste", "Workstation"),
         txt("Fabricant", "Maker"), txt("Nom", "Name"), txt("Type", "Kind"),
         txt("Échelon", "Scale number"), txt("Transmission visible", "Visible transmittance"),
         txt("Indice résiduel", "Residual index")}};
    for (const auto& [lieu, liste] : listes) {
        if (liste == nullptr)
            continue;
        for (std::int32_t i = 1; i <= liste->getNbListe(); ++i) {
            const std::string quoi = type == TypePoste::grille ? std::to_string(i) : lieu;
            switch (liste->getIlexisteUnFiltre(i)) {
            case ReponseTestFiltre::RepNon:
                t.push_back({quoi, txt("aucun filtre ne suffit", "no filter suffices")});
                continue;
            case ReponseTestFiltre::NonTeste:
                t.push_back({quoi, txt("non testé (pas de risque)", "not tested (no hazard)")});
                continue;
            case ReponseTestFiltre::RepOui:
                break;
            }
            for (std::int32_t j = 1; j <= liste->getNbFiltreBon(i); ++j) {
                const Rfiltre& f = liste->getFiltre(i, j).getCaractFiltre();
                // The maker as the record spells it, without the separator some records end
                // it with; the name is the reference, or the title when the record has none.
                std::string fabricant = f.Fournisseur;
                while (!fabricant.empty() && (fabricant.back() == ' ' || fabricant.back() == '-'))
                    fabricant.pop_back();
                const std::string nomFiltre =
                    f.Reference.empty() ? liste->getIntituleFiltre(i, j) : f.Reference;
                t.push_back({j == 1 ? quoi : std::string(), fabricant, nomFiltre, f.Typeprotec,
                             nombre(liste->getEchelonFiltre(i, j)), nombre(100 * f.TVis2356) + " %",
                             nombre(liste->getIndiceFiltre(i, j))});
            }
        }
    }
    titreSection(nom);
    paragraphe(1, 0);
    finGarde();
    setStyle(TypeStyle::AUCUN);
    setPolice(TypePolice::ARIAL, 8);
    const auto g = TypeAlignement::GAUCHE;
    const auto d = TypeAlignement::DROITE;
    tableau(
        // Each heading's longest word ("Workstation", "transmittance") fits its column.
        {{2.0, TypeAlignement::CENTRE}, {2.0, g}, {4.0, g}, {2.4, g}, {1.6, d}, {2.2, d}, {1.8, d}},
        t, 1);
}

void TDocRTFLumivex::ajouteListeFiltres(std::int32_t nb_grille) {
    // From the project, the lists as tables; the files written by the add-to-report buttons
    // then only say which lists were added.
    const auto bloc = [this](const std::string& titre, const std::string& nom, TypePoste type,
                             std::int32_t numero) {
        if (FProjet != nullptr && existe(nom) && FProjet->listeFiltreCalculee(type)) {
            ajouteTableFiltres(titre, type, numero);
            consomme(nom);
        } else {
            ajouteBlocFiltres(titre, nom);
        }
    };
    for (std::int32_t k = 1; k <= nb_grille; ++k)
        bloc(txt("Protection de la zone de travail ", "Work area protection ") + std::to_string(k),
             "FiltreGrille" + std::to_string(k) + ".txt", TypePoste::grille, k);
    bloc(txt("Protection des postes de travail fixes ", "Protection of fixed workstations "),
         "FiltrePwF.txt", TypePoste::PFixe, 0);
    bloc(txt("Protection des postes de travail mobiles ", "Protection of moving workstations "),
         "FiltrePwM.txt", TypePoste::PMobile, 0);
}

} // namespace lvx
