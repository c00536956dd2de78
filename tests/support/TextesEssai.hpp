// Test support: the data root and the texts a test works with, set for the fixture's lifetime
// and put back as they were when it ends (the tests build their own application context, as a
// program does at start-up).
#pragma once

#include "common/Erreurs.hpp"
#include "common/MessagesLangue.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"
#include "common/TexteErreur.hpp"

#include "DossierTemporaire.hpp"

#include <exception>
#include <string>

namespace lvx::test {

// Forces the data root to `racine` and restores the previous forced root when it ends.
class RacineForceeEssai {
public:
    explicit RacineForceeEssai(const std::string& racine) : FPrecedente(racineForcee()) {
        definirRacineForcee(racine);
    }
    ~RacineForceeEssai() { definirRacineForcee(FPrecedente); }
    RacineForceeEssai(const RacineForceeEssai&) = delete;
    RacineForceeEssai& operator=(const RacineForceeEssai&) = delete;

private:
    std::string FPrecedente;
};

// The texts of the data root `racine` (its language, or the one given) installed over that
// root; for the tests of the layers below the sources, which have no full context.
class TextesEssai {
public:
    explicit TextesEssai(const std::string& racine)
        : FRacine(racine), FTextes(racine), FInstallation(FTextes) {}
    TextesEssai(const std::string& racine, IndiceLangue langue)
        : FRacine(racine), FTextes(racine, langue), FInstallation(FTextes) {}

    const TTextesApplication& textes() const { return FTextes; }

private:
    RacineForceeEssai FRacine;
    TTextesApplication FTextes;
    TTextesApplication::Installation FInstallation;
};

// The texts of the installed tree in the language `langue` (0 French, 1 English, 2 Spanish,
// 3 German) for the fixture's lifetime, and an error worded in them as a window shows it.
class ErreursEnLangue {
public:
    explicit ErreursEnLangue(IndiceLangue langue) : FTextes(racineInstallee(), langue) {}
    ErreursEnLangue(const ErreursEnLangue&) = delete;
    ErreursEnLangue& operator=(const ErreursEnLangue&) = delete;

    const TTextesApplication& textes() const { return FTextes.textes(); }
    std::string texte(const std::exception& e) const { return texteException(e, &textes()); }

private:
    TextesEssai FTextes;
};

} // namespace lvx::test
