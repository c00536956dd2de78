// One hazard domain of the spectrum window: the value computed from the spectrum beside the value
// measured by hand (for a band the spectrum does not cover), in a unit the user picks (W, mW or
// µW per m², or per m²·sr for a radiance).
#pragma once

#include <QFrame>

class QColor;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace lvx::editeur {

class TFrameMesureRadiometrique : public QFrame {
    Q_OBJECT

public:
    explicit TFrameMesureRadiometrique(QWidget* parent = nullptr);

    // The quantity letter ("E" for an irradiance, else a radiance), the weighting letters, the
    // band and the colour of the three.
    void init(const QString& lettre, const QString& indice, const QString& bande,
              const QColor& couleur);
    // The measured value in SI units; the unit becomes W above 0.1, 10-6 below 0.001, else 10-3.
    void setValeurMesuree(double valeur);
    // The computed value; while the measured value is 0 it chooses the unit by the same rule.
    void setValeurCalculee(double valeur);
    // The measured value read back from the field times the unit (0 when it is not a number).
    double valeurMesuree() const;
    double valeurCalculee() const { return FValeurCalculee; }
    double coefUnite() const { return FCoefUnite; }
    // Read-only (grey, measured value 0) or editable.
    void setLectureSeule(bool lecture_seule);
    bool lectureSeule() const;

    QLineEdit* champMesure() const { return EdtMesure; }
    QLineEdit* champCalcul() const { return EdtCalcul; }
    QRadioButton* boutonUnite(int i) const { return FBoutons[i]; }

Q_SIGNALS:
    void mesureModifiee();

private:
    void choisirUnite(double valeur);
    void appliquerUnite(double coef);
    void afficher();

    QLabel* LblLettre = nullptr;
    QLabel* LblIndice = nullptr;
    QLabel* LblBande = nullptr;
    QLineEdit* EdtCalcul = nullptr;
    QLineEdit* EdtMesure = nullptr;
    QRadioButton* FBoutons[3] = {nullptr, nullptr, nullptr};
    bool FLuminance = false;
    double FValeurCalculee = 0;
    double FCoefUnite = 1;
};

} // namespace lvx::editeur
