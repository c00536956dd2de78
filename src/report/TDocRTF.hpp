// RTF document writer: a fixed prolog (fonts, colours, language, A4 paper and margins), page
// header and footer with page numbers, paragraphs, text, tabs, breaks and embedded pictures.
#pragma once

#include "report/ImageRtf.hpp"

#include <cstdint>
#include <fstream>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace lvx {

// The writer's own enumerations (ordinals from 0). Its opening mode is not the edit mode
// TypeMode of the shared types: the module namespace keeps the two apart.
namespace docrtf {
// The font number written is the ordinal, which is also the index in the prolog's font table.
enum class TypePolice : std::uint8_t { TIMES = 0, ARIAL = 1, COURIER = 2 };
enum class TypeAlignement : std::uint8_t { GAUCHE = 0, DROITE = 1, CENTRE = 2, JUSTIFIE = 3 };
enum class TypeStyle : std::uint8_t { AUCUN = 0, GRAS = 1, SOULIGNE = 2, ITALIQUE = 3 };
// CREATION writes a new document; AJOUT reopens a closed one to append to it.
enum class TypeMode : std::uint8_t { CREATION = 0, AJOUT = 1 };
} // namespace docrtf

// Writes an RTF document line by line (CR LF line ends, 7-bit text under \ansi). Texts are
// UTF-8 and escaped, so any text the user typed shows as typed. Every text and picture takes
// the font, size, style, alignment and line spacing last set.
class TDocRTF {
public:
    using TypePolice = docrtf::TypePolice;
    using TypeAlignement = docrtf::TypeAlignement;
    using TypeStyle = docrtf::TypeStyle;
    using TypeMode = docrtf::TypeMode;

    // Arial 10, no style, left aligned, line spacing 1.3; no file is opened.
    TDocRTF();
    // Closes the document if it is still open (errors of that last write are lost: call
    // fermeDoc to see them).
    virtual ~TDocRTF();
    TDocRTF(const TDocRTF&) = delete;
    TDocRTF& operator=(const TDocRTF&) = delete;

    // CREATION: creates (or overwrites) the file and writes the prolog. AJOUT: copies the
    // document to its backup (name without its last three characters + "bak"), removes the
    // closing "}" line of a complete document, and appends after it. A document already open
    // on this writer is closed first. Throws ErreurFichier when the file cannot be created,
    // read or written, when an appended document does not exist (nothing is changed then) or
    // is empty (after the backup).
    virtual void ouvreDoc(const std::string& nom_fichier, TypeMode mode);

    void setPolice(TypePolice police, std::int32_t taille); // taille in points
    void setStyle(TypeStyle style);
    void setAlignement(TypeAlignement alignement);
    void setEspaceLigne(double espace_ligne);
    // The document's language for spelling and hyphenation (a Windows language identifier:
    // 1036 French, 2057 English), written in the prolog: set it before ouvreDoc. 1036 unless
    // set.
    void setLangue(std::int32_t identifiant) { FLangue = identifiant; }

    // From here on every paragraph stays on the page of the next one (\keepn), until
    // finGarde: a heading, its text and its picture or table move to the next page together
    // rather than leave the heading alone at a page foot.
    void debutGarde();
    void finGarde();

    // One column of a table: its width in centimetres and the alignment of its cells.
    struct ColonneTableau {
        double largeurCm;
        TypeAlignement alignement;
    };
    // A table with ruled cells in the current font and size, indented like the current
    // paragraph. The first `lignes_entete` rows are bold and repeated at the top of each page
    // the table runs on; no row is split across pages, and every row stays on the page of the
    // next (the table moves whole when it fits on a page). Rows shorter than the columns get
    // empty cells; longer ones are refused (ErreurLvx). Call it at the start of a paragraph
    // (after a paragraph mark); the paragraph that follows the table has the indents given back.
    void tableau(const std::vector<ColonneTableau>& colonnes,
                 const std::vector<std::vector<std::string>>& lignes, std::int32_t lignes_entete);

    // A line with the format prefix, then a line with the escaped text.
    void ajouterTexte(std::string_view texte);
    // Paragraph mark with left and right indents in centimetres.
    void paragraphe(double marge_gauche, double marge_droite);
    void tab(std::int32_t tabulation);        // that many tabs (none for 0 or less)
    void sautDeLigne(std::int32_t nb_lignes); // that many paragraph marks
    void sautdePage();

    // Page header and footer (the footer with a top rule and "page/pages" at the right). An
    // empty picture name means no picture; Echelle is the picture's scale in percent.
    void ecritEntete(std::string_view texte, const std::string& nom_fichier_image,
                     std::int32_t Echelle);
    void ecritPied(std::string_view texte, const std::string& nom_fichier_image,
                   std::int32_t Echelle);

    // Embeds a PNG, JPEG or EMF picture as a hexadecimal dump (lines of 120 digits) under the
    // current alignment, at Echelle percent. The kind comes from the bytes; a PNG also gets its
    // size in pixels and on paper. The picture is checked before anything is written, so a
    // missing or unknown picture raises ErreurFichier and leaves the document as it was.
    void ajouterImage(const std::string& nom_fichier_image, std::int32_t Echelle);
    // The same from bytes in memory; `nom` stands for the picture in error messages.
    void ajouterImageOctets(std::string_view octets, std::int32_t Echelle,
                            const std::string& nom = "picture");

    // A paragraph mark and the closing "}", then closes the file. Does nothing when no
    // document is open.
    void fermeDoc();

    bool estOuvert() const { return FFichier.is_open(); }
    const std::string& getFormat() const { return FFormat; }

protected:
    // Writes characters (already RTF) with or without a line end.
    void ecrireTexteBrut(std::string_view rtf);
    void ecrireLigne(std::string_view rtf);

private:
    void construitFormat();
    void ecritDebutDocument();
    void rouvrirPourAjout(const std::string& nom_fichier);
    RcImageRtf ouvrirImage(const std::string& nom_fichier_image, std::ifstream& flux);
    void ouvreGroupeEntetePied(std::string_view controle, std::string_view texte,
                               const std::string& nom_fichier_image, std::int32_t Echelle);
    void ecrireImage(std::istream& flux, const RcImageRtf& image, const std::string& nom,
                     std::int32_t Echelle);
    void verifierEcriture();

    std::string FFormat;
    TypePolice FPolice = TypePolice::ARIAL;
    std::int32_t FTaille = 10;
    TypeStyle FStyle = TypeStyle::AUCUN;
    TypeAlignement FAlignement = TypeAlignement::GAUCHE;
    double FEspaceLigne = 1.3;
    std::int32_t FLangue = 1036;
    double FMargeGauche = 0.0; // the indents of the last paragraph mark, in centimetres
    double FMargeDroite = 0.0;
    std::ofstream FFichier;
    std::string FNomFichier; // for error messages
};

} // namespace lvx
