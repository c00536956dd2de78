// The "courbe" and "spectre" commands of lumivex-cli.
#include "CommandesMesures.hpp"

#include "common/Erreurs.hpp"
#include "common/FormatTexte.hpp"
#include "hazard/RcDomaine.hpp"
#include "hazard/TDomaine.hpp"
#include "hazard/TSpectre.hpp"
#include "sources/LecteurSpectreTexte.hpp"
#include "sources/LecteursPhotometrie.hpp"
#include "sources/TContexteApplication.hpp"

#include <filesystem>
#include <map>

namespace lvx {

namespace {

std::string e13(double x) {
    return formatE13(x);
}

std::string court(double x) {
    return formatReelCourt(x, 10);
}

// "n (a to b): a ..." — the angles as the file gives them.
void afficherAngles(std::ostream& s, const char* quoi, const std::vector<double>& a) {
    s << quoi << ": " << a.size();
    if (!a.empty())
        s << " (" << court(a.front()) << " to " << court(a.back()) << "):";
    for (double x : a)
        s << ' ' << court(x);
    s << '\n';
}

const char* raison(LigneEcartee::Raison r) {
    switch (r) {
    case LigneEcartee::Raison::Entete:
        return "header";
    case LigneEcartee::Raison::Commentaire:
        return "comment";
    case LigneEcartee::Raison::FinDeDonnees:
        return "after the data";
    case LigneEcartee::Raison::ValeurNegative:
        return "negative value, taken as 0";
    case LigneEcartee::Raison::HorsGrille:
        return "wavelength outside 180 to 3000 nm";
    }
    return "";
}

} // namespace

int commandeCourbe(const std::vector<std::string>& args, std::ostream& s, std::ostream& erreurs) {
    std::string fichier;
    std::string sortieCG;
    std::string usage;
    for (std::size_t i = 0; i < args.size() && usage.empty(); ++i) {
        if (args[i] == "--cg") {
            if (++i >= args.size())
                usage = "a file name is missing after --cg";
            else
                sortieCG = args[i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            usage = "unknown option " + args[i];
        } else if (fichier.empty()) {
            fichier = args[i];
        } else {
            usage = "one file only, found '" + args[i] + "'";
        }
    }
    if (usage.empty() && fichier.empty())
        usage = "the photometric file is missing";
    if (!usage.empty()) {
        erreurs << "lumivex-cli courbe: " << usage << '\n'
                << "usage: lumivex-cli courbe FILE.(ies|ldt|CG) [--cg OUT.CG]\n";
        return 2;
    }

    const TablePhotometrique t = lireFichierPhotometrique(fichier);
    const TCourbe& c = t.courbe;
    s << "file: " << std::filesystem::path(fichier).filename().string() << '\n';
    s << "format: " << t.format << '\n';
    if (c.getIcosGamma() || c.getIegal1()) {
        s << "law: " << (c.getIcosGamma() ? "I cos(gamma)" : "I = 1") << '\n';
    } else {
        afficherAngles(s, "C planes read", t.anglesCLus);
        afficherAngles(s, "gamma angles read", t.anglesGammaLus);
        s << "curve: C " << court(c.getDebutC()) << " to " << court(c.getFinC()) << " by "
          << court(c.getPasC()) << " (" << c.getNc() << " planes), gamma " << court(c.getDebutG())
          << " to " << court(c.getFinG()) << " by " << court(c.getPasG()) << " (" << c.getNg()
          << " angles)\n";
    }
    if (t.fluxLampes > 0)
        s << "lamp flux (lm):" << e13(t.fluxLampes) << '\n';
    else
        s << "lamp flux: none (absolute photometry)\n";
    const MaximumCourbe m = maximumCourbe(c);
    s << "maximum intensity:" << e13(m.valeur) << "  at C " << court(m.c) << ", gamma "
      << court(m.gamma) << '\n';
    s << "flux integrated over the table:" << e13(fluxIntegre(c)) << '\n';
    if (!sortieCG.empty()) {
        const std::filesystem::path p(sortieCG);
        std::string dossier = p.parent_path().string();
        if (!dossier.empty())
            dossier += '/';
        c.sauvegarde(dossier, p.filename().string());
        s << "curve file written: " << p.filename().string() << '\n';
    }
    return 0;
}

int commandeSpectre(const TContexteApplication& contexte, const std::vector<std::string>& args,
                    std::ostream& s, std::ostream& erreurs) {
    std::string fichier;
    std::string code;
    bool luminance = false;
    std::string usage;
    for (std::size_t i = 0; i < args.size() && usage.empty(); ++i) {
        if (args[i] == "--unite") {
            if (++i >= args.size())
                usage = "a unit is missing after --unite";
            else
                code = args[i];
        } else if (args[i] == "--luminance") {
            luminance = true;
        } else if (!args[i].empty() && args[i][0] == '-') {
            usage = "unknown option " + args[i];
        } else if (fichier.empty()) {
            fichier = args[i];
        } else {
            usage = "one file only, found '" + args[i] + "'";
        }
    }
    UniteSpectre unite = UniteSpectre::W_m2_nm;
    if (usage.empty() && fichier.empty())
        usage = "the spectrum file is missing";
    if (usage.empty() && code.empty())
        usage = "the unit is missing (--unite)";
    if (usage.empty() && !uniteDeCode(code, unite))
        usage = "unknown unit '" + code + "'";
    if (usage.empty() && descriptionUnite(unite).luminance != luminance)
        usage = luminance ? "a radiance unit (…/sr/nm) goes with --luminance"
                          : "a radiance unit (…/sr/nm) needs --luminance";
    if (!usage.empty()) {
        std::string codes;
        for (const auto& d : unitesSpectre())
            codes += std::string(codes.empty() ? "" : ", ") + d.code;
        erreurs << "lumivex-cli spectre: " << usage << '\n'
                << "usage: lumivex-cli spectre FILE --unite U [--luminance]\n"
                << "units: " << codes << '\n';
        return 2;
    }

    SpectreLu lu = lireSpectreTexte(fichier, SeparateurSpectre::Auto, unite);
    RcRayonnement r;
    r.Nval = static_cast<std::int16_t>(kNbLongueursOnde);
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    const auto valeurs = reechantillonnerSpectre(lu, r.S_Spect_Ecl.Lambda, kNbLongueursOnde);
    RcRepart_spect& cible = luminance ? r.S_Spect_Lum : r.S_Spect_Ecl;
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        cible.Valeur[k] = valeurs[k - 1];

    s << "file: " << std::filesystem::path(fichier).filename().string() << '\n';
    s << "unit: " << code << (luminance ? " (radiance)" : " (irradiance)") << '\n';
    s << "separator: " << nomSeparateur(lu.separateur)
      << (lu.virguleDecimale ? ", decimal comma accepted" : "") << '\n';
    s << "samples: " << lu.lambda.size() << ", " << court(lu.lambda.front()) << " to "
      << court(lu.lambda.back()) << " nm" << (lu.decroissant ? " (given descending)" : "") << '\n';
    // The lines set aside, ten of each reason at most.
    std::map<LigneEcartee::Raison, std::size_t> nombre;
    for (const auto& e : lu.ecartees)
        ++nombre[e.raison];
    std::map<LigneEcartee::Raison, std::size_t> montrees;
    for (const auto& e : lu.ecartees)
        if (montrees[e.raison]++ < 10)
            s << "skipped: line " << e.ligne << " (" << raison(e.raison) << "): " << e.texte
              << '\n';
    for (const auto& [r0, n] : nombre)
        if (n > 10)
            s << "skipped: " << n - 10 << " more lines (" << raison(r0) << ")\n";
    s << "outside " << court(lu.lambda.front()) << " to " << court(lu.lambda.back())
      << " nm the spectrum counts as 0\n";

    TSpectre spectre(r, contexte.tablesPonderation());
    for (const auto& [referentiel, nom] : {std::pair{TypeRefVLE::Reglement, "regulation"},
                                           std::pair{TypeRefVLE::ICNIRP2013, "ICNIRP 2013"}}) {
        spectre.initRefVLE(referentiel);
        s << "effective values, " << nom << ":\n";
        s << "  domain       irradiance   radiance\n";
        const TDomaine& ecl = spectre.getEclairement();
        const TDomaine& lum = spectre.getLuminance();
        for (std::size_t k = 0; k < kNbDomainesStockes; ++k)
            s << "  " << kLibellesDomaines[k] << e13(ecl.*TDomaine::kValeurs[k])
              << e13(lum.*TDomaine::kValeurs[k]) << '\n';
    }
    return 0;
}

} // namespace lvx
