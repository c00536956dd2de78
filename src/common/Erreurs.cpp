// Errors of the suite.
#include "common/Erreurs.hpp"

namespace lvx {

namespace {

// The path as the user finds it on disk: the suite's own paths keep the installation's
// backslashes and doubled separators ("<root>/EXE\T.DAT", "<root>/\ListeSources\F.txt"),
// which the file system accepts but a reader of the message should not have to.
std::string cheminLisible(std::string chemin) {
    std::string r;
    r.reserve(chemin.size());
    for (char c : chemin) {
        if (c == '\\')
            c = '/';
        if (c == '/' && !r.empty() && r.back() == '/')
            continue;
        r.push_back(c);
    }
    return r;
}

} // namespace

std::string composerMessage(std::string_view modele, std::initializer_list<std::string_view> p) {
    std::string r;
    r.reserve(modele.size() + 32);
    for (std::size_t i = 0; i < modele.size(); ++i) {
        const char c = modele[i];
        if (c == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(modele[i + 1] - '1');
            if (k < p.size())
                r.append(*(p.begin() + k));
            ++i;
            continue;
        }
        r.push_back(c);
    }
    return r;
}

Libelle Libelle::texteValeur(std::string texte) {
    Libelle l(std::move(texte));
    l.valeur = true;
    return l;
}

Libelle Libelle::compose(std::string cadre, std::vector<Libelle> arguments) {
    Libelle l(std::move(cadre));
    l.arguments = std::move(arguments);
    return l;
}

Libelle Libelle::message(std::int32_t numero, std::string anglais, std::vector<Libelle> arguments) {
    Libelle l = compose(std::move(anglais), std::move(arguments));
    l.numero = numero;
    return l;
}

Libelle libelleAttendu(Libelle quoi, Libelle trouve) {
    return Libelle::message(kMsgAttendu, "expected %1, found %2",
                            {std::move(quoi), std::move(trouve)});
}

Libelle libelleFinDeFichier(Libelle quoi) {
    return Libelle::message(kMsgFinDeFichier, "expected %1, found the end of the file",
                            {std::move(quoi)});
}

Libelle libelleHorsBornes(Libelle quoi, std::string min, std::string max, std::string trouve) {
    return Libelle::message(kMsgHorsBornes, "expected %1 between %2 and %3, found %4",
                            {std::move(quoi), Libelle::texteValeur(std::move(min)),
                             Libelle::texteValeur(std::move(max)),
                             Libelle::texteValeur(std::move(trouve))});
}

std::string formulerLibelle(const Libelle& libelle,
                            const std::function<std::string(const Libelle&)>& cadre) {
    if (libelle.valeur)
        return libelle.anglais;
    const std::string texte = cadre(libelle);
    if (libelle.arguments.empty())
        return texte;
    std::vector<std::string> args;
    args.reserve(libelle.arguments.size());
    for (const Libelle& a : libelle.arguments)
        args.push_back(formulerLibelle(a, cadre));
    std::string r;
    r.reserve(texte.size() + 32);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '%' && i + 1 < texte.size() && texte[i + 1] >= '1' && texte[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(texte[i + 1] - '1');
            if (k < args.size())
                r.append(args[k]);
            ++i;
            continue;
        }
        r.push_back(c);
    }
    return r;
}

std::string libelleEnAnglais(const Libelle& libelle) {
    return formulerLibelle(libelle, [](const Libelle& l) { return l.anglais; });
}

namespace {

// The whole message of an error: the frame with or without a line around the fault.
Libelle libelleDeFichier(std::string fichier, std::int64_t ligne, Libelle detail) {
    if (ligne > 0)
        return Libelle::message(kMsgErreurALaLigne, "%1, line %2: %3",
                                {Libelle::texteValeur(std::move(fichier)),
                                 Libelle::texteValeur(std::to_string(ligne)), std::move(detail)});
    return Libelle::message(kMsgErreurSansLigne, "%1: %2",
                            {Libelle::texteValeur(std::move(fichier)), std::move(detail)});
}

} // namespace

ErreurLvx::ErreurLvx(Libelle message)
    : std::runtime_error(libelleEnAnglais(message)), FMessage(std::move(message)) {}

ErreurFichier::ErreurFichier(std::string fichier, std::int64_t ligne, Libelle detail)
    : ErreurLvx(libelleDeFichier(cheminLisible(fichier), ligne, detail)),
      FFichier(cheminLisible(std::move(fichier))), FLigne(ligne), FLibelle(std::move(detail)) {}

ErreurFichier ErreurFichier::attendu(std::string fichier, std::int64_t ligne, Libelle quoi,
                                     Libelle trouve) {
    return {std::move(fichier), ligne, libelleAttendu(std::move(quoi), std::move(trouve))};
}

ErreurFichier ErreurFichier::finDeFichier(std::string fichier, std::int64_t ligne, Libelle quoi) {
    return {std::move(fichier), ligne, libelleFinDeFichier(std::move(quoi))};
}

ErreurFichier ErreurFichier::horsBornes(std::string fichier, std::int64_t ligne, Libelle quoi,
                                        std::string min, std::string max, std::string trouve) {
    return {std::move(fichier), ligne,
            libelleHorsBornes(std::move(quoi), std::move(min), std::move(max), std::move(trouve))};
}

ErreurFichier ErreurFichier::detail(std::string fichier, std::int64_t ligne, Libelle detail) {
    return {std::move(fichier), ligne, std::move(detail)};
}

std::string ErreurFichier::detail() const {
    return libelleEnAnglais(FLibelle);
}

} // namespace lvx
