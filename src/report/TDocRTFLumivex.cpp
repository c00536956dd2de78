// The assessment report, written in one pass from the project and the report directory.
#include "report/TDocRTFLumivex.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TFiltre.hpp"
#include "report/BilanExposition.hpp"
#include "report/ConseilFiltres.hpp"
#include "report/MaterielRapport.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TReflecteursGeneriques.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

namespace lvx {

namespace {

namespace fs = std::filesystem;
using docrtf::TypeAlignement;
using docrtf::TypePolice;
using docrtf::TypeStyle;

// The header logo of the installation, drawn by the build.
constexpr const char* kLogo = "Images\\logLumivex5_red.png";

bool fichierExiste(const std::string& chemin) {
    std::error_code ec;
    return fs::is_regular_file(resoudreChemin(chemin), ec);
}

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

// The width in pixels a JPEG declares in its frame header (SOF0 to SOF15 but the DHT, JPG and
// DAC markers); 0 when it cannot be read.
std::int32_t largeurJpeg(const std::string& chemin) {
    std::ifstream f(resoudreChemin(chemin), std::ios::binary);
    const auto octet = [&f]() { return f.get(); };
    if (octet() != 0xFF || octet() != 0xD8)
        return 0;
    for (;;) {
        int c = octet();
        while (c == 0xFF)
            c = octet();
        if (c < 0 || c == 0xD9 || c == 0xDA)
            return 0;
        const int longueur = (octet() << 8) | octet();
        if (!f || longueur < 2)
            return 0;
        if (c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC) {
            octet(); // precision
            octet();
            octet(); // height
            const int largeur = (octet() << 8) | octet();
            return f ? largeur : 0;
        }
        f.seekg(longueur - 2, std::ios::cur);
    }
}

// The column widths of the tables, in centimetres: the page's 17 cm less the indent.
using Colonne = TDocRTF::ColonneTableau;

} // namespace

LangueRapport langueRapport(IndiceLangue langue) {
    return codeLangue(langue) == "fr" ? LangueRapport::Francais : LangueRapport::Anglais;
}

TDocRTFLumivex::TDocRTFLumivex(const TContexteApplication& contexte, LangueRapport langue)
    : FContexte(&contexte), FLangue(langue) {
    setLangue(langue == LangueRapport::Francais ? 1036 : 2057);
}

TDocRTFLumivex::~TDocRTFLumivex() {
    if (!FEnCours)
        return;
    try {
        fermeDoc();
    } catch (...) {
        // Removed below all the same.
    }
    std::error_code ec;
    fs::remove(resoudreChemin(nomTemporaire()), ec);
}

const char* TDocRTFLumivex::txt(const char* francais, const char* anglais) const {
    return FLangue == LangueRapport::Francais ? francais : anglais;
}

void TDocRTFLumivex::initDocument(const std::string& titre, const std::string& sous_titre,
                                  const std::string& nom_fichier_projet,
                                  const std::string& RepProjet) {
    FTitre = titre;
    FSousTitre = sous_titre;
    FNomProjet = nom_fichier_projet.substr(
        0, nom_fichier_projet.size() >= 4 ? nom_fichier_projet.size() - 4 : 0);
    FRepDocRtf = RepProjet + "Report_" + FNomProjet + "/";
    std::int32_t i = 0;
    while (fichierExiste(FRepDocRtf + FNomProjet + "_" + std::to_string(i) + ".rtf"))
        ++i;
    FNomFich = FNomProjet + "_" + std::to_string(i);
}

std::string TDocRTFLumivex::getNomFichRapport() const {
    return FRepDocRtf + FNomFich + ".rtf";
}

std::string TDocRTFLumivex::nomTemporaire() const {
    return FRepDocRtf + FNomFich + ".rtf.part";
}

bool TDocRTFLumivex::existe(const std::string& nom) const {
    return fichierExiste(FRepDocRtf + nom);
}

std::vector<std::string> TDocRTFLumivex::lignes(const std::string& nom) const {
    LecteurTexte f(FRepDocRtf + nom, Encodage::Cp1252);
    std::vector<std::string> resultat;
    while (!f.finFichier())
        resultat.push_back(f.lireLigne());
    return resultat;
}

void TDocRTFLumivex::consomme(const std::string& nom) {
    FConsommes.push_back(FRepDocRtf + nom);
}

void TDocRTFLumivex::titreNumerote(const std::string& texte) {
    ++FNumTitre;
    debutGarde(); // ended by the caller once the heading's first content follows
    ajouterTexte(std::to_string(FNumTitre) + texte);
}

// Numbers of the report in its language: three significant digits, a decimal comma in French.
std::string TDocRTFLumivex::nombre(double x) const {
    std::string t = nombreRapport(x);
    if (FLangue == LangueRapport::Francais)
        for (char& c : t)
            if (c == '.')
                c = ',';
    return t;
}

std::string TDocRTFLumivex::duree(double secondes) const {
    if (std::isinf(secondes))
        return txt("non atteinte en 24 h", "not reached in 24 h");
    if (secondes <= 0)
        return txt("< 1 µs", "< 1 µs");
    if (secondes < 60)
        return nombre(secondes) + " s";
    if (secondes < 3600)
        return nombre(secondes / 60) + " min";
    return nombre(secondes / 3600) + " h";
}

std::string TDocRTFLumivex::nomLieu(TypePoste type, std::int32_t numero) const {
    const std::string n = std::to_string(numero);
    switch (type) {
    case TypePoste::PFixe:
        return txt("Poste de travail fixe ", "Fixed workstation ") + n;
    case TypePoste::PMobile:
        return txt("Poste de travail mobile ", "Moving workstation ") + n;
    case TypePoste::grille:
        return txt("Zone de travail ", "Work area ") + n;
    }
    return n;
}

std::string TDocRTFLumivex::nomDomaine(NomDomaine domaine) const {
    return libelleCourtDomaine(domaine);
}

std::string TDocRTFLumivex::texteReferentiel() const {
    if (FProjet == nullptr)
        return {};
    return FProjet->getRefVLE() == TypeRefVLE::ICNIRP2013
               ? txt("lignes directrices de l'ICNIRP (ICNIRP 2013 pour le visible et "
                     "l'infrarouge)",
                     "ICNIRP guidelines (ICNIRP 2013 for the visible and infrared)")
               : txt("valeurs limites d'exposition de la réglementation (directive "
                     "2006/25/CE, articles R. 4452-1 et suivants du code du travail)",
                     "exposure limit values of the regulation (Directive 2006/25/EC on "
                     "artificial optical radiation)");
}

// ---- Title pages --------------------------------------------------------------------------

void TDocRTFLumivex::ouvreDocument(const std::string& rep_application, TypeMode mode) {
    if (mode == TypeMode::AJOUT) {
        ouvreDoc(getNomFichRapport(), TypeMode::AJOUT);
        return;
    }
    LVX_ASSERT(mode == TypeMode::CREATION);
    ouvreDoc(nomTemporaire(), TypeMode::CREATION);
    FEnCours = true;
    FNumTitre = 0;
    FConsommes.clear();

    // An installation without its logo still gets its report, with a header without picture.
    const std::string logo = rep_application + kLogo;
    setAlignement(TypeAlignement::DROITE);
    ecritEntete("", fichierExiste(logo) ? logo : std::string(), 50);
    setPolice(TypePolice::ARIAL, 8);
    setStyle(TypeStyle::ITALIQUE);
    ecritPied("Lumivex " + versionLogiciel(), "", 1);

    // The title page holds the titles, the assessment's fields and the method on one page,
    // whatever the length of the titles.
    sautDeLigne(6);
    setAlignement(TypeAlignement::CENTRE);
    setPolice(TypePolice::ARIAL, 24);
    setStyle(TypeStyle::GRAS);
    ajouterTexte(FTitre);
    sautDeLigne(2);
    setPolice(TypePolice::ARIAL, 14);
    ajouterTexte(FSousTitre);
    sautDeLigne(4);

    setAlignement(TypeAlignement::GAUCHE);
    setStyle(TypeStyle::AUCUN);
    setPolice(TypePolice::ARIAL, 12);
    if (FProjet != nullptr) {
        // What was assessed, by whom, when, and against which limits.
        const FicheEvaluation& f = FProjet->getFicheEvaluation();
        const auto champ = [this](const char* fr, const char* en, const std::string& valeur) {
            ajouterTexte(txt(fr, en) + (valeur.empty() ? std::string("—") : valeur));
            sautDeLigne(1);
        };
        champ("Entreprise : ", "Company: ", f.entreprise);
        champ("Site : ", "Site: ", f.site);
        champ("Évaluateur : ", "Assessor: ", f.evaluateur);
        champ("Date de l'évaluation : ", "Date of the assessment: ", f.date);
        champ("Référentiel appliqué : ", "Framework applied: ", texteReferentiel());
        if (!f.conditions.empty())
            champ("Conditions de mesure ou de modélisation : ",
                  "Measurement or modelling conditions: ", f.conditions);
        sautDeLigne(1);
    }
    ajouterTexte(txt("Fichier : ", "File: ") + FNomProjet + ".QZ3");
    sautDeLigne(1);
    // How the radiances within the acceptance angles were found, so that a result can be
    // compared with one computed the other way.
    const bool rayons = FContexte->methodePartCone() == MethodePartCone::Rayons;
    ajouterTexte(rayons ? txt("Luminances dans les angles d'admission estimées par tirage de "
                              "rayons (méthode de comparaison, PART_CONE=RAYONS).",
                              "Radiances within the acceptance angles estimated by casting rays "
                              "(the comparison method, PART_CONE=RAYONS).")
                        : txt("Luminances dans les angles d'admission calculées exactement à "
                              "partir des contours des surfaces émettrices.",
                              "Radiances within the acceptance angles computed exactly from the "
                              "outlines of the emitting surfaces."));
    sautdePage();
    // At the head of the report, before the chapters: what was found and what to do.
    ajouteSynthese();

    setAlignement(TypeAlignement::CENTRE);
    if (existe("LOCAL.png")) {
        setAlignement(TypeAlignement::GAUCHE);
        setPolice(TypePolice::ARIAL, 12);
        setStyle(TypeStyle::GRAS);
        titreNumerote(txt("- Représentation du local", "- Diagram of the room  "));
        sautDeLigne(2);
        finGarde();
        setAlignement(TypeAlignement::CENTRE);
        ajouterImage(FRepDocRtf + "LOCAL.png", 80);
        setStyle(TypeStyle::ITALIQUE);
        setPolice(TypePolice::ARIAL, 10);
        sautDeLigne(1);
        ajouterTexte(txt("Implantation des sources et des postes de travail",
                         "Implementation of sources and workstations"));
    }
    sautDeLigne(3);
}

// ---- Sources ------------------------------------------------------------------------------

void TDocRTFLumivex::ajouteListeSource(const std::vector<std::string>& liste_references_sources,
                                       const std::vector<std::string>& liste_fichiers_sources) {
    if (liste_references_sources.size() != liste_fichiers_sources.size())
        throw ErreurLvx("report: " + std::to_string(liste_references_sources.size()) +
                        " source references for " + std::to_string(liste_fichiers_sources.size()) +
                        " source files");
    setAlignement(TypeAlignement::GAUCHE);
    setPolice(TypePolice::ARIAL, 12);
    setStyle(TypeStyle::GRAS);
    titreNumerote(txt("- Références des sources", "- Source references"));
    sautDeLigne(2);
    finGarde();
    setStyle(TypeStyle::AUCUN);
    setPolice(TypePolice::ARIAL, 10);
    for (const std::string& r : liste_references_sources) {
        ajouterTexte("Source " + r);
        sautDeLigne(1);
    }
    sautDeLigne(1);
    sautdePage();

    std::string derniere;
    bool titre = false;
    for (std::size_t i = 0; i < liste_fichiers_sources.size(); ++i) {
        const std::string image = nomImageSpectreSource(liste_fichiers_sources[i]);
        if (!existe(image) || nomsEgauxSansCasse(image, derniere))
            continue;
        if (!titre) {
            setPolice(TypePolice::ARIAL, 12);
            setStyle(TypeStyle::GRAS);
            titreNumerote(txt("- Répartitions spectrales des sources",
                              "- Spectral distribution of the sources "));
            sautDeLigne(1);
            finGarde();
            titre = true;
        }
        // The caption is the reference without its "<number> : " (French) or "<number>: "
        // (English) in front.
        const std::string& r = liste_references_sources[i];
        const std::string deuxPoints = txt(" : ", ": ");
        const std::size_t k = r.find(deuxPoints);
        ajouteSpectre(FRepDocRtf + image,
                      k == std::string::npos ? r : r.substr(k + deuxPoints.size()));
        sautDeLigne(2);
        derniere = image;
    }
    sautdePage();
}

void TDocRTFLumivex::ajouteSpectre(const std::string& nom_fichier, const std::string& nom_source) {
    paragraphe(0, 0);
    setAlignement(TypeAlignement::CENTRE);
    // The chart's lettering is drawn at screen size: the picture is shown as large as the text
    // width allows (620 pixels at 96 per inch, 16.4 cm), never reduced below 60 % nor enlarged,
    // so that its axes stay readable on paper.
    const std::int32_t largeur = largeurJpeg(nom_fichier);
    const std::int32_t echelle =
        largeur > 0 ? std::clamp<std::int32_t>(62000 / largeur, 60, 100) : 60;
    ajouterImage(nom_fichier, echelle);
    sautDeLigne(1);
    setStyle(TypeStyle::ITALIQUE);
    setPolice(TypePolice::ARIAL, 10);
    ajouterTexte(nom_source);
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

std::string listeSources(const std::vector<std::int32_t>& sources) {
    std::string t;
    for (const std::int32_t s : sources)
        t += (t.empty() ? "" : ", ") + std::to_string(s);
    return t.empty() ? std::string("—") : t;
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

// ---- End of the document ------------------------------------------------------------------

void TDocRTFLumivex::termineDocument() {
    if (!FEnCours) {
        fermeDoc(); // a document reopened for appending keeps its name
        return;
    }
    fermeDoc();
    // The name chosen when the report was opened may have been taken since: a report is never
    // written over another one.
    const std::string nomBase = FNomProjet + "_";
    std::int32_t i = 0;
    if (FNomFich.size() > nomBase.size())
        i = std::stoi(FNomFich.substr(nomBase.size()));
    while (fichierExiste(FRepDocRtf + nomBase + std::to_string(i) + ".rtf"))
        ++i;
    const std::string temporaire = nomTemporaire();
    FNomFich = nomBase + std::to_string(i);
    std::error_code ec;
    fs::rename(resoudreChemin(temporaire), resoudreChemin(getNomFichRapport()), ec);
    if (ec) {
        fs::remove(resoudreChemin(temporaire), ec);
        FEnCours = false;
        throw ErreurFichier(getNomFichRapport(), "the finished report could not be given its "
                                                 "name (" +
                                                     ec.message() + ")");
    }
    FEnCours = false;
    // The document is complete: its material can go. A file that cannot be deleted stays
    // behind and harms nothing.
    for (const std::string& nom : FConsommes)
        fs::remove(resoudreChemin(nom), ec);
    FConsommes.clear();
}

std::string TDocRTFLumivex::referenceSource(const TSource& s, const std::string& racine) const {
    // A project keeps the reference in the language it was chosen in. A built-in source is
    // named again from the table of the report's language, so that the report speaks one
    // language; any other source (a user catalogue's, a generic model) keeps its own text.
    const IndiceLangue langue = FLangue == LangueRapport::Francais ? 0 : 1;
    return lvx::referenceDansLangue(
        s.getReferenceSource(),
        referenceCatalogueSysteme(s.getNumGenreSource(), s.getCodeTovelSource(), racine, langue),
        FLangue == LangueRapport::Francais);
}

void TDocRTFLumivex::assemble(const TProjet& projet) {
    FProjet = &projet;
    struct Fin {
        const TProjet*& p;
        ~Fin() { p = nullptr; }
    } fin{FProjet};
    ouvreDocument(projet.getRepertoireAppli(), TypeMode::CREATION);
    std::vector<std::string> references;
    std::vector<std::string> fichiers;
    for (std::int32_t i = 1; i <= projet.getNbSource(); ++i) {
        const TSource& s = projet.getListeSource(i);
        std::string r = std::to_string(i) + txt(" : ", ": ") + s.getGenreSource(*FContexte) + " " +
                        referenceSource(s, projet.getRepertoireAppli()) + " " +
                        libelleSourceGenerique(*FContexte, &s);
        if (const TFiltre* f = s.getFiltreSource())
            r += txt(" avec filtre ", " with filter ") + f->getIntitule();
        references.push_back(std::move(r));
        fichiers.push_back(s.getNomFichSource());
    }
    ajouteListeSource(references, fichiers);
    ajouteResultats();
    ajouteListeFiltres(projet.getNbGrille());
    termineDocument();
}

FabriqueRapport fabriqueRapportLumivex(const TContexteApplication& contexte, LangueRapport langue) {
    return [&contexte, langue](const TProjet& projet) -> std::unique_ptr<IRapportProjet> {
        auto doc = std::make_unique<TDocRTFLumivex>(contexte, langue);
        doc->initDocument(projet.getTitre(), projet.getSousTitre(), projet.getNomFich(),
                          projet.getRepertoireProjet());
        return doc;
    };
}

} // namespace lvx
