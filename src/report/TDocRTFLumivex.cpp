// The assessment report, written in one pass from the project and the report directory.
#include "report/TDocRTFLumivex.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "report/MaterielRapport.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TReflecteursGeneriques.hpp"

#include <filesystem>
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

} // namespace

LangueRapport langueRapport(IndiceLangue langue) {
    return codeLangue(langue) == "fr" ? LangueRapport::Francais : LangueRapport::Anglais;
}

TDocRTFLumivex::TDocRTFLumivex(LangueRapport langue) : FLangue(langue) {}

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
    ajouterTexte(std::to_string(FNumTitre) + texte);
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
    ecritPied("Tovel / Lumivex 5", "", 1);

    sautDeLigne(10);
    setAlignement(TypeAlignement::CENTRE);
    setPolice(TypePolice::ARIAL, 24);
    setStyle(TypeStyle::GRAS);
    ajouterTexte(FTitre);
    sautDeLigne(2);
    setPolice(TypePolice::ARIAL, 14);
    ajouterTexte(FSousTitre);
    sautDeLigne(6);

    setAlignement(TypeAlignement::GAUCHE);
    setStyle(TypeStyle::AUCUN);
    setPolice(TypePolice::ARIAL, 12);
    ajouterTexte(txt("Fichier : ", "File : ") + FNomProjet + ".QZ3");
    sautDeLigne(2);
    // How the radiances within the acceptance angles were found, so that a result can be
    // compared with one computed the other way.
    const TContexteApplication* contexte = TContexteApplication::installe();
    const bool rayons =
        contexte != nullptr && contexte->methodePartCone() == MethodePartCone::Rayons;
    ajouterTexte(rayons ? txt("Luminances dans les angles d'admission estimées par tirage de "
                              "rayons (méthode de comparaison, PART_CONE=RAYONS).",
                              "Radiances within the acceptance angles estimated by casting rays "
                              "(the comparison method, PART_CONE=RAYONS).")
                        : txt("Luminances dans les angles d'admission calculées exactement à "
                              "partir des contours des surfaces émettrices.",
                              "Radiances within the acceptance angles computed exactly from the "
                              "outlines of the emitting surfaces."));
    sautdePage();

    setAlignement(TypeAlignement::CENTRE);
    if (existe("LOCAL.png")) {
        setAlignement(TypeAlignement::GAUCHE);
        setPolice(TypePolice::ARIAL, 12);
        setStyle(TypeStyle::GRAS);
        titreNumerote(txt("- Représentation du local", "- Diagram of the room  "));
        sautDeLigne(2);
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
            titre = true;
        }
        // The caption is the reference without its "<number> : " in front.
        const std::string& r = liste_references_sources[i];
        const std::size_t deuxPoints = r.find(" : ");
        ajouteSpectre(FRepDocRtf + image,
                      deuxPoints == std::string::npos ? r : r.substr(deuxPoints + 3));
        sautDeLigne(2);
        derniere = image;
    }
    sautdePage();
}

void TDocRTFLumivex::ajouteSpectre(const std::string& nom_fichier, const std::string& nom_source) {
    paragraphe(0, 0);
    setAlignement(TypeAlignement::CENTRE);
    ajouterImage(nom_fichier, 60);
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
                ajouterTexte("Indice = " + (j < indices->size() ? (*indices)[j] : std::string()));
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
        ajouterTexte(t[j]);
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
    ajouterTexte(texte);
    sautDeLigne(1);
    setStyle(TypeStyle::AUCUN);
    consomme(nom);
}

void TDocRTFLumivex::titreSection(const std::string& texte) {
    paragraphe(0.2, 0);
    setAlignement(TypeAlignement::GAUCHE);
    setStyle(TypeStyle::GRAS);
    setPolice(TypePolice::ARIAL, 11);
    ajouterTexte(texte);
}

void TDocRTFLumivex::intertitre(const std::string& texte) {
    setStyle(TypeStyle::SOULIGNE);
    setPolice(TypePolice::ARIAL, 11);
    paragraphe(0.5, 0);
    ajouterTexte(texte);
    paragraphe(1, 0);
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
        titreSection(etiquette + a);
        intertitre("Configuration : ");
        setPolice(TypePolice::ARIAL, 10);
        ajouterTexte("- " + b);
        sautDeLigne(1);
        ajouterTexte(grille ? txt("- Orientation de la surface réceptrice : Coordonnées de la "
                                  "normale à la surface",
                                  "- Receiving surface orientation : vector's coordinates "
                                  "indicating the normal to the surface direction ")
                            : txt("- Orientation de l'axe de vision de l'opérateur : "
                                  "Coordonnées du vecteur indiquant la direction de l'axe de "
                                  "vision",
                                  "- Operator's line of sight orientation : vector's "
                                  "coordinates indicating the line of sight's direction"));
        sautDeLigne(1);
        const std::string rotation = "Rot" + cle + n + ".png";
        ajouterImage(FRepDocRtf + rotation, 100);
        consomme(rotation);

        intertitre(txt("Rayonnements et effets physiologiques associés :",
                       "Radiation and associated effects :"));
        setPolice(TypePolice::ARIAL, 10);
        ajouteEffets("Eff" + cle + n + ".txt", nullptr);

        intertitre(txt("Indices de risque : ", "Hazard indices  : "));
        if (grille)
            ajouteVueGrille("Vue" + cle + n + ".txt");
        const std::string indices = cle + n + ".png";
        ajouterImage(FRepDocRtf + indices, 100);
        sautDeLigne(2);
        consomme(indices);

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
        titreSection(txt("Poste de travail mobile ", "Moving workstation ") + sections[k]);
        intertitre("Configuration : ");
        setPolice(TypePolice::ARIAL, 10);
        if (FLangue == LangueRapport::Francais) {
            ajouterTexte("Point N°     Coordonnées point         Coordonnées vecteur visée      "
                         "Durée d'exposition");
            sautDeLigne(1);
            ajouterTexte("                   x           y           z                    x    "
                         "       y          z                   journalière");
        } else {
            ajouterTexte("Point N°     Point coordinates         line of sight's coordinates    "
                         "  \t  Daily exposure");
            sautDeLigne(1);
            ajouterTexte("                   x           y           z                    x    "
                         "       y          z                   duration");
        }
        sautDeLigne(1);
        setPolice(TypePolice::ARIAL, 8);
        const std::string parcours = "Cfg" + cle + n + ".txt";
        for (const std::string& l : lignes(parcours)) {
            ajouterTexte(l);
            sautDeLigne(1);
        }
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
        sautdePage();
    }
    consomme(liste);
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

void TDocRTFLumivex::ajouteListeFiltres(std::int32_t nb_grille) {
    for (std::int32_t k = 1; k <= nb_grille; ++k)
        ajouteBlocFiltres(txt("Protection de la zone de travail ", "Work area protection ") +
                              std::to_string(k),
                          "FiltreGrille" + std::to_string(k) + ".txt");
    ajouteBlocFiltres(
        txt("Protection des postes de travail fixes ", "Protection of fixed workstations "),
        "FiltrePwF.txt");
    ajouteBlocFiltres(
        txt("Protection des postes de travail mobiles ", "Protection of moving workstations "),
        "FiltrePwM.txt");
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

void TDocRTFLumivex::assemble(const TProjet& projet) {
    ouvreDocument(projet.getRepertoireAppli(), TypeMode::CREATION);
    std::vector<std::string> references;
    std::vector<std::string> fichiers;
    for (std::int32_t i = 1; i <= projet.getNbSource(); ++i) {
        const TSource& s = projet.getListeSource(i);
        std::string r = std::to_string(i) + " : " + s.getGenreSource() + " " +
                        s.getReferenceSource() + " " + libelleSourceGenerique(&s);
        if (const TFiltre* f = s.getFiltreSource())
            r += "avec filtre" + f->getIntitule();
        references.push_back(std::move(r));
        fichiers.push_back(s.getNomFichSource());
    }
    ajouteListeSource(references, fichiers);
    ajouteResultats();
    ajouteListeFiltres(projet.getNbGrille());
    termineDocument();
}

FabriqueRapport fabriqueRapportLumivex(LangueRapport langue) {
    return [langue](const TProjet& projet) -> std::unique_ptr<IRapportProjet> {
        auto doc = std::make_unique<TDocRTFLumivex>(langue);
        doc->initDocument(projet.getTitre(), projet.getSousTitre(), projet.getNomFich(),
                          projet.getRepertoireProjet());
        return doc;
    };
}

} // namespace lvx
