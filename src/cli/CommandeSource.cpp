// The "source" command of lumivex-cli.
#include "CommandeSource.hpp"
#include "LibelleDomaine.hpp"

#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "geometry/TVecteur.hpp"
#include "hazard/RcDomaine.hpp"
#include "hazard/TDomaine.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TTypeDeSource.hpp"

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace lvx {

namespace {

// The parsed command line. duree is 1.0 when --duration is not given, and the direction has
// meaning only with an observer.
struct Options {
    std::string code;
    std::string catalogue;
    std::optional<TPoint3DLvx> observateur;
    std::optional<TVecteur> direction;
    double duree = 1.0;
};

// A type of its own, so that only usage errors are caught in commandeSource and printed with the
// usage line and exit code 2; file errors pass through.
class ErreurUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Moves i onto the number and consumes it. With "--duration" as the last argument, i reaches
// args.size() and the message names args[i - 1], that is "--duration".
double reel(const std::vector<std::string>& args, std::size_t& i) {
    if (++i >= args.size())
        throw ErreurUsage("a number is missing after " + args[i - 1]);
    double v = 0;
    if (!analyserReel(args[i], v))
        throw ErreurUsage("'" + args[i] + "' is not a number");
    return v;
}

// Each option consumes its own values by moving i: the three reel() calls of --observer leave i on
// Z, so the loop goes on after it.
Options lireOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--catalogue") {
            if (++i >= args.size())
                throw ErreurUsage("a list file is missing after --catalogue");
            o.catalogue = args[i];
        } else if (a == "--observer") {
            const double x = reel(args, i);
            const double y = reel(args, i);
            const double z = reel(args, i);
            o.observateur = TPoint3DLvx(x, y, z);
        } else if (a == "--direction") {
            const double x = reel(args, i);
            const double y = reel(args, i);
            const double z = reel(args, i);
            o.direction = TVecteur(x, y, z);
        } else if (a == "--duration") {
            o.duree = reel(args, i);
        } else if (!a.empty() && a[0] == '-') {
            throw ErreurUsage("unknown option " + a);
        } else if (o.code.empty()) {
            o.code = a;
        } else {
            throw ErreurUsage("one source code only, found '" + a + "'");
        }
    }
    if (o.code.empty())
        throw ErreurUsage("the source code is missing");
    // A direction without an observer is refused, because the direction is the line of sight of
    // that observer.
    if (o.direction && !o.observateur)
        throw ErreurUsage("--direction needs --observer");
    return o;
}

std::string e13(double x) {
    return formatE13(x);
}

// The four corners are printed in the order X0, Y0, X1, Y1.
std::string rectangle(const RcRectg& r) {
    return e13(r.Xr0) + e13(r.Yr0) + e13(r.Xr1) + e13(r.Yr1);
}

// Each surface is printed with its kind, its sign and its parameters in the 13-character form; a
// kind not tested here prints just "surface".
void afficherSurface(std::ostream& s, std::size_t i, const TSurfBase& surface) {
    s << "  " << i << ' ';
    if (const auto* r = dynamic_cast<const TSurfRectangle*>(&surface)) {
        s << "rectangle sign " << r->getRect().signe << ':' << rectangle(r->getRect());
    } else if (const auto* c = dynamic_cast<const TSurfCercle*>(&surface)) {
        const RcCercle& k = c->getCercle();
        s << "circle sign " << k.signe << ':' << e13(k.Xc) << e13(k.Yc) << e13(k.rayon)
          << e13(k.angleD) << e13(k.angleI);
    } else if (const auto* t = dynamic_cast<const TSurfTriangle*>(&surface)) {
        const RcTriangle& k = t->getTriangle();
        s << "triangle sign " << k.signe << ':' << e13(k.Xta) << e13(k.Yta) << e13(k.Xtb)
          << e13(k.Ytb) << e13(k.Xtc) << e13(k.Ytc);
    } else if (const auto* e = dynamic_cast<const TSurfEllipse*>(&surface)) {
        const RcEllipse& k = e->getEllipse();
        s << "ellipse sign " << k.signe << ':' << e13(k.Xc) << e13(k.Yc) << e13(k.rayA)
          << e13(k.rayB) << e13(k.angleD) << e13(k.angleI) << e13(k.inclin);
    } else if (dynamic_cast<const TSurfPonct*>(&surface) != nullptr) {
        s << "point";
    } else {
        s << "surface";
    }
    s << '\n';
}

// For each stored domain the row holds the irradiance and then the radiance, both read through the
// same pointer to a member of TDomaine.
void afficherDomaines(std::ostream& s, const TDomaine& ecl, const TDomaine& lum) {
    s << "  domain       irradiance   radiance\n";
    for (std::size_t k = 0; k < kNbDomainesStockes; ++k)
        s << "  " << libelleDomaineCli(kDomainesStockes[k]) << e13(ecl.*TDomaine::kValeurs[k])
          << e13(lum.*TDomaine::kValeurs[k]) << '\n';
}

} // namespace

int commandeSource(const TContexteApplication& contexte, const std::vector<std::string>& args,
                   std::ostream& s, std::ostream& erreurs) {
    Options o;
    try {
        o = lireOptions(args);
    } catch (const ErreurUsage& e) {
        erreurs << "lumivex-cli source: " << e.what() << '\n'
                << "usage: lumivex-cli [--root DIR] source CODE [--catalogue FILE.Lst]"
                   " [--observer X Y Z [--direction DX DY DZ]] [--duration T]\n";
        return 2;
    }

    // In the built-in case this pointer owns the type. From a list the catalogue owns it and type
    // only points into it, so the catalogue must live as long as t.
    std::unique_ptr<TTypeDeSource> proprietaire;
    TCatalogueSimplifie catalogue;
    TTypeDeSource* type = nullptr;
    std::string reference;
    if (o.catalogue.empty()) {
        const std::string& racine = contexte.racine();
        proprietaire = std::make_unique<TTypeDeSource>(
            contexte, racine + "Source32\\", racine + "Courbes\\", o.code + ".QZS", o.code + ".CG");
        type = proprietaire.get();
        s << "catalogue: built-in\n";
    } else {
        const std::filesystem::path liste(o.catalogue);
        // A list given without a folder leaves dossier empty, and no slash is added, so the file
        // is read by its name alone.
        std::string dossier = liste.parent_path().string();
        if (!dossier.empty())
            dossier += '/';
        catalogue.chargeFichier(contexte, dossier, liste.filename().string());
        std::int32_t ligne = -1;
        for (std::int32_t i = 0; i <= catalogue.indexDerniereSource(); ++i)
            if (catalogue.nomSource(i) == o.code)
                ligne = i;
        // A code missing from the list gives exit code 1, distinct from the 2 of a usage error.
        if (ligne < 0) {
            erreurs << "lumivex-cli source: no source " << o.code << " in " << o.catalogue << '\n';
            return 1;
        }
        catalogue.initTypeSourceEnCours(contexte, ligne);
        type = catalogue.getTypeSourceEnCours();
        reference = catalogue.refSource(ligne);
        s << "catalogue: " << liste.filename().string() << '\n';
    }
    TTypeDeSource& t = *type;

    s << "source type: " << t.getNomFichSource() << '\n';
    if (!reference.empty())
        s << "reference: " << reference << '\n';
    s << "curve: " << t.getNomCourbe() << '\n';
    const RcObservateur& obs = t.getObservateurDeReference();
    s << "reference observer: distance" << e13(obs.dist) << "  direction" << e13(obs.xn)
      << e13(obs.yn) << e13(obs.zn) << '\n';
    s << "largest dimension:" << e13(t.getPlusGrandeDimension()) << '\n';
    s << "centre:" << e13(t.getCentreDansrepereSource().getX())
      << e13(t.getCentreDansrepereSource().getY()) << '\n';
    s << "surfaces: " << t.getNbSurfaces() << '\n';
    // Surfaces are numbered from 1 both in the listing and in getListeSurfaces().
    for (std::size_t i = 1; i <= t.getListeSurfaces().nombre(); ++i)
        afficherSurface(s, i, *t.getListeSurfaces()[i]);
    s << "bounding rectangle:" << rectangle(t.getRectangleEnglobantSource()) << '\n';
    s << "diameter if circular:" << e13(t.diametreDeLaSourceSiCirculaire()) << '\n';
    const DomainesSource& ref = t.getFacteurConfig().getFacteurConfigReference();
    s << "reference configuration factor (UVR, Ir):" << e13(ref.Uvr) << e13(ref.Ir) << '\n';
    s << "reference luminance factor:" << e13(t.getFacteurConfig().getFacteurLumReference())
      << '\n';
    s << "all spectra measured: " << (t.getTousLesSpectreOk() ? "yes" : "no") << '\n';

    // The same source type is evaluated under both frameworks in turn; initRefVLE() changes the
    // type before each computation.
    for (const auto& [referentiel, nom] : {std::pair{TypeRefVLE::Reglement, "regulation"},
                                           std::pair{TypeRefVLE::ICNIRP2013, "ICNIRP 2013"}}) {
        t.initRefVLE(referentiel);
        s << "effective values at the reference observer, " << nom << ":\n";
        afficherDomaines(s, t.eclairement(), t.luminance());
    }
    // The type is set back to the regulation, so the observer computation below is done under the
    // regulation.
    t.initRefVLE(TypeRefVLE::Reglement);

    if (o.observateur) {
        const TPoint3DLvx& p = *o.observateur;
        // By default the line of sight runs from the observer toward the origin: an observer at
        // (0, 0, 2) looks along (0, 0, -2), made (0, 0, -1) on the next line.
        TVecteur axe = o.direction ? *o.direction : TVecteur(-p.getX(), -p.getY(), -p.getZ());
        axe.rendUnitaire();
        TAngleAdmission angle;
        // The admission angle is set from the exposure duration, 1 s by default.
        angle.init(o.duree);
        // The observer stands on the z axis: the source centre is at (-x, -y) from its foot.
        const TFacteursObservateur f = t.FacteurConfigEtSurfDansAngAdmissionSurReference(
            true, true, axe, TPoint3DLvx(0, 0, p.getZ()), TPoint3DLvx(-p.getX(), -p.getY(), 0),
            angle);
        const DomainesSource& facteur = f.facteurConfig;
        const DomainesSource& surface = f.surfAdmission;
        // Only the surface part is given, with an empty configuration part, so the result is the
        // share of radiance inside the admission angle.
        const DomainesSource part = angle.luminanceDansAngleAdmission({DomainesSource{}, surface});
        s << "observer:" << e13(p.getX()) << e13(p.getY()) << e13(p.getZ()) << "  direction"
          << e13(axe.getX()) << e13(axe.getY()) << e13(axe.getZ()) << "  duration" << e13(o.duree)
          << '\n';
        s << "  domain       config ratio radiance share\n";
        // Per stored domain, the configuration ratio and the radiance share are read through
        // RcDomaine's pointers to members, the same columns as the header above.
        for (std::size_t k = 0; k < kNbDomainesStockes; ++k)
            s << "  " << libelleDomaineCli(kDomainesStockes[k])
              << e13(facteur.*RcDomaine::kChamps[k]) << e13(part.*RcDomaine::kChamps[k]) << '\n';
    }
    return 0;
}

} // namespace lvx
