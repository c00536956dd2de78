// A small, fast pseudo-random generator (xoshiro256**, seeded through splitmix64) and the
// mixing of inputs into a seed, so that a Monte Carlo evaluation seeded from its own inputs
// gives the same result on every run and on any thread.
#pragma once

#include <bit>
#include <cstdint>

namespace lvx {

class GenerateurAleatoire {
public:
    explicit GenerateurAleatoire(std::uint64_t graine) {
        std::uint64_t x = graine;
        for (auto& e : FEtat)
            e = splitmix64(x);
    }

    std::uint64_t suivant() {
        const std::uint64_t resultat = rotl(FEtat[1] * 5, 7) * 9;
        const std::uint64_t t = FEtat[1] << 17;
        FEtat[2] ^= FEtat[0];
        FEtat[3] ^= FEtat[1];
        FEtat[1] ^= FEtat[2];
        FEtat[0] ^= FEtat[3];
        FEtat[2] ^= t;
        FEtat[3] = rotl(FEtat[3], 45);
        return resultat;
    }

    // Uniform in [0, 1), 53 random bits.
    double uniforme() { return static_cast<double>(suivant() >> 11) * 0x1.0p-53; }
    // Uniform in [a, b).
    double uniforme(double a, double b) { return a + (b - a) * uniforme(); }

    // Folds one 64-bit value into a running seed.
    static std::uint64_t melange(std::uint64_t graine, std::uint64_t valeur) {
        std::uint64_t x = graine ^ (valeur + 0x9e3779b97f4a7c15ULL + (graine << 6) + (graine >> 2));
        return splitmix64(x);
    }
    // Folds a real by its bit pattern (+0 and -0 count alike).
    static std::uint64_t melange(std::uint64_t graine, double valeur) {
        return melange(graine, std::bit_cast<std::uint64_t>(valeur == 0 ? 0.0 : valeur));
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t splitmix64(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t FEtat[4];
};

} // namespace lvx
