// Errors of the suite.
#include "common/Erreurs.hpp"

#include <atomic>
#include <memory>

namespace lvx {

namespace {

// Replaced whole by an installation, never changed in place: a reader on any thread composes
// with the frames it took, which an installation at the same time does not free.
std::atomic<std::shared_ptr<const TextesErreurFichier>>& installes() {
    static std::atomic<std::shared_ptr<const TextesErreurFichier>> t{
        std::make_shared<const TextesErreurFichier>()};
    return t;
}

std::shared_ptr<const TextesErreurFichier> textes() {
    return installes().load(std::memory_order_acquire);
}

// A detail that is one of the readers' words ("file not found") is translated as well.
std::string composer(const std::string& fichier, std::int64_t ligne, const std::string& detail) {
    const std::string d = texteLecteur(detail);
    if (ligne > 0)
        return composerMessage(textes()->aLaLigne, {fichier, std::to_string(ligne), d});
    return composerMessage(textes()->sansLigne, {fichier, d});
}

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

void installerTextesErreurFichier(TextesErreurFichier t) {
    installes().store(std::make_shared<const TextesErreurFichier>(std::move(t)),
                      std::memory_order_release);
}

const TextesErreurFichier& textesErreurFichier() {
    // The frames this thread took last, kept alive until its next call.
    thread_local std::shared_ptr<const TextesErreurFichier> pris;
    pris = textes();
    return *pris;
}

std::string texteLecteur(std::string_view anglais) {
    const auto t = textes();
    const auto& v = t->vocabulaire;
    const auto i = v.find(anglais);
    return i == v.end() ? std::string(anglais) : i->second;
}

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

std::string texteAttendu(std::string_view quoi, std::string_view trouve) {
    return composerMessage(textes()->attendu, {texteLecteur(quoi), texteLecteur(trouve)});
}

std::string texteFinDeFichier(std::string_view quoi) {
    return composerMessage(textes()->finFichier, {texteLecteur(quoi)});
}

std::string texteHorsBornes(std::string_view quoi, std::string_view min, std::string_view max,
                            std::string_view trouve) {
    return composerMessage(textes()->horsBornes, {texteLecteur(quoi), min, max, trouve});
}

ErreurFichier::ErreurFichier(std::string fichier, std::int64_t ligne, std::string detail)
    : ErreurLvx(composer(cheminLisible(fichier), ligne, detail)),
      FFichier(cheminLisible(std::move(fichier))), FLigne(ligne), FDetail(std::move(detail)) {}

} // namespace lvx
