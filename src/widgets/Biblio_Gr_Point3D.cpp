// Point models and the helpers over point series.
#include "widgets/Biblio_Gr_Point3D.hpp"

#include <QString>

#include <algorithm>

namespace lvx {

QColor couleurModelePoint(int modele) {
    switch (modele) {
    case 1:
        return {0, 133, 81};
    case 2:
        return {44, 76, 137};
    case 3:
        return {143, 21, 86};
    case 4:
        return {198, 126, 31};
    case 5:
        return {147, 108, 41};
    case kModelePosteFixe:
        return {0, 0, 255};
    case kModelePointTrajet:
        return {0, 255, 128};
    case 9:
        return {0, 255, 255};
    case kModeleFiltre:
        return {255, 255, 255};
    case 11:
        return {255, 0, 255};
    case 12:
        return {255, 255, 0};
    default:
        return {190, 193, 193};
    }
}

FormeMarqueur formeModelePoint(int modele) {
    return modele == kModelePosteFixe || modele == kModelePointTrajet ? FormeMarqueur::Triangle
                                                                      : FormeMarqueur::Carre;
}

int tailleModelePoint(int modele) {
    return modele == kModeleFiltre ? 3 : 5;
}

QColor couleurSurlignage() {
    return {255, 255, 0};
}

void ajoutePoint3D(const TPoint3DLvx& point, TSeriePoints3D& serie, int modele, double profondeur) {
    serie.setProfondeur(profondeur);
    serie.setMarqueur(formeModelePoint(modele), tailleModelePoint(modele));
    serie.ajoute(point, couleurModelePoint(modele), QString::number(serie.nbPoints() + 1));
}

void modifiePoint3D(const TPoint3DLvx& point, int index, TSeriePoints3D& serie, int modele) {
    serie.deplace(index, point);
    if (modele == kModelePointTrajet) {
        for (int i = 0; i < serie.nbPoints(); ++i)
            serie.setCouleur(i, couleurModelePoint(modele));
        serie.setCouleur(index, couleurSurlignage());
        return;
    }
    serie.setCouleur(index, couleurModelePoint(modele));
}

void surlignePoint3D(int index, TSeriePoints3D& serie) {
    serie.setCouleur(index, couleurSurlignage());
}

void retablitCouleurPoint3D(int index, TSeriePoints3D& serie, int modele) {
    serie.setCouleur(index, couleurModelePoint(modele));
}

void copieSeriePoint3D(const TSeriePoints3D& source, TSeriePoints3D& cible) {
    cible.copieDe(source);
}

void copieSeriePlan(const TSeriePoints3D& source, TSeriePoints2D& cible) {
    cible.vide();
    cible.forme = source.forme();
    cible.taille = source.taille();
    for (int i = 0; i < source.nbPoints(); ++i) {
        const PointSerie3D& p = source.point(i);
        cible.ajoute({QPointF(p.position.getX(), p.position.getY()), p.couleur, p.etiquette});
    }
}

void copieSerieVecteur3D(const TSerieVecteurs3D& source, TSerieVecteurs3D& cible) {
    cible.copieDe(source);
}

namespace {

template <typename S> void valeurs(S& serie, const std::vector<std::int32_t>& numeros) {
    for (int k = 0; k < serie.nbPoints(); ++k) {
        const auto n = static_cast<std::size_t>(k) + 1;
        if (n < numeros.size())
            serie.setEtiquette(k, QString::number(numeros[n]));
    }
}

template <typename S> void rangs(S& serie, const std::vector<std::int32_t>& numeros) {
    const int n = std::min(serie.nbPoints(), static_cast<int>(numeros.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const int index = numeros[static_cast<std::size_t>(k)] - 1;
        if (index >= 0 && index < serie.nbPoints())
            serie.setEtiquette(index, QString::number(k));
    }
}

} // namespace

void etiquettesValeurs(TSeriePoints3D& serie, const std::vector<std::int32_t>& numeros) {
    valeurs(serie, numeros);
}
void etiquettesValeurs(TSeriePoints2D& serie, const std::vector<std::int32_t>& numeros) {
    valeurs(serie, numeros);
}
void etiquettesRangs(TSeriePoints3D& serie, const std::vector<std::int32_t>& numeros) {
    rangs(serie, numeros);
}
void etiquettesRangs(TSeriePoints2D& serie, const std::vector<std::int32_t>& numeros) {
    rangs(serie, numeros);
}

void initSerieGrille(TSerieSurface3D& serie) {
    serie.setTitre(QStringLiteral("ZONE DE TRAVAIL "));
    serie.setCouleurStylo(QColor(255, 0, 0));
}

void traceGrille(const TPoint3DLvx& origine, std::int32_t nx, std::int32_t ny,
                 TSerieSurface3D& serie, double ly, double lx) {
    // A grid has at least one cell each way; a zero count would divide by zero.
    const std::int32_t nbx = std::max<std::int32_t>(nx, 1);
    const std::int32_t nby = std::max<std::int32_t>(ny, 1);
    serie.initTaille(nbx + 1, nby + 1);
    for (std::int32_t i = 0; i <= nbx; ++i)
        for (std::int32_t k = 0; k <= nby; ++k)
            serie.ajouteNoeud(TPoint3DLvx(origine.getX() + i * lx / nbx,
                                          origine.getY() + k * ly / nby, origine.getZ()));
}

} // namespace lvx
