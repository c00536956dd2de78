// The "postes" command of lumivex-cli.
#include "CommandePostes.hpp"
#include "LibelleDomaine.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ExecutionParallele.hpp"
#include "common/FormatTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TexteErreur.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "exposure/TravailCalcul.hpp"
#include "hazard/LibellesDomaines.hpp"
#include "hazard/RcDomaine.hpp"
#include "hazard/TFiltre.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include <filesystem>
#include <iostream>

namespace lvx {

namespace {

std::string e13(double x) {
    return formatE13(x);
}

std::string vecteur(const TVecteur& v) {
    return e13(v.getX()) + e13(v.getY()) + e13(v.getZ());
}

std::string libelle(std::size_t i) {
    return libelleDomaineCli(kDomainesStockes[i]);
}

void imprimeContributions(const TContribSource& contributions, std::ostream& s);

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
    imprimeContributions(contributions, s);
}

void imprimeContributions(const TContribSource& contributions, std::ostream& s) {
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

void imprimeRouteCalculee(const TPosteWMobil& poste, bool risque, std::ostream& s);

void enTeteRoute(std::int32_t n, const TPosteWMobil& poste, std::ostream& s) {
    s << "mobile workstation " << n << '\n';
    s << "  points: " << poste.indiceMaxPoints() << "  route duration"
      << e13(poste.dureeTotaleParcours()) << '\n';
    s << "  eye filter: " << (poste.getAUnFiltre() ? poste.getFiltre()->getNomFichFiltre() : "none")
      << '\n';
}

void imprimeRoute(std::int32_t n, TPosteWMobil& poste, const TabSource& sources, std::ostream& s) {
    enTeteRoute(n, poste, s);
    const bool risque = poste.calculePoste(true, sources);
    imprimeRouteCalculee(poste, risque, s);
}

void imprimeRouteCalculee(const TPosteWMobil& poste, bool risque, std::ostream& s) {
    for (std::int32_t k = 1; k <= poste.indiceMaxPoints(); ++k) {
        const TSvMaille& m = poste.getMaille(k);
        s << "  point " << k << ':' << e13(m.getCentre().getX()) << e13(m.getCentre().getY())
          << e13(m.getCentre().getZ()) << "  duration" << e13(poste.getTempsPoint(k)) << '\n';
        s << "    line of sight:" << vecteur(poste.getAxeVisionPoint(k)) << '\n';
        s << "    illuminance in the line of sight (lx):" << e13(m.getEPLumineuxEcl()) << '\n';
        s << "    indices in its line of sight, then in the direction of maximum risk:\n";
        for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
            s << "      " << libelle(i) << e13(m.getIPlan().*TDomaine::kValeurs[i])
              << e13(m.getIPlanMax().*TDomaine::kValeurs[i]) << '\n';
        TVecteur unitaire = m.getDirectionRisqueMax();
        unitaire.rendUnitaire();
        s << "    direction of maximum risk:" << vecteur(unitaire) << "  index"
          << e13(m.getDirectionRisqueMax().getN()) << '\n';
    }
    s << "  route indices, cumulated over the points in their lines of sight:\n";
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
        s << "    " << libelle(i) << e13(poste.getIndiceGlobal().*TDomaine::kValeurs[i]) << '\n';
    s << "  risk along the route: " << (risque ? "yes" : "no") << '\n';
    imprimeContributions(poste.getContributionSource(), s);
}

void imprimeGrilleCalculee(const TQuadrillage& grille, std::ostream& s);

void enTeteGrille(std::int32_t n, const TQuadrillage& grille, std::ostream& s) {
    s << "grid " << n << '\n';
    const TPoint3DLvx& o = grille.getOrigine();
    s << "  corner:" << e13(o.getX()) << e13(o.getY()) << e13(o.getZ()) << "  extent"
      << e13(grille.getLx()) << e13(grille.getLy()) << "  cells " << grille.getNx() << " x "
      << grille.getNy() << "  duration" << e13(grille.getTemps()) << '\n';
}

void imprimeGrille(std::int32_t n, TQuadrillage& grille, const TabSource& sources,
                   std::ostream& s) {
    enTeteGrille(n, grille, s);
    grille.calculeGrille(true, sources);
    imprimeGrilleCalculee(grille, s);
}

void imprimeGrilleCalculee(const TQuadrillage& grille, std::ostream& s) {
    TVecteur unitaire = grille.getDirectionRisqueMax();
    unitaire.rendUnitaire();
    s << "  direction of maximum risk:" << vecteur(unitaire) << "  index"
      << e13(grille.getDirectionRisqueMax().getN()) << '\n';
    s << "  indices of the area (largest over the cells in their directions of maximum risk):\n";
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
        s << "    " << libelle(i) << e13(grille.getIndiceGlobal().*TDomaine::kValeurs[i]) << '\n';
    TIntDomaine drapeaux(1);
    grille.intDomainedeRisque(drapeaux);
    s << "  risk in the area: " << (drapeaux.FGlobal[1] == 1 ? "yes" : "no") << '\n';
    s << "  cells (row, column, centre; largest index in its direction of maximum risk and its "
         "domain; largest index in the grid's line of sight):\n";
    for (std::int32_t i = 1; i <= grille.getNy(); ++i)
        for (std::int32_t j = 1; j <= grille.getNx(); ++j) {
            const TSvMaille& m = grille.getMaille(i, j);
            s << "    " << i << ' ' << j << ':' << e13(m.getCentre().getX())
              << e13(m.getCentre().getY()) << e13(m.getCentre().getZ())
              << e13(m.getIPlanMax().retourneValeurMax()) << ' '
              << libelleDomaineCli(m.getIPlanMax().domainePreponderant())
              << e13(m.getIPlan().retourneValeurMax()) << '\n';
        }
    imprimeContributions(grille.getContributionSource(), s);
}

const char* texteReponse(ReponseTestFiltre r) {
    switch (r) {
    case ReponseTestFiltre::RepOui:
        return "good filters found";
    case ReponseTestFiltre::RepNon:
        return "no filter suffices";
    case ReponseTestFiltre::NonTeste:
        return "not tested (no risk)";
    }
    return "?";
}

void imprimeListes(bool grille, const TListeFiltre& liste, std::ostream& s);

// The filter search of one location and its lists: per list the answer and the good filters
// (code, scale number, residual index, title), the least attenuating first.
void imprimeFiltres(const std::string& quoi, std::int32_t n, const TPoste& poste,
                    const TabSource& sources, std::ostream& s) {
    const bool grille = poste.getTypeDePoste() == TypePoste::grille;
    const auto nbSources = static_cast<std::int32_t>(sources.size()) - 1;
    TListeFiltre liste(grille ? nbSources : 1,
                       contexteInstalle().cataloguesFiltres(grille ? FamilleFiltres::Collective
                                                                   : FamilleFiltres::Individuelle));
    const bool sansRisque = grille ? liste.testeChaqueSource(poste, sources)
                                   : liste.testeEnsembleSource(poste, sources);
    s << "filters for " << quoi << ' ' << n << " (" << (grille ? "collective" : "eye protection")
      << ", " << liste.getNbFiltresDeBase()
      << " in the catalogue): " << (sansRisque ? "no risk left" : "risk left") << '\n';
    imprimeListes(grille, liste, s);
}

void imprimeListes(bool grille, const TListeFiltre& liste, std::ostream& s) {
    for (std::int32_t i = 1; i <= liste.getNbListe(); ++i) {
        s << "  " << (grille ? "source " + std::to_string(i) : std::string("all sources")) << ": "
          << texteReponse(liste.getIlexisteUnFiltre(i)) << ", " << liste.getNbFiltreBon(i) << '\n';
        for (std::int32_t j = 1; j <= liste.getNbFiltreBon(i); ++j) {
            std::string code = liste.getNomFiltre(i, j);
            code.resize(8, ' ');
            s << "    " << code << " scale" << formatFixe(liste.getEchelonFiltre(i, j), 5, 1)
              << "  residual index" << e13(liste.getIndiceFiltre(i, j)) << "  "
              << liste.getIntituleFiltre(i, j) << '\n';
        }
    }
}

void imprimeSources(const TabSource& sources, std::ostream& sortie) {
    sortie << "sources: " << sources.size() - 1 << '\n';
    for (std::size_t i = 1; i < sources.size(); ++i) {
        const TSource& src = *sources[i];
        const TPoint3DLvx& c = src.getCentreSourceDansRepereGeneral();
        sortie << "  " << i << ' ' << src.getCodeTovelSource() << " at" << e13(c.getX())
               << e13(c.getY()) << e13(c.getZ()) << "  normal" << vecteur(src.getNormaleS())
               << (src.estPonctuelle() ? "  point source" : "  extended source") << '\n';
    }
}

// A fixed workstation of a computed room: turned toward its direction of maximum risk and
// evaluated in that line of sight.
void imprimePosteCalcule(std::int32_t n, const TPosteWFixe& poste, std::ostream& s) {
    s << "workstation " << n << '\n';
    s << "  point:" << e13(poste.getOrigine().getX()) << e13(poste.getOrigine().getY())
      << e13(poste.getOrigine().getZ()) << "  duration" << e13(poste.getTemps()) << '\n';
    s << "  eye filter: " << (poste.getAUnFiltre() ? poste.getFiltre()->getNomFichFiltre() : "none")
      << '\n';
    s << "  line of sight (turned toward the direction of maximum risk):"
      << vecteur(poste.getAxeVis()) << '\n';
    const TSvMaille& maille = poste.getMaille();
    const TDomaine& plan = maille.getIPlan();
    const TDomaine indicesMax = maille.getIPlanMax();
    const TVecteurDomaine directions = maille.getDirectionsRisqueMax();
    s << "  illuminance in the line of sight (lx):" << e13(maille.getEPLumineuxEcl()) << '\n';
    s << "  indices in the line of sight, then in the direction of maximum risk of each domain:\n";
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
        s << "    " << libelle(i) << e13(plan.*TDomaine::kValeurs[i])
          << e13(indicesMax.*TDomaine::kValeurs[i]) << "  toward"
          << vecteur(directions.FVecteurs[i]) << '\n';
    TIntDomaine drapeaux(1);
    poste.intDomainedeRisque(drapeaux);
    s << "  risk in the line of sight: " << (drapeaux.FGlobal[1] == 1 ? "yes" : "no") << '\n';
    TVecteur unitaire = poste.getDirectionRisqueMax();
    unitaire.rendUnitaire();
    s << "  direction of maximum risk:" << vecteur(unitaire) << "  index"
      << e13(poste.getDirectionRisqueMax().getN()) << '\n';
    imprimeContributions(poste.getContributionSource(), s);
}

void imprimeListeDuLocal(const std::string& quoi, std::int32_t n, bool grille,
                         const TListeFiltre* liste, std::ostream& s) {
    s << "filters for " << quoi << ' ' << n << " (" << (grille ? "collective" : "eye protection")
      << ")\n";
    if (liste)
        imprimeListes(grille, *liste, s);
}

// A folder holding "Local.DAT": the room read whole, computed under its own framework (or the
// one of the command line) and printed; with --filtres the room's three filter selections.
int commandeLocal(const std::string& dossier, const TypeRefVLE* referentiel, bool filtres,
                  bool long_accepte, std::ostream& sortie, std::ostream& erreurs) {
    TLocal local;
    // The room is computed here: saved results (a project's data folder holds them, or files of
    // an older save) are not read.
    local.chargeFichier(contexteInstalle(), dossier, false);
    for (const Libelle& a : local.objetsHorsLocal())
        erreurs << "lumivex-cli postes: warning: " << texteLibelle(a, contexteInstalle().textes())
                << '\n';
    exigeTravailAccepte(travailDuLocal(local), nombreThreads(), long_accepte,
                        &contexteInstalle().textes());
    local.initRefVLE(referentiel ? *referentiel : local.getRefVLE());
    local.lanceCalcul();
    if (filtres) {
        local.etablitListeFiltrePWFixe(contexteInstalle());
        local.etablitListeFiltrePWMobile(contexteInstalle());
        local.etablitListeFiltreGrille(contexteInstalle());
    }
    sortie << "room:" << e13(local.getLongueur()) << e13(local.getLargeur())
           << e13(local.getHauteur()) << '\n';
    sortie << "framework: "
           << (local.getRefVLE() == TypeRefVLE::ICNIRP2013 ? "ICNIRP 2013" : "regulation") << '\n';
    imprimeSources(local.getListeSource(), sortie);
    sortie << "fixed workstations: " << local.getNbPWFixe() << '\n';
    for (std::int32_t n = 1; n <= local.getNbPWFixe(); ++n) {
        imprimePosteCalcule(n, local.getListePosteFixe(n), sortie);
        if (filtres)
            imprimeListeDuLocal("workstation", n, false, local.getListeFiltrePFixe(n), sortie);
    }
    sortie << "mobile workstations: " << local.getNbPWMobil() << '\n';
    for (std::int32_t n = 1; n <= local.getNbPWMobil(); ++n) {
        const TPosteWMobil& route = local.getListePosteMobile(n);
        enTeteRoute(n, route, sortie);
        TIntDomaine drapeaux(1);
        route.intDomainedeRisque(drapeaux);
        imprimeRouteCalculee(route, drapeaux.FGlobal[1] == 1, sortie);
        if (filtres)
            imprimeListeDuLocal("mobile workstation", n, false, local.getListeFiltrePMobile(n),
                                sortie);
    }
    sortie << "grids: " << local.getNbGrille() << '\n';
    for (std::int32_t n = 1; n <= local.getNbGrille(); ++n) {
        enTeteGrille(n, local.getListeGrille(n), sortie);
        imprimeGrilleCalculee(local.getListeGrille(n), sortie);
        if (filtres)
            imprimeListeDuLocal("grid", n, true, local.getListeFiltreGrille(n), sortie);
    }
    return 0;
}

} // namespace

int commandePostes(const std::vector<std::string>& args, std::ostream& sortie,
                   std::ostream& erreurs) {
    std::string dossier;
    TypeRefVLE referentiel = TypeRefVLE::Reglement;
    bool filtres = false;
    bool long_accepte = false;
    bool choisi = false;
    for (const std::string& a : args) {
        if (a == "--icnirp") {
            referentiel = TypeRefVLE::ICNIRP2013;
            choisi = true;
        } else if (a == "--filtres") {
            filtres = true;
        } else if (a == "--long") {
            long_accepte = true;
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
    if (std::filesystem::exists(resoudreChemin(dossier + "Local.DAT")))
        return commandeLocal(dossier, choisi ? &referentiel : nullptr, filtres, long_accepte,
                             sortie, erreurs);

    auto sources = chargeFichierSources(contexteInstalle(), dossier + "Source.DAT");
    auto postes = chargeFichierPostesFixes(contexteInstalle().racine(), dossier + "PWF.DAT");
    // Every file is read before anything is computed: the size of the work is known first.
    const bool avecRoutes = std::filesystem::exists(resoudreChemin(dossier + "PWM.DAT"));
    const bool avecGrilles = std::filesystem::exists(resoudreChemin(dossier + "Grille.DAT"));
    auto routes = avecRoutes
                      ? chargeFichierPostesMobiles(contexteInstalle().racine(), dossier + "PWM.DAT")
                      : ListeBase1<std::unique_ptr<TPosteWMobil>>{};
    auto grilles = avecGrilles ? chargeFichierGrilles(dossier + "Grille.DAT")
                               : ListeBase1<std::unique_ptr<TQuadrillage>>{};
    TravailCalcul travail;
    travail.sources = static_cast<std::int32_t>(sources.nombre());
    travail.points = static_cast<std::int64_t>(postes.nombre());
    for (std::size_t n = 1; n <= routes.nombre(); ++n)
        travail.points += routes[n]->indiceMaxPoints();
    for (std::size_t n = 1; n <= grilles.nombre(); ++n)
        travail.points += static_cast<std::int64_t>(grilles[n]->getNx()) * grilles[n]->getNy();
    exigeTravailAccepte(travail, nombreThreads(), long_accepte, &contexteInstalle().textes());
    TabSource liste{nullptr};
    for (auto& src : sources) {
        src->initRefVLE(referentiel);
        liste.push_back(src.get());
    }
    // As in a room: no point inside or on a source.
    for (std::size_t n = 1; n <= postes.nombre(); ++n)
        exigeHorsSource(liste, postes[n]->getOrigine(), [n] {
            return Libelle::compose("fixed workstation %1",
                                    {Libelle::texteValeur(std::to_string(n))});
        });
    for (std::size_t n = 1; n <= routes.nombre(); ++n)
        for (std::int32_t k = 1; k <= routes[n]->indiceMaxPoints(); ++k)
            exigeHorsSource(liste, routes[n]->coordPoint(k), [k, n] {
                return Libelle::compose("point %1 of mobile workstation %2",
                                        {Libelle::texteValeur(std::to_string(k)),
                                         Libelle::texteValeur(std::to_string(n))});
            });
    for (std::size_t n = 1; n <= grilles.nombre(); ++n)
        for (std::int32_t i = 1; i <= grilles[n]->getNy(); ++i)
            for (std::int32_t j = 1; j <= grilles[n]->getNx(); ++j)
                exigeHorsSource(liste, grilles[n]->getTbMaille(i, j), [i, j, n] {
                    return Libelle::compose("cell %1, %2 of grid %3",
                                            {Libelle::texteValeur(std::to_string(i)),
                                             Libelle::texteValeur(std::to_string(j)),
                                             Libelle::texteValeur(std::to_string(n))});
                });
    sortie << "framework: "
           << (referentiel == TypeRefVLE::ICNIRP2013 ? "ICNIRP 2013" : "regulation") << '\n';
    imprimeSources(liste, sortie);
    sortie << "fixed workstations: " << postes.nombre() << '\n';
    for (std::size_t n = 1; n <= postes.nombre(); ++n) {
        imprimePoste(static_cast<std::int32_t>(n), *postes[n], liste, sortie);
        if (filtres)
            imprimeFiltres("workstation", static_cast<std::int32_t>(n), *postes[n], liste, sortie);
    }
    // Mobile workstations and grids when the room has them.
    if (avecRoutes) {
        sortie << "mobile workstations: " << routes.nombre() << '\n';
        for (std::size_t n = 1; n <= routes.nombre(); ++n) {
            imprimeRoute(static_cast<std::int32_t>(n), *routes[n], liste, sortie);
            if (filtres)
                imprimeFiltres("mobile workstation", static_cast<std::int32_t>(n), *routes[n],
                               liste, sortie);
        }
    }
    if (avecGrilles) {
        sortie << "grids: " << grilles.nombre() << '\n';
        for (std::size_t n = 1; n <= grilles.nombre(); ++n) {
            imprimeGrille(static_cast<std::int32_t>(n), *grilles[n], liste, sortie);
            if (filtres)
                imprimeFiltres("grid", static_cast<std::int32_t>(n), *grilles[n], liste, sortie);
        }
    }
    return 0;
}

int lancerCommandePostes(const std::vector<std::string>& args) {
    return commandePostes(args, std::cout, std::cerr);
}

} // namespace lvx
