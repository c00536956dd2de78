// The series that the 3D scene and the plan chart draw: point markers (optionally joined by a
// line), arrows, wire meshes in room coordinates, and points in plan. A series lives in a scene,
// which repaints once after each change; a free-standing series (a copy) is plain data.
#pragma once

#include "geometry/TGRVecteur3D.hpp"
#include "geometry/TPoint3DLvx.hpp"

#include <QColor>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

namespace lvx {

class TScene3D;

enum class FormeMarqueur { Carre, Triangle };

// What every series of a scene shares: a title and a tag (the room view compares them to know
// which item was clicked), visibility, labels ("marks") and whether clicks may designate it.
class TSerie3D {
public:
    enum class Nature { Points, Vecteurs, Surface };

    virtual ~TSerie3D() = default;

    Nature nature() const { return FNature; }
    const QString& titre() const { return FTitre; }
    void setTitre(const QString& titre) { FTitre = titre; }
    int tag() const { return FTag; }
    void setTag(int tag) { FTag = tag; }
    bool visible() const { return FVisible; }
    void setVisible(bool visible);
    // Point labels shown beside the markers, in a transparent box of that font size (points).
    bool marquesVisibles() const { return FMarquesVisibles; }
    void setMarquesVisibles(bool visibles);
    int taillePoliceMarques() const { return FTaillePoliceMarques; }
    void setTaillePoliceMarques(int points);
    // A series that is not clickable is skipped by the picking (marks laid over other items).
    bool cliquable() const { return FCliquable; }
    void setCliquable(bool cliquable) { FCliquable = cliquable; }

    TScene3D* scene() const { return FScene; }

protected:
    explicit TSerie3D(Nature nature) : FNature(nature) {}
    // A copy belongs to no scene: a chart's model holds its series as plain data. Assigning
    // keeps the scene the series belongs to, which repaints.
    TSerie3D(const TSerie3D& autre);
    TSerie3D& operator=(const TSerie3D& autre);
    // Copies the settings above (not the scene).
    void copieReglages(const TSerie3D& autre);
    // Asks the owning scene for one repaint.
    void changee() const;

private:
    friend class TScene3D;
    Nature FNature;
    QString FTitre;
    int FTag = 0;
    bool FVisible = true;
    bool FMarquesVisibles = false;
    int FTaillePoliceMarques = 8;
    bool FCliquable = true;
    TScene3D* FScene = nullptr; // the owner, when the series belongs to a scene
};

struct PointSerie3D {
    TPoint3DLvx position; // room coordinates, metres
    QColor couleur;
    QString etiquette;
};

// Markers at room points, each with its colour and label; a line joins them in order when
// lignesVisibles() is set (a route). Points are counted from 0.
class TSeriePoints3D : public TSerie3D {
public:
    TSeriePoints3D() : TSerie3D(Nature::Points) {}

    int nbPoints() const { return static_cast<int>(FPoints.size()); }
    const PointSerie3D& point(int index) const;
    // Appends a point; returns its index.
    int ajoute(const TPoint3DLvx& position, const QColor& couleur, const QString& etiquette = {});
    void deplace(int index, const TPoint3DLvx& position);
    void setCouleur(int index, const QColor& couleur);
    void setEtiquette(int index, const QString& etiquette);
    // Removes point index; an index outside the series removes nothing.
    void supprime(int index);
    void vide();

    FormeMarqueur forme() const { return FForme; }
    // Half the marker's side in pixels at 96 dots per inch (5 draws a 10-pixel square).
    int taille() const { return FTaille; }
    void setMarqueur(FormeMarqueur forme, int taille);
    // Depth of the markers along the room's width, metres (0: flat markers).
    double profondeur() const { return FProfondeur; }
    void setProfondeur(double metres);
    bool lignesVisibles() const { return FLignesVisibles; }
    void setLignesVisibles(bool visibles);
    const QColor& couleurLigne() const { return FCouleurLigne; }
    void setCouleurLigne(const QColor& couleur);

    // Makes this series a copy of the other one: settings, title, tag and every point.
    void copieDe(const TSeriePoints3D& autre);

private:
    std::vector<PointSerie3D> FPoints;
    FormeMarqueur FForme = FormeMarqueur::Carre;
    int FTaille = 5;
    double FProfondeur = 0;
    bool FLignesVisibles = false;
    QColor FCouleurLigne{Qt::black};
};

struct Fleche3D {
    TPoint3DLvx debut;
    TPoint3DLvx fin;
    QColor couleur;
    QString etiquette;
};

// Arrows in room coordinates. Implements the arrow series that TGRVecteur3D drives.
class TSerieVecteurs3D : public TSerie3D, public ISerieVecteurs3D {
public:
    TSerieVecteurs3D() : TSerie3D(Nature::Vecteurs) {}

    int nbFleches() const { return static_cast<int>(FFleches.size()); }
    const Fleche3D& fleche(int index) const;
    int largeurStylo() const { return FLargeurStylo; }
    void setLargeurStylo(int pixels);

    // ISerieVecteurs3D; colours are 0xRRGGBB; an index outside the series changes nothing.
    void ajouterFleche(const TPoint3DLvx& debut, const TPoint3DLvx& fin,
                       std::uint32_t couleur) override;
    void modifierFleche(std::int32_t num, const TPoint3DLvx& debut,
                        const TPoint3DLvx& fin) override;
    void modifierCouleur(std::int32_t num, std::uint32_t couleur) override;
    void supprimerFleche(std::int32_t num) override;
    void vider() override;
    void setEtiquette(int index, const QString& etiquette);

    void copieDe(const TSerieVecteurs3D& autre);

private:
    std::vector<Fleche3D> FFleches;
    int FLargeurStylo = 1;
};

// A wire mesh of nbNoeudsX × nbNoeudsProfondeur nodes, node (i, k) at index
// i · nbNoeudsProfondeur + k; lines join neighbours along both directions.
class TSerieSurface3D : public TSerie3D {
public:
    TSerieSurface3D() : TSerie3D(Nature::Surface) {}

    // Empties the mesh and sets its node counts; nodes are then appended in order.
    void initTaille(int nb_noeuds_x, int nb_noeuds_profondeur);
    void ajouteNoeud(const TPoint3DLvx& position);
    int nbNoeudsX() const { return FNbX; }
    int nbNoeudsProfondeur() const { return FNbProfondeur; }
    int nbNoeuds() const { return static_cast<int>(FNoeuds.size()); }
    const TPoint3DLvx& noeud(int i, int k) const;
    // True when every node of the announced size has been given.
    bool complete() const { return nbNoeuds() == FNbX * FNbProfondeur && nbNoeuds() > 0; }
    const QColor& couleurStylo() const { return FCouleurStylo; }
    void setCouleurStylo(const QColor& couleur);

private:
    std::vector<TPoint3DLvx> FNoeuds;
    int FNbX = 0;
    int FNbProfondeur = 0;
    QColor FCouleurStylo{Qt::red};
};

// A point of a plan chart: (room x, room y), its colour and label.
struct PointPlan {
    QPointF position;
    QColor couleur;
    QString etiquette;
};

// Points of a plan chart (the sources over a grid's colour map).
class TSeriePoints2D {
public:
    int nbPoints() const { return static_cast<int>(FPoints.size()); }
    const PointPlan& point(int index) const { return FPoints.at(static_cast<std::size_t>(index)); }
    void ajoute(const PointPlan& p) { FPoints.push_back(p); }
    void setEtiquette(int index, const QString& etiquette);
    void vide() { FPoints.clear(); }
    FormeMarqueur forme = FormeMarqueur::Carre;
    int taille = 5;

private:
    std::vector<PointPlan> FPoints;
};

// 0xRRGGBB <-> QColor.
QColor couleurRgb(std::uint32_t rgb);
std::uint32_t rgbCouleur(const QColor& c);

} // namespace lvx
