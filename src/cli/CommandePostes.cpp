// The "postes" command of lumivex-cli.
#include "CommandePostes.hpp"

#include "common/FormatTexte.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "hazard/RcDomaine.hpp"
#include "hazard/TFiltre.hpp"
#include "sources/TSource.hpp"

#include <iostream>

namespace lvx {

namespace {

std::string e13(double x) {
    return formatE13(x);
}

std::string vecteur(const TVecteur& v) {
    return e13(v.getX()) + e13(v.getY()) + e13(v.getZ());
}

// Labels of the stored domains without their trailing blanks, padded to 13 characters.
std::string libelle(std::size_t i) {
    std::string l = kLibellesDomaines[i];
    l.resize(13, ' ');
    return l;
}

void imprimePoste(std::int32_t n, TPosteWFixe& poste, const TabSource& sources, std::ostream& s) {
    s << "workstation " << n << '\n';
    s << "  point:" << e13(poste.getOrigine().getX()) << e13(poste.getOrigine().getY())
      << e13(poste.getOrigine().getZ()) << "  duration" << e13(poste.getTemps()) << '\n';
    s << "  line of sight:" << vecteur(poste.getAxeVis()) << '\n';
    s << "  eye filter: " << (poste.getAUnFiltre() ? poste.getFiltre()->getNomFichFiltre() : "none")
      << '\n';

    poste.rechDirectionRisqueMax(true, sources);
    const TSvMaille& maille = poste.getMaille();
    const TDomaine indicesMax = maille.getIPlanMax();
    const TVecteurDomaine directions = maille.getDirectionsRisqueMax();
    const TVecteur directionMax = poste.getDirectionRisqueMax();
    const TContribSource contributions = poste.getContributionSource();

    const bool risque = poste.risqueDansDirectionAxeVision(sources);
    const TDomaine& plan = maille.getIPlan();
    s << "  illuminance in the line of sight (lx):" << e13(maille.getEPLumineuxEcl()) << '\n';
    s << "  indices in the line of sight, then in the direction of maximum risk of each domain:\n";
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i) {
        // The photometric entries of the line of sight are values, not indices.
        s << "    " << libelle(i) << e13(plan.*TDomaine::kValeurs[i])
          << e13(indicesMax.*TDomaine::kValeurs[i]) << "  toward"
          << vecteur(directions.FVecteurs[i]) << '\n';
    }
    s << "  risk in the line of sight: " << (risque ? "yes" : "no") << '\n';
    TVecteur unitaire = directionMax;
    unitaire.rendUnitaire();
    s << "  direction of maximum risk:" << vecteur(unitaire) << "  index"
      << e13(directionMax.getN()) << '\n';
    s << "  contributions (index count, largest index, irradiance count, radiance count):\n";
    for (std::int32_t k = 1; k <= contributions.getNbSource(); ++k) {
        const auto j = static_cast<std::size_t>(k);
        s << "    source " << k << '\n';
        for (std::size_t i = 0; i < 9; ++i) {
            const NomDomaine d = kDomainesStockes[i];
            s << "      " << libelle(i)
              << formatEntier(contributions.getNbcontribInd().tableau(d)[j], 5)
              << e13(contributions.getValeurInd().tableau(d)[j])
              << formatEntier(contributions.getNbcontribEcl().tableau(d)[j], 5)
              << formatEntier(contributions.getNbcontribLum().tableau(d)[j], 5) << '\n';
        }
    }
}

} // namespace

int commandePostes(const std::vector<std::string>& args, std::ostream& sortie,
                   std::ostream& erreurs) {
    std::string dossier;
    TypeRefVLE referentiel = TypeRefVLE::Reglement;
    for (const std::string& a : args) {
        if (a == "--icnirp") {
            referentiel = TypeRefVLE::ICNIRP2013;
        } else if (!a.empty() && a[0] == '-') {
            erreurs << "lumivex-cli postes: unknown option " << a << '\n';
            return 2;
        } else if (dossier.empty()) {
            dossier = a;
        } else {
            erreurs << "lumivex-cli postes: one folder only, found '" << a << "'\n";
            return 2;
        }
    }
    if (dossier.empty()) {
        erreurs << "lumivex-cli postes: the folder holding Source.DAT and PWF.DAT is missing\n";
        return 2;
    }
    if (dossier.back() != '/' && dossier.back() != '\\')
        dossier += '/';

    auto sources = chargeFichierSources(dossier + "Source.DAT");
    auto postes = chargeFichierPostesFixes(dossier + "PWF.DAT");
    TabSource liste{nullptr};
    for (auto& src : sources) {
        src->initRefVLE(referentiel);
        liste.push_back(src.get());
    }
    sortie << "framework: "
           << (referentiel == TypeRefVLE::ICNIRP2013 ? "ICNIRP 2013" : "regulation") << '\n';
    sortie << "sources: " << sources.nombre() << '\n';
    for (std::size_t i = 1; i <= sources.nombre(); ++i) {
        const TSource& src = *sources[i];
        const TPoint3DLvx& c = src.getCentreSourceDansRepereGeneral();
        sortie << "  " << i << ' ' << src.getCodeTovelSource() << " at" << e13(c.getX())
               << e13(c.getY()) << e13(c.getZ()) << "  normal" << vecteur(src.getNormaleS())
               << (src.estPonctuelle() ? "  point source" : "  extended source") << '\n';
    }
    sortie << "fixed workstations: " << postes.nombre() << '\n';
    for (std::size_t n = 1; n <= postes.nombre(); ++n)
        imprimePoste(static_cast<std::int32_t>(n), *postes[n], liste, sortie);
    return 0;
}

int lancerCommandePostes(const std::vector<std::string>& args) {
    return commandePostes(args, std::cout, std::cerr);
}

} // namespace lvx
