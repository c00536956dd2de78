// The pictures of the report drawn without a display by the charts of the windows.
#include "DessinateurRapportQt.hpp"

#include "app/TFrame_Graph_rotation.hpp"
#include "common/Erreurs.hpp"
#include "exposure/TLocal.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "sources/TSource.hpp"
#include "widgets/TFrameTraceSpectre.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TFrame_Graph_indices_Postes.hpp"
#include "widgets/TFrame_Graph_indices_grilles.hpp"

#include <QString>

#include <algorithm>

namespace lvx {

namespace {

TPoint3DLvx dimensions(const TLocal& local) {
    return TPoint3DLvx(local.getLongueur(), local.getLargeur(), local.getHauteur());
}

// The chart's title as the result windows give it: the effects title of the domain shown.
QString titreEffets(const TLocal& local, const TPoste& poste, NomDomaine domaine) {
    if (!local.getReferentielDeRisque())
        throw ErreurLvx("report: the room has no risk framework (compute it first)");
    TEffetsRayons effets(*local.getReferentielDeRisque());
    TIntDomaine drapeaux{1};
    poste.intDomainedeRisque(drapeaux);
    effets.initDomaine(drapeaux);
    return QString::fromStdString(effets.titre(domaine));
}

// Source k of the chart labelled with its number.
std::vector<std::int32_t> numerosSources(const TLocal& local) {
    std::vector<std::int32_t> n{0};
    for (std::int32_t i = 1; i <= local.getNbSource(); ++i)
        n.push_back(i);
    return n;
}

} // namespace

DessinateurRapportQt::DessinateurRapportQt() = default;
DessinateurRapportQt::~DessinateurRapportQt() = default;

const TFrame_Graph_general& DessinateurRapportQt::vue(const TLocal& local) {
    if (!FVue || FLocalVue != &local) {
        FVue = std::make_unique<TFrame_Graph_general>();
        FVue->appliquerTextes();
        FVue->resize(900, 640);
        FVue->initDimensionLocal(dimensions(local), local.getEchelle());
        FVue->afficheLocal(local);
        FLocalVue = &local;
    }
    return *FVue;
}

// The spectrum chart as the spectrum window shows it when it opens: radiance, all wavelengths.
void DessinateurRapportQt::dessineSpectre(const TSource& source, const std::string& fichier) {
    const RcRayonnement r = source.getSRayonnement();
    TFrameTraceSpectre cadre;
    cadre.resize(900, 560);
    const int nval = std::clamp<int>(r.Nval, 0, static_cast<int>(kNbLongueursOnde));
    cadre.initFrame();
    cadre.initSerieGraphique(nval, r.S_Spect_Ecl.Lambda);
    for (int i = 1; i <= nval; ++i) {
        const auto k = static_cast<std::size_t>(i);
        cadre.miseAJourTraceSpectreEcl(i, r.S_Spect_Ecl.Lambda[k], r.S_Spect_Ecl.Valeur[k]);
        cadre.miseAJourTraceSpectreLum(i, r.S_Spect_Lum.Lambda[k], r.S_Spect_Lum.Valeur[k]);
    }
    cadre.choisirGrandeur(0);
    cadre.choisirGrandeur(1);
    cadre.sauveGraphique(QString::fromStdString(fichier));
}

// The room view of the main window, source numbers shown.
void DessinateurRapportQt::dessineLocal(const TLocal& local, const std::string& fichier) {
    TFrame_Graph_general vue;
    vue.appliquerTextes();
    vue.resize(900, 640);
    vue.initDimensionLocal(TPoint3DLvx(local.getLongueur(), local.getLargeur(), local.getHauteur()),
                           local.getEchelle());
    vue.afficheLocal(local);
    vue.sauveImageGraphGeneral(QString::fromStdString(fichier));
}

// The index charts of the three result windows for the domain shown.
void DessinateurRapportQt::dessineIndices(const TLocal& local, TypePoste type, std::int32_t numero,
                                          NomDomaine domaine, VueIndicesGrille vue_grille,
                                          const std::string& fichier) {
    const TFrame_Graph_general& v = vue(local);
    const QString nom = QString::fromStdString(fichier);
    if (type == TypePoste::grille) {
        const TQuadrillage& g = local.getListeGrille(numero);
        TFrame_Graph_indices_grilles f;
        f.resize(900, 640);
        f.initDimension_Local(dimensions(local));
        f.initTitreGraphe(titreEffets(local, g, domaine));
        f.initSousTitre(QString::fromStdString(titreVueIndicesGrille(vue_grille)));
        if (v.getSeriesSources()) {
            f.dessineSource(*v.getSeriesSources());
            f.afficheNumSource(numerosSources(local));
        }
        f.dessineGrille(g.getOrigine(), g.getLx(), g.getLy(), g.getNx(), g.getNy(),
                        g.tableauIndicesParMaille(domaine, vue_grille));
        f.sauveImageGraph(nom);
        return;
    }
    const bool fixe = type == TypePoste::PFixe;
    const TPoste& poste = fixe ? static_cast<const TPoste&>(local.getListePosteFixe(numero))
                               : local.getListePosteMobile(numero);
    TFrame_Graph_indices_Postes f(nullptr, fixe ? TFrame_Graph_indices_Postes::Usage::PosteFixe
                                                : TFrame_Graph_indices_Postes::Usage::PosteMobile);
    f.appliquerTextes();
    f.resize(900, 640);
    f.initDimensionLocal(dimensions(local), local.getEchelle());
    f.initTitreGraphe(titreEffets(local, poste, domaine));
    f.miseAJourNumPoste(numero);
    if (v.getSeriesSources() && v.getSeriesVecteur3DSource()) {
        f.dessine_Source(*v.getSeriesSources(), *v.getSeriesVecteur3DSource());
        f.afficheNumSource(numerosSources(local));
    }
    if (v.getSeriesFiltreSource())
        f.dessineFiltresSource(*v.getSeriesFiltreSource());
    if (fixe) {
        if (v.getSeriesPostesFixes())
            f.initPostesFixes(*v.getSeriesPostesFixes());
        if (v.getSeriesFiltrePFixe())
            f.dessineFiltresPoste(*v.getSeriesFiltrePFixe());
        f.modifieCouleurEnFonctionIndice(numero, poste.getIGlobal(domaine));
        f.modifieVecteur3DPosteFixe(poste.getOrigine(), poste.getAxeVis());
    } else {
        const TPosteWMobil& route = local.getListePosteMobile(numero);
        if (const TSeriePoints3D* s = v.getSeriesPostesMobiles(numero))
            f.initPostesMobiles(*s, route.getTableauOrigine(), route.getTableauAxeVision());
        if (route.getAUnFiltre())
            f.dessineFiltresPoste(route.getOrigine(), local.getLargeur() / 30);
        const std::vector<double> indices = route.getTableauIndiceGlobalParMaille(domaine);
        f.modifieCouleurEnFonctionIndice(indices);
        if (indices.size() > 1)
            f.miseAJourNumPoint(1, indices[1]);
    }
    f.sauveImageGraph(nom);
}

// The rotation chart of the result windows, set to the location's angles: the receiving plane
// and its frame, titled with the line of sight, on white.
void DessinateurRapportQt::dessineRotation(const TLocal& local, TypePoste type, std::int32_t numero,
                                           const std::string& fichier) {
    double rx = 0;
    double ry = 0;
    double rz = 0;
    if (type == TypePoste::grille)
        local.getListeGrille(numero).getInclinaisonAxevision(rx, ry, rz);
    else
        local.getListePosteFixe(numero).getInclinaisonAxevision(rx, ry, rz);
    TFrame_Graph_rotation cadre;
    cadre.resize(640, 480);
    cadre.init(rx, ry, rz);
    cadre.SauveImageGraph(QString::fromStdString(fichier));
}

} // namespace lvx
