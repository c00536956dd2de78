// The pictures of the report drawn without a display by the charts and saved.
#include "DessinateurRapportQt.hpp"

#include "hazard/RcRayonnement.hpp"
#include "sources/TSource.hpp"
#include "widgets/GrapheSpectre.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/ImagesRapport.hpp"
#include "widgets/TFrame_Graph_general.hpp"

#include <QString>

namespace lvx {

namespace {

void sauve(const QImage& image, const std::string& fichier, int qualite = -1) {
    (void)sauveImage(image, QString::fromStdString(fichier), qualite);
}

} // namespace

DessinateurRapportQt::DessinateurRapportQt() = default;
DessinateurRapportQt::~DessinateurRapportQt() = default;

const TFrame_Graph_general& DessinateurRapportQt::vue(const TLocal& local) {
    if (!FVue || FLocalVue != &local) {
        FVue = vueLocalHorsEcran(local);
        FLocalVue = &local;
    }
    return *FVue;
}

void DessinateurRapportQt::dessineSpectre(const TSource& source, const std::string& fichier) {
    sauve(imageSpectre(source.getSRayonnement(), tailleImageSpectre(), kPointsParPouceImpression),
          fichier, 95);
}

void DessinateurRapportQt::dessineLocal(const TLocal& local, const std::string& fichier) {
    sauve(imageLocal(local, tailleImageImpression(), kPointsParPouceImpression), fichier);
}

void DessinateurRapportQt::dessineIndices(const TLocal& local, TypePoste type, std::int32_t numero,
                                          NomDomaine domaine, VueIndicesGrille vue_grille,
                                          const std::string& fichier) {
    sauve(imageIndices(local, vue(local), type, numero, domaine, vue_grille,
                       tailleImageImpression(), kPointsParPouceImpression),
          fichier);
}

void DessinateurRapportQt::dessineRotation(const TLocal& local, TypePoste type, std::int32_t numero,
                                           const std::string& fichier) {
    sauve(
        imageRotationPoste(local, type, numero, tailleImageImpression(), kPointsParPouceImpression),
        fichier);
}

} // namespace lvx
