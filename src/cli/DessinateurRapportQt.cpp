// The pictures of the report drawn without a display by the charts of the windows.
#include "DessinateurRapportQt.hpp"

#include "common/Erreurs.hpp"
#include "exposure/TLocal.hpp"
#include "sources/TSource.hpp"
#include "widgets/TFrameTraceSpectre.hpp"
#include "widgets/TFrame_Graph_general.hpp"

#include <QString>

#include <algorithm>

namespace lvx {

namespace {

[[noreturn]] void indisponible(const std::string& fichier) {
    throw ErreurFichier(fichier, "this chart cannot be drawn without a display yet");
}

} // namespace

// The spectrum chart as the spectrum window shows it when it opens: radiance, all wavelengths.
void DessinateurRapportQt::dessineSpectre(const TSource& source, const std::string& fichier) {
    const RcRayonnement r = source.getSRayonnement();
    TFrameTraceSpectre cadre;
    cadre.resize(900, 560);
    const int nval = std::clamp<int>(r.Nval, 0, static_cast<int>(kNbLongueursOnde));
    cadre.initFrame();
    cadre.initSerieGraphique(nval, r.S_Spect_Ecl.Lambda);
    for (int i = 1; i <= nval; ++i) {
        const auto k = static_cast<std::size_t>(i);
        cadre.miseAJourTraceSpectreEcl(i, r.S_Spect_Ecl.Lambda[k], r.S_Spect_Ecl.Valeur[k]);
        cadre.miseAJourTraceSpectreLum(i, r.S_Spect_Lum.Lambda[k], r.S_Spect_Lum.Valeur[k]);
    }
    cadre.choisirGrandeur(0);
    cadre.choisirGrandeur(1);
    cadre.sauveGraphique(QString::fromStdString(fichier));
}

// The room view of the main window, source numbers shown.
void DessinateurRapportQt::dessineLocal(const TLocal& local, const std::string& fichier) {
    TFrame_Graph_general vue;
    vue.appliquerTextes();
    vue.resize(900, 640);
    vue.initDimensionLocal(TPoint3DLvx(local.getLongueur(), local.getLargeur(), local.getHauteur()),
                           local.getEchelle());
    vue.afficheLocal(local);
    vue.sauveImageGraphGeneral(QString::fromStdString(fichier));
}

void DessinateurRapportQt::dessineIndices(const TLocal&, TypePoste, std::int32_t, NomDomaine,
                                          const std::string& fichier) {
    indisponible(fichier);
}

void DessinateurRapportQt::dessineRotation(const TLocal&, TypePoste, std::int32_t,
                                           const std::string& fichier) {
    indisponible(fichier);
}

} // namespace lvx
