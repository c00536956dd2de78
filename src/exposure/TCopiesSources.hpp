// The sources each job of a computation works on: an evaluation moves a source type's surfaces
// under its observer and keeps its intermediate factors in them, so jobs running at the same
// time each borrow a copy of their own. Copies are made in memory when first needed and lent
// again to later jobs; the originals are only read.
#pragma once

#include "exposure/TSurfaceReceptrice.hpp"

#include <memory>
#include <mutex>
#include <vector>

namespace lvx {

class TFiltre;
class TSource;

class TCopiesSources {
public:
    // The originals (entry 0 empty) must outlive this object and stay unchanged while it lends
    // copies. With filtre_oeil, every copy wears that eye protection.
    explicit TCopiesSources(const TabSource& originaux, const TFiltre* filtre_oeil = nullptr);
    ~TCopiesSources();
    TCopiesSources(const TCopiesSources&) = delete;
    TCopiesSources& operator=(const TCopiesSources&) = delete;

    class Emprunt;
    // A set of copies for the lifetime of the returned object, given back at its end.
    Emprunt emprunte();

private:
    struct Jeu {
        std::vector<std::unique_ptr<TSource>> copies;
        TabSource liste;
    };
    void rend(std::unique_ptr<Jeu> jeu);

    TabSource FOriginaux;
    const TFiltre* FFiltreOeil;
    std::mutex FVerrou;
    std::vector<std::unique_ptr<Jeu>> FLibres;

public:
    class Emprunt {
    public:
        Emprunt(TCopiesSources& proprietaire, std::unique_ptr<Jeu> jeu)
            : FProprietaire(proprietaire), FJeu(std::move(jeu)) {}
        ~Emprunt() { FProprietaire.rend(std::move(FJeu)); }
        Emprunt(const Emprunt&) = delete;
        Emprunt& operator=(const Emprunt&) = delete;
        // The borrowed list, entry 0 empty, in the order of the originals.
        const TabSource& sources() const { return FJeu->liste; }

    private:
        TCopiesSources& FProprietaire;
        std::unique_ptr<Jeu> FJeu;
    };
};

} // namespace lvx
