// The material of the report directory and the presses of "Ajouter au rapport".
#include "report/MaterielRapport.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "hazard/TFiltre.hpp"
#include "report/ConseilFiltres.hpp"
#include "sources/TContexteApplication.hpp"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <system_error>

namespace lvx {

namespace {

// Every label in this file is fetched here, as the Intitule kind of the message with the given
// number.
std::string intitule(const TTextesApplication& textes, std::int32_t numero) {
    return textes.message(numero, TypeMessage::Intitule);
}

// Message 36 (daily exposure duration) and the time in seconds.
std::string dureeSection(const TTextesApplication& textes, double secondes) {
    return intitule(textes, 36) + " : " + formatReelCourt(secondes) + " s";
}

// The domains of the route's cumulated indices, in the order of the effects lines.
constexpr NomDomaine kDomainesCumules[] = {
    NomDomaine::Dom_Uvr,    NomDomaine::Dom_Uvbc,   NomDomaine::Dom_Uva, NomDomaine::Dom_Vis,
    NomDomaine::Dom_VisIra, NomDomaine::Dom_IrPeau, NomDomaine::Dom_Ira, NomDomaine::Dom_Ir};

// "Nombre de filtres efficaces: 3", "Aucun filtre ...", "Non testé ..." for a list.
std::string reponseFiltre(const TTextesApplication& textes, const TListeFiltre* liste,
                          std::int32_t numero_liste) {
    // A null list (not computed for this location) or a list number past getNbListe gets message
    // 32, the same answer NonTeste gives, so callers need no check of their own.
    if (!liste || numero_liste > liste->getNbListe())
        return intitule(textes, 32);
    switch (liste->getIlexisteUnFiltre(numero_liste)) {
    case ReponseTestFiltre::RepOui:
        // Message 34 followed by the count of good filters in that list: with 3 filters the answer
        // ends in ": 3".
        return intitule(textes, 34) + ": " + std::to_string(liste->getNbFiltreBon(numero_liste));
    case ReponseTestFiltre::RepNon:
        return intitule(textes, 31);
    case ReponseTestFiltre::NonTeste:
        return intitule(textes, 32);
    }
    // Each case of the switch returns, so this is reached only with a value outside the three
    // shown.
    LVX_INATTEIGNABLE("a filter answer outside the enumeration");
}

// Keeps the same guards as reponseFiltre and is true only where that function takes the RepOui
// branch. Filter lines are therefore written only under a line that announces them, and liste is
// non-null whenever this is true.
bool aDesFiltres(const TListeFiltre* liste, std::int32_t numero_liste) {
    return liste && numero_liste <= liste->getNbListe() &&
           liste->getIlexisteUnFiltre(numero_liste) == ReponseTestFiltre::RepOui;
}

std::string echelon(const TTextesApplication& textes, const TListeFiltre& liste, std::int32_t l,
                    std::int32_t f) {
    // Message 33, then the filter's scale number with one digit after the point and no padding
    // (width 0).
    return intitule(textes, 33) + " " + formatFixe(liste.getEchelonFiltre(l, f), 0, 1);
}

// Characters [debut, debut + n) of a UTF-8 text, counted as characters, not bytes.
std::string sousChaine(const std::string& utf8, std::size_t debut, std::size_t n) {
    // car is the index of the character that holds byte i; bytes are copied while car lies in
    // [debut, debut + n).
    std::size_t car = 0;
    std::string r;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // A byte not of the form 10xxxxxx starts a new character, so a multi-byte character is
        // copied whole or not at all. The first byte is character 0 whatever it is. For example,
        // with "éa" (bytes C3 A9 61) the A9 byte stays on character 0, so sousChaine(t, 0, 1)
        // gives "é".
        if ((c & 0xC0) != 0x80 && i > 0)
            ++car;
        // Once past the range, the rest of the text is not scanned.
        if (car >= debut + n)
            break;
        if (car >= debut)
            r.push_back(utf8[i]);
    }
    return r;
}

// The workstations' file: per workstation its answer and, when filters suffice, one line per
// filter whose title is cut in two columns, then the proposed filter with its residual index per
// eye domain and the skin note; after the workstations, the scale number the welding
// standard's table recommends for each welding arc of the room.
void ecritFiltresPostes(const TContexteApplication& contexte, const std::string& chemin,
                        const TLocal& local, std::int32_t nb, std::int32_t message,
                        bool ligne_vide_toujours,
                        const std::function<TListeFiltre*(std::int32_t)>& liste_de) {
    const TTextesApplication& textes = contexte.textes();
    EcrivainTexte f;
    // Becomes true as soon as one workstation has a list; the welding-arc advice after the loop is
    // written only then.
    bool teste = false;
    for (std::int32_t q = 1; q <= nb; ++q) {
        const TListeFiltre* liste = liste_de(q);
        teste = teste || liste != nullptr;
        // Only list 1 of a workstation's filter list is consulted, for the answer as for the
        // filter lines.
        f.ligne(intitule(textes, message) + " " + std::to_string(q) + "  - " +
                reponseFiltre(textes, liste, 1));
        const bool oui = aDesFiltres(liste, 1);
        if (oui) {
            // liste is non-null here because aDesFiltres returned true.
            for (std::int32_t k = 1; k <= liste->getNbFiltreBon(1); ++k) {
                const std::string titre = liste->getIntituleFiltre(1, k);
                // Characters 1 to 15, then 16 to 59: each character of the title once.
                f.ligne(sousChaine(titre, 0, 15) + " | " + sousChaine(titre, 15, 44) + " | " +
                        echelon(textes, *liste, 1, k));
            }
        }
        // The advice for this workstation alone: no arcs and no standard are passed. The arcs are
        // advised once for the whole room after the loop.
        const std::vector<LigneConseil> conseil =
            lignesConseil(textes, conseilPoste(liste), {}, {}, nombreRapport);
        for (const LigneConseil& l : conseil)
            f.ligne(l.texte);
        // A blank line closes a workstation's block when something followed its answer line.
        // Mobile workstations always get one, because their caller passes true.
        if (oui || ligne_vide_toujours || !conseil.empty())
            f.ligne("");
    }
    if (teste) {
        const TableEchelonsSoudage& table = contexte.echelonsSoudage();
        const std::vector<ArcConseille> arcs = arcsConseilles(contexte, local, table);
        // The arc advice uses an empty ConseilPoste, so only room-wide lines come out; arc lines
        // are indented by two spaces under their heading.
        for (const LigneConseil& l :
             lignesConseil(textes, ConseilPoste{}, arcs, table.norme(), nombreRapport))
            f.ligne(l.genre == LigneConseil::Genre::Arc ? "  " + l.texte : l.texte);
    }
    // The file is rebuilt from scratch and overwritten at each call.
    f.enregistrer(chemin, Encodage::Cp1252);
}

} // namespace

// ---- One press ----------------------------------------------------------------------------

TSectionRapport::TSectionRapport(std::string rep_rapport, TypePoste type)
    : FRep(std::move(rep_rapport)) {
    // The key names both the section list and every file of the section, so it must stay in step
    // with the names in sectionDejaAjoutee and materielCollecte.
    switch (type) {
    case TypePoste::grille:
        FCle = "Grille";
        break;
    case TypePoste::PFixe:
        FCle = "pwf";
        break;
    case TypePoste::PMobile:
        FCle = "pwm";
        break;
    default:
        LVX_INATTEIGNABLE("a location kind outside the enumeration");
    }
    // Paths are built by plain concatenation, so rep_rapport must already end with a separator.
    FListe = FRep + FCle + ".txt";
    std::error_code ec;
    // The error_code overload turns a missing directory or list into false instead of an
    // exception; FNumero then stays 1.
    if (std::filesystem::is_regular_file(resoudreChemin(FListe), ec)) {
        LecteurTexte f(FListe, Encodage::Cp1252);
        std::int32_t lignes = 0;
        // The section number is the count of lines read plus one: a list of 2 lines gives section
        // 3. valide adds the line only at the end of a press, so a failed press leaves the number
        // for the next one.
        while (!f.finFichier()) {
            f.passerLigne();
            ++lignes;
        }
        FNumero = lignes + 1;
    }
}

std::string TSectionRapport::nom(const std::string& prefixe, const std::string& extension) const {
    // For example, FRep "R/", prefix "Eff", key "pwf" and number 3 with ".txt" give
    // "R/Effpwf3.txt".
    return FRep + prefixe + FCle + std::to_string(FNumero) + extension;
}

std::string TSectionRapport::nomImageIndices() const {
    return nom("", ".png");
}

std::string TSectionRapport::nomImageRotation() const {
    // ajouteSectionPosteMobile never asks for this name, since a route draws no rotation chart.
    if (FCle == "pwm")
        throw ErreurLvx("a mobile workstation has no rotation chart");
    return nom("Rot", ".png");
}

void TSectionRapport::ecritEffets(const TEffetsRayons& effets) const {
    EcrivainTexte f;
    // One line per effects line, in the order the effects object lists them.
    for (const std::string& l : effets.listeEffetsRayons())
        f.ligne(l);
    f.enregistrer(nom("Eff", ".txt"), Encodage::Cp1252);
}

void TSectionRapport::ecritTableau(const TableauTexte& tableau) const {
    EcrivainTexte f;
    // A row of n cells takes n + 1 lines: its cells, then an empty line.
    for (const auto& rangee : tableau) {
        for (const std::string& cellule : rangee)
            f.ligne(cellule);
        f.ligne("");
    }
    f.enregistrer(nom("Tab", ".txt"), Encodage::Cp1252);
}

// One line per point: its number in 7 characters, the point and the line of sight in 7.3
// fields, the duration in whole seconds.
void TSectionRapport::ecritParcours(const TPosteWMobil& poste) const {
    EcrivainTexte f;
    const std::string cinq(5, ' ');
    // Points are numbered from 1 to indiceMaxPoints inclusive.
    for (std::int32_t i = 1; i <= poste.indiceMaxPoints(); ++i) {
        const TPoint3DLvx& p = poste.coordPoint(i);
        const TVecteur& v = poste.getAxeVisionPoint(i);
        f.texte(formatEntier(i, 7)).texte(std::string(10, ' '));
        f.texte(formatFixe(p.getX(), 7, 3) + cinq + formatFixe(p.getY(), 7, 3) + cinq +
                formatFixe(p.getZ(), 7, 3) + std::string(15, ' '));
        f.texte(formatFixe(v.getX(), 7, 3) + cinq + formatFixe(v.getY(), 7, 3) + cinq +
                formatFixe(v.getZ(), 7, 3));
        // The time is rounded half away from zero by llround: 12.5 s is written "13 s".
        f.texte(std::string(24, ' '))
            .texte(std::to_string(std::llround(poste.getTempsPoint(i))) + " s")
            .finLigne();
    }
    f.enregistrer(nom("Cfg", ".txt"), Encodage::Cp1252);
}

// The route's index of each domain at risk (1 or more), in the order of the effects lines.
void TSectionRapport::ecritIndicesCumules(const TPosteWMobil& poste) const {
    EcrivainTexte f;
    // Domains whose route index is below 1 are left out, so the file can be empty; each kept index
    // has three decimals.
    for (const NomDomaine d : kDomainesCumules) {
        const double indice = poste.getIGlobal(d);
        if (indice >= 1)
            f.ligne(formatFixe(indice, 0, 3));
    }
    f.enregistrer(nom("Ind", ".txt"), Encodage::Cp1252);
}

void TSectionRapport::ecritVueGrille(VueIndicesGrille vue, bool echelle_logarithmique) const {
    EcrivainTexte f;
    // These exact words are what the report reads back, so they must not be translated or changed
    // here.
    f.ligne(vue == VueIndicesGrille::MaximumParMaille ? "MaximumParMaille" : "AxeDeLaGrille");
    f.ligne(echelle_logarithmique ? "Logarithmique" : "Lineaire");
    f.enregistrer(nom("Vue", ".txt"), Encodage::Cp1252);
}

void TSectionRapport::valide(const std::string& ligne) const {
    EcrivainTexte f;
    std::error_code ec;
    // The list is read whole and rewritten with the new line at its end. Build the section just
    // before its files are written: two sections built before either is validated would get the
    // same number.
    if (std::filesystem::is_regular_file(resoudreChemin(FListe), ec)) {
        LecteurTexte l(FListe, Encodage::Cp1252);
        while (!l.finFichier())
            f.ligne(l.lireLigne());
    }
    f.ligne(ligne);
    f.enregistrer(FListe, Encodage::Cp1252);
}

// ---- Section list lines -------------------------------------------------------------------

std::string ligneSectionGrille(const TTextesApplication& textes, std::int32_t numero,
                               const TQuadrillage& grille) {
    // For grid 2 with 3600 s, this gives "2," followed by message 36 and " : 3600 s".
    return std::to_string(numero) + "," + dureeSection(textes, grille.getTemps());
}

std::string ligneSectionPosteFixe(const TTextesApplication& textes, std::int32_t numero,
                                  const TPosteWFixe& poste) {
    std::string a = std::to_string(numero);
    // The filter title is added only when the workstation has a filter, joined by "+" with no
    // spaces.
    if (const TFiltre* f = poste.getFiltre())
        a += "+" + f->getIntitule();
    return a + "," + dureeSection(textes, poste.getTemps());
}

std::string ligneSectionPosteMobile(std::int32_t numero, const TPosteWMobil& poste) {
    std::string l = std::to_string(numero);
    // A mobile workstation's line carries no duration, only the number and the filter.
    if (const TFiltre* f = poste.getFiltre())
        l += " avec " + f->getIntitule();
    return l;
}

// ---- Tables -------------------------------------------------------------------------------

std::string formatExposant(double x, int decimales) {
    // Infinities and NaN would break log10 and the division, so they take the short real form
    // instead.
    if (!std::isfinite(x))
        return formatReelCourt(x);
    int e = 0;
    double m = x;
    if (x != 0) {
        // e is the power of ten of the leading digit: 0.0123 gives log10 = -1.91, so e = -2 and m
        // = 1.23.
        e = static_cast<int>(std::floor(std::log10(std::fabs(x))));
        m = x / std::pow(10.0, e);
        // Rounding may carry into a new digit (9.96 -> 10.0): one more power of ten.
        const double echelle = std::pow(10.0, decimales);
        // With 9.96 and one decimal, m * 10 = 99.6 rounds to 100, and 100 / 10 = 10 ≥ 10. So e
        // becomes 1 and m 0.996, which prints as 1.0, giving "1.0E+1". Zero skips all this and
        // keeps e = 0.
        if (std::fabs(std::round(m * echelle) / echelle) >= 10) {
            ++e;
            m = x / std::pow(10.0, e);
        }
    }
    // The mantissa through the fixed format of the files: a point whatever the locale (a Qt
    // application sets the user's locale for the C library).
    return formatFixe(m, 0, decimales) + "E" + (e < 0 ? "-" : "+") + std::to_string(e < 0 ? -e : e);
}

TableauTexte tableauResultatGrille(const TQuadrillage& grille, NomDomaine domaine,
                                   VueIndicesGrille vue) {
    const auto indices = grille.tableauIndicesParMaille(domaine, vue);
    // Cell sizes; the centres follow as origin + d/2 + (index - 1) * d. With Lx = 2, Nx = 4 and
    // origin x 0, the headers read 0.250, 0.750, 1.250 and 1.750.
    const double dx = grille.getLx() / grille.getNx();
    const double dy = grille.getLy() / grille.getNy();
    const TPoint3DLvx& o = grille.getOrigine();
    TableauTexte t;
    // The corner cell above the y column.
    std::vector<std::string> entete{" Y  \\  X "};
    for (std::int32_t j = 1; j <= grille.getNx(); ++j)
        entete.push_back(formatFixe(o.getX() + dx / 2 + (j - 1) * dx, 7, 3));
    t.push_back(std::move(entete));
    for (std::int32_t i = 1; i <= grille.getNy(); ++i) {
        std::vector<std::string> rangee{formatFixe(o.getY() + dy / 2 + (i - 1) * dy, 7, 3)};
        for (std::int32_t j = 1; j <= grille.getNx(); ++j)
            rangee.push_back(formatExposant(indices[i][j], 1));
        t.push_back(std::move(rangee));
    }
    return t;
}

TableauTexte tableauResultatPosteMobile(const TTextesApplication& textes, const TPosteWMobil& poste,
                                        NomDomaine domaine) {
    // The vector is indexed by point number from 1, hence the size_t cast; three decimals give
    // four significant digits.
    const std::vector<double> indices = poste.getTableauIndiceGlobalParMaille(domaine);
    TableauTexte t;
    // The index column's title is message 69.
    t.push_back({" X ", " Y ", " Z ", intitule(textes, 69)});
    for (std::int32_t i = 1; i <= poste.indiceMaxPoints(); ++i) {
        const TPoint3DLvx& p = poste.coordPoint(i);
        t.push_back({formatFixe(p.getX(), 0, 3), formatFixe(p.getY(), 0, 3),
                     formatFixe(p.getZ(), 0, 3),
                     formatExposant(indices[static_cast<std::size_t>(i)], 3)});
    }
    return t;
}

// ---- Filter lists -------------------------------------------------------------------------

void ecritFiltresGrille(const TTextesApplication& textes, const std::string& rep_rapport,
                        const TLocal& local, std::int32_t k) {
    // Grid k's list holds one list number per source, so the answer for source q comes from list
    // q.
    const TListeFiltre* liste = local.getListeFiltreGrille(k);
    EcrivainTexte f;
    for (std::int32_t q = 1; q <= local.getNbSource(); ++q) {
        f.ligne("Source " + std::to_string(q) + "  - " + reponseFiltre(textes, liste, q));
        f.ligne("");
        if (!aDesFiltres(liste, q))
            continue;
        // Titles are written whole, followed by eight spaces, unlike the two cut columns of the
        // workstation files.
        for (std::int32_t j = 1; j <= liste->getNbFiltreBon(q); ++j)
            f.ligne(liste->getIntituleFiltre(q, j) + std::string(8, ' ') +
                    echelon(textes, *liste, q, j));
        // Two blank lines close a source with filters; a source without filters has only the one
        // after its answer.
        f.ligne("").ligne("");
    }
    f.enregistrer(rep_rapport + "FiltreGrille" + std::to_string(k) + ".txt", Encodage::Cp1252);
}

void ecritFiltresPostesFixes(const TContexteApplication& contexte, const std::string& rep_rapport,
                             const TLocal& local) {
    // Fixed workstations use message 26 and get a blank line only when something followed their
    // answer.
    ecritFiltresPostes(contexte, rep_rapport + "FiltrePwF.txt", local, local.getNbPWFixe(), 26,
                       false, [&local](std::int32_t q) { return local.getListeFiltrePFixe(q); });
}

void ecritFiltresPostesMobiles(const TContexteApplication& contexte, const std::string& rep_rapport,
                               const TLocal& local) {
    // Mobile workstations use message 27, with a blank line after each one.
    ecritFiltresPostes(contexte, rep_rapport + "FiltrePwM.txt", local, local.getNbPWMobil(), 27,
                       true, [&local](std::int32_t q) { return local.getListeFiltrePMobile(q); });
}

std::string nomImageSpectreSource(const std::string& nom_fichier_source) {
    // The first character and the last three are dropped. "00000001.QZS" becomes "0000001.QZS",
    // then "0000001.", and finally "S0000001.JPG". A name of one character or less yields "SJPG".
    std::string nom = nom_fichier_source.size() > 1 ? nom_fichier_source.substr(1) : std::string();
    nom.resize(nom.size() >= 3 ? nom.size() - 3 : 0);
    return "S" + nom + "JPG";
}

// ---- The presses --------------------------------------------------------------------------

namespace {

TEffetsRayons effetsDe(const TTextesApplication& textes, const TLocal& local,
                       const TIntDomaine& drapeaux) {
    // Checked before anything is built, so a press in a room without its risk framework writes no
    // effects file.
    if (!local.getReferentielDeRisque())
        throw ErreurLvx("report: the room has no risk framework (compute it first)");
    TEffetsRayons effets(*local.getReferentielDeRisque(), textes);
    effets.initDomaine(drapeaux);
    return effets;
}

TEffetsRayons effetsDe(const TTextesApplication& textes, const TLocal& local, const TPoste& poste) {
    TIntDomaine drapeaux{1};
    // The workstation fills the flags with its own domains at risk, and initDomaine limits the
    // effects lines to them.
    poste.intDomainedeRisque(drapeaux);
    return effetsDe(textes, local, drapeaux);
}

} // namespace

void ajouteSectionGrille(const TTextesApplication& textes, const std::string& rep_rapport,
                         const TLocal& local, std::int32_t n, NomDomaine domaine,
                         IDessinateurRapport& dessinateur, VueIndicesGrille vue) {
    const TQuadrillage& grille = local.getListeGrille(n);
    // Built first so that its number, read from the list, fixes every file name of this press.
    const TSectionRapport section(rep_rapport, TypePoste::grille);
    dessinateur.dessineIndices(local, TypePoste::grille, n, domaine, vue,
                               section.nomImageIndices());
    dessinateur.dessineRotation(local, TypePoste::grille, n, section.nomImageRotation());
    TIntDomaine drapeaux{1};
    // A grid's domains at risk depend on the view, so the flags come from the same view as the
    // chart and the table.
    grille.intDomainedeRisque(drapeaux, vue);
    section.ecritEffets(effetsDe(textes, local, drapeaux));
    section.ecritTableau(tableauResultatGrille(grille, domaine, vue));
    // false records the linear colour scale, the one the chart of this press is drawn on.
    section.ecritVueGrille(vue, false);
    // Appended last, so a press that threw earlier lists no section.
    section.valide(ligneSectionGrille(textes, n, grille));
}

void ajouteSectionPosteFixe(const TTextesApplication& textes, const std::string& rep_rapport,
                            const TLocal& local, std::int32_t n, NomDomaine domaine,
                            IDessinateurRapport& dessinateur) {
    const TPosteWFixe& poste = local.getListePosteFixe(n);
    const TSectionRapport section(rep_rapport, TypePoste::PFixe);
    dessinateur.dessineIndices(local, TypePoste::PFixe, n, domaine, kVueIndicesGrilleDefaut,
                               section.nomImageIndices());
    dessinateur.dessineRotation(local, TypePoste::PFixe, n, section.nomImageRotation());
    section.ecritEffets(effetsDe(textes, local, poste));
    // A fixed workstation writes no table or route, only its pictures, effects and list line.
    section.valide(ligneSectionPosteFixe(textes, n, poste));
}

void ajouteSectionPosteMobile(const TTextesApplication& textes, const std::string& rep_rapport,
                              const TLocal& local, std::int32_t n, NomDomaine domaine,
                              IDessinateurRapport& dessinateur) {
    const TPosteWMobil& poste = local.getListePosteMobile(n);
    const TSectionRapport section(rep_rapport, TypePoste::PMobile);
    // The route and its cumulated indices come first; there is no rotation chart for a route.
    section.ecritParcours(poste);
    section.ecritIndicesCumules(poste);
    dessinateur.dessineIndices(local, TypePoste::PMobile, n, domaine, kVueIndicesGrilleDefaut,
                               section.nomImageIndices());
    section.ecritEffets(effetsDe(textes, local, poste));
    section.ecritTableau(tableauResultatPosteMobile(textes, poste, domaine));
    section.valide(ligneSectionPosteMobile(n, poste));
}

bool sectionDejaAjoutee(const std::string& rep_rapport, TypePoste type, std::int32_t numero) {
    // Any type other than grille or PFixe falls to the mobile list.
    const char* liste = type == TypePoste::grille  ? "Grille.txt"
                        : type == TypePoste::PFixe ? "pwf.txt"
                                                   : "pwm.txt";
    const std::filesystem::path chemin = resoudreChemin(rep_rapport + liste);
    std::error_code ec;
    // A missing or empty list means no section, without opening the file.
    if (!std::filesystem::is_regular_file(chemin, ec) ||
        std::filesystem::file_size(chemin, ec) == 0)
        return false;
    LecteurTexte f(rep_rapport + liste, Encodage::Cp1252);
    const std::string n = std::to_string(numero);
    while (!f.finFichier()) {
        const std::string l = f.lireLigne();
        // "<n>,", "<n>+<filter>", "<n> avec <filter>" or "<n>" alone.
        if (l.starts_with(n) && (l.size() == n.size() || l[n.size()] == ',' || l[n.size()] == '+' ||
                                 l[n.size()] == ' '))
            return true;
    }
    return false;
}

bool materielCollecte(const std::string& rep_rapport) {
    const std::filesystem::path rep = resoudreChemin(rep_rapport);
    std::error_code ec;
    // With the error_code overload, a missing directory gives an end iterator, and the function
    // returns false.
    for (const auto& f : std::filesystem::directory_iterator(rep, ec)) {
        std::string nom = f.path().filename().string();
        // Names are compared in lower case, so "Grille.txt" and "FiltrePwF.txt" match whatever
        // case the files carry.
        for (char& c : nom)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Pictures such as LOCAL.png or the spectra never count; the first list found is enough.
        if (nom == "grille.txt" || nom == "pwf.txt" || nom == "pwm.txt" ||
            (nom.starts_with("filtre") && nom.ends_with(".txt")))
            return true;
    }
    return false;
}

void ajouteProjetAuRapport(const TContexteApplication& contexte, const TProjet& projet,
                           IDessinateurRapport& dessinateur) {
    const std::string rep = projet.getRepertoireRapport();
    // Checked before any drawing, so an unsaved project writes nothing.
    if (rep.empty())
        throw ErreurLvx("report: the project has no report directory (save it first)");
    dessinateur.dessineLocal(projet, rep + "LOCAL.png");
    // One picture per source type, as the spectrum window saves it.
    for (std::int32_t i = 1; i <= projet.getNbSource(); ++i) {
        const TSource& s = projet.getListeSource(i);
        // Sources without a file name have no spectrum picture.
        if (!s.getNomFichSource().empty())
            dessinateur.dessineSpectre(s, rep + nomImageSpectreSource(s.getNomFichSource()));
    }
    // Every section is added for all domains (Dom_Global); grids use the default view.
    for (std::int32_t n = 1; n <= projet.getNbGrille(); ++n)
        ajouteSectionGrille(contexte.textes(), rep, projet, n, NomDomaine::Dom_Global, dessinateur);
    for (std::int32_t n = 1; n <= projet.getNbPWFixe(); ++n)
        ajouteSectionPosteFixe(contexte.textes(), rep, projet, n, NomDomaine::Dom_Global,
                               dessinateur);
    for (std::int32_t n = 1; n <= projet.getNbPWMobil(); ++n)
        ajouteSectionPosteMobile(contexte.textes(), rep, projet, n, NomDomaine::Dom_Global,
                                 dessinateur);
    // Filter lists are written only for the kinds whose computation flag is set, each rewriting
    // its file.
    if (projet.getListeFiltreGrille_calcule())
        for (std::int32_t k = 1; k <= projet.getNbGrille(); ++k)
            ecritFiltresGrille(contexte.textes(), rep, projet, k);
    if (projet.getListeFiltrePFixe_calcule())
        ecritFiltresPostesFixes(contexte, rep, projet);
    if (projet.getListeFiltrePMobile_calcule())
        ecritFiltresPostesMobiles(contexte, rep, projet);
}

} // namespace lvx
