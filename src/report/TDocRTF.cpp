// RTF document writer.
#include "report/TDocRTF.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"
#include "report/TexteRtf.hpp"

#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace lvx {

namespace {

constexpr std::string_view kFinLigne = "\r\n";
constexpr std::size_t kChiffresParLigne = 120; // 60 bytes of picture per line
constexpr std::size_t kTailleBloc = 1024;      // pictures are read this much at a time
constexpr double kTwipsParCm = 567.0;

// The format prefix: plain text, font, size in half-points, alignment, style, and the line
// spacing as an exact multiple (\slmult1) of 2.3 tenths of the size per unit of spacing.
std::string formatPrefixe(docrtf::TypePolice police, std::int32_t taille, docrtf::TypeStyle style,
                          docrtf::TypeAlignement alignement, double espace_ligne) {
    using docrtf::TypeAlignement;
    using docrtf::TypePolice;
    using docrtf::TypeStyle;
    LVX_ASSERT(police == TypePolice::TIMES || police == TypePolice::ARIAL ||
               police == TypePolice::COURIER);
    // RTF sizes are in half-points, so size 10 gives \fs20. The widening to long long keeps the
    // doubling from overflowing for large sizes.
    std::string f = "\\plain\\f" + std::to_string(static_cast<int>(police)) + "\\fs" +
                    std::to_string(2 * static_cast<long long>(taille));
    switch (alignement) {
    case TypeAlignement::GAUCHE:
        f += "\\ql";
        break;
    case TypeAlignement::DROITE:
        f += "\\qr";
        break;
    case TypeAlignement::CENTRE:
        f += "\\qc";
        break;
    case TypeAlignement::JUSTIFIE:
        f += "\\qj";
        break;
    default:
        LVX_INATTEIGNABLE("an alignment outside the enumeration");
    }
    // Only one style is written at a time: bold, underline and italic are never combined.
    switch (style) {
    case TypeStyle::AUCUN:
        break;
    case TypeStyle::GRAS:
        f += "\\b";
        break;
    case TypeStyle::SOULIGNE:
        f += "\\ul";
        break;
    case TypeStyle::ITALIQUE:
        f += "\\i";
        break;
    default:
        LVX_INATTEIGNABLE("a style outside the enumeration");
    }
    // Example: size 10 with spacing 1.3 gives 10 × 2.3 × 10 × 1.3 = 299, so the prefix ends
    // "\sl299\slmult1".
    f += "\\sl" + std::to_string(std::llround(taille * 2.3 * 10.0 * espace_ligne)) + "\\slmult1";
    return f;
}

// Centimetres to twips, to the nearest twip with ties to even (0.5 cm gives 284).
long long twipsDepuisCm(double cm) {
    // A twip is 1/1440 inch, so 1 cm is about 567 twips. The remainder decides the rounding: 1.5
    // cm gives 850.5, whose floor 850 is even, so 850 is kept.
    const double t = cm * kTwipsParCm;
    const double bas = std::floor(t);
    const double reste = t - bas;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2.0) != 0.0))
        return static_cast<long long>(bas) + 1;
    return static_cast<long long>(bas);
}

// The picture keyword for the RTF \pict group. An EMF gets its kind only, and a JPEG gets only its
// kind when its headers gave no size.
std::string motImage(const RcImageRtf& image) {
    switch (image.format) {
    case FormatImageRtf::PNG:
        // Pixels for the bitmap, twips for the size on paper (from the PNG's own resolution).
        return "\\picw" + std::to_string(image.largeurPx) + "\\pich" +
               std::to_string(image.hauteurPx) + "\\picwgoal" +
               std::to_string(tailleImageTwips(image.largeurPx, image.pixelsParMetreX)) +
               "\\pichgoal" +
               std::to_string(tailleImageTwips(image.hauteurPx, image.pixelsParMetreY)) +
               "\\pngblip";
    case FormatImageRtf::JPEG:
        // The same from the JPEG's frame and JFIF headers, when it has them.
        if (image.largeurPx <= 0 || image.hauteurPx <= 0)
            return "\\jpegblip";
        return "\\picw" + std::to_string(image.largeurPx) + "\\pich" +
               std::to_string(image.hauteurPx) + "\\picwgoal" +
               std::to_string(tailleImageTwips(image.largeurPx, image.pixelsParMetreX)) +
               "\\pichgoal" +
               std::to_string(tailleImageTwips(image.hauteurPx, image.pixelsParMetreY)) +
               "\\jpegblip";
    case FormatImageRtf::EMF:
        return "\\emfblip";
    }
    // Reached only when the format holds a value outside the enumeration.
    LVX_INATTEIGNABLE("an image format outside the enumeration");
}

// Reads the whole file as bytes. Only a bad stream counts as a read failure, not reaching the end.
std::string lireFichierEntier(const std::filesystem::path& chemin, const std::string& nom) {
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree)
        throw ErreurFichier(nom, "cannot be opened for reading");
    std::ostringstream contenu;
    contenu << entree.rdbuf();
    if (entree.bad())
        throw ErreurFichier(nom, "could not be read");
    return std::move(contenu).str();
}

void ecrireFichierEntier(const std::filesystem::path& chemin, const std::string& nom,
                         std::string_view octets) {
    try {
        ecrireFichierAtomique(chemin.string(), octets);
    } catch (const ErreurFichier& e) {
        // The error is raised again under the name the caller gave, keeping the message of the
        // atomic write.
        throw ErreurFichier::detail(nom, 0, e.libelle());
    }
}

} // namespace

TDocRTF::TDocRTF() {
    // The prefix is built from the default fields so that getFormat and ajouterTexte work before
    // any setter is called.
    construitFormat();
}

TDocRTF::~TDocRTF() {
    try {
        fermeDoc();
    } catch (...) {
        // A destructor cannot report: the caller who wants the error calls fermeDoc itself.
    }
}

void TDocRTF::construitFormat() {
    FFormat = formatPrefixe(FPolice, FTaille, FStyle, FAlignement, FEspaceLigne);
}

// Each setter checks the new format before keeping the value, so a refused value leaves the
// writer as it was.
void TDocRTF::setPolice(TypePolice police, std::int32_t taille) {
    FFormat = formatPrefixe(police, taille, FStyle, FAlignement, FEspaceLigne);
    FPolice = police;
    FTaille = taille;
}

void TDocRTF::setStyle(TypeStyle style) {
    FFormat = formatPrefixe(FPolice, FTaille, style, FAlignement, FEspaceLigne);
    FStyle = style;
}

void TDocRTF::setAlignement(TypeAlignement alignement) {
    FFormat = formatPrefixe(FPolice, FTaille, FStyle, alignement, FEspaceLigne);
    FAlignement = alignement;
}

void TDocRTF::setEspaceLigne(double espace_ligne) {
    FFormat = formatPrefixe(FPolice, FTaille, FStyle, FAlignement, espace_ligne);
    FEspaceLigne = espace_ligne;
}

void TDocRTF::ouvreDoc(const std::string& nom_fichier, TypeMode mode) {
    LVX_ASSERT(mode == TypeMode::CREATION || mode == TypeMode::AJOUT);
    // Closing the previous document writes its final paragraph mark and "}" before anything else
    // changes.
    fermeDoc();
    // The name is kept before opening so that every later error message can name the document.
    FNomFichier = nom_fichier;
    if (mode == TypeMode::AJOUT) {
        rouvrirPourAjout(nom_fichier);
        return;
    }
    FFichier.open(resoudreChemin(nom_fichier), std::ios::binary | std::ios::trunc);
    if (!FFichier.is_open())
        throw ErreurFichier(nom_fichier, "cannot be created");
    // Only a created document gets the prolog; an appended one already has it.
    ecritDebutDocument();
}

void TDocRTF::ecritDebutDocument() {
    // This opens the outermost group, which stays open until fermeDoc writes the matching "}".
    ecrireLigne("{\\rtf1\\ansi\\deff0\\deftab720");
    ecrireLigne("{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\froman Arial;}"
                "{\\f2\\fmodern Courier New;}}");
    ecrireLigne("{\\colortbl\\red0\\green0\\blue0;}");
    // The language is read here, so a setLangue made after ouvreDoc does not reach this document.
    ecrireLigne("\\deflang" + std::to_string(FLangue));
    // A4 paper in twips: 21 cm × 567 = 11907 and 29.7 cm × 567 ≈ 16840.
    ecrireLigne("\\paperw11907\\paperh16840");
    // Margins of 2.5 cm at the top, 1.5 cm at the bottom and 2 cm at each side, at 567 twips per
    // centimetre.
    ecrireLigne("\\margt1417\\margb850\\margl1134\\margr1134\\footery680\\headery568");
}

// The backup is a byte copy of the document. Only the closing "}" of a complete document is
// taken away: a document cut short (its groups still open) keeps its last line, which is
// content, and the new text goes after it.
void TDocRTF::rouvrirPourAjout(const std::string& nom_fichier) {
    const std::filesystem::path chemin = resoudreChemin(nom_fichier);
    std::error_code ec;
    // The file is checked before the backup and the rewrite, so a missing document leaves nothing
    // changed.
    if (!std::filesystem::is_regular_file(chemin, ec))
        throw ErreurFichier(nom_fichier, "document not found: nothing to append to");
    const std::string contenu = lireFichierEntier(chemin, nom_fichier);

    const std::string nomSauvegarde =
        nom_fichier.substr(0, nom_fichier.size() >= 3 ? nom_fichier.size() - 3 : 0) + "bak";
    ecrireFichierEntier(resoudreChemin(nomSauvegarde), nomSauvegarde, contenu);
    // The backup is written before this check, so an empty document still gets one.
    if (contenu.empty())
        throw ErreurFichier(nom_fichier, "empty document: no closing line to append after");

    // One trailing line end is dropped to find where the last line ends. Example: for "…\r\n}\r\n"
    // of size N, fin is N−2, the last line starts at N−3, and it is "}".
    std::size_t fin = contenu.size();
    if (contenu.ends_with("\r\n"))
        fin -= 2;
    else if (contenu.back() == '\n' || contenu.back() == '\r')
        fin -= 1;
    const std::size_t saut = contenu.find_last_of("\r\n", fin == 0 ? std::string::npos : fin - 1);
    const std::size_t debut = (fin == 0 || saut == std::string::npos) ? 0 : saut + 1;
    std::string_view garde = contenu;
    // The "}" is removed only when every brace in the whole document is matched. The kept part
    // ends at debut, so the line end before the "}" stays.
    if (std::string_view(contenu).substr(debut, fin - debut) == "}" &&
        profondeurAccoladesRtf(contenu) == 0)
        garde = garde.substr(0, debut);

    // The file is truncated and rewritten from memory; the original bytes remain in the backup.
    FFichier.open(chemin, std::ios::binary | std::ios::trunc);
    if (!FFichier.is_open())
        throw ErreurFichier(nom_fichier, "cannot be opened for writing");
    ecrireTexteBrut(garde);
}

void TDocRTF::verifierEcriture() {
    // The stream's fail state catches any failed write since the last check, so each write is
    // verified as it happens.
    if (!FFichier)
        throw ErreurFichier(FNomFichier, "could not be written");
}

void TDocRTF::ecrireTexteBrut(std::string_view rtf) {
    if (!FFichier.is_open())
        throw ErreurLvx("document RTF non ouvert");
    FFichier.write(rtf.data(), static_cast<std::streamsize>(rtf.size()));
    verifierEcriture();
}

void TDocRTF::ecrireLigne(std::string_view rtf) {
    ecrireTexteBrut(rtf);
    // Every line ends in CR LF, whatever the platform.
    ecrireTexteBrut(kFinLigne);
}

void TDocRTF::ajouterTexte(std::string_view texte) {
    // The prefix starts with \plain, so each text drops the character formatting of the one
    // before.
    ecrireLigne(FFormat);
    ecrireLigne(echapperTexteRtf(texte));
}

void TDocRTF::paragraphe(double marge_gauche, double marge_droite) {
    // The indents are kept so that finGarde and tableau can use them again.
    FMargeGauche = marge_gauche;
    FMargeDroite = marge_droite;
    // \par ends the current paragraph, and the indents apply to the one it starts. For example, 1
    // cm is written as \li567.
    ecrireLigne("\\par\\li" + std::to_string(twipsDepuisCm(marge_gauche)) + "\\ri" +
                std::to_string(twipsDepuisCm(marge_droite)));
}

void TDocRTF::debutGarde() {
    // \keepn is a paragraph property, so it carries on to later paragraphs until a \pard resets
    // it.
    ecrireLigne("\\keepn");
}

// \pard ends every paragraph property; the indents are given back.
void TDocRTF::finGarde() {
    ecrireLigne("\\pard\\li" + std::to_string(twipsDepuisCm(FMargeGauche)) + "\\ri" +
                std::to_string(twipsDepuisCm(FMargeDroite)));
}

void TDocRTF::tableau(const std::vector<ColonneTableau>& colonnes,
                      const std::vector<std::vector<std::string>>& lignes,
                      std::int32_t lignes_entete) {
    // Every row is checked before anything is written, so a refused table leaves the document
    // unchanged.
    for (const auto& l : lignes)
        if (l.size() > colonnes.size())
            throw ErreurLvx("table row of " + std::to_string(l.size()) + " cells for " +
                            std::to_string(colonnes.size()) + " columns");
    // An empty table writes nothing at all, not even the finGarde.
    if (lignes.empty())
        return;
    const long long gauche = twipsDepuisCm(FMargeGauche);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // Only the first lignes_entete rows are header rows; zero or a negative count gives none.
        const bool entete = static_cast<std::int32_t>(i) < lignes_entete;
        // The cells have a gap of 57 twips (0.1 cm) between them, and top and bottom padding of 29
        // twips.
        std::string rangee =
            "\\trowd\\trgaph57\\trpaddt29\\trpaddb29\\trpaddft3\\trpaddfb3\\trleft" +
            std::to_string(gauche) + "\\trkeep";
        if (entete)
            rangee += "\\trhdr";
        ecrireLigne(rangee);
        // Each \cellx is a cumulative right edge rounded on its own, so rounding does not build
        // up. Example: an indent of 1 cm with columns of 4 and 6 cm gives 2835 and 6237.
        double droite = FMargeGauche;
        for (const ColonneTableau& c : colonnes) {
            droite += c.largeurCm;
            ecrireLigne("\\clbrdrt\\brdrs\\brdrw5\\clbrdrl\\brdrs\\brdrw5\\clbrdrb\\brdrs\\brdrw5"
                        "\\clbrdrr\\brdrs\\brdrw5\\cellx" +
                        std::to_string(twipsDepuisCm(droite)));
        }
        // Every row but the last keeps with the next: the table holds together.
        const std::string garde = i + 1 < lignes.size() ? "\\keepn" : "";
        for (std::size_t j = 0; j < colonnes.size(); ++j) {
            // Cells use line spacing 1.0 rather than the writer's spacing, with each column's own
            // alignment, and header rows are bold.
            ecrireLigne("\\pard\\intbl" + garde +
                        formatPrefixe(FPolice, FTaille, entete ? TypeStyle::GRAS : TypeStyle::AUCUN,
                                      colonnes[j].alignement, 1.0));
            ecrireLigne(echapperTexteRtf(j < lignes[i].size() ? lignes[i][j] : std::string()) +
                        "\\cell");
        }
        ecrireLigne("\\row");
    }
    // This ends the \keepn of the rows and gives back the paragraph's indents.
    finGarde();
}

void TDocRTF::tab(std::int32_t tabulation) {
    for (std::int32_t i = 0; i < tabulation; ++i)
        ecrireLigne("\\tab");
}

void TDocRTF::sautDeLigne(std::int32_t nb_lignes) {
    for (std::int32_t i = 0; i < nb_lignes; ++i)
        ecrireLigne("\\par");
}

void TDocRTF::sautdePage() {
    ecrireLigne("\\page");
}

// The picture of a header or footer is opened and checked before the group is opened, so a
// missing picture leaves no group open behind it. The caller closes the group.
void TDocRTF::ouvreGroupeEntetePied(std::string_view controle, std::string_view texte,
                                    const std::string& nom_fichier_image, std::int32_t Echelle) {
    std::ifstream flux;
    RcImageRtf image;
    if (!nom_fichier_image.empty())
        image = ouvrirImage(nom_fichier_image, flux);
    // No line end is written after the brace, so the header or footer control follows it directly.
    ecrireTexteBrut("{");
    ecrireLigne(controle);
    if (!nom_fichier_image.empty())
        ecrireImage(flux, image, nom_fichier_image, Echelle);
    // The text is written even when it is empty, so the group always carries the current format.
    ajouterTexte(texte);
}

void TDocRTF::ecritEntete(std::string_view texte, const std::string& nom_fichier_image,
                          std::int32_t Echelle) {
    ouvreGroupeEntetePied("\\header", texte, nom_fichier_image, Echelle);
    ecrireLigne("}");
}

void TDocRTF::ecritPied(std::string_view texte, const std::string& nom_fichier_image,
                        std::int32_t Echelle) {
    ouvreGroupeEntetePied("\\footer\\brdrt\\brdrs\\brdrw10\\brsp20", texte, nom_fichier_image,
                          Echelle);
    // The eleven tabs are written before the page-number fields on the footer line.
    tab(11);
    // PAGE and NUMPAGES are fields, so the word processor fills them in when the document is
    // shown.
    ecrireLigne("\\qr\\fs20{\\field{\\*\\fldinst PAGE}}/{\\field{\\*\\fldinst NUMPAGES}}\\par");
    ecrireLigne("}");
}

RcImageRtf TDocRTF::ouvrirImage(const std::string& nom_fichier_image, std::ifstream& flux) {
    // An unopened document is refused before the picture file is even opened.
    if (!FFichier.is_open())
        throw ErreurLvx("document RTF non ouvert");
    flux.open(resoudreChemin(nom_fichier_image), std::ios::binary);
    if (!flux)
        throw ErreurFichier(nom_fichier_image, "picture not found or not readable");
    return analyserImageRtf(flux, nom_fichier_image);
}

void TDocRTF::ajouterImage(const std::string& nom_fichier_image, std::int32_t Echelle) {
    std::ifstream flux;
    const RcImageRtf image = ouvrirImage(nom_fichier_image, flux);
    ecrireImage(flux, image, nom_fichier_image, Echelle);
}

void TDocRTF::ajouterImageOctets(std::string_view octets, std::int32_t Echelle,
                                 const std::string& nom) {
    if (!FFichier.is_open())
        throw ErreurLvx("document RTF non ouvert");
    // The bytes are copied into the stream, so the caller's buffer is not read after the call.
    std::istringstream flux{std::string(octets)};
    const RcImageRtf image = analyserImageRtf(flux, nom);
    ecrireImage(flux, image, nom, Echelle);
}

void TDocRTF::ecrireImage(std::istream& flux, const RcImageRtf& image, const std::string& nom,
                          std::int32_t Echelle) {
    const std::string echelle = std::to_string(Echelle);
    // The picture paragraph takes the current format, and with it the current alignment.
    ecrireLigne("\\plain" + FFormat);
    ecrireTexteBrut("{");
    // \picscalex and \picscaley take percentages, so the scale is the same on both axes.
    ecrireLigne("\\pict\\picscalex" + echelle + "\\picscaley" + echelle + motImage(image));

    static constexpr char kHex[] = "0123456789abcdef";
    std::array<char, kTailleBloc> bloc{};
    std::string ligne;
    ligne.reserve(kChiffresParLigne);
    for (;;) {
        // A short read ends the loop. Example: 2500 bytes are read as 1024, 1024 and 452, giving
        // 41 full lines of 120 digits and a last line of 80.
        flux.read(bloc.data(), static_cast<std::streamsize>(bloc.size()));
        const auto lus = static_cast<std::size_t>(flux.gcount());
        for (std::size_t i = 0; i < lus; ++i) {
            const auto octet = static_cast<unsigned char>(bloc[i]);
            ligne.push_back(kHex[octet >> 4]);
            ligne.push_back(kHex[octet & 0x0F]);
            if (ligne.size() == kChiffresParLigne) {
                ecrireLigne(ligne);
                ligne.clear();
            }
        }
        if (lus < bloc.size())
            break;
    }
    // A short read at the end only sets the eof and fail flags; only bad means the read itself
    // failed.
    if (flux.bad())
        throw ErreurFichier(nom, "picture could not be read");
    ecrireLigne(ligne); // the rest, an empty line when the size is a multiple of 60 bytes
    ecrireLigne("}");
}

void TDocRTF::fermeDoc() {
    // Closing twice is harmless, which lets both ouvreDoc and the destructor call this.
    if (!FFichier.is_open())
        return;
    try {
        sautDeLigne(1);
        ecrireLigne("}");
    } catch (...) {
        // The file is closed even when the last write fails, then the error is raised again.
        FFichier.close();
        throw;
    }
    FFichier.close();
    // Closing flushes the buffer, so a failure of the final write only shows up here.
    if (!FFichier)
        throw ErreurFichier(FNomFichier, "could not be written completely");
}

} // namespace lvx
