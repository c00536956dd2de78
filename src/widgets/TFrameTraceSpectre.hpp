// Chart frame of a spectral distribution on the wavelength grid: a stair line coloured by
// wavelength, with a choice of quantity (irradiance, radiance) and of wavelength range.
#pragma once

#include "hazard/RcRayonnement.hpp"
#include "hazard/TCouleurSpectre.hpp"
#include "widgets/GrapheSpectre.hpp"

#include <QColor>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <memory>

class QButtonGroup;
class QChart;
class QGroupBox;
class QLineSeries;
class QRadioButton;
class QValueAxis;

namespace lvx {

class VueTraceSpectre;

class TFrameTraceSpectre : public QWidget {
    Q_OBJECT

public:
    explicit TFrameTraceSpectre(QWidget* parent = nullptr);
    ~TFrameTraceSpectre() override;

    // Captions from the Intitule catalogue (261 .. 266) and a fresh colour table. The choices
    // keep their state.
    void initFrame();
    // Empties both traces and fills them with one point per sample (x = wavelength, y = 0),
    // coloured by wavelength; the values come afterwards through the two update operations.
    void initSerieGraphique(std::int32_t nb_longueurs_onde, const Long_Onde& valeurs_par_lg_onde);
    // Point ligne_maj - 1 of the irradiance (radiance) trace gets the wavelength and the value.
    void miseAJourTraceSpectreEcl(std::int32_t ligne_maj, double longueur_onde_maj,
                                  double valeur_de_maj);
    void miseAJourTraceSpectreLum(std::int32_t ligne_maj, double longueur_onde_maj,
                                  double valeur_de_maj);

    // Shows the chosen quantity and scales the vertical axis over the sample range. A quantity
    // item other than 0 or 1 breaks an assertion.
    void ActionAfficheSpectreExecute();
    // Sets the horizontal axis and the sample range of the chosen wavelength range, then
    // rescales. An item outside 0 .. 3 breaks an assertion.
    void ActionSelectDomaineExecute();

    // Checks a quantity (0 irradiance, 1 radiance) or range item (0 UV, 1 visible, 2 IR, 3 all)
    // and runs its action. An unknown item breaks an assertion and changes nothing.
    void choisirGrandeur(int item);
    void choisirDomaine(int item);
    int itemGrandeur() const;
    int itemDomaine() const;

    // Transmission mode (filter spectra in percent): hides the quantity choice, shows only the
    // first trace and reads tau (%) on the vertical axis.
    void setModeTransmission(bool transmission);

    // What the chart shows, as plain data: the visible trace, its colours and the axes (the
    // report draws its picture from it, GrapheSpectre.hpp).
    ModeleSpectre modele() const;

    // Draws the chart from its model as the report prints it (tailleImageSpectre, at print
    // resolution) and writes it in the format of the file's extension (PNG for .png, JPEG for
    // .JPG). Throws ErreurFichier naming the file when it cannot be written.
    void sauveGraphique(const QString& nom_fichier) const;
    QImage imageGraphique() const;

    void libereSerieGraphique();
    void libereTout();

    // For the windows that embed the frame and for tests.
    QLineSeries* serieEclairement() const { return FSpectreEclSeries; }
    QLineSeries* serieLuminance() const { return FSpectreLumSeries; }
    const QList<QColor>& couleursPoints() const { return FCouleursPoints; }
    QValueAxis* axeHorizontal() const { return FAxeX; }
    QValueAxis* axeVertical() const { return FAxeY; }
    QChart* graphique() const { return FChart; }
    QGroupBox* groupeGrandeur() const { return RdGroupEcLum; }
    QGroupBox* groupeDomaine() const { return RdGroupUVISIR; }
    double maximumVertical() const { return FMaxVertical; }
    std::int32_t numLambdaMin() const { return FNumLambdaMin; }
    std::int32_t numLambdaMax() const { return FNumLambdaMax; }

private:
    QLineSeries* creeSerie();
    void miseAJourPoint(QLineSeries* serie, std::int32_t ligne, double lambda, double valeur);
    double maximumSur(const QLineSeries* serie) const;
    void appliquerMaximum(double maximum);

    QGroupBox* RdGroupEcLum = nullptr;
    QGroupBox* RdGroupUVISIR = nullptr;
    QButtonGroup* FBoutonsEcLum = nullptr;
    QButtonGroup* FBoutonsUVISIR = nullptr;
    QList<QRadioButton*> FItemsEcLum;
    QList<QRadioButton*> FItemsUVISIR;
    VueTraceSpectre* FVue = nullptr;
    QChart* FChart = nullptr;
    QValueAxis* FAxeX = nullptr;
    QValueAxis* FAxeY = nullptr;

    QLineSeries* FSpectreEclSeries = nullptr;
    QLineSeries* FSpectreLumSeries = nullptr;
    std::unique_ptr<TCouleurSpectre> FCouleurSpectre;
    std::int32_t FNumLambdaMax = static_cast<std::int32_t>(kNbLongueursOnde);
    std::int32_t FNumLambdaMin = 1;

    QList<QColor> FCouleursPoints; // colour of each point, shared by both traces
    double FMaxVertical = 0.0;
};

} // namespace lvx
