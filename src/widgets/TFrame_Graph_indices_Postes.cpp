// The workstations' indices in 3D.
#include "widgets/TFrame_Graph_indices_Postes.hpp"

#include "widgets/Biblio_Gr_Point3D.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SeriesGraphe.hpp"
#include "widgets/TScene3D.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace lvx {

namespace {

const QColor kVertFonce(0, 128, 0);

} // namespace

TFrame_Graph_indices_Postes::TFrame_Graph_indices_Postes(QWidget* parent, Usage usage)
    : QWidget(parent), FUsage(usage) {
    // The fixed-workstation result window is known by its name as well.
    if (parent != nullptr && parent->objectName() == QStringLiteral("Form_Resultat_PosteFixe"))
        FUsage = Usage::PosteFixe;
    setObjectName(QStringLiteral("Frame_Graph_indices_Postes"));
    FChart = new TScene3D(this);
    FChart->setObjectName(QStringLiteral("Chart_indices"));
    FChart->setAngleOrthogonal(40);
    FChart->setInfobulles(true);
    FChart->setTexte(TScene3D::Emplacement::Titre, {});
    FChart->setPositionTexte(TScene3D::Emplacement::SousTitre, 0.08);
    FChart->setPositionTexte(TScene3D::Emplacement::SousPied, 0.15);
    FChart->setPositionTexte(TScene3D::Emplacement::Pied, 0.20);

    // Routes and arrows below, points and marks above.
    FSeriesPostesMobiles = FChart->ajouteSeriePoints();
    FVecteur3DPosteMobile = FChart->ajouteSerieVecteurs();
    FSeriesPostesfixes = FChart->ajouteSeriePoints();
    FVecteur3DPosteFixe = FChart->ajouteSerieVecteurs();
    FSeriesVecteur3DSource = FChart->ajouteSerieVecteurs();
    FSeriesSources = FChart->ajouteSeriePoints();
    FSeriesFiltreSources = FChart->ajouteSeriePoints();
    FSeriesFiltrePostes = FChart->ajouteSeriePoints();
    FVecteur3DPosteFixe->setLargeurStylo(2);
    FVecteur3DPosteMobile->setLargeurStylo(2);
    if (FUsage == Usage::PosteFixe) {
        FGrVecteur3DPosteFixe = std::make_unique<TGRVecteur3D>();
        FGrVecteur3DPosteFixe->initSerie(FVecteur3DPosteFixe, FEchelle);
        FGrVecteur3DPosteFixe->ajouteVecteur3D(TPoint3DLvx(0, 0, 0), TVecteur(1, 1, 1), 0xFF0000u);
    } else {
        FGrVecteur3DPosteMobile = std::make_unique<TGRVecteur3D>();
        FGrVecteur3DPosteMobile->initSerie(FVecteur3DPosteMobile, FEchelle);
    }

    FStcTextTitre1 = new QLabel(this);
    FStcTextTitre1->setObjectName(QStringLiteral("StcTextTitre1"));
    QFont gras = FStcTextTitre1->font();
    gras.setBold(true);
    FStcTextTitre1->setFont(gras);
    FStcTextRefVLE = new QLabel(this);
    FStcTextRefVLE->setObjectName(QStringLiteral("StcTextRefVLE"));
    FRadioRotActive = new QRadioButton(this);
    FRadioRotActive->setObjectName(QStringLiteral("RadioButtonRotActive"));
    FRadioRotDefaut = new QRadioButton(this);
    FRadioRotDefaut->setObjectName(QStringLiteral("RadioButtonRotDefaut"));
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(FRadioRotActive);
    groupe->addButton(FRadioRotDefaut);
    FRadioRotDefaut->setChecked(true);

    auto* tete = new QHBoxLayout;
    tete->addWidget(FStcTextTitre1);
    tete->addStretch(1);
    tete->addWidget(FStcTextRefVLE);
    auto* pied = new QHBoxLayout;
    pied->addWidget(FRadioRotActive);
    pied->addWidget(FRadioRotDefaut);
    pied->addStretch(1);
    auto* mise_en_page = new QVBoxLayout(this);
    mise_en_page->setContentsMargins(4, 4, 4, 4);
    mise_en_page->addLayout(tete);
    mise_en_page->addWidget(FChart, 1);
    mise_en_page->addLayout(pied);

    connect(FRadioRotActive, &QRadioButton::toggled, this, [this] { orientationChoisie(); });
    appliquerTextes();
}

TFrame_Graph_indices_Postes::~TFrame_Graph_indices_Postes() = default;

QString TFrame_Graph_indices_Postes::appliquerTextes() {
    try {
        FRadioRotActive->setText(intitule(134));
        FRadioRotDefaut->setText(intitule(135));
        FChart->setTexte(TScene3D::Emplacement::SousPied, intitule(69));
        FStcTextTitre1->setText(intitule(69));
    } catch (const std::exception& e) {
        return texteException(e);
    }
    return {};
}

void TFrame_Graph_indices_Postes::initDimensionLocal(const TPoint3DLvx& dimensions,
                                                     const TPoint3DLvx& echelle) {
    FChart->initAxes(dimensions.getX(), dimensions.getY(), dimensions.getZ());
    FEchelle = echelle;
    if (FGrVecteur3DPosteFixe)
        FGrVecteur3DPosteFixe->ModifieEchelle(FEchelle);
    if (FGrVecteur3DPosteMobile)
        FGrVecteur3DPosteMobile->ModifieEchelle(FEchelle);
}

void TFrame_Graph_indices_Postes::initTitreGraphe(const QString& titre) {
    FChart->setTexte(TScene3D::Emplacement::Titre, titre);
}

void TFrame_Graph_indices_Postes::miseAJourNumPoste(std::int32_t numero_courant) {
    QString debut;
    try {
        debut = intitule(157);
    } catch (const std::exception&) {
        // Without its catalogue the number still tells the workstation.
    }
    FChart->setTexte(TScene3D::Emplacement::SousTitre,
                     debut + QLatin1Char(' ') + QString::number(numero_courant));
}

void TFrame_Graph_indices_Postes::couleursTexte(double valeur_indice) {
    const QColor c = std::isnan(valeur_indice) ? QColor(128, 128, 128)
                     : valeur_indice > 1       ? QColor(255, 0, 0)
                     : valeur_indice > 0.8     ? QColor(0, 0, 0)
                                               : kVertFonce;
    FChart->setTexte(TScene3D::Emplacement::Pied, QLocale().toString(valeur_indice, 'f', 1));
    FChart->setCouleurTexte(TScene3D::Emplacement::Pied, c);
    FChart->setCouleurTexte(TScene3D::Emplacement::SousPied, c);
}

void TFrame_Graph_indices_Postes::miseAJourNumPoint(std::int32_t numero_point,
                                                    double valeur_indice) {
    FChart->setTexte(TScene3D::Emplacement::SousTitre,
                     QStringLiteral("Point N° ") + QString::number(numero_point));
    couleursTexte(valeur_indice);
}

QColor TFrame_Graph_indices_Postes::couleurIndice(double valeur_indice) {
    // An index that is not a number is neither safe nor a known risk: grey, never green.
    if (std::isnan(valeur_indice))
        return {190, 193, 193};
    if (valeur_indice > 1)
        return {255, 0, 0};
    if (valeur_indice > 0.8)
        return {255, 255, 255};
    return {0, 255, 0};
}

void TFrame_Graph_indices_Postes::dessine_Source(const TSeriePoints3D& sources,
                                                 const TSerieVecteurs3D& fleches) {
    copieSeriePoint3D(sources, *FSeriesSources);
    FSeriesSources->setMarquesVisibles(true);
    copieSerieVecteur3D(fleches, *FSeriesVecteur3DSource);
}

void TFrame_Graph_indices_Postes::afficheContribSource(const std::vector<std::int32_t>& numeros) {
    etiquettesRangs(*FSeriesSources, numeros);
}

void TFrame_Graph_indices_Postes::afficheNumSource(const std::vector<std::int32_t>& numeros) {
    etiquettesValeurs(*FSeriesSources, numeros);
}

void TFrame_Graph_indices_Postes::dessineFiltresSource(const TSeriePoints3D& marques) {
    copieSeriePoint3D(marques, *FSeriesFiltreSources);
}

void TFrame_Graph_indices_Postes::dessineFiltresPoste(const TSeriePoints3D& marques) {
    copieSeriePoint3D(marques, *FSeriesFiltrePostes);
}

void TFrame_Graph_indices_Postes::dessineFiltresPoste(const TPoint3DLvx& origine_poste,
                                                      double profondeur_affichage) {
    FSeriesFiltrePostes->vide();
    ajoutePoint3D(origine_poste, *FSeriesFiltrePostes, kModeleFiltre, profondeur_affichage);
}

void TFrame_Graph_indices_Postes::initPostesFixes(const TSeriePoints3D& postes) {
    copieSeriePoint3D(postes, *FSeriesPostesfixes);
}

void TFrame_Graph_indices_Postes::modifieCouleurEnFonctionIndice(std::int32_t numero_point,
                                                                 double valeur_indice) {
    if (numero_point >= 1 && numero_point <= FSeriesPostesfixes->nbPoints())
        FSeriesPostesfixes->setCouleur(numero_point - 1, couleurIndice(valeur_indice));
    couleursTexte(valeur_indice);
}

void TFrame_Graph_indices_Postes::retablitCouleurPoint(std::int32_t numero_point) {
    if (numero_point >= 1 && numero_point <= FSeriesPostesfixes->nbPoints())
        retablitCouleurPoint3D(numero_point - 1, *FSeriesPostesfixes, kModelePosteFixe);
}

void TFrame_Graph_indices_Postes::modifieVecteur3DPosteFixe(const TPoint3DLvx& origine_poste,
                                                            const TVecteur& vecteur_vise) {
    if (FGrVecteur3DPosteFixe && FGrVecteur3DPosteFixe->getNbVal() > 0)
        FGrVecteur3DPosteFixe->modifieVecteur3D(origine_poste, vecteur_vise, 0);
}

void TFrame_Graph_indices_Postes::initPostesMobiles(const TSeriePoints3D& route,
                                                    const std::vector<TPoint3DLvx>& points_origine,
                                                    const std::vector<TVecteur>& axes_de_vision) {
    copieSeriePoint3D(route, *FSeriesPostesMobiles);
    if (!FGrVecteur3DPosteMobile)
        return;
    FGrVecteur3DPosteMobile->clear();
    const std::size_t n = std::min(points_origine.size(), axes_de_vision.size());
    for (std::size_t k = 1; k < n; ++k)
        FGrVecteur3DPosteMobile->ajouteVecteur3D(points_origine[k], axes_de_vision[k],
                                                 rgbCouleur(kVertFonce));
}

void TFrame_Graph_indices_Postes::modifieCouleurEnFonctionIndice(
    const std::vector<double>& valeurs_indices) {
    for (std::size_t k = 1; k < valeurs_indices.size(); ++k) {
        const int index = static_cast<int>(k) - 1;
        if (index < FSeriesPostesMobiles->nbPoints())
            FSeriesPostesMobiles->setCouleur(index, couleurIndice(valeurs_indices[k]));
    }
}

QString TFrame_Graph_indices_Postes::sauveImageGraph(const QString& fichier) const {
    return FChart->sauveImage(fichier);
}

QImage TFrame_Graph_indices_Postes::image(const QSize& pixels, double points_par_pouce) const {
    return FChart->image(pixels, points_par_pouce);
}

void TFrame_Graph_indices_Postes::orientationChoisie() {
    if (FRadioRotActive->isChecked()) {
        FChart->setModeVue(TScene3D::ModeVue::Rotation);
        FChart->setRotationActive(true);
        return;
    }
    FChart->setRotationActive(false);
    FChart->setModeVue(TScene3D::ModeVue::Orthogonal);
    FChart->setAngleOrthogonal(40);
}

} // namespace lvx
