// The texts of a program, read once.
#include "common/TTextesApplication.hpp"

#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"

#include <atomic>
#include <cassert>

namespace lvx {

namespace {

// Written by the installations on the main thread before tasks start, read by any thread.
std::atomic<const TTextesApplication*> gTextesInstalles{nullptr};

} // namespace

TTextesApplication::TTextesApplication(const std::string& racine)
    : TTextesApplication(racine, langueDeLaRacine(racine)) {}

TTextesApplication::TTextesApplication(const std::string& racine, IndiceLangue langue)
    : FRacine(racine),
      FLangue(langue), FCatalogues{TMessageLvx(racine, TypeMessage::Erreur, langue),
                                   TMessageLvx(racine, TypeMessage::Info, langue),
                                   TMessageLvx(racine, TypeMessage::Intitule, langue)} {}

const TMessageLvx& TTextesApplication::catalogue(TypeMessage type) const {
    return FCatalogues.at(static_cast<std::size_t>(type));
}

const TTextesApplication* TTextesApplication::installes() {
    return gTextesInstalles.load(std::memory_order_acquire);
}

TTextesApplication::Installation::Installation(const TTextesApplication& textes)
    : FInstalles(&textes),
      FPrecedents(gTextesInstalles.exchange(&textes, std::memory_order_acq_rel)) {}

TTextesApplication::Installation::~Installation() {
    // Installations end in the reverse order of their making.
    assert(gTextesInstalles.load(std::memory_order_acquire) == FInstalles);
    gTextesInstalles.store(FPrecedents, std::memory_order_release);
}

const TTextesApplication& textesInstalles() {
    const TTextesApplication* t = TTextesApplication::installes();
    if (t == nullptr)
        throw ErreurLvx("no application context is installed: the texts and the language are "
                        "read when the program starts (a test installs its own context)");
    return *t;
}

} // namespace lvx
