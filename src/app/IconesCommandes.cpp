// Icons of the commands and the start picture.
#include "app/IconesCommandes.hpp"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lvx {

namespace {

// Colours of the item kinds, those of their markers in the room view.
const QColor kSource(198, 126, 31);
const QColor kPosteFixe(0, 0, 255);
const QColor kPosteMobile(0, 170, 90);
const QColor kGrille(220, 0, 0);
const QColor kProjet(70, 90, 110);
const QColor kResultat(120, 60, 160);
const QColor kFiltre(40, 40, 40);

enum class Signe { Aucun, Plus, Crayon, Moins, Liste, Barres };

struct Dessin {
    QColor couleur;
    QString lettre;
    Signe signe = Signe::Aucun;
    bool filtre = false;
};

Dessin dessin(Commande c) {
    using C = Commande;
    switch (c) {
    case C::FileNew1:
        return {kProjet, QStringLiteral("N"), Signe::Plus};
    case C::FileOpen1:
        return {kProjet, QStringLiteral("O")};
    case C::Act_Projet_ModifierTitre:
        return {kProjet, QStringLiteral("T"), Signe::Crayon};
    case C::FileSave1:
        return {kProjet, QStringLiteral("S")};
    case C::FileSaveAs1:
        return {kProjet, QStringLiteral("S"), Signe::Crayon};
    case C::Act_Rapport_Creer:
        return {kProjet, QStringLiteral("R"), Signe::Plus};
    case C::Act_Rapport_Fermer:
        return {kProjet, QStringLiteral("R"), Signe::Moins};
    case C::Act_ConversionFichiersRes:
        return {kProjet, QStringLiteral("Q")};
    case C::Act_Rapport_TexteEvaluateur:
        return {kProjet, QStringLiteral("R"), Signe::Crayon};
    case C::FileExit1:
        return {kProjet, QStringLiteral("X")};
    case C::Act_Local_Modifier:
        return {kProjet, QStringLiteral("L"), Signe::Crayon};
    case C::Act_Source_Ajouter:
        return {kSource, QStringLiteral("S"), Signe::Plus};
    case C::Act_Source_Modifier:
        return {kSource, QStringLiteral("S"), Signe::Crayon};
    case C::Act_Source_Supprimer:
        return {kSource, QStringLiteral("S"), Signe::Moins};
    case C::Act_PWF_ajouter:
        return {kPosteFixe, QStringLiteral("F"), Signe::Plus};
    case C::Act_PWF_Modifier:
        return {kPosteFixe, QStringLiteral("F"), Signe::Crayon};
    case C::Act_PWF_Supprimer:
        return {kPosteFixe, QStringLiteral("F"), Signe::Moins};
    case C::Act_PWM_ajouter:
        return {kPosteMobile, QStringLiteral("M"), Signe::Plus};
    case C::Act_PWM_Modifier:
        return {kPosteMobile, QStringLiteral("M"), Signe::Crayon};
    case C::Act_PWM_Supprimer:
        return {kPosteMobile, QStringLiteral("M"), Signe::Moins};
    case C::Act_Grille_Ajouter:
        return {kGrille, QStringLiteral("G"), Signe::Plus};
    case C::Act_Grille_Modifier:
        return {kGrille, QStringLiteral("G"), Signe::Crayon};
    case C::Act_Grille_Supprimer:
        return {kGrille, QStringLiteral("G"), Signe::Moins};
    case C::Act_UneSource_UnObserv_Ajouter:
        return {kSource, QStringLiteral("1"), Signe::Plus};
    case C::Act_UneSource_UnObserv_Modifier:
        return {kSource, QStringLiteral("1"), Signe::Crayon};
    case C::Act_ConfigMesure_Ajouter:
        return {kSource, QStringLiteral("m"), Signe::Plus};
    case C::Act_Calcul_EvalRisque:
        return {kResultat, QStringLiteral("="), Signe::Aucun};
    case C::Act_Calcul_EvalRisque_ICNIRP2013:
        return {kResultat, QStringLiteral("I"), Signe::Aucun};
    case C::Act_resultats_PWFixe:
        return {kPosteFixe, QStringLiteral("F"), Signe::Barres};
    case C::Act_resultats_PWMobile:
        return {kPosteMobile, QStringLiteral("M"), Signe::Barres};
    case C::Act_resultats_Grille:
        return {kGrille, QStringLiteral("G"), Signe::Barres};
    case C::Act_FiltrePWF_ajouter:
        return {kPosteFixe, QStringLiteral("F"), Signe::Plus, true};
    case C::Act_FiltrePWF_Modifier:
        return {kPosteFixe, QStringLiteral("F"), Signe::Crayon, true};
    case C::Act_FiltrePWF_Supprimer:
        return {kPosteFixe, QStringLiteral("F"), Signe::Moins, true};
    case C::Act_FiltrePWF_automatique:
        return {kPosteFixe, QStringLiteral("F"), Signe::Liste, true};
    case C::Act_FiltrePWM_ajouter:
        return {kPosteMobile, QStringLiteral("M"), Signe::Plus, true};
    case C::Act_FiltrePWM_Modifier:
        return {kPosteMobile, QStringLiteral("M"), Signe::Crayon, true};
    case C::Act_FiltrePWM_Supprimer:
        return {kPosteMobile, QStringLiteral("M"), Signe::Moins, true};
    case C::Act_FiltrePWM_automatique:
        return {kPosteMobile, QStringLiteral("M"), Signe::Liste, true};
    case C::Act_FiltreSource_ajouter:
        return {kSource, QStringLiteral("S"), Signe::Plus, true};
    case C::Act_FiltreSource_Modifier:
        return {kSource, QStringLiteral("S"), Signe::Crayon, true};
    case C::Act_FiltreSource_Supprimer:
        return {kSource, QStringLiteral("S"), Signe::Moins, true};
    case C::Act_FiltreGrille_Automatique:
        return {kGrille, QStringLiteral("G"), Signe::Liste, true};
    case C::Act_Aide_Sommaire:
        return {kProjet, QStringLiteral("?")};
    case C::Act_Aide_Nouveautes:
        return {kProjet, QStringLiteral("!")};
    case C::Act_Aide_Apropos:
        return {kProjet, QStringLiteral("i")};
    case C::Nombre:
        break;
    }
    return {kProjet, QString()};
}

QPixmap dessine(const Dessin& d, int taille, bool inactif) {
    QPixmap image(taille, taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = taille / 24.0;
    QColor fond = d.couleur;
    if (inactif)
        fond = QColor(170, 170, 170);
    // A tinted visor shape behind the letter marks the protective filters.
    if (d.filtre) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60, inactif ? 60 : 140));
        p.drawRoundedRect(QRectF(1 * u, 1 * u, 22 * u, 9 * u), 4 * u, 4 * u);
    }
    p.setPen(QPen(fond.darker(140), 1.2 * u));
    p.setBrush(fond);
    p.drawRoundedRect(QRectF(3 * u, d.filtre ? 7 * u : 3 * u, 15 * u, d.filtre ? 14 * u : 17 * u),
                      3 * u, 3 * u);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setBold(true);
    police.setPixelSize(int(11 * u));
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(QRectF(3 * u, d.filtre ? 7 * u : 3 * u, 15 * u, d.filtre ? 14 * u : 17 * u),
               Qt::AlignCenter, d.lettre);
    // The sign of the operation in the lower right corner.
    const QRectF coin(13 * u, 13 * u, 10 * u, 10 * u);
    QPen trait(inactif ? QColor(120, 120, 120) : QColor(20, 20, 20), 2.2 * u);
    trait.setCapStyle(Qt::RoundCap);
    switch (d.signe) {
    case Signe::Aucun:
        break;
    case Signe::Plus:
        p.setPen(Qt::NoPen);
        p.setBrush(inactif ? QColor(230, 230, 230) : QColor(255, 255, 255));
        p.drawEllipse(coin);
        p.setPen(trait);
        p.drawLine(coin.center() - QPointF(3 * u, 0), coin.center() + QPointF(3 * u, 0));
        p.drawLine(coin.center() - QPointF(0, 3 * u), coin.center() + QPointF(0, 3 * u));
        break;
    case Signe::Moins:
        p.setPen(Qt::NoPen);
        p.setBrush(inactif ? QColor(230, 230, 230) : QColor(255, 255, 255));
        p.drawEllipse(coin);
        p.setPen(trait);
        p.drawLine(coin.center() - QPointF(3 * u, 0), coin.center() + QPointF(3 * u, 0));
        break;
    case Signe::Crayon: {
        p.setPen(QPen(inactif ? QColor(150, 150, 150) : QColor(230, 180, 0), 3 * u, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(22 * u, 13 * u), QPointF(14 * u, 21 * u));
        p.setPen(QPen(QColor(30, 30, 30), 1 * u));
        p.drawLine(QPointF(14.5 * u, 20.5 * u), QPointF(13 * u, 22.5 * u));
        break;
    }
    case Signe::Barres:
        p.setPen(Qt::NoPen);
        p.setBrush(inactif ? QColor(230, 230, 230) : QColor(255, 255, 255));
        p.drawRect(coin);
        p.setBrush(inactif ? QColor(150, 150, 150) : QColor(200, 30, 30));
        for (int i = 0; i < 3; ++i) {
            const double h = (3 + 2 * i) * u;
            p.drawRect(
                QRectF(coin.left() + (1.5 + 2.5 * i) * u, coin.bottom() - 1 * u - h, 2 * u, h));
        }
        break;
    case Signe::Liste:
        p.setPen(Qt::NoPen);
        p.setBrush(inactif ? QColor(230, 230, 230) : QColor(255, 255, 255));
        p.drawRect(coin);
        p.setPen(QPen(trait.color(), 1.2 * u));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(coin.left() + 2 * u, coin.top() + (2.5 + 2.5 * i) * u),
                       QPointF(coin.right() - 2 * u, coin.top() + (2.5 + 2.5 * i) * u));
        break;
    }
    return image;
}

} // namespace

QIcon iconeCommande(Commande c) {
    const Dessin d = dessin(c);
    QIcon icone;
    for (int taille : {16, 24, 32}) {
        icone.addPixmap(dessine(d, taille, false), QIcon::Normal);
        icone.addPixmap(dessine(d, taille, true), QIcon::Disabled);
    }
    return icone;
}

QPixmap imageAccueil() {
    QPixmap image(640, 250);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 640, 250);
    fond.setColorAt(0, QColor(20, 30, 60));
    fond.setColorAt(1, QColor(60, 20, 70));
    p.fillRect(image.rect(), fond);
    // A spectrum band from ultraviolet to infrared.
    QLinearGradient spectre(60, 0, 580, 0);
    spectre.setColorAt(0.0, QColor(90, 0, 140));
    spectre.setColorAt(0.2, QColor(60, 60, 255));
    spectre.setColorAt(0.4, QColor(0, 200, 120));
    spectre.setColorAt(0.55, QColor(240, 230, 0));
    spectre.setColorAt(0.75, QColor(255, 110, 0));
    spectre.setColorAt(1.0, QColor(120, 0, 0));
    p.fillRect(QRectF(60, 200, 520, 10), spectre);
    QFont titre(QStringLiteral("DejaVu Sans"));
    titre.setPixelSize(64);
    titre.setBold(true);
    p.setFont(titre);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 80, 640, 100), Qt::AlignCenter, QStringLiteral("Lumivex"));
    return image;
}

} // namespace lvx
