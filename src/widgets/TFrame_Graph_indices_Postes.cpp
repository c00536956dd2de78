// The workstations' indices in 3D: the frame shows its model in a scene.
#include "widgets/TFrame_Graph_indices_Postes.hpp"

#include "widgets/Biblio_Gr_Point3D.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/SeriesGraphe.hpp"
#include "widgets/TScene3D.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace lvx {

// The usage is settled in the member initialiser, before the body builds the scene's series from
// FModele. A parent object named "Form_Resultat_PosteFixe" turns any usage passed in into
// Usage::PosteFixe.
TFrame_Graph_indices_Postes::TFrame_Graph_indices_Postes(QWidget* parent, Usage usage)
    : QWidget(parent),
      // The fixed-workstation result window is known by its name as well.
      FModele(parent != nullptr && parent->objectName() == QStringLiteral("Form_Resultat_PosteFixe")
                  ? Usage::PosteFixe
                  : usage) {
    setObjectName(QStringLiteral("Frame_Graph_indices_Postes"));
    FChart = new TScene3D(this);
    FChart->setObjectName(QStringLiteral("Chart_indices"));
    // The 40-degree orthogonal angle is the default view. orientationChoisie sets the same angle
    // again when the default button is chosen.
    FChart->setAngleOrthogonal(40);
    FChart->setInfobulles(true);

    // The scene's series mirror the model's, in its order.
    for (const TSerie3D* serie : FModele.series())
        FSeriesScene.push_back(serie->nature() == TSerie3D::Nature::Points
                                   ? static_cast<TSerie3D*>(FChart->ajouteSeriePoints())
                                   : FChart->ajouteSerieVecteurs());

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

    // Only the rotation button's toggled signal is handled. The group is exclusive, so checking
    // either button toggles this one, and orientationChoisie reads its state to choose the mode.
    connect(FRadioRotActive, &QRadioButton::toggled, this, [this] { orientationChoisie(); });
    // appliquerTextes always ends with montre, so the scene receives the model's axes, texts and
    // series before the constructor returns.
    appliquerTextes();
}

// This pushes the whole model into the scene on every change. The axes come from vue.max, and text
// i goes to the Emplacement with value i, so vue.textes must follow that enum's order. Series i of
// the model is copied into FSeriesScene[i], cast by its nature. The indexing therefore relies on
// FModele.series() keeping the count and natures it had when the constructor built FSeriesScene.
// The view mode and rotation are not touched.
void TFrame_Graph_indices_Postes::montre() {
    const VueScene3D& v = FModele.vue;
    FChart->initAxes(v.max[0], v.max[1], v.max[2]);
    for (std::size_t i = 0; i < v.textes.size(); ++i) {
        const auto ou = static_cast<TScene3D::Emplacement>(i);
        FChart->setTexte(ou, v.textes[i].texte);
        FChart->setCouleurTexte(ou, v.textes[i].couleur);
        FChart->setPositionTexte(ou, v.textes[i].position);
    }
    const std::vector<const TSerie3D*> series = FModele.series();
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i]->nature() == TSerie3D::Nature::Points)
            static_cast<TSeriePoints3D*>(FSeriesScene[i])
                ->copieDe(static_cast<const TSeriePoints3D&>(*series[i]));
        else
            static_cast<TSerieVecteurs3D*>(FSeriesScene[i])
                ->copieDe(static_cast<const TSerieVecteurs3D&>(*series[i]));
    }
}

TFrame_Graph_indices_Postes::~TFrame_Graph_indices_Postes() = default;

// The captions are applied one by one. If a catalogue read throws, the captions set before it
// stay, and montre still runs so the scene matches the model.
QString TFrame_Graph_indices_Postes::appliquerTextes() {
    try {
        FRadioRotActive->setText(intitule(134));
        FRadioRotDefaut->setText(intitule(135));
        // Message 69 goes both into the model's sub-foot text, which the scene and the saved
        // picture draw, and into the title label above the chart.
        FModele.vue.texte(TScene3D::Emplacement::SousPied).texte = intitule(69);
        FStcTextTitre1->setText(intitule(69));
    } catch (const std::exception& e) {
        montre();
        return texteException(e);
    }
    montre();
    return {};
}

void TFrame_Graph_indices_Postes::initDimensionLocal(const TPoint3DLvx& dimensions,
                                                     const TPoint3DLvx& echelle) {
    FModele.initDimensionLocal(dimensions, echelle);
    montre();
}

void TFrame_Graph_indices_Postes::initTitreGraphe(const QString& titre) {
    FModele.vue.texte(TScene3D::Emplacement::Titre).texte = titre;
    montre();
}

// If message 157 cannot be read, debut stays empty and the model still receives the workstation
// number.
void TFrame_Graph_indices_Postes::miseAJourNumPoste(std::int32_t numero_courant) {
    QString debut;
    try {
        debut = intitule(157);
    } catch (const std::exception&) {
        // Without its catalogue the number still tells the workstation.
    }
    FModele.numeroPoste(debut, numero_courant);
    montre();
}

void TFrame_Graph_indices_Postes::miseAJourNumPoint(std::int32_t numero_point,
                                                    double valeur_indice) {
    FModele.numeroPoint(numero_point, valeur_indice);
    montre();
}

// The lvx:: qualification matters. Inside the class, an unqualified call would find this static
// member again instead of the free function.
QColor TFrame_Graph_indices_Postes::couleurIndice(double valeur_indice) {
    return lvx::couleurIndice(valeur_indice);
}

void TFrame_Graph_indices_Postes::dessine_Source(const TSeriePoints3D& sources,
                                                 const TSerieVecteurs3D& fleches) {
    FModele.copieSources(sources, fleches);
    montre();
}

void TFrame_Graph_indices_Postes::afficheContribSource(const std::vector<std::int32_t>& numeros) {
    // This labels the model's own copy of the sources, so the labels last until dessine_Source
    // copies the sources again.
    etiquettesRangs(FModele.sources, numeros);
    montre();
}

void TFrame_Graph_indices_Postes::afficheNumSource(const std::vector<std::int32_t>& numeros) {
    etiquettesValeurs(FModele.sources, numeros);
    montre();
}

void TFrame_Graph_indices_Postes::dessineFiltresSource(const TSeriePoints3D& marques) {
    // The marks replace the model's previous filter marks as a whole, rather than being added to
    // them.
    FModele.filtresSources.copieDe(marques);
    montre();
}

void TFrame_Graph_indices_Postes::dessineFiltresPoste(const TSeriePoints3D& marques) {
    FModele.filtresPostes.copieDe(marques);
    montre();
}

void TFrame_Graph_indices_Postes::dessineFiltresPoste(const TPoint3DLvx& origine_poste,
                                                      double profondeur_affichage) {
    FModele.marqueFiltrePoste(origine_poste, profondeur_affichage);
    montre();
}

void TFrame_Graph_indices_Postes::initPostesFixes(const TSeriePoints3D& postes) {
    FModele.postesFixes.copieDe(postes);
    montre();
}

void TFrame_Graph_indices_Postes::modifieCouleurEnFonctionIndice(std::int32_t numero_point,
                                                                 double valeur_indice) {
    FModele.couleurPosteFixe(numero_point, valeur_indice);
    montre();
}

// The number runs from 1, so n = 3 restores point index 2. A number outside 1 .. nbPoints changes
// no colour, but the scene is still refreshed.
void TFrame_Graph_indices_Postes::retablitCouleurPoint(std::int32_t numero_point) {
    if (numero_point >= 1 && numero_point <= FModele.postesFixes.nbPoints())
        retablitCouleurPoint3D(numero_point - 1, FModele.postesFixes, kModelePosteFixe);
    montre();
}

void TFrame_Graph_indices_Postes::modifieVecteur3DPosteFixe(const TPoint3DLvx& origine_poste,
                                                            const TVecteur& vecteur_vise) {
    FModele.viseePosteFixe(origine_poste, vecteur_vise);
    montre();
}

void TFrame_Graph_indices_Postes::initPostesMobiles(const TSeriePoints3D& route,
                                                    const std::vector<TPoint3DLvx>& points_origine,
                                                    const std::vector<TVecteur>& axes_de_vision) {
    FModele.copieRoute(route, points_origine, axes_de_vision);
    montre();
}

void TFrame_Graph_indices_Postes::modifieCouleurEnFonctionIndice(
    const std::vector<double>& valeurs_indices) {
    FModele.couleursRoute(valeurs_indices);
    montre();
}

// The picture is drawn from the model by dessineIndicesPoste, not taken from the scene, so a
// rotation made by the user does not reach the report. The lambda holds a reference to FModele
// that is used only during this call.
QString TFrame_Graph_indices_Postes::sauveImageGraph(const QString& fichier) const {
    // The report's picture: the model in its default view, as lumivex-cli draws it.
    return sauveImageImpression(
        [&m = FModele](QPainter& p, const QRectF& z, double e) { dessineIndicesPoste(p, m, z, e); },
        fichier);
}

QImage TFrame_Graph_indices_Postes::image(const QSize& pixels, double points_par_pouce) const {
    // Unlike sauveImageGraph, this renders the scene itself, so it reflects the view the user set.
    return FChart->image(pixels, points_par_pouce);
}

// Rotation mode enables turning after the mode is set. The default view disables turning first and
// restores the 40-degree angle that the constructor set.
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
