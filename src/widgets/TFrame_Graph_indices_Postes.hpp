// The workstations' indices in 3D for the result windows: copies of the room view's sources
// (with arrows and filter marks) and of the workstations, each workstation point coloured by its
// index (green up to 0.8, white up to the limit 1, red above), the line of sight of a fixed
// workstation or the lines of sight along a route, and the index of the point shown.
#pragma once

#include "geometry/TGRVecteur3D.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QRadioButton;

namespace lvx {

class TScene3D;
class TSeriePoints3D;
class TSerieVecteurs3D;

class TFrame_Graph_indices_Postes : public QWidget {
    Q_OBJECT

public:
    // The frame of the fixed-workstation result window draws one line of sight (a red arrow);
    // the others draw one arrow per route point. A parent named "Form_Resultat_PosteFixe" makes
    // the frame the fixed workstation's whatever the usage given.
    enum class Usage { PosteFixe, PosteMobile };
    explicit TFrame_Graph_indices_Postes(QWidget* parent = nullptr,
                                         Usage usage = Usage::PosteMobile);
    ~TFrame_Graph_indices_Postes() override;

    // Captions from the Intitule catalogue (134, 135 and 69). Returns the error text when a
    // catalogue cannot be read, an empty string otherwise.
    QString appliquerTextes();

    void initDimensionLocal(const TPoint3DLvx& dimensions, const TPoint3DLvx& echelle);
    void initTitreGraphe(const QString& titre);
    // Sub-title: message 157 and the workstation number.
    void miseAJourNumPoste(std::int32_t numero_courant);
    // Sub-title "Point N° n"; foot: the index with 1 decimal, in red above 1, black above 0.8,
    // dark green otherwise (the sub-foot follows the same colour).
    void miseAJourNumPoint(std::int32_t numero_point, double valeur_indice);

    // Copies of the room view's series.
    void dessine_Source(const TSeriePoints3D& sources, const TSerieVecteurs3D& fleches);
    void afficheContribSource(const std::vector<std::int32_t>& numeros);
    void afficheNumSource(const std::vector<std::int32_t>& numeros);
    void dessineFiltresSource(const TSeriePoints3D& marques);
    void dessineFiltresPoste(const TSeriePoints3D& marques);
    // One filter mark at the workstation's origin, of that depth (metres).
    void dessineFiltresPoste(const TPoint3DLvx& origine_poste, double profondeur_affichage);
    void initPostesFixes(const TSeriePoints3D& postes);

    // Fixed workstation n (from 1) coloured by its index (red above 1, white above 0.8, green
    // otherwise), with the foot as in miseAJourNumPoint; retablitCouleurPoint gives it back the
    // fixed workstations' colour.
    void modifieCouleurEnFonctionIndice(std::int32_t numero_point, double valeur_indice);
    void retablitCouleurPoint(std::int32_t numero_point);
    // The fixed workstation's line of sight: arrow 0 from the origin along the vector.
    void modifieVecteur3DPosteFixe(const TPoint3DLvx& origine_poste, const TVecteur& vecteur_vise);
    // The route (a copy of the room view's series) and, for k = 1 .. size - 1 of the 1-based
    // tables, a dark green arrow from points_origine[k] along axes_de_vision[k].
    void initPostesMobiles(const TSeriePoints3D& route,
                           const std::vector<TPoint3DLvx>& points_origine,
                           const std::vector<TVecteur>& axes_de_vision);
    // Route point k - 1 coloured by valeurs_indices[k], k = 1 .. size - 1 (1-based table).
    void modifieCouleurEnFonctionIndice(const std::vector<double>& valeurs_indices);

    QString sauveImageGraph(const QString& fichier) const;
    // The chart as saved, of that many pixels, sizes scaled for `points_par_pouce`.
    QImage image(const QSize& pixels, double points_par_pouce) const;

    // The colour of an index: red above 1, white above 0.8, green otherwise, grey when it is not
    // a number.
    static QColor couleurIndice(double valeur_indice);

    // Components and series.
    TScene3D* Chart_indices() const { return FChart; }
    QLabel* StcTextTitre1() const { return FStcTextTitre1; }
    QLabel* StcTextRefVLE() const { return FStcTextRefVLE; }
    QRadioButton* RadioButtonRotActive() const { return FRadioRotActive; }
    QRadioButton* RadioButtonRotDefaut() const { return FRadioRotDefaut; }
    const TSeriePoints3D& seriePostesFixes() const { return *FSeriesPostesfixes; }
    const TSeriePoints3D& seriePostesMobiles() const { return *FSeriesPostesMobiles; }
    const TSeriePoints3D& serieSources() const { return *FSeriesSources; }
    const TSerieVecteurs3D& serieVecteurPosteFixe() const { return *FVecteur3DPosteFixe; }
    const TSerieVecteurs3D& serieVecteurPosteMobile() const { return *FVecteur3DPosteMobile; }
    const TSeriePoints3D& serieFiltrePostes() const { return *FSeriesFiltrePostes; }
    Usage usage() const { return FUsage; }

private:
    void orientationChoisie();
    void couleursTexte(double valeur_indice);

    Usage FUsage;
    TScene3D* FChart = nullptr;
    QLabel* FStcTextTitre1 = nullptr;
    QLabel* FStcTextRefVLE = nullptr;
    QRadioButton* FRadioRotActive = nullptr;
    QRadioButton* FRadioRotDefaut = nullptr;
    // Series owned by the chart, in drawing order.
    TSeriePoints3D* FSeriesPostesMobiles = nullptr;
    TSerieVecteurs3D* FVecteur3DPosteMobile = nullptr;
    TSeriePoints3D* FSeriesPostesfixes = nullptr;
    TSerieVecteurs3D* FVecteur3DPosteFixe = nullptr;
    TSerieVecteurs3D* FSeriesVecteur3DSource = nullptr;
    TSeriePoints3D* FSeriesSources = nullptr;
    TSeriePoints3D* FSeriesFiltreSources = nullptr;
    TSeriePoints3D* FSeriesFiltrePostes = nullptr;
    std::unique_ptr<TGRVecteur3D> FGrVecteur3DPosteFixe;
    std::unique_ptr<TGRVecteur3D> FGrVecteur3DPosteMobile;
    TPoint3DLvx FEchelle;
};

} // namespace lvx
