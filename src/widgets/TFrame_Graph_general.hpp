// The room view of the main window: the room as a 3D box holding its sources (with normal
// arrows), fixed workstations, mobile workstations' routes, work-area grids and the filter
// marks, kept in step with the room item by item; with the source-number box, the choice of
// orientation and the legend.
#pragma once

#include "exposure/GenresObjet.hpp"
#include "geometry/TGRVecteur3D.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "widgets/SeriesGraphe.hpp"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QRadioButton;

namespace lvx {

class TLocal;
class TPosteWMobil;
class TScene3D;

// Item kinds of the room view (a source is designated by its genre, 1 .. 12 but these).
inline constexpr int kGenreVuePosteFixe = kGenrePosteFixe;
inline constexpr int kGenreVuePosteMobile = kGenrePosteMobile;
inline constexpr int kGenreVueGrille = kGenreGrille;

// Series titles, which tell the clicked item's kind.
inline constexpr const char* kTitreSources = "SOURCES";
inline constexpr const char* kTitrePostesFixes = "POSTES DE TRAVAIL FIXE";
inline constexpr const char* kTitrePostesMobiles = "POSTES DE TRAVAIL MOBILE";
inline constexpr const char* kTitreGrille = "ZONE DE TRAVAIL ";
inline constexpr const char* kTitreFiltrePostesFixes = "FILTRE POSTES DE TRAVAIL FIXE";
inline constexpr const char* kTitreFiltrePostesMobiles = "FILTRE POSTES DE TRAVAIL MOBILE";
inline constexpr const char* kTitreFiltreSource = "FILTRE SOURCE";

class TFrame_Graph_general : public QWidget {
    Q_OBJECT

public:
    explicit TFrame_Graph_general(QWidget* parent = nullptr);
    ~TFrame_Graph_general() override;

    // Captions of the frame's own controls from the Intitule catalogue (134 .. 137, and the
    // legend's 110 .. 113). Returns the error text when a catalogue cannot be read (captions
    // then stay as they were), an empty string otherwise.
    QString appliquerTextes();
    // The key of the sources' colours: one line per family (its genre and its name), below the
    // legend; called again it replaces the lines.
    void setFamillesSources(const std::vector<std::pair<int, QString>>& familles);
    const std::vector<QLabel*>& lignesFamilles() const { return FLignesFamilles; }

    // ---- the room ----
    // Axes 0 .. length (x), width (y), height (z); marker depth := width / 30; the arrows take
    // the room's scale.
    void initDimensionLocal(const TPoint3DLvx& dimensions, const TPoint3DLvx& echelle);
    // Clears the view and shows every item of the room in the order of an opened project:
    // sources, fixed workstations, grids, mobile workstations, each with its filter mark. The
    // view then follows that room (see objetModifie) until it is cleared or shows another.
    void afficheLocal(const TLocal& local);
    // Item n (from 1) of that kind of the room shown was added, modified, deleted or given a
    // filter: its series follow. Adding an item also adds its filter mark, parked outside the
    // room (pointHorsLocal(), not drawn) until the item carries a filter; a deletion (n is the
    // number the item had) renumbers the later items. Numbers of missing items change nothing;
    // nothing happens without a room.
    void objetModifie(lvx::TypeObjetLocal type, std::int32_t n, lvx::OperationLocal operation);

    // Highlight of item n of a kind: 6 fixed workstation, 7 every point of route n, 8 the mesh
    // of grid n, any other kind source n. Restoring gives back the kind's colour (for a source,
    // the colour of the genre passed as kind).
    void modifieCouleurPoint(std::int32_t n, int genre);
    void retabliCouleurPoint(std::int32_t n, int genre);

    // The series themselves, for the result charts to copy (nullptr before the kind's first
    // item): the points of the sources or of the fixed workstations, route n of the mobile
    // workstations (none for the grids); the filter marks of a kind, one per item (none for the
    // grids); the mesh of grid n; the sources' arrows.
    const TSeriePoints3D* seriePoints(TypeObjetLocal type, std::int32_t n = 1) const;
    const TSeriePoints3D* serieFiltres(TypeObjetLocal type) const;
    const TSerieSurface3D* getSeriesGrille(std::int32_t n) const;
    const TSerieVecteurs3D* getSeriesVecteur3DSource() const { return FSeriesVecteur3DSource; }

    // The room picture at print resolution, with the legend of the items shown and the source
    // numbers whatever the box's state (which is left as it was). PNG; a name ending in ".emf" is
    // written under ".png". Throws ErreurFichier when it cannot be written; returns the name
    // written.
    QString sauveImageGraphGeneral(const QString& fichier);
    // The picture as saved (the chart with, below it, the legend of the kinds of items shown),
    // the source numbers as the box says.
    QImage imageGraphGeneral(const QSize& pixels, double points_par_pouce) const;
    // Frees every series, the arrows and the scale; the four counts return to 0.
    void libereGraphGeneral();

    // ---- picking ----
    // The item a click designates: its kind (a source's genre, 6, 7 or 8), its number from 1,
    // and the series and point clicked.
    struct Designation {
        int genre = 0;
        std::int32_t numero = 0;
        const TSerie3D* serie = nullptr;
        int indexPoint = -1;
        explicit operator bool() const { return serie != nullptr; }
    };
    // What a click at that point of the chart (Chart_general's coordinates) designates.
    Designation designationEn(const QPointF& point_graphe) const;
    // Where the marker of item n of a kind is drawn in the chart (route n: its first point).
    QPointF positionEcran(int genre, std::int32_t n, int index_point = 0) const;

    // ---- components ----
    TScene3D* Chart_general() const { return FChart; }
    QCheckBox* ChkBx_NumSource() const { return FChkBxNumSource; }
    QRadioButton* RadioButtonRotActive() const { return FRadioRotActive; }
    QRadioButton* RadioButtonRotDefaut() const { return FRadioRotDefaut; }
    QGroupBox* GroupBox1() const { return FGroupBox1; }
    QLabel* Lblsource() const { return FLblsource; }
    QLabel* LblPWF() const { return FLblPWF; }
    QLabel* LblPWM() const { return FLblPWM; }
    QLabel* LblGrille() const { return FLblGrille; }

    // How many items of that kind the view shows, and the markers' depth.
    std::int32_t nbObjets(TypeObjetLocal type) const;
    double getDepth() const { return Fdepth; }

Q_SIGNALS:
    // A click on a clickable marker or mesh: the raw series and point (as the chart gives it)
    // and the item it designates.
    void Chart_generalClickSeries(const lvx::TSerie3D* serie, int index_point);
    void elementClique(int genre, std::int32_t numero);

private:
    void orientationChoisie();
    Designation designationDe(const TSerie3D* serie, int index) const;
    void dessineImage(QPainter& peintre, const QRectF& zone, double echelle) const;
    // The series of item n of the room shown, by kind.
    void ajouteSeries(TypeObjetLocal type, std::int32_t n);
    void modifieSeries(TypeObjetLocal type, std::int32_t n);
    void supprimeSeries(TypeObjetLocal type, std::int32_t n);
    // Filter mark n of the kind: on its item when the item carries a filter, else parked.
    void placeMarque(TypeObjetLocal type, std::int32_t n);
    void creeSeriesSource();
    TSeriePoints3D& serieFiltresCreee(TypeObjetLocal type);
    void remplitTrajet(TSeriePoints3D& serie, const TPosteWMobil& poste);

    TScene3D* FChart = nullptr;
    QCheckBox* FChkBxNumSource = nullptr;
    QRadioButton* FRadioRotActive = nullptr;
    QRadioButton* FRadioRotDefaut = nullptr;
    QGroupBox* FGroupBox1 = nullptr;
    QLabel* FLblsource = nullptr;
    QLabel* FLblPWF = nullptr;
    QLabel* FLblPWM = nullptr;
    QLabel* FLblGrille = nullptr;
    QWidget* FCote = nullptr;             // the side panel: logo, view choices and legend
    std::vector<QLabel*> FLignesFamilles; // name then colour of each family, in pairs

    double Fdepth = 0;
    TPoint3DLvx FEchelle;
    // The series of one kind of item, owned by the chart (these point into it).
    struct SeriesGenre {
        std::int32_t nombre = 0;
        TSeriePoints3D* points = nullptr;  // sources, fixed workstations: a point per item
        TSeriePoints3D* filtres = nullptr; // a filter mark per item (not for the grids)
    };
    std::array<SeriesGenre, 4> FSeries{}; // by TypeObjetLocal
    SeriesGenre& series(TypeObjetLocal type) { return FSeries[static_cast<std::size_t>(type)]; }
    const SeriesGenre& series(TypeObjetLocal type) const {
        return FSeries[static_cast<std::size_t>(type)];
    }
    std::vector<TSerieSurface3D*> FListeSeriesgrille;   // a mesh per grid
    std::vector<TSeriePoints3D*> FListeSeriesPMobile;   // a route per mobile workstation
    TSerieVecteurs3D* FSeriesVecteur3DSource = nullptr; // the sources' arrows
    std::unique_ptr<TGRVecteur3D> FGrVecteur3DSource;
    // The genre of each source shown, in order: the model of its marker and its kind on a click.
    std::vector<int> FGenresSources;
    const TLocal* FLocal = nullptr; // the room shown, followed change by change
};

} // namespace lvx
