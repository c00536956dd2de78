// The workstations' indices in 3D for the result windows: the frame fills a chart model
// (GrapheIndicesPoste.hpp) and shows it in a scene the user may turn, with the caption of the
// index and the choice of view.
#pragma once

#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"
#include "widgets/GrapheIndicesPoste.hpp"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QRadioButton;

namespace lvx {

class TScene3D;

class TFrame_Graph_indices_Postes : public QWidget {
    Q_OBJECT

public:
    // The frame of the fixed-workstation result window draws one line of sight (a red arrow);
    // the others draw one arrow per route point. A parent named "Form_Resultat_PosteFixe" makes
    // the frame the fixed workstation's whatever the usage given.
    using Usage = ModeleIndicesPoste::Usage;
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

    // The report's picture of the model, at print resolution in the default view (see
    // TScene3D::sauveImage). Returns the name written.
    QString sauveImageGraph(const QString& fichier) const;
    // The chart as the window shows it (in the view the user turned it to), of that many pixels,
    // sizes scaled for `points_par_pouce`.
    QImage image(const QSize& pixels, double points_par_pouce) const;

    // The colour of an index: red above 1, white above 0.8, green otherwise, grey when it is not
    // a number.
    static QColor couleurIndice(double valeur_indice);

    // What the chart shows.
    const ModeleIndicesPoste& modele() const { return FModele; }
    // Components and series.
    TScene3D* Chart_indices() const { return FChart; }
    QLabel* StcTextTitre1() const { return FStcTextTitre1; }
    QLabel* StcTextRefVLE() const { return FStcTextRefVLE; }
    QRadioButton* RadioButtonRotActive() const { return FRadioRotActive; }
    QRadioButton* RadioButtonRotDefaut() const { return FRadioRotDefaut; }
    // The scene's copies of the model's series (a click in the scene names one of them).
    const TSeriePoints3D& seriePostesFixes() const { return points(2); }
    const TSeriePoints3D& seriePostesMobiles() const { return points(0); }
    const TSeriePoints3D& serieSources() const { return points(5); }
    const TSerieVecteurs3D& serieVecteurPosteFixe() const { return vecteurs(3); }
    const TSerieVecteurs3D& serieVecteurPosteMobile() const { return vecteurs(1); }
    const TSeriePoints3D& serieFiltrePostes() const { return points(7); }
    Usage usage() const { return FModele.usage; }

private:
    void orientationChoisie();
    // Gives the scene what the model holds (the view mode stays the user's).
    void montre();
    // The scene's series number i in the model's order (ModeleIndicesPoste::series).
    const TSeriePoints3D& points(std::size_t i) const {
        return static_cast<const TSeriePoints3D&>(*FSeriesScene.at(i));
    }
    const TSerieVecteurs3D& vecteurs(std::size_t i) const {
        return static_cast<const TSerieVecteurs3D&>(*FSeriesScene.at(i));
    }

    ModeleIndicesPoste FModele;
    TScene3D* FChart = nullptr;
    QLabel* FStcTextTitre1 = nullptr;
    QLabel* FStcTextRefVLE = nullptr;
    QRadioButton* FRadioRotActive = nullptr;
    QRadioButton* FRadioRotDefaut = nullptr;
    // The scene's series, one for each of the model's, in its order (owned by the scene).
    std::vector<TSerie3D*> FSeriesScene;
};

} // namespace lvx
