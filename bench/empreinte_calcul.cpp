// Prints every result of the workshop's computation and filter selections in hexadecimal
// floating point: two builds that print the same text computed the very same bits. Run it
// before and after a change meant to leave the results alone and compare the outputs.
#include "common/ExecutionParallele.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TLocal.hpp"
#include "sources/TContexteApplication.hpp"

#include "SalleAtelier.hpp"

#include <cstdio>
#include <string>

namespace lvx {
namespace {

void domaine(const char* nom, const TDomaine& d) {
    std::printf("%s", nom);
    for (int k = 0; k <= static_cast<int>(NomDomaine::Dom_Global); ++k)
        std::printf(" %a", d.retourneValeurPourDomaine(static_cast<NomDomaine>(k)));
    std::printf("\n");
}

void vecteur(const char* nom, const TVecteur& v) {
    std::printf("%s %a %a %a %a\n", nom, v.getX(), v.getY(), v.getZ(), v.getN());
}

void maille(const TSvMaille& m) {
    domaine("  IPlan", m.getIPlan());
    domaine("  IPlanMax", m.getIPlanMax());
    vecteur("  direction", m.getDirectionRisqueMax());
}

void liste(const char* nom, const TListeFiltre* l) {
    if (!l)
        return;
    std::printf("%s: %d lists\n", nom, l->getNbListe());
    for (std::int32_t i = 1; i <= l->getNbListe(); ++i) {
        std::printf(" list %d answer %d:", i, static_cast<int>(l->getIlexisteUnFiltre(i)));
        for (std::int32_t j = 1; j <= l->getNbFiltreBon(i); ++j)
            std::printf(" %s %a", l->getNomFiltre(i, j).c_str(), l->getIndiceFiltre(i, j));
        std::printf("\n");
    }
}

void imprime() {
    TLocal local;
    bench::atelier(local);
    const std::string racine = LVX_BENCH_ROOT;
    local.lanceCalcul();
    const TQuadrillage& g = local.getListeGrille(1);
    domaine("grid", g.getIndiceGlobal());
    for (std::int32_t i = 1; i <= g.getNy(); ++i)
        for (std::int32_t j = 1; j <= g.getNx(); ++j) {
            std::printf("cell %d %d\n", i, j);
            maille(g.getMaille(i, j));
        }
    for (std::int32_t k = 1; k <= local.getNbPWFixe(); ++k) {
        std::printf("workstation %d\n", k);
        domaine(" global", local.getListePosteFixe(k).getIndiceGlobal());
        maille(local.getListePosteFixe(k).getMaille());
    }
    const TPosteWMobil& route = local.getListePosteMobile(1);
    domaine("route", route.getIndiceGlobal());
    for (std::int32_t k = 1; k <= route.indiceMaxPoints(); ++k) {
        std::printf("route point %d\n", k);
        maille(route.getMaille(k));
    }
    // The French catalogues, whatever the language of the parameter file.
    const TContexteApplication francais(racine, 0);
    local.etablitListeFiltrePWFixe(francais);
    local.etablitListeFiltrePWMobile(francais);
    local.etablitListeFiltreGrille(francais);
    for (std::int32_t k = 1; k <= local.getNbPWFixe(); ++k)
        liste("workstation filters", local.getListeFiltrePFixe(k));
    liste("route filters", local.getListeFiltrePMobile(1));
    liste("grid filters", local.getListeFiltreGrille(1));
}

} // namespace
} // namespace lvx

int main() {
    lvx::masquerExceptionsFlottantes();
    lvx::imprime();
    return 0;
}
