// lvx-filtres-modeles: writes the modelled filters of the installation from their readable list
// (tools/modeles/filtres_modeles.txt): one .QZF per filter code, the four filter databases
// (French and English, individual and collective) and the two filter catalogue tables.
// usage: lvx-filtres-modeles LIST OUTPUT_FOLDER
#include "modeles/ModeleFiltre.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "hazard/TFiltre.hpp"

#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using namespace lvx;
using modele::FamilleFiltre;

// Last column of every table row: the French tables take the first text, the English tables the
// second.
const char* kRemarque = "Échantillon modélisé — pas une mesure";
const char* kRemarqueEn = "Modelled sample — not a measurement";

// One non-comment line of the list, split on '|'. numero serves only to place error messages;
// individuel is true when field 0 is "I", the other accepted kind being "C".
struct Ligne {
    std::int64_t numero = 0;
    bool individuel = false;
    std::vector<std::string> champs;
};

// What a family adds to its model: the type words that start references and protection texts, the
// standard text stored in each record's Norme, and the number written in the individual table's
// standard column.
struct Famille {
    FamilleFiltre famille;
    const char* typeFr;
    const char* typeEn;
    const char* normeFr; // for the record
    const char* normeEn;
    int normeTable; // value of the standard column of the individual table
};

// Keys are the family words accepted in field 2 of the list. Several keys share texts and table
// value: uv-jaune and uv-neutre both give "ultraviolet" and 2, and the three curtains share the
// curtain texts, differing only in the model family.
const std::map<std::string, Famille> kFamilles = {
    {"soudage",
     {FamilleFiltre::Soudage, "soudage", "welding", "EN 169 (modélisé)", "EN 169 (modelled)", 1}},
    {"uv-jaune",
     {FamilleFiltre::UltravioletJaune, "ultraviolet", "ultraviolet", "EN 170 (modélisé)",
      "EN 170 (modelled)", 2}},
    {"uv-neutre",
     {FamilleFiltre::UltravioletNeutre, "ultraviolet", "ultraviolet", "EN 170 (modélisé)",
      "EN 170 (modelled)", 2}},
    {"infrarouge",
     {FamilleFiltre::Infrarouge, "infrarouge", "infrared", "EN 171 (modélisé)", "EN 171 (modelled)",
      3}},
    {"rideau-rouge",
     {FamilleFiltre::RideauRouge, "rideau soudage", "welding curtain", "EN 1598 (modélisé)",
      "EN 1598 (modelled)", 0}},
    {"rideau-orange",
     {FamilleFiltre::RideauOrange, "rideau soudage", "welding curtain", "EN 1598 (modélisé)",
      "EN 1598 (modelled)", 0}},
    {"rideau-vert",
     {FamilleFiltre::RideauVert, "rideau soudage", "welding curtain", "EN 1598 (modélisé)",
      "EN 1598 (modelled)", 0}},
    {"ecran-vert",
     {FamilleFiltre::EcranVertFonce, "écran soudage", "welding screen", "EN 1598 (modélisé)",
      "EN 1598 (modelled)", 0}},
    {"polycarbonate",
     {FamilleFiltre::Polycarbonate, "polycarbonate", "polycarbonate", "aucune (modélisé)",
      "none (modelled)", 0}},
    {"verre",
     {FamilleFiltre::VerreMineral, "verre minéral", "mineral glass", "aucune (modélisé)",
      "none (modelled)", 0}},
};

// Reads and checks the whole list before anything is written, so a bad field count, kind or family
// stops the run with no file made. Empty lines and lines starting with '#' are skipped. An
// individual line has 8 fields (I|code|family|scale|equipment|protection|material FR|material EN),
// a collective one 9 (C|code|family|thickness mm|tint FR|tint EN|standard|material|protection), as
// main reads them.
std::vector<Ligne> lireListe(const std::string& chemin) {
    LecteurTexte fichier(chemin, Encodage::Utf8);
    std::vector<Ligne> lignes;
    while (!fichier.finFichier()) {
        Ligne l;
        l.numero = fichier.numeroLigne();
        const std::string texte = fichier.lireLigne();
        if (texte.empty() || texte[0] == '#')
            continue;
        std::stringstream flux(texte);
        std::string champ;
        // std::getline yields no empty last field: "I|A|b|" gives three fields, so a line ending
        // in '|' has one field fewer than it seems and fails the count.
        while (std::getline(flux, champ, '|'))
            l.champs.push_back(champ);
        const bool individuel = !l.champs.empty() && l.champs[0] == "I";
        const std::size_t attendu = individuel ? 8 : 9;
        // A 9-field line must also start with "C"; with any other first field it is refused here,
        // with the field-count message.
        if (l.champs.size() != attendu || (!individuel && l.champs[0] != "C"))
            throw ErreurFichier(chemin, l.numero,
                                "expected " + std::to_string(attendu) + " fields, found " +
                                    std::to_string(l.champs.size()));
        // Field 2 always exists at this point, since both accepted counts exceed 2.
        if (!kFamilles.count(l.champs[2]))
            throw ErreurFichier(chemin, l.numero, "unknown filter family '" + l.champs[2] + "'");
        l.individuel = individuel;
        lignes.push_back(std::move(l));
    }
    return lignes;
}

// Parses field i of the line as a real; a field that is not a number stops the run, naming the
// list and the line.
double reel(const Ligne& l, std::size_t i, const std::string& chemin) {
    double v = 0;
    if (!analyserReel(l.champs[i], v))
        throw ErreurFichier(chemin, l.numero, "expected a number, found '" + l.champs[i] + "'");
    return v;
}

} // namespace

// Returns 2 for a wrong argument count, 1 for any failure reported by an exception, 0 once every
// file is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lvx-filtres-modeles LIST OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::string liste = argv[1];
        const std::string sortie = std::string(argv[2]) + "/";
        // The folder is created when missing and never emptied: files of codes dropped from the
        // list stay in it.
        std::filesystem::create_directories(sortie);
        // The luminous efficiency grid, used both to model each transmission and to reduce it to
        // one visible transmittance.
        const modele::Grille V = modele::efficaciteLumineuse();
        // The same wavelength grid is copied into every record's spectrum.
        const Long_Onde grille = grilleLongueursOndeParDefaut();

        // Records gathered in list order for the four databases, written only once the loop ends.
        std::vector<Rfiltre> indFr, indEn, colFr, colEn;
        // The tables in French, and in English for the other languages (as the databases);
        // their headings are not shown (the windows name the columns from the messages).
        EcrivainTexte tableInd, tableCol, tableIndEn, tableColEn;
        tableInd.ligne("Code#Nom du filtre#Désignation#Échelon#Norme#Type d'équipement#"
                       "Type de protection#Matériau#Transmission visible (%)#Classe optique#"
                       "Remarques");
        tableCol.ligne("Code#Nom du filtre#Désignation#Teinte#Norme#Matériau#"
                       "Type de protection#Remarques");
        tableIndEn.ligne("Code#Filter name#Designation#Scale number#Standard#Equipment#"
                         "Protection#Material#Visible transmittance (%)#Optical class#Remarks");
        tableColEn.ligne("Code#Filter name#Designation#Tint#Standard#Material#Protection#"
                         "Remarks");

        // A non-number in field 3 is found only inside this loop, after the files of earlier lines
        // have been written.
        for (const Ligne& l : lireListe(liste)) {
            const std::string& code = l.champs[1];
            // at() cannot throw here: lireListe refused unknown families.
            const Famille& fam = kFamilles.at(l.champs[2]);
            // The third and fourth members start at zero; only the scale (individual) or the
            // thickness (collective) is then set from field 3.
            modele::DescriptionFiltre d{code, fam.famille, 0, 0};
            if (l.individuel)
                d.echelon = reel(l, 3, liste);
            else
                d.epaisseurMm = reel(l, 3, liste);
            const modele::Grille tau = modele::transmissionModelee(d, V);
            const double tauV = modele::transmittanceLumineuse(tau, V);
            // An individual filter keeps its listed scale number; a collective one gets a scale
            // computed from its modelled visible transmittance.
            const double echelon =
                l.individuel ? d.echelon : modele::echelonDepuisTransmittance(tauV);

            Rfiltre fr;
            fr.nomFiltre = code;
            fr.Nomfich = code;
            // Both scale fields and both visible transmittance fields take the same modelled
            // value.
            fr.Ech2356 = echelon;
            fr.Ech1900 = echelon;
            fr.TVis2356 = tauV;
            fr.Tvis1900 = tauV;
            fr.Spectre.Lambda = grille;
            // Valeur is filled from index 1 while tau starts at 0: Valeur[1] takes tau[0], and
            // Valeur[kNbLongueursOnde] the last point.
            for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
                fr.Spectre.Valeur[k] = tau[k - 1];
            // Copied before the texts are set, so both languages share name, file name, numbers
            // and spectrum, and differ only in the texts below.
            Rfiltre en = fr;
            fr.Fournisseur = "Modélisé - ";
            en.Fournisseur = "Modelled - ";
            fr.Norme = fam.normeFr;
            en.Norme = fam.normeEn;
            // Individual references read "<type> échelon <code>" and "<type> scale <code>"; the
            // materials come from fields 6 and 7.
            if (l.individuel) {
                fr.Reference = std::string(fam.typeFr) + " échelon " + code;
                en.Reference = std::string(fam.typeEn) + " scale " + code;
                fr.Materiau = l.champs[6];
                en.Materiau = l.champs[7];
                fr.Typeprotec = std::string("Protection ") + fam.typeFr;
                en.Typeprotec = std::string("Protection, ") + fam.typeEn;
            } else {
                const std::string ep = formatReelCourt(d.epaisseurMm);
                // Collective references join the family type, the tint of field 4 (French) or 5
                // (English), then the formatted thickness followed by " mm".
                fr.Reference = std::string(fam.typeFr) + " " + l.champs[4] + " " + ep + " mm";
                en.Reference = std::string(fam.typeEn) + " " + l.champs[5] + " " + ep + " mm";
                // For collective lines the material follows the family: mineral glass,
                // polycarbonate, and tinted PVC for every other family (curtains and screens).
                fr.Materiau = fam.famille == FamilleFiltre::VerreMineral    ? "Verre minéral"
                              : fam.famille == FamilleFiltre::Polycarbonate ? "Polycarbonate"
                                                                            : "PVC teinté";
                en.Materiau = fam.famille == FamilleFiltre::VerreMineral    ? "Mineral glass"
                              : fam.famille == FamilleFiltre::Polycarbonate ? "Polycarbonate"
                                                                            : "Tinted PVC";
                fr.Typeprotec = "Protection collective";
                en.Typeprotec = "Collective protection";
            }
            // Each code's own .QZF holds one record, the French one.
            ecrireFichierFiltres(sortie + code + ".QZF", {fr});

            // The table designations carry the same "Modélisé - " or "Modelled - " prefix as the
            // suppliers.
            const std::string designation = "Modélisé - " + fr.Reference;
            const std::string designationEn = "Modelled - " + en.Reference;
            if (l.individuel) {
                indFr.push_back(fr);
                indEn.push_back(en);
                // Writes the 11 columns of the heading above: the code fills both the code and the
                // scale columns, fields 4 and 5 the equipment and protection columns, the
                // transmittance is given in percent (tauV 0.0123 becomes 100 × 0.0123 = 1.23
                // before formatting) and the optical class is always 1. Called once per language,
                // with that language's record, designation and remark.
                const auto ligneInd = [&](EcrivainTexte& t, const Rfiltre& f,
                                          const std::string& designationF, const char* remarque) {
                    t.texte(code)
                        .texte("#")
                        .texte(f.Reference)
                        .texte("#")
                        .texte(designationF)
                        .texte("#")
                        .texte(code)
                        .texte("#")
                        .entier(fam.normeTable)
                        .texte("#")
                        .texte(l.champs[4])
                        .texte("#")
                        .texte(l.champs[5])
                        .texte("#")
                        .texte(f.Materiau)
                        .texte("#")
                        .texte(formatReelCourt(100 * tauV, 4))
                        .texte("#1#")
                        .ligne(remarque);
                };
                ligneInd(tableInd, fr, designation, kRemarque);
                ligneInd(tableIndEn, en, designationEn, kRemarqueEn);
            } else {
                colFr.push_back(fr);
                colEn.push_back(en);
                // Writes the 8 collective columns: the tint comes from field 4 or 5 by language,
                // while the standard, material and protection columns copy fields 6, 7 and 8 for
                // both languages, not the record's Norme and Materiau.
                const auto ligneCol = [&](EcrivainTexte& t, const Rfiltre& f,
                                          const std::string& designationF,
                                          const std::string& teinte, const char* remarque) {
                    t.texte(code)
                        .texte("#")
                        .texte(f.Reference)
                        .texte("#")
                        .texte(designationF)
                        .texte("#")
                        .texte(teinte)
                        .texte("#")
                        .texte(l.champs[6])
                        .texte("#")
                        .texte(l.champs[7])
                        .texte("#")
                        .texte(l.champs[8])
                        .texte("#")
                        .ligne(remarque);
                };
                ligneCol(tableCol, fr, designation, l.champs[4], kRemarque);
                ligneCol(tableColEn, en, designationEn, l.champs[5], kRemarqueEn);
            }
        }
        // Written only after every line has been handled; a table whose kind had no line holds its
        // heading line alone.
        ecrireFichierFiltres(sortie + "TFILTRE_Ind.QZF", indFr);
        ecrireFichierFiltres(sortie + "TFILTRE_Ind_eng.QZF", indEn);
        ecrireFichierFiltres(sortie + "TFILTRE_Col.QZF", colFr);
        ecrireFichierFiltres(sortie + "TFILTRE_Col_eng.QZF", colEn);
        tableInd.enregistrer(sortie + "Filtre_individuel.txt");
        tableCol.enregistrer(sortie + "Filtre_collectif.txt");
        tableIndEn.enregistrer(sortie + "Filtre_individuel_eng.txt");
        tableColEn.enregistrer(sortie + "Filtre_collectif_eng.txt");
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "lvx-filtres-modeles: " << e.what() << '\n';
        return 1;
    }
}
