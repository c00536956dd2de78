// The assessment report's results chapter: the sections of the grids and workstations, their
// effects, tables and views, and the figures per domain of each location.
#include "report/TDocRTFLumivex.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TFiltre.hpp"
#include "report/BilanExposition.hpp"
#include "report/MaterielRapport.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

namespace lvx {

namespace {

using docrtf::TypeAlignement;
using docrtf::TypePolice;
using docrtf::TypeStyle;

// A section list line: the part before its first comma and the part after it.
void coupeVirgule(const std::string& ligne, std::string& avant, std::string& apres) {
    const std::size_t v = ligne.find(',');
    avant = ligne.substr(0, v);
    apres = v == std::string::npos ? std::string() : ligne.substr(v + 1);
}

// The leading number of a section list's label ("2+Filtre 11", "1 avec Filtre 11"); 0 when
// there is none.
std::int32_t numeroEnTete(const std::string& texte) {
    std::int32_t n = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9' || n > 100000)
            break;
        n = 10 * n + (c - '0');
    }
    return n;
}

// What follows the leading number: "+<filter>" for a fixed workstation, " avec <filter>" for a
// route; the filter's title, or nothing.
std::string filtreEnTete(const std::string& texte) {
    std::size_t i = 0;
    while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9')
        ++i;
    std::string reste = texte.substr(i);
    if (reste.starts_with("+"))
        return reste.substr(1);
    if (reste.starts_with(" avec "))
        return reste.substr(6);
    return reste;
}

// A number a material file holds with a point or with the writer's decimal comma.
bool lireNombre(std::string texte, double& x) {
    for (char& c : texte)
        if (c == ',')
            c = '.';
    std::istringstream flux(texte);
    flux.imbue(std::locale::classic());
    flux >> x;
    return !flux.fail() && (flux >> std::ws).eof();
}

// The column widths of the tables, in centimetres: the page's 17 cm less the indent.
using Colonne = TDocRTF::ColonneTableau;

} // namespace

std::string TDocRTFLumivex::listeSources(const std::vector<std::int32_t>& sources) {
    std::string t;
    for (const std::int32_t s : sources)
        t += (t.empty() ? "" : ", ") + std::to_string(s);
    return t.empty() ? std::string("—") : t;
}

// ---- Results ------------------------------------------------------------------------------

void TDocRTFLumivex::ajouteResultats() {
    setAlignement(TypeAlignement::GAUCHE);
    setPolice(TypePolice::ARIAL, 12);
    setStyle(TypeStyle::GRAS);
    titreNumerote(txt("- Résultats", "- Results"));
    ajouteResultatsFixes("Grille");
    ajouteResultatsFixes("pwf");
    ajouteResultatsMobiles("pwm");
}

// Radiation and effects, one "<radiation>,<effect>" line per domain at risk, or the no-risk
// line alone; for a route each line also gets its cumulated index.
void TDocRTFLumivex::ajouteEffets(const std::string& nom, const std::vector<std::string>* indices) {
    const std::vector<std::string> effets = lignes(nom);
    if (!effets.empty() && (effets[0] == "Pas de risque" || effets[0] == "No hazard")) {
        ajouterTexte(effets[0]);
        sautDeLigne(1);
    } else {
        for (std::size_t j = 0; j < effets.size(); ++j) {
            std::string rayonnement;
            std::string effet;
            coupeVirgule(effets[j], rayonnement, effet);
            ajouterTexte(rayonnement);
            tab(2);
            ajouterTexte(effet);
            if (indices) {
                tab(2);
                // The file holds the index in the writer's locale: the report writes it in its
                // own language.
                std::string indice = j < indices->size() ? (*indices)[j] : std::string();
                if (double x = 0; lireNombre(indice, x))
                    indice = nombre(x);
                ajouterTexte(txt("Indice = ", "Index = ") + indice);
            }
            sautDeLigne(1);
        }
    }
    consomme(nom);
}

// A table file holds each cell on a line of its own and an empty line after each row: cells
// are joined by tabs, rows end with a paragraph mark.
void TDocRTFLumivex::ajouteTableau(const std::string& nom) {
    const std::vector<std::string> t = lignes(nom);
    for (std::size_t j = 0; j < t.size(); ++j) {
        if (t[j].empty()) {
            sautDeLigne(1);
            continue;
        }
        // Numbers in the report's language; other cells as written.
        std::string cellule = t[j];
        if (double x = 0; FLangue == LangueRapport::Francais && lireNombre(cellule, x))
            for (char& c : cellule)
                if (c == '.')
                    c = ',';
        ajouterTexte(cellule);
        if (j + 1 < t.size() && !t[j + 1].empty())
            tab(1);
    }
    consomme(nom);
}

// The line naming the view of a grid's indices and the colour scale of its chart, from the
// words the section wrote; nothing when the section wrote none.
void TDocRTFLumivex::ajouteVueGrille(const std::string& nom) {
    if (!existe(nom))
        return;
    const std::vector<std::string> mots = lignes(nom);
    const bool axe = !mots.empty() && mots[0] == "AxeDeLaGrille";
    const bool log = mots.size() > 1 && mots[1] == "Logarithmique";
    std::string texte =
        axe ? txt("Vue : toutes les mailles regardant dans la direction unique de la grille",
                  "View: every cell looking in the grid's one direction")
            : txt("Vue : maximum propre à chaque maille (chaque maille regardant dans sa propre "
                  "direction de risque maximal)",
                  "View: each cell's own maximum (each cell looking in its own direction of "
                  "maximum risk)");
    texte += log ? txt(" ; échelle de couleurs logarithmique", "; logarithmic colour scale")
                 : txt(" ; échelle de couleurs linéaire", "; linear colour scale");
    setStyle(TypeStyle::ITALIQUE);
    setPolice(TypePolice::ARIAL, 10);
    debutGarde(); // with the chart it describes
    ajouterTexte(texte);
    sautDeLigne(1);
    finGarde();
    setStyle(TypeStyle::AUCUN);
    consomme(nom);
}

// A section's heading stays with the heading that follows it (intertitre ends the keeping).
void TDocRTFLumivex::titreSection(const std::string& texte) {
    paragraphe(0.2, 0);
    setAlignement(TypeAlignement::GAUCHE);
    setStyle(TypeStyle::GRAS);
    setPolice(TypePolice::ARIAL, 11);
    debutGarde();
    ajouterTexte(texte);
}

// The heading stays on the page of the paragraph that follows it (a picture, a table, a line).
void TDocRTFLumivex::intertitre(const std::string& texte) {
    setStyle(TypeStyle::SOULIGNE);
    setPolice(TypePolice::ARIAL, 11);
    paragraphe(0.5, 0);
    // Kept with what follows, the mark before the text: readers apply a paragraph's properties
    // as they meet them, and a heading read before its mark ends up alone at a page foot.
    debutGarde();
    ajouterTexte(texte);
    paragraphe(1, 0);
    finGarde();
    setStyle(TypeStyle::AUCUN);
}

void TDocRTFLumivex::ajouteResultatsFixes(const std::string& cle) {
    const std::string liste = cle + ".txt";
    if (!existe(liste))
        return;
    const bool grille = cle == "Grille";
    const std::string etiquette = grille ? txt("Zone de travail ", "Work area ")
                                         : txt("Poste de travail fixe ", "Fixed workstation ");
    const std::vector<std::string> sections = lignes(liste);
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        std::string a;
        std::string b;
        coupeVirgule(sections[k], a, b);
        // "<number>+<filter title>": the worn filter named in the report's language.
        const std::string filtre = grille ? std::string() : filtreEnTete(a);
        titreSection(etiquette + std::to_string(numeroEnTete(a)) +
                     (filtre.empty() ? std::string()
                                     : txt(" — filtre porté : ", " — worn filter: ") + filtre));
        intertitre(txt("Configuration : ", "Configuration:"));
        setPolice(TypePolice::ARIAL, 10);
        // The section's line is written in the program's language with the French colon;
        // English sets none apart.
        if (const std::size_t c = b.find(" : ");
            FLangue == LangueRapport::Anglais && c != std::string::npos)
            b.erase(c, 1);
        ajouterTexte("- " + b);
        sautDeLigne(1);
        ajouterTexte(grille ? txt("- Orientation de la surface réceptrice : Coordonnées de la "
                                  "normale à la surface",
                                  "- Receiving surface orientation: vector's coordinates "
                                  "indicating the normal to the surface direction ")
                            : txt("- Orientation de l'axe de vision de l'opérateur : "
                                  "Coordonnées du vecteur indiquant la direction de l'axe de "
                                  "vision",
                                  "- Operator's line of sight orientation: vector's "
                                  "coordinates indicating the line of sight's direction"));
        sautDeLigne(1);
        const std::string rotation = "Rot" + cle + n + ".png";
        ajouterImage(FRepDocRtf + rotation, 100);
        consomme(rotation);

        intertitre(txt("Rayonnements et effets physiologiques associés :",
                       "Radiation and associated effects :"));
        setPolice(TypePolice::ARIAL, 10);
        ajouteEffets("Eff" + cle + n + ".txt", nullptr);

        intertitre(txt("Indices de risque : ", "Hazard indices:"));
        if (grille)
            ajouteVueGrille("Vue" + cle + n + ".txt");
        const std::string indices = cle + n + ".png";
        ajouterImage(FRepDocRtf + indices, 100);
        sautDeLigne(2);
        consomme(indices);
        if (FProjet != nullptr)
            ajouteBilanLieu(grille ? TypePoste::grille : TypePoste::PFixe, numeroEnTete(a));

        if (grille) {
            setPolice(TypePolice::ARIAL, 8);
            ajouteTableau("Tab" + cle + n + ".txt");
        }
        sautdePage();
    }
    consomme(liste);
}

void TDocRTFLumivex::ajouteResultatsMobiles(const std::string& cle) {
    const std::string liste = cle + ".txt";
    if (!existe(liste))
        return;
    const std::vector<std::string> sections = lignes(liste);
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        const std::string filtre = filtreEnTete(sections[k]);
        titreSection(txt("Poste de travail mobile ", "Moving workstation ") +
                     std::to_string(numeroEnTete(sections[k])) +
                     (filtre.empty() ? std::string() : txt(" avec ", " with ") + filtre));
        intertitre(txt("Configuration : ", "Configuration:"));
        // The route as a table: each point's coordinates, line of sight and daily exposure
        // duration under their own headings.
        setPolice(TypePolice::ARIAL, 8);
        std::vector<std::vector<std::string>> route = {
            {txt("Point n°", "Point no."), "x (m)", "y (m)", "z (m)", txt("visée x", "sight x"),
             txt("visée y", "sight y"), txt("visée z", "sight z"),
             txt("Durée journalière (s)", "Daily duration (s)")}};
        const std::string parcours = "Cfg" + cle + n + ".txt";
        for (const std::string& l : lignes(parcours)) {
            std::istringstream champs(l);
            std::vector<std::string> rangee;
            for (std::string mot; champs >> mot && rangee.size() < 8;) {
                if (double x = 0; lireNombre(mot, x) && mot.find('.') != std::string::npos)
                    mot = nombre(x);
                rangee.push_back(mot);
            }
            route.push_back(std::move(rangee));
        }
        const Colonne c{1.8, TypeAlignement::DROITE};
        tableau({{1.6, TypeAlignement::CENTRE}, c, c, c, c, c, c, {3.2, TypeAlignement::DROITE}},
                route, 1);
        consomme(parcours);

        const std::string nomIndices = "Ind" + cle + n + ".txt";
        const std::vector<std::string> indices = lignes(nomIndices);
        consomme(nomIndices);

        intertitre(txt("Rayonnements, effets physiologiques associés et indices de risques "
                       "cumulés sur tout le parcours :",
                       "Radiation, associated physiological effects and hazard indices added "
                       "up for whole route :"));
        setPolice(TypePolice::ARIAL, 10);
        ajouteEffets("Eff" + cle + n + ".txt", &indices);

        intertitre(txt("Indices de risque par point: ", "Hazard indices / point: "));
        const std::string image = cle + n + ".png";
        ajouterImage(FRepDocRtf + image, 100);
        sautDeLigne(2);
        consomme(image);

        setPolice(TypePolice::ARIAL, 8);
        ajouteTableau("Tab" + cle + n + ".txt");
        if (FProjet != nullptr)
            ajouteBilanLieu(TypePoste::PMobile, numeroEnTete(sections[k]));
        sautdePage();
    }
    consomme(liste);
}

// ---- Figures per domain --------------------------------------------------------------------

namespace {

// The unit of a domain's effective value.
const char* uniteDomaine(NomDomaine d) {
    switch (d) {
    case NomDomaine::Dom_Vis_L:
    case NomDomaine::Dom_VisIra:
    case NomDomaine::Dom_Ira:
        return "W/(m²·sr)";
    case NomDomaine::Dom_lumineux_E:
        return "lx";
    case NomDomaine::Dom_lumineux_L:
        return "cd/m²";
    default:
        return "W/m²";
    }
}

} // namespace

void TDocRTFLumivex::ajouteTableDomaines(const BilanDomaines& bilan) {
    std::vector<std::vector<std::string>> t = {
        {txt("Domaine", "Domain"), txt("Valeur effective", "Effective value"),
         txt("Valeur limite pour ", "Limit value for ") + duree(bilan.duree),
         txt("Indice", "Index"), txt("Durée admissible", "Permissible time"),
         txt("Source(s)", "Source(s)")}};
    for (const LigneDomaineBilan& l : bilan.lignes) {
        const std::string unite = uniteDomaine(l.domaine);
        const bool photometrique =
            l.domaine == NomDomaine::Dom_lumineux_E || l.domaine == NomDomaine::Dom_lumineux_L;
        std::vector<std::string> r;
        r.push_back(nomDomaine(l.domaine));
        if ((photometrique && !bilan.cumule) || l.limiteApplicable)
            r.push_back(nombre(l.valeurEffective) + " " + unite);
        else
            r.push_back("—");
        if (l.limiteApplicable)
            r.push_back(nombre(l.limite) + " " + unite);
        else
            r.push_back(photometrique ? txt("sans limite", "no limit") : "—");
        r.push_back(photometrique ? "—" : nombre(l.indice));
        r.push_back(l.limiteApplicable ? duree(l.tempsAdmissible) : "—");
        r.push_back(photometrique ? "—" : listeSources(l.sources));
        t.push_back(std::move(r));
    }
    const auto d = TypeAlignement::DROITE;
    tableau({{2.6, TypeAlignement::GAUCHE},
             {3.0, d},
             {3.2, d},
             {1.8, d},
             {3.0, d},
             {1.6, TypeAlignement::CENTRE}},
            t, 1);
    setPolice(TypePolice::ARIAL, 10);
    ajouterTexte(txt("Domaine déterminant : ", "Deciding domain: ") +
                 nomDomaine(bilan.domaineDecisif) + txt(", indice ", ", index ") +
                 nombre(bilan.indiceGlobal) + ", source(s) " +
                 listeSources(bilan.sourcesDecisives));
    sautDeLigne(1);
}

void TDocRTFLumivex::ajouteBilanLieu(TypePoste type, std::int32_t numero) {
    const std::int32_t nb = type == TypePoste::PFixe     ? FProjet->getNbPWFixe()
                            : type == TypePoste::PMobile ? FProjet->getNbPWMobil()
                                                         : FProjet->getNbGrille();
    if (numero < 1 || numero > nb)
        return;
    const LigneSynthese s = syntheseLieu(*FProjet, type, numero);
    if (type == TypePoste::PMobile) {
        // Each point with its own duration, then the route's cumulated indices.
        const std::vector<BilanDomaines> points = bilansPointsRoute(*FProjet, numero);
        for (std::size_t k = 0; k < points.size(); ++k) {
            intertitre(txt("Valeurs par domaine au point ", "Values per domain at point ") +
                       std::to_string(k + 1) +
                       (s.filtre.empty()
                            ? std::string()
                            : txt(" (avec le filtre porté)", " (with the worn filter)")) +
                       txt(" :", ":"));
            setPolice(TypePolice::ARIAL, 8);
            ajouteTableDomaines(points[k]);
        }
    }
    const char* quoi =
        type == TypePoste::PMobile
            ? txt("Indices cumulés sur le parcours", "Indices added up over the route")
        : type == TypePoste::grille ? txt("Valeurs par domaine à la maille la plus exposée",
                                          "Values per domain at the most exposed cell")
                                    : txt("Valeurs par domaine", "Values per domain");
    intertitre(std::string(quoi) +
               (s.filtre.empty() ? std::string()
                                 : txt(", sans le filtre porté", ", without the worn filter")) +
               txt(" :", ":"));
    setPolice(TypePolice::ARIAL, 8);
    ajouteTableDomaines(s.sansFiltre);
    if (!s.filtre.empty()) {
        intertitre(std::string(quoi) + txt(", avec le filtre porté (", ", with the worn filter (") +
                   s.filtre + txt(") :", "):"));
        setPolice(TypePolice::ARIAL, 8);
        ajouteTableDomaines(s.avecFiltre);
    }
}

} // namespace lvx
