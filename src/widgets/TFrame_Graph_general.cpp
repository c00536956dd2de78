// The room view: its series kept in step with the room, the orientation choices and the picture
// for the report.
#include "widgets/TFrame_Graph_general.hpp"

#include "common/Assertion.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "sources/TSource.hpp"
#include "widgets/Biblio_Gr_Point3D.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/TScene3D.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

namespace lvx {

namespace {

// Item numbers are 1-based: 0 and negative numbers are rejected, and n equal to taille is
// accepted.
bool dans(std::int32_t n, std::size_t taille) {
    return n >= 1 && static_cast<std::size_t>(n) <= taille;
}

// A series that does not exist yet counts as empty, so callers need no separate null test.
bool dansSerie(std::int32_t n, const TSeriePoints3D* serie) {
    return serie != nullptr && n >= 1 && n <= serie->nbPoints();
}

// The legend's small pictures, drawn with the markers' own colours in a 28 × 18 box.
void dessineIconeLegende(QPainter& p, int genre) {
    // Every shape is placed in the 28 × 18 box used by imageLegende and by the report legend,
    // which scales the painter to fit.
    p.setRenderHint(QPainter::Antialiasing, true);
    const auto carre = [&](QPointF c, const QColor& couleur, double h) {
        p.setPen(couleur.darker(170));
        p.setBrush(couleur);
        p.drawRect(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h));
    };
    const auto triangle = [&](QPointF c, const QColor& couleur) {
        p.setPen(couleur.darker(170));
        p.setBrush(couleur);
        p.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - 5), QPointF(c.x() + 5, c.y() + 5),
                                 QPointF(c.x() - 5, c.y() + 5)}));
    };
    // Any genre other than the three view kinds draws the three-square source icon; the
    // constructor and dessineImage pass 1 for sources.
    switch (genre) {
    case kGenreVuePosteFixe:
        triangle({14, 9}, couleurModelePoint(kModelePosteFixe));
        break;
    case kGenreVuePosteMobile:
        p.setPen(QPen(couleurModelePoint(kModelePointTrajet), 1.5));
        p.drawLine(QPointF(6, 11), QPointF(22, 7));
        triangle({6, 10}, couleurModelePoint(kModelePointTrajet));
        triangle({22, 8}, couleurModelePoint(kModelePointTrajet));
        break;
    case kGenreVueGrille:
        p.setPen(QPen(QColor(255, 0, 0), 1));
        // The loop draws four vertical lines at x = 3, 10, 17, 24 and four horizontal lines at y =
        // 3, 7, 11, 15, giving a 3 × 3 cell grid in the grid's red.
        for (int i = 0; i <= 3; ++i) {
            p.drawLine(QPointF(3 + 7 * i, 3), QPointF(3 + 7 * i, 15));
            p.drawLine(QPointF(3, 3 + 4 * i), QPointF(24, 3 + 4 * i));
        }
        break;
    default:
        carre({7, 9}, couleurModelePoint(1), 4);
        carre({15, 9}, couleurModelePoint(2), 4);
        carre({23, 9}, couleurModelePoint(3), 4);
        break;
    }
}

// The transparent background lets the group box show through around the icon.
QPixmap imageLegende(int genre) {
    QPixmap pixmap(28, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    dessineIconeLegende(p, genre);
    return pixmap;
}

} // namespace

// The initial orientation matches the default radio choice, an orthogonal view at 35° with depth
// 75. The toggled signal is connected only after setChecked, so building the widget does not run
// orientationChoisie.
TFrame_Graph_general::TFrame_Graph_general(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame_Graph_general"));
    FChart = new TScene3D(this);
    FChart->setObjectName(QStringLiteral("Chart_general"));
    FChart->setModeVue(TScene3D::ModeVue::Orthogonal);
    FChart->setAngleOrthogonal(35);
    FChart->setProfondeur3D(75);
    FChart->setZoom(93);

    auto* panneau = new QVBoxLayout;
    // The product's name stands in the logo panel.
    auto* logo = new QLabel(QStringLiteral("Lumivex"), this);
    logo->setObjectName(QStringLiteral("PanelLogos"));
    QFont police_logo = logo->font();
    police_logo.setPointSizeF(police_logo.pointSizeF() * 1.6);
    police_logo.setBold(true);
    logo->setFont(police_logo);
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("color: rgb(44, 76, 137);"));
    panneau->addWidget(logo);

    FChkBxNumSource = new QCheckBox(this);
    FChkBxNumSource->setObjectName(QStringLiteral("ChkBx_NumSource"));
    FChkBxNumSource->setText(QStringLiteral("Afficher N° de source"));
    FChkBxNumSource->setEnabled(false);
    panneau->addWidget(FChkBxNumSource);

    FRadioRotActive = new QRadioButton(this);
    FRadioRotActive->setObjectName(QStringLiteral("RadioButtonRotActive"));
    FRadioRotDefaut = new QRadioButton(this);
    FRadioRotDefaut->setObjectName(QStringLiteral("RadioButtonRotDefaut"));
    // The group keeps the two orientation buttons exclusive, so checking the default one unchecks
    // the rotation one.
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(FRadioRotActive);
    groupe->addButton(FRadioRotDefaut);
    FRadioRotDefaut->setChecked(true);
    panneau->addWidget(FRadioRotActive);
    panneau->addWidget(FRadioRotDefaut);

    FGroupBox1 = new QGroupBox(this);
    FGroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* legende = new QGridLayout(FGroupBox1);
    // Each legend row puts the icon in column 0 and a wrapping label in column 1. The label
    // pointer is stored in the member passed by reference, and its caption is filled later by
    // appliquerTextes.
    const auto ligne = [&](int rang, int genre, QLabel*& texte, const char* nom) {
        auto* image = new QLabel(FGroupBox1);
        image->setPixmap(imageLegende(genre));
        texte = new QLabel(FGroupBox1);
        texte->setObjectName(QString::fromLatin1(nom));
        texte->setWordWrap(true);
        legende->addWidget(image, rang, 0);
        legende->addWidget(texte, rang, 1);
    };
    ligne(0, 1, FLblsource, "Lblsource");
    ligne(1, kGenreVuePosteFixe, FLblPWF, "LblPWF");
    ligne(2, kGenreVuePosteMobile, FLblPWM, "LblPWM");
    ligne(3, kGenreVueGrille, FLblGrille, "LblGrille");
    // Stretching the text column gives the captions all the spare width of the box.
    legende->setColumnStretch(1, 1);
    panneau->addWidget(FGroupBox1);
    panneau->addStretch(1);

    auto* cote = new QWidget(this);
    cote->setLayout(panneau);
    // 190 pixels at least, wider when a caption that cannot wrap (the check box) needs it.
    cote->setMinimumWidth(190);
    // A fixed horizontal policy leaves every extra pixel to the chart, which was added with
    // stretch 1.
    cote->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    FCote = cote;
    auto* mise_en_page = new QHBoxLayout(this);
    mise_en_page->setContentsMargins(0, 0, 0, 0);
    mise_en_page->addWidget(FChart, 1);
    mise_en_page->addWidget(cote);

    // The source series is created only with the first source, so before that the box changes
    // nothing.
    connect(FChkBxNumSource, &QCheckBox::toggled, this, [this](bool coche) {
        if (series(TypeObjetLocal::Source).points != nullptr)
            series(TypeObjetLocal::Source).points->setMarquesVisibles(coche);
    });
    // Because the group is exclusive, checking either button toggles the rotation button, so this
    // single connection covers both choices.
    connect(FRadioRotActive, &QRadioButton::toggled, this, [this] { orientationChoisie(); });
    // The raw series and index are forwarded first. The item signal follows only when
    // designationDe recognises the series, that is, when the Designation tests true.
    connect(FChart, &TScene3D::clicSerie, this, [this](TSerie3D* serie, int index) {
        Q_EMIT Chart_generalClickSeries(serie, index);
        if (const Designation d = designationDe(serie, index))
            Q_EMIT elementClique(d.genre, d.numero);
    });

    // Captions are applied last because the panel width computed there depends on the check box
    // text.
    appliquerTextes();
}

TFrame_Graph_general::~TFrame_Graph_general() = default;

// Returns an empty string on success, or the text of the std::exception thrown by any step.
// Captions already set before the failure stay in place.
QString TFrame_Graph_general::appliquerTextes() {
    try {
        FRadioRotActive->setText(intitule(134));
        FRadioRotDefaut->setText(intitule(135));
        FChkBxNumSource->setText(intitule(136));
        FGroupBox1->setTitle(intitule(137));
        FLblsource->setText(intitule(110));
        FLblPWF->setText(intitule(111));
        FLblPWM->setText(intitule(112));
        FLblGrille->setText(intitule(113));
        // For example, a check box hint of 210 with margins of 9 and 9 gives a fixed width of 228;
        // a narrower box keeps 190.
        FCote->setFixedWidth(std::max(190, FChkBxNumSource->sizeHint().width() +
                                               FCote->layout()->contentsMargins().left() +
                                               FCote->layout()->contentsMargins().right()));
    } catch (const std::exception& e) {
        return texteException(e);
    }
    return {};
}

// Rows from the previous call are deleted, and their labels leave the grid with them. The new rows
// follow after the grid's current row count.
void TFrame_Graph_general::setFamillesSources(
    const std::vector<std::pair<int, QString>>& familles) {
    for (QLabel* l : FLignesFamilles)
        delete l;
    FLignesFamilles.clear();
    auto* legende = qobject_cast<QGridLayout*>(FGroupBox1->layout());
    int rang = legende->rowCount();
    for (const auto& [genre, nom] : familles) {
        QPixmap pixmap(28, 18);
        pixmap.fill(Qt::transparent);
        {
            QPainter p(&pixmap);
            const QColor c = couleurModelePoint(genre);
            p.setPen(c.darker(170));
            p.setBrush(c);
            // The 8 × 8 square starts at (10, 5), so its centre is (14, 9), the middle of the 28 ×
            // 18 icon.
            p.drawRect(QRectF(10, 5, 8, 8));
        }
        auto* image = new QLabel(FGroupBox1);
        image->setPixmap(pixmap);
        auto* texte = new QLabel(nom, FGroupBox1);
        texte->setObjectName(QStringLiteral("LblFamille%1").arg(genre));
        legende->addWidget(image, rang, 0);
        legende->addWidget(texte, rang, 1);
        // Both the text and the image are stored, so that the next call deletes the whole row.
        FLignesFamilles.push_back(texte);
        FLignesFamilles.push_back(image);
        ++rang;
    }
    // The panel widens to the longest family name, which reads on one line.
    int large = FCote->minimumWidth();
    // Image labels have empty text and are skipped. For a text hint of 150, spacing 6 and margins
    // 9 and 9, the width is 150 + 28 + 12 + 18 + 24 = 232.
    for (QLabel* l : FLignesFamilles)
        if (!l->text().isEmpty())
            large = std::max(large, l->sizeHint().width() + 28 + 2 * legende->horizontalSpacing() +
                                        FCote->layout()->contentsMargins().left() +
                                        FCote->layout()->contentsMargins().right() + 24);
    FCote->setFixedWidth(large);
}

// ---- room ----

void TFrame_Graph_general::initDimensionLocal(const TPoint3DLvx& dimensions,
                                              const TPoint3DLvx& echelle) {
    // The point depth is one thirtieth of the room width: a width of 6 gives 0.2. The depth is
    // pushed to every existing route and point series, so a rescale applies to items already
    // drawn.
    FChart->initAxes(dimensions.getX(), dimensions.getY(), dimensions.getZ());
    Fdepth = dimensions.getY() / 30.0;
    FEchelle = echelle;
    // The vector helper exists only once a source has been added, so it may still be null here.
    if (FGrVecteur3DSource)
        FGrVecteur3DSource->ModifieEchelle(FEchelle);
    for (TSeriePoints3D* route : FListeSeriesPMobile)
        route->setProfondeur(Fdepth);
    for (const SeriesGenre& s : FSeries)
        if (s.nombre > 0 && s.points != nullptr)
            s.points->setProfondeur(Fdepth);
}

// Everything previously drawn is released before the room is stored, and only the pointer is kept,
// so later updates read the room through it. Each item is added before its filter mark is placed,
// because placeMarque only moves a point that ajouteSeries created.
void TFrame_Graph_general::afficheLocal(const TLocal& local) {
    libereGraphGeneral();
    FLocal = &local;
    initDimensionLocal(TPoint3DLvx(local.getLongueur(), local.getLargeur(), local.getHauteur()),
                       local.getEchelle());
    const auto montre = [&](TypeObjetLocal type, std::int32_t nombre) {
        for (std::int32_t n = 1; n <= nombre; ++n) {
            ajouteSeries(type, n);
            placeMarque(type, n);
        }
    };
    montre(TypeObjetLocal::Source, local.getNbSource());
    montre(TypeObjetLocal::PosteFixe, local.getNbPWFixe());
    montre(TypeObjetLocal::Grille, local.getNbGrille());
    montre(TypeObjetLocal::PosteMobile, local.getNbPWMobil());
}

// ---- items ----

namespace {

// What the view draws of each kind: the title of its series (which tells the clicked item's
// kind), that of its filter marks (none for the grids), in the order of TypeObjetLocal.
struct GenreVue {
    TypeObjetLocal type;
    const char* titre;
    const char* titreFiltres;
};

// The table is indexed by the enum's integer value, so its rows must follow the order of
// TypeObjetLocal.
constexpr std::array<GenreVue, 4> kGenresVue{{
    {TypeObjetLocal::Source, kTitreSources, kTitreFiltreSource},
    {TypeObjetLocal::PosteFixe, kTitrePostesFixes, kTitreFiltrePostesFixes},
    {TypeObjetLocal::PosteMobile, kTitrePostesMobiles, kTitreFiltrePostesMobiles},
    {TypeObjetLocal::Grille, kTitreGrille, nullptr},
}};

const GenreVue& genreVue(TypeObjetLocal type) {
    // The assertion catches a table row that no longer matches its enum position.
    const GenreVue& g = kGenresVue[static_cast<std::size_t>(type)];
    LVX_ASSERT(g.type == type);
    return g;
}

// The assertion requires a kind that maps to a post type; in this file it is reached only for
// fixed posts, routes and grids.
const TPoste& posteDe(const TLocal& local, TypeObjetLocal type, std::int32_t n) {
    const std::optional<TypePoste> poste = typePosteDe(type);
    LVX_ASSERT(poste.has_value());
    return local.poste(*poste, n);
}

} // namespace

// Each route and grid is pushed at the back of its list, and a route's tag is its list size plus
// one, so n is expected to be the newest number of its kind. The count of that kind rises by one
// at the end.
void TFrame_Graph_general::ajouteSeries(TypeObjetLocal type, std::int32_t n) {
    const TLocal& l = *FLocal;
    switch (type) {
    case TypeObjetLocal::Source: {
        const TSource& source = l.getListeSource(n);
        // The source series, its vector series and the vector helper are all created together, on
        // the first source.
        if (series(type).points == nullptr)
            creeSeriesSource();
        const int genre = source.getNumGenreSource();
        ajoutePoint3D(source.getCentreSourceDansRepereGeneral(), *series(type).points, genre,
                      Fdepth);
        // The vector starts at the source centre along its normal, in the family colour.
        // FGenresSources grows in step with the point series, so designationDe and modifieSeries
        // can index both with n − 1.
        FGrVecteur3DSource->ajouteVecteur3D(source.getCentreSourceDansRepereGeneral(),
                                            source.getNormaleS(),
                                            rgbCouleur(couleurModelePoint(genre)));
        FGenresSources.push_back(genre);
        break;
    }
    case TypeObjetLocal::PosteFixe: {
        TSeriePoints3D*& points = series(type).points;
        if (points == nullptr)
            points = FChart->ajouteSeriePoints(QString::fromLatin1(genreVue(type).titre));
        ajoutePoint3D(posteDe(l, type, n).getOrigine(), *points, kModelePosteFixe, Fdepth);
        break;
    }
    case TypeObjetLocal::PosteMobile: {
        TSeriePoints3D* route =
            FChart->ajouteSeriePoints(QString::fromLatin1(genreVue(type).titre));
        // The tag is the route's 1-based number, read back by designationDe; supprimeSeries
        // renumbers the tags after a removal.
        route->setTag(static_cast<int>(FListeSeriesPMobile.size()) + 1);
        route->setLignesVisibles(true);
        route->setCouleurLigne(couleurModelePoint(kModelePointTrajet).darker(115));
        route->setMarqueur(formeModelePoint(kModelePointTrajet),
                           tailleModelePoint(kModelePointTrajet));
        route->setProfondeur(Fdepth);
        // The static_cast relies on posteDe returning the mobile post object for this kind.
        remplitTrajet(*route, static_cast<const TPosteWMobil&>(posteDe(l, type, n)));
        FChart->placeEnTete(route);
        FListeSeriesPMobile.push_back(route);
        break;
    }
    case TypeObjetLocal::Grille: {
        const auto& grille = static_cast<const TQuadrillage&>(posteDe(l, type, n));
        TSerieSurface3D* maillage = FChart->ajouteSerieSurface();
        initSerieGrille(*maillage);
        traceGrille(grille.getOrigine(), grille.getNx(), grille.getNy(), *maillage, grille.getLy(),
                    grille.getLx());
        FChart->placeEnTete(maillage);
        FListeSeriesgrille.push_back(maillage);
        break;
    }
    }
    // Every kind except grids gets one filter point per item, first placed outside the room at
    // depth 0. placeMarque then moves it onto the item when the item has a filter.
    if (genreVue(type).titreFiltres != nullptr)
        ajoutePoint3D(pointHorsLocal(), serieFiltresCreee(type), kModeleFiltre, 0);
    ++series(type).nombre;
}

// An n outside the drawn items is ignored, so an update for an item never added has no effect.
void TFrame_Graph_general::modifieSeries(TypeObjetLocal type, std::int32_t n) {
    const TLocal& l = *FLocal;
    TSeriePoints3D* points = series(type).points;
    switch (type) {
    case TypeObjetLocal::Source: {
        if (!dansSerie(n, points))
            return;
        const TSource& source = l.getListeSource(n);
        const int genre = source.getNumGenreSource();
        modifiePoint3D(source.getCentreSourceDansRepereGeneral(), n - 1, *points, genre);
        // The vector is updated only when its index exists in the helper, which has its own count.
        if (n <= FGrVecteur3DSource->getNbVal()) {
            FGrVecteur3DSource->modifieVecteur3D(source.getCentreSourceDansRepereGeneral(),
                                                 source.getNormaleS(), n - 1);
            FGrVecteur3DSource->modifieCouleur(n - 1, rgbCouleur(couleurModelePoint(genre)));
        }
        // Index n − 1 is valid here because dansSerie passed and this vector has one entry per
        // point.
        FGenresSources[static_cast<std::size_t>(n - 1)] = genre;
        return;
    }
    case TypeObjetLocal::PosteFixe:
        if (dansSerie(n, points))
            modifiePoint3D(posteDe(l, type, n).getOrigine(), n - 1, *points, kModelePosteFixe);
        return;
    case TypeObjetLocal::PosteMobile:
        if (dans(n, FListeSeriesPMobile.size()))
            remplitTrajet(*FListeSeriesPMobile[static_cast<std::size_t>(n - 1)],
                          static_cast<const TPosteWMobil&>(posteDe(l, type, n)));
        return;
    case TypeObjetLocal::Grille:
        if (dans(n, FListeSeriesgrille.size())) {
            const auto& grille = static_cast<const TQuadrillage&>(posteDe(l, type, n));
            traceGrille(grille.getOrigine(), grille.getNx(), grille.getNy(),
                        *FListeSeriesgrille[static_cast<std::size_t>(n - 1)], grille.getLy(),
                        grille.getLx());
        }
        return;
    }
}

// Out-of-range numbers return before the count changes, so nombre drops only after a real removal.
void TFrame_Graph_general::supprimeSeries(TypeObjetLocal type, std::int32_t n) {
    SeriesGenre& s = series(type);
    switch (type) {
    case TypeObjetLocal::Source:
    case TypeObjetLocal::PosteFixe:
        if (!dansSerie(n, s.points))
            return;
        s.points->supprime(n - 1);
        if (type == TypeObjetLocal::Source) {
            if (n <= FGrVecteur3DSource->getNbVal())
                FGrVecteur3DSource->supprimeVecteur3D(n - 1);
            // The genre list shrinks at the same index as the points, so the two stay parallel.
            FGenresSources.erase(FGenresSources.begin() + (n - 1));
        }
        // The remaining items keep their numbers in the room: relabel them 1, 2, ...
        for (int i = 0; i < s.points->nbPoints(); ++i)
            s.points->setEtiquette(i, QString::number(i + 1));
        break;
    case TypeObjetLocal::PosteMobile:
        if (!dans(n, FListeSeriesPMobile.size()))
            return;
        FChart->supprimeSerie(FListeSeriesPMobile[static_cast<std::size_t>(n - 1)]);
        FListeSeriesPMobile.erase(FListeSeriesPMobile.begin() + (n - 1));
        // The later routes move down one place: their tags follow their new numbers.
        for (std::size_t i = 0; i < FListeSeriesPMobile.size(); ++i)
            FListeSeriesPMobile[i]->setTag(static_cast<int>(i) + 1);
        break;
    case TypeObjetLocal::Grille:
        if (!dans(n, FListeSeriesgrille.size()))
            return;
        FChart->supprimeSerie(FListeSeriesgrille[static_cast<std::size_t>(n - 1)]);
        FListeSeriesgrille.erase(FListeSeriesgrille.begin() + (n - 1));
        break;
    }
    // Grids never get a filter series, so for them this test is false.
    if (dansSerie(n, s.filtres))
        s.filtres->supprime(n - 1);
    --s.nombre;
}

// The route is emptied and refilled with points 1 to indiceMaxPoints; a post with no points leaves
// an empty route.
void TFrame_Graph_general::remplitTrajet(TSeriePoints3D& serie, const TPosteWMobil& poste) {
    serie.vide();
    for (std::int32_t k = 1; k <= poste.indiceMaxPoints(); ++k)
        ajoutePoint3D(poste.coordPoint(k), serie, kModelePointTrajet, Fdepth);
}

// The source numbers start hidden and the box unchecked. setChecked may fire the toggled handler,
// which finds the series already assigned.
void TFrame_Graph_general::creeSeriesSource() {
    TSeriePoints3D*& points = series(TypeObjetLocal::Source).points;
    points = FChart->ajouteSeriePoints(QString::fromLatin1(kTitreSources));
    points->setTaillePoliceMarques(12);
    FSeriesVecteur3DSource = FChart->ajouteSerieVecteurs(QStringLiteral("VECTEURS SOURCES"));
    FSeriesVecteur3DSource->setLargeurStylo(1);
    FSeriesVecteur3DSource->setCliquable(false);
    FGrVecteur3DSource = std::make_unique<TGRVecteur3D>();
    FGrVecteur3DSource->initSerie(FSeriesVecteur3DSource, FEchelle);
    FChkBxNumSource->setChecked(false);
    points->setMarquesVisibles(false);
}

// ---- filter marks ----

TSeriePoints3D& TFrame_Graph_general::serieFiltresCreee(TypeObjetLocal type) {
    // The pointer is taken by reference, so the filter series is created once per kind and kept in
    // FSeries.
    TSeriePoints3D*& serie = series(type).filtres;
    if (serie == nullptr) {
        serie = FChart->ajouteSeriePoints(QString::fromLatin1(genreVue(type).titreFiltres));
        // A mark lies on its item: clicks go through it to the item.
        serie->setCliquable(false);
        serie->setMarqueur(formeModelePoint(kModeleFiltre), tailleModelePoint(kModeleFiltre));
    }
    return *serie;
}

// Does nothing unless the item's filter point exists. The point moves onto the item when it has a
// filter and back outside the room when it does not.
void TFrame_Graph_general::placeMarque(TypeObjetLocal type, std::int32_t n) {
    TSeriePoints3D* serie = series(type).filtres;
    if (!dansSerie(n, serie))
        return;
    bool filtre = false;
    TPoint3DLvx position;
    if (type == TypeObjetLocal::Source) {
        const TSource& source = FLocal->getListeSource(n);
        filtre = source.getAUnFiltre();
        position = source.getCentreSourceDansRepereGeneral();
    } else {
        const TPoste& poste = posteDe(*FLocal, type, n);
        filtre = poste.getAUnFiltre();
        position = poste.getOrigine();
    }
    modifiePoint3D(filtre ? position : pointHorsLocal(), n - 1, *serie, kModeleFiltre);
    serie->setProfondeur(0);
}

// ---- highlight ----

void TFrame_Graph_general::modifieCouleurPoint(std::int32_t n, int genre) {
    TSeriePoints3D* const sources = series(TypeObjetLocal::Source).points;
    TSeriePoints3D* const fixes = series(TypeObjetLocal::PosteFixe).points;
    switch (genre) {
    case kGenreVuePosteFixe:
        if (dansSerie(n, fixes))
            surlignePoint3D(n - 1, *fixes);
        return;
    case kGenreVuePosteMobile:
        if (dans(n, FListeSeriesPMobile.size())) {
            TSeriePoints3D& route = *FListeSeriesPMobile[static_cast<std::size_t>(n - 1)];
            for (int i = 0; i < route.nbPoints(); ++i)
                surlignePoint3D(i, route);
        }
        return;
    case kGenreVueGrille:
        if (dans(n, FListeSeriesgrille.size()))
            FListeSeriesgrille[static_cast<std::size_t>(n - 1)]->setCouleurStylo(
                couleurSurlignage());
        return;
    default:
        if (dansSerie(n, sources))
            surlignePoint3D(n - 1, *sources);
        return;
    }
}

// Sources get their colour back from the genre passed in, so the caller must give the family the
// source was drawn with. Grids return to the red shown in the legend.
void TFrame_Graph_general::retabliCouleurPoint(std::int32_t n, int genre) {
    TSeriePoints3D* const sources = series(TypeObjetLocal::Source).points;
    TSeriePoints3D* const fixes = series(TypeObjetLocal::PosteFixe).points;
    switch (genre) {
    case kGenreVuePosteFixe:
        if (dansSerie(n, fixes))
            retablitCouleurPoint3D(n - 1, *fixes, kModelePosteFixe);
        return;
    case kGenreVuePosteMobile:
        if (dans(n, FListeSeriesPMobile.size())) {
            TSeriePoints3D& route = *FListeSeriesPMobile[static_cast<std::size_t>(n - 1)];
            for (int i = 0; i < route.nbPoints(); ++i)
                retablitCouleurPoint3D(i, route, kModelePointTrajet);
        }
        return;
    case kGenreVueGrille:
        if (dans(n, FListeSeriesgrille.size()))
            FListeSeriesgrille[static_cast<std::size_t>(n - 1)]->setCouleurStylo(QColor(255, 0, 0));
        return;
    default:
        if (dansSerie(n, sources))
            retablitCouleurPoint3D(n - 1, *sources, genre);
        return;
    }
}

// ---- series for the result charts ----

const TSeriePoints3D* TFrame_Graph_general::seriePoints(TypeObjetLocal type, std::int32_t n) const {
    // Routes are one series each; every other kind shares one series, which may still be null.
    if (type == TypeObjetLocal::PosteMobile)
        return dans(n, FListeSeriesPMobile.size())
                   ? FListeSeriesPMobile[static_cast<std::size_t>(n - 1)]
                   : nullptr;
    return series(type).points;
}

const TSeriePoints3D* TFrame_Graph_general::serieFiltres(TypeObjetLocal type) const {
    return series(type).filtres;
}

const TSerieSurface3D* TFrame_Graph_general::getSeriesGrille(std::int32_t n) const {
    return dans(n, FListeSeriesgrille.size()) ? FListeSeriesgrille[static_cast<std::size_t>(n - 1)]
                                              : nullptr;
}

std::int32_t TFrame_Graph_general::nbObjets(TypeObjetLocal type) const {
    return series(type).nombre;
}

// ---- picture, release ----

QString TFrame_Graph_general::sauveImageGraphGeneral(const QString& fichier) {
    // The picture always shows the source numbers; the box gets its state back, even when the
    // file cannot be written.
    const bool coche = FChkBxNumSource->isChecked();
    // Restoring runs with signals blocked, so the toggled handler does not run; the marks are set
    // directly instead.
    const auto retablit = [this, coche] {
        const QSignalBlocker bloque(FChkBxNumSource);
        FChkBxNumSource->setChecked(coche);
        if (series(TypeObjetLocal::Source).points != nullptr)
            series(TypeObjetLocal::Source).points->setMarquesVisibles(coche);
    };
    {
        // Signals are blocked so that forcing the box on does not go through the toggled handler;
        // the marks are shown just below.
        const QSignalBlocker bloque(FChkBxNumSource);
        FChkBxNumSource->setChecked(true);
    }
    if (series(TypeObjetLocal::Source).points != nullptr)
        series(TypeObjetLocal::Source).points->setMarquesVisibles(true);
    // The check box state and the marks are restored on both the normal and the throwing path, and
    // the exception is rethrown unchanged.
    try {
        const QString ecrit = sauveImageImpression(
            [this](QPainter& p, const QRectF& z, double e) { dessineImage(p, z, e); }, fichier);
        retablit();
        return ecrit;
    } catch (...) {
        retablit();
        throw;
    }
}

void TFrame_Graph_general::dessineImage(QPainter& peintre, const QRectF& zone,
                                        double echelle) const {
    // The chart, and below it the legend of the kinds of items the room holds, so that the
    // picture reads on its own in the report.
    struct Entree {
        int genre;
        QString texte;
    };
    std::vector<Entree> entrees;
    const auto ajoute = [&](bool present, int genre, const QLabel* libelle) {
        if (present && !libelle->text().isEmpty())
            entrees.push_back({genre, libelle->text()});
    };
    // Only kinds present in the room with a non-empty caption get a legend entry. Sources use
    // genre 1, which draws the three-square icon.
    ajoute(nbObjets(TypeObjetLocal::Source) > 0, 1, FLblsource);
    ajoute(nbObjets(TypeObjetLocal::PosteFixe) > 0, kGenreVuePosteFixe, FLblPWF);
    ajoute(nbObjets(TypeObjetLocal::PosteMobile) > 0, kGenreVuePosteMobile, FLblPWM);
    ajoute(nbObjets(TypeObjetLocal::Grille) > 0, kGenreVueGrille, FLblGrille);
    // The legend band is 30 pixels times the scale, for example 60 at scale 2, and the chart takes
    // the rest of the height. With no entries the chart fills the whole zone.
    const double bande = entrees.empty() ? 0 : 30 * echelle;
    FChart->dessine(peintre, QRectF(zone.left(), zone.top(), zone.width(), zone.height() - bande),
                    echelle);
    if (entrees.empty())
        return;
    peintre.save();
    QFont police;
    // Eight points at 96 dpi are 10.67 pixels: at scale 1 this rounds to 11 pixels, at scale 3 to
    // 32. The floor of 1 keeps a tiny scale from giving a zero size.
    police.setPixelSize(std::max(1, static_cast<int>(std::lround(8 * 96.0 / 72.0 * echelle))));
    peintre.setFont(police);
    const QFontMetricsF mesures(police);
    const double image_l = 28 * echelle;
    const double image_h = 18 * echelle;
    const double ecart = 18 * echelle;
    double largeur = 0;
    // Each entry adds its icon, a 6-pixel space, its text and an 18-pixel gap. The last gap is
    // taken off before centring: two entries of 112 each span 206, starting 103 left of the
    // centre.
    for (const Entree& e : entrees)
        largeur += image_l + 6 * echelle + mesures.horizontalAdvance(e.texte) + ecart;
    double x = zone.center().x() - (largeur - ecart) / 2;
    const double y = zone.bottom() - bande / 2;
    for (const Entree& e : entrees) {
        peintre.save();
        // The painter is moved to the icon's top-left corner and scaled, so the 28 × 18 drawing of
        // dessineIconeLegende keeps its proportions at any scale.
        peintre.translate(x, y - image_h / 2);
        peintre.scale(echelle, echelle);
        dessineIconeLegende(peintre, e.genre);
        peintre.restore();
        x += image_l + 6 * echelle;
        peintre.setPen(Qt::black);
        // Putting the baseline half an ascent below the band's middle, less one scaled pixel,
        // centres the text on the icon.
        peintre.drawText(QPointF(x, y + mesures.ascent() / 2 - echelle), e.texte);
        x += mesures.horizontalAdvance(e.texte) + ecart;
    }
    peintre.restore();
}

QImage TFrame_Graph_general::imageGraphGeneral(const QSize& pixels, double points_par_pouce) const {
    return imageGraphe([this](QPainter& p, const QRectF& z, double e) { dessineImage(p, z, e); },
                       pixels, points_par_pouce);
}

// The series are emptied from the chart before the lists and FSeries are cleared, so no stored
// pointer outlives its series. With FLocal null, objetModifie ignores further changes.
void TFrame_Graph_general::libereGraphGeneral() {
    FLocal = nullptr;
    FChart->videSeries();
    FListeSeriesgrille.clear();
    FListeSeriesPMobile.clear();
    FSeries = {};
    FSeriesVecteur3DSource = nullptr;
    FGrVecteur3DSource.reset();
    FGenresSources.clear();
}

// ---- orientation, picking ----

void TFrame_Graph_general::orientationChoisie() {
    // The rotation view uses depth 100 and zoom 80; the default choice returns to the orthogonal
    // settings.
    if (FRadioRotActive->isChecked()) {
        FChart->setModeVue(TScene3D::ModeVue::Rotation);
        FChart->setRotationActive(true);
        FChart->setProfondeur3D(100);
        FChart->setZoom(80);
        return;
    }
    FChart->setRotationActive(false);
    FChart->setModeVue(TScene3D::ModeVue::Orthogonal);
    FChart->setAngleOrthogonal(35);
    FChart->setProfondeur3D(75);
    FChart->setZoom(94);
}

// Sources are named by their family and a 1-based number, fixed posts by index + 1, and routes by
// their tag while keeping the clicked point's index. Grids get their list position and index −1.
// An unknown series, or a source index outside the genre list, gives an empty designation.
TFrame_Graph_general::Designation TFrame_Graph_general::designationDe(const TSerie3D* serie,
                                                                      int index) const {
    if (serie == nullptr)
        return {};
    if (serie == series(TypeObjetLocal::Source).points && index >= 0 &&
        static_cast<std::size_t>(index) < FGenresSources.size())
        return {FGenresSources[static_cast<std::size_t>(index)], index + 1, serie, index};
    if (serie == series(TypeObjetLocal::PosteFixe).points)
        return {kGenreVuePosteFixe, index + 1, serie, index};
    for (const TSeriePoints3D* route : FListeSeriesPMobile)
        if (serie == route)
            return {kGenreVuePosteMobile, route->tag(), serie, index};
    for (std::size_t g = 0; g < FListeSeriesgrille.size(); ++g)
        if (serie == FListeSeriesgrille[g])
            return {kGenreVueGrille, static_cast<std::int32_t>(g) + 1, serie, -1};
    return {};
}

TFrame_Graph_general::Designation
TFrame_Graph_general::designationEn(const QPointF& point_graphe) const {
    const TScene3D::Designation d = FChart->designationEn(point_graphe);
    return designationDe(d.serie, d.index);
}

// Returns (−1, −1) when the item is not drawn. For a grid, the point is the middle between its
// first and last nodes, at the first node's height, and only once the mesh is complete.
QPointF TFrame_Graph_general::positionEcran(int genre, std::int32_t n, int index_point) const {
    TSeriePoints3D* const sources = series(TypeObjetLocal::Source).points;
    TSeriePoints3D* const fixes = series(TypeObjetLocal::PosteFixe).points;
    switch (genre) {
    case kGenreVuePosteFixe:
        if (dansSerie(n, fixes))
            return FChart->pointEcran(*fixes, n - 1);
        break;
    case kGenreVuePosteMobile:
        if (const TSeriePoints3D* route = seriePoints(TypeObjetLocal::PosteMobile, n);
            route != nullptr && index_point >= 0 && index_point < route->nbPoints())
            return FChart->pointEcran(*route, index_point);
        break;
    case kGenreVueGrille:
        if (const TSerieSurface3D* m = getSeriesGrille(n); m != nullptr && m->complete()) {
            const TPoint3DLvx& a = m->noeud(0, 0);
            const TPoint3DLvx& b = m->noeud(m->nbNoeudsX() - 1, m->nbNoeudsProfondeur() - 1);
            return FChart->pointEcran(
                TPoint3DLvx((a.getX() + b.getX()) / 2, (a.getY() + b.getY()) / 2, a.getZ()));
        }
        break;
    default:
        if (dansSerie(n, sources))
            return FChart->pointEcran(*sources, n - 1);
        break;
    }
    return {-1, -1};
}

// ---- following the room ----

void TFrame_Graph_general::objetModifie(TypeObjetLocal type, std::int32_t n,
                                        OperationLocal operation) {
    // Before any room is shown, or after a release, changes are ignored.
    if (FLocal == nullptr)
        return;
    switch (operation) {
    case OperationLocal::Suppression:
        supprimeSeries(type, n);
        // A removal returns before placeMarque because the item and its mark are already gone.
        return;
    case OperationLocal::Ajout:
        ajouteSeries(type, n);
        break;
    case OperationLocal::Modification:
        modifieSeries(type, n);
        break;
    // A filter change only moves the item's filter mark, which the shared call below does for
    // additions and changes too.
    case OperationLocal::Filtre:
        break;
    }
    placeMarque(type, n);
}

} // namespace lvx
