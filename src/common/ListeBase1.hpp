// A list numbered from 1, as the room numbers its objects: element 0 exists and stays unused, so
// that the number shown to the user is the index.
#pragma once

#include "common/Erreurs.hpp"

#include <string>
#include <vector>

namespace lvx {

template <typename T> class ListeBase1 {
public:
    ListeBase1() : FElements(1) {}
    explicit ListeBase1(std::size_t n) : FElements(n + 1) {}

    std::size_t nombre() const { return FElements.size() - 1; }
    bool vide() const { return nombre() == 0; }

    T& operator[](std::size_t i) { return FElements[verifier(i)]; }
    const T& operator[](std::size_t i) const { return FElements[verifier(i)]; }

    void ajouter(T v) { FElements.push_back(std::move(v)); }
    void redimensionner(std::size_t n) { FElements.resize(n + 1); }
    void vider() { FElements.resize(1); }
    void supprimer(std::size_t i) {
        FElements.erase(FElements.begin() + static_cast<std::ptrdiff_t>(verifier(i)));
    }

    // Iteration covers elements 1 .. nombre().
    auto begin() { return FElements.begin() + 1; }
    auto end() { return FElements.end(); }
    auto begin() const { return FElements.begin() + 1; }
    auto end() const { return FElements.end(); }

private:
    std::size_t verifier(std::size_t i) const {
        if (i < 1 || i >= FElements.size())
            throw ErreurLvx("index " + std::to_string(i) + " outside 1.." +
                            std::to_string(nombre()));
        return i;
    }
    std::vector<T> FElements;
};

} // namespace lvx
