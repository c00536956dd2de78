// The pictures of the report, drawn from the charts' models (the room view's offscreen).
#include "widgets/ImagesRapport.hpp"

#include "common/Erreurs.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TLocal.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "widgets/ApercuRotation.hpp"
#include "widgets/Biblio_Gr_Point3D.hpp"
#include "widgets/GrapheCarteIndices.hpp"
#include "widgets/GrapheIndicesPoste.hpp"
#include "widgets/GrapheSpectre.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/TFrameTraceSpectre.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QCheckBox>
#include <QString>

#include <algorithm>
#include <vector>

namespace lvx {

namespace {

// The room view is laid out at the size the main window gives it; the pictures are drawn at the
// size asked whatever it is.
constexpr int kLargeurCadre = 900;
// Used only to lay out the offscreen view before it is filled.
constexpr int kHauteurCadre = 640;

TPoint3DLvx dimensions(const TLocal& local) {
    // The room's length, width and height become the x, y and z axes.
    return TPoint3DLvx(local.getLongueur(), local.getLargeur(), local.getHauteur());
}

// The chart's title as the result windows give it: the effects title of the domain shown.
QString titreEffets(const TLocal& local, const TPoste& poste, NomDomaine domaine) {
    if (!local.getReferentielDeRisque())
        throw ErreurLvx("report: the room has no risk framework (compute it first)");
    // The domain flags start at 1 and the workstation then sets them; the title follows the
    // domains it has.
    TEffetsRayons effets(*local.getReferentielDeRisque(), lvx::textesInstalles());
    TIntDomaine drapeaux{1};
    poste.intDomainedeRisque(drapeaux);
    effets.initDomaine(drapeaux);
    return QString::fromStdString(effets.titre(domaine));
}

// Source k of the chart labelled with its number.
std::vector<std::int32_t> numerosSources(const TLocal& local) {
    // Entry 0 is a filler, so entry k holds number k. For example, 3 sources give {0, 1, 2, 3}.
    std::vector<std::int32_t> n{0};
    for (std::int32_t i = 1; i <= local.getNbSource(); ++i)
        n.push_back(i);
    return n;
}

QImage imageIndicesGrille(const TLocal& local, const TFrame_Graph_general& v, std::int32_t numero,
                          NomDomaine domaine, VueIndicesGrille vue_grille, const QSize& pixels,
                          double points_par_pouce) {
    const TQuadrillage& g = local.getListeGrille(numero);
    ModeleCarteIndices m;
    // A zero-length room still gives a nonzero plan extent.
    m.plan.maxX = std::max(local.getLongueur(), 1e-9);
    m.plan.maxY = std::max(local.getLargeur(), 1e-9);
    m.plan.titre = titreEffets(local, g, domaine);
    m.plan.sousTitre =
        QString::fromStdString(titreVueIndicesGrille(lvx::textesInstalles(), vue_grille));
    // Without a source series in the view, the plan shows the grid alone.
    if (v.seriePoints(TypeObjetLocal::Source)) {
        copieSeriePlan(*v.seriePoints(TypeObjetLocal::Source), m.plan.points);
        etiquettesValeurs(m.plan.points, numerosSources(local));
    }
    m.grille(g.getOrigine(), g.getLx(), g.getLy(), g.getNx(), g.getNy(),
             g.tableauIndicesParMaille(domaine, vue_grille));
    // The model is captured by reference; this is only sound because imageGraphe draws before this
    // function returns.
    return imageGraphe(
        [&m](QPainter& p, const QRectF& z, double e) { dessineCarteIndices(p, m, z, e); }, pixels,
        points_par_pouce);
}

} // namespace

std::unique_ptr<TFrame_Graph_general> vueLocalHorsEcran(const TLocal& local) {
    auto vue = std::make_unique<TFrame_Graph_general>();
    // The texts are applied and the size set before the room is shown, so it is laid out in that
    // frame.
    vue->appliquerTextes();
    vue->resize(kLargeurCadre, kHauteurCadre);
    vue->initDimensionLocal(dimensions(local), local.getEchelle());
    vue->afficheLocal(local);
    return vue;
}

QImage imageLocal(const TLocal& local, const QSize& pixels, double points_par_pouce) {
    const std::unique_ptr<TFrame_Graph_general> vue = vueLocalHorsEcran(local);
    // Ticking the box shows the source numbers on the picture.
    vue->ChkBx_NumSource()->setChecked(true);
    return vue->imageGraphGeneral(pixels, points_par_pouce);
}

QImage imageSpectre(const RcRayonnement& r, const QSize& pixels, double points_par_pouce) {
    TFrameTraceSpectre trace;
    // The count is clamped to the tables' size, so a negative or oversized Nval reads no element
    // out of range. The loop is 1-based up to nval.
    const int nval = std::clamp<int>(r.Nval, 0, static_cast<int>(kNbLongueursOnde));
    trace.initFrame();
    trace.initSerieGraphique(nval, r.S_Spect_Ecl.Lambda);
    for (int i = 1; i <= nval; ++i) {
        const auto k = static_cast<std::size_t>(i);
        trace.miseAJourTraceSpectreEcl(i, r.S_Spect_Ecl.Lambda[k], r.S_Spect_Ecl.Valeur[k]);
        trace.miseAJourTraceSpectreLum(i, r.S_Spect_Lum.Lambda[k], r.S_Spect_Lum.Valeur[k]);
    }
    trace.choisirGrandeur(0);
    trace.choisirGrandeur(1);
    // The model is copied into the lambda after both choices, so it reflects the last one.
    return imageGraphe([m = trace.modele()](QPainter& p, const QRectF& z,
                                            double e) { dessineSpectre(p, m, z, e); },
                       pixels, points_par_pouce);
}

QImage imageIndices(const TLocal& local, const TFrame_Graph_general& v, TypePoste type,
                    std::int32_t numero, NomDomaine domaine, VueIndicesGrille vue_grille,
                    const QSize& pixels, double points_par_pouce) {
    if (type == TypePoste::grille)
        return imageIndicesGrille(local, v, numero, domaine, vue_grille, pixels, points_par_pouce);
    const bool fixe = type == TypePoste::PFixe;
    // The type alone selects the table: any type other than PFixe is read as a mobile workstation.
    const TPoste& poste = fixe ? static_cast<const TPoste&>(local.getListePosteFixe(numero))
                               : local.getListePosteMobile(numero);
    ModeleIndicesPoste m(fixe ? ModeleIndicesPoste::Usage::PosteFixe
                              : ModeleIndicesPoste::Usage::PosteMobile);
    m.vue.texte(EmplacementTexte3D::SousPied).texte = intitule(69);
    // The dimensions are set before any series is copied into the model.
    m.initDimensionLocal(dimensions(local), local.getEchelle());
    m.vue.texte(EmplacementTexte3D::Titre).texte = titreEffets(local, poste, domaine);
    m.numeroPoste(intitule(157), numero);
    // Sources are copied only when both their points and their arrows exist in the view.
    if (v.seriePoints(TypeObjetLocal::Source) && v.getSeriesVecteur3DSource()) {
        m.copieSources(*v.seriePoints(TypeObjetLocal::Source), *v.getSeriesVecteur3DSource());
        etiquettesValeurs(m.sources, numerosSources(local));
    }
    if (v.serieFiltres(TypeObjetLocal::Source))
        m.filtresSources.copieDe(*v.serieFiltres(TypeObjetLocal::Source));
    if (fixe) {
        if (v.seriePoints(TypeObjetLocal::PosteFixe))
            m.postesFixes.copieDe(*v.seriePoints(TypeObjetLocal::PosteFixe));
        if (v.serieFiltres(TypeObjetLocal::PosteFixe))
            m.filtresPostes.copieDe(*v.serieFiltres(TypeObjetLocal::PosteFixe));
        // couleurPosteFixe also sets the foot text; viseePosteFixe then moves arrow 0 to this
        // workstation.
        m.couleurPosteFixe(numero, poste.getIGlobal(domaine));
        m.viseePosteFixe(poste.getOrigine(), poste.getAxeVis());
    } else {
        const TPosteWMobil& route = local.getListePosteMobile(numero);
        if (const TSeriePoints3D* s = v.seriePoints(TypeObjetLocal::PosteMobile, numero))
            m.copieRoute(*s, route.getTableauOrigine(), route.getTableauAxeVision());
        if (route.getAUnFiltre())
            m.marqueFiltrePoste(route.getOrigine(), local.getLargeur() / 30);
        const std::vector<double> indices = route.getTableauIndiceGlobalParMaille(domaine);
        m.couleursRoute(indices);
        // Index tables are 1-based, so point 1 exists only when the table has more than one entry.
        if (indices.size() > 1)
            m.numeroPoint(1, indices[1]);
    }
    return imageGraphe(
        [&m](QPainter& p, const QRectF& z, double e) { dessineIndicesPoste(p, m, z, e); }, pixels,
        points_par_pouce);
}

QImage imageRotationPoste(const TLocal& local, TypePoste type, std::int32_t numero,
                          const QSize& pixels, double points_par_pouce) {
    double rx = 0;
    double ry = 0;
    double rz = 0;
    // Any type other than grille is read from the fixed workstations' table.
    if (type == TypePoste::grille)
        local.getListeGrille(numero).getInclinaisonAxevision(rx, ry, rz);
    else
        local.getListePosteFixe(numero).getInclinaisonAxevision(rx, ry, rz);
    return imageRotation(rx, ry, rz, pixels, points_par_pouce);
}

} // namespace lvx
