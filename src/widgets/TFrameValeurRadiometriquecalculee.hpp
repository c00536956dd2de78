// A small frame showing one effective value of a hazard domain: its quantity letter, weighting
// letters, band, and the value in a unit the user picks (W, mW or µW per m², or per m²·sr).
#pragma once

#include <QWidget>

class QColor;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace lvx {

class TFrameValeurRadiometriquecalculee : public QWidget {
    Q_OBJECT

public:
    explicit TFrameValeurRadiometriquecalculee(QWidget* parent = nullptr);

    // Font colour of the quantity letter, the weighting letters and the band.
    void initCouleur(const QColor& couleur_initiale);
    // Sets the texts (caption: Intitule 267; the band is hidden when empty), the unit captions
    // (irradiance units for "E", radiance units otherwise) and the value in SI units, then picks
    // the unit: W above 0.1, 10-6 below 0.001 (so 0 and negative values), 10-3 between.
    void initLabelEtValeurMesuree(const QString& label_valeurs, const QString& label_indice,
                                  const QString& label_lg_onde, double valeurs_mesurees);

    // Each acts only when its button is checked: sets the unit factor and shows the value
    // divided by it, in fixed notation with 3 decimals and the locale's separator.
    void RdBtnWm2Click();
    void RdBtnMilliWm2Click();
    void RdBtnMicroWm2Click();

    double valeurMesuree() const { return FValeurMesuree; }
    double coefUnite() const { return fCoefUnite; }
    QLineEdit* editeurValeur() const { return EdtValeurMes; }
    QLabel* labelValeur() const { return LblValeur; }
    QLabel* labelIndice() const { return LblIndice; }
    QLabel* labelLambda() const { return LbLLambda; }
    QLabel* labelMesure() const { return LblMes; }
    QRadioButton* boutonWm2() const { return RdBtnWm2; }
    QRadioButton* boutonMilliWm2() const { return RdBtnMilliWm2; }
    QRadioButton* boutonMicroWm2() const { return RdBtnMicroWm2; }

private:
    void afficheDansUnite(QRadioButton* bouton, double coef);

    QLabel* LblValeur = nullptr;
    QLabel* LblIndice = nullptr;
    QLabel* LbLLambda = nullptr;
    QLabel* LblMes = nullptr;
    QLineEdit* EdtValeurMes = nullptr;
    QRadioButton* RdBtnWm2 = nullptr;
    QRadioButton* RdBtnMilliWm2 = nullptr;
    QRadioButton* RdBtnMicroWm2 = nullptr;

    double FValeurMesuree = 0.0; // W·m⁻² or W·m⁻²·sr⁻¹
    double fCoefUnite = 1.0;     // 1, 0.001 or 0.000001
};

// A value in fixed notation with 3 decimals in the default locale (no group separators); values of
// more than ten integer digits fall back to ten significant digits in exponent form.
QString texteValeurFixe3(double valeur);

} // namespace lvx
