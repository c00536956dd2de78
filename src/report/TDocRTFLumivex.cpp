// The assessment report, written in one pass from the project and the report directory: the
// document itself (title pages, sources, its end and its name) and its assembly. The results
// chapter is in TDocRTFLumivexResultats.cpp, the summary and protection in
// TDocRTFLumivexSynthese.cpp.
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

// The width on paper (twips) of a chart picture, from its size in pixels and its resolution
// (96 per inch when it does not say); 0 when its header cannot be read.
std::int32_t largeurSurPapier(const std::string& chemin) {
    std::ifstream f(resoudreChemin(chemin), std::ios::binary);
    if (!f)
        return 0;
    try {
        const RcImageRtf image = analyserImageRtf(f, chemin);
        return image.largeurPx > 0 ? tailleImageTwips(image.largeurPx, image.pixelsParMetreX) : 0;
    } catch (const ErreurFichier&) {
        return 0;
    }
}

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
    // The chart is drawn at its size on paper, its lettering at the size it has on screen: it is
    // shown at that size as far as the text width allows (16.4 cm, 9300 twips: the spectrum
    // window's 620 pixels at 96 per inch), reduced to fit but never below 60 %, so that its axes
    // stay readable.
    constexpr std::int32_t kLargeurMaxTwips = 9300;
    const std::int32_t largeur = largeurSurPapier(nom_fichier);
    const std::int32_t echelle =
        largeur > 0 ? std::clamp<std::int32_t>(100 * kLargeurMaxTwips / largeur, 60, 100) : 60;
    ajouterImage(nom_fichier, echelle);
    sautDeLigne(1);
    setStyle(TypeStyle::ITALIQUE);
    setPolice(TypePolice::ARIAL, 10);
    ajouterTexte(nom_source);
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
        throw ErreurFichier::detail(
            getNomFichRapport(), 0,
            Libelle::compose("the finished report could not be given its name (%1)",
                             {Libelle::texteValeur(ec.message())}));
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
