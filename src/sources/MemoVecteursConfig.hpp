// The elements of one source seen from one observer point, kept while the viewing direction
// changes: a search of the direction of maximum risk tries dozens of directions from the same
// point. For most of them each shape lies wholly inside or wholly outside every irradiance cone,
// where the factor is one dot product with the elements' vector sum; for the others the kept
// elements are summed again, without cutting the shape or asking the curve anew.
#pragma once

#include "sources/DomainesSource.hpp"
#include "sources/TSurfBase.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace lvx {

class MemoVecteursConfig {
public:
    // The calling thread's memo for the source at position `rang` of the list it evaluates.
    // Each thread has its own, so that the room's objects stay untouched during a computation;
    // a memo asked for another point or another source type makes its sums again.
    static MemoVecteursConfig& duFil(std::size_t rang);

    // The configuration factors of every irradiance domain for the viewing direction of
    // `observateur` (source frame; the observer at (0, 0, h), the source centre at (xc, yc)),
    // within the cones whose half-angle cosines are `cosinus`: the element sums of
    // TSurfBase::calculeConfigParDomaine, in the same order. numero_source is the source
    // type's construction number.
    DomainesSource facteurs(const ListeSurfaces& surfaces, std::uint64_t numero_source,
                            const RcObservateur& observateur, double xc, double yc,
                            const DomainesSource& cosinus);

    // How many shapes were summed element by element, and how many by one dot product.
    std::int64_t nbSommes() const { return FNbSommes; }
    std::int64_t nbProduits() const { return FNbProduits; }

    // How many points' cutting was spared by the sums kept for them.
    std::int64_t nbReprises() const { return FNbReprises; }

private:
    void prepare(const ListeSurfaces& surfaces, std::uint64_t numero_source, double h, double xc,
                 double yc);
    void prepareCones(const DomainesSource& cosinus);
    void prepareSeuils();
    // Cuts every shape for the prepared point: its sums, spreads and elements.
    void coupe(const ListeSurfaces& surfaces);
    // The sums and spreads kept for the prepared point, into FVecteurs and FEtendues: false
    // when none are kept. garde() keeps those of the prepared point.
    bool reprend();
    void garde();
    std::size_t place(std::uint64_t numero_source, double h, double xc, double yc) const;

    std::uint64_t FNumeroSource = 0;
    double FH = 0;
    double FXc = 0;
    double FYc = 0;
    bool FPret = false;
    // The axis the spreads are measured around: toward the source centre.
    double FAxe[3] = {0, 0, 0};
    std::vector<VecteurFacteurConfig> FVecteurs;
    // The angle of each shape's spread (arc cosine of its cosMin).
    std::vector<double> FEtendues;
    // The distinct cones of the last cosines asked for, kept while the cosines stay the same
    // numbers: their cosines, their half-angles, and the cone of each irradiance domain.
    DomainesSource FCosinus{};
    bool FConesPrets = false;
    std::size_t FNbCones = 0;
    std::array<double, kDomainesEclairement.size()> FCosCone{};
    std::array<double, kDomainesEclairement.size()> FTheta{};
    std::array<std::size_t, kDomainesEclairement.size()> FConeDe{};
    // Per shape and distinct cone, the cosines of the angle phi to the axis above which the
    // shape lies wholly inside the cone, and below which wholly outside: worked out for the
    // prepared point and cones.
    struct Seuils {
        std::array<double, kDomainesEclairement.size()> dedans{};
        std::array<double, kDomainesEclairement.size()> dehors{};
    };
    std::vector<Seuils> FSeuils;
    bool FSeuilsPrets = false;
    // The elements of every shape, shape k from FDebuts[k] to FDebuts[k + 1].
    ElementsVus FElements;
    std::vector<std::size_t> FDebuts;
    // Whether FElements holds the prepared point's elements (a point taken again from the kept
    // sums has none until a cone's edge crosses one of its shapes).
    bool FElementsPrets = false;
    // The sums and spreads of the points cut before, so that a point met again (a grid's cells
    // evaluated a second time in one line of sight) is cut only where a cone's edge crosses a
    // shape: an open-addressing table of the points (numero 0: an empty place), each naming
    // its shapes' place in the two pools. Forgotten all at once when full.
    struct PointGarde {
        std::uint64_t numero = 0;
        double h = 0;
        double xc = 0;
        double yc = 0;
        std::size_t debut = 0;
        std::size_t nombre = 0;
    };
    std::vector<PointGarde> FTable;
    std::size_t FNbGardes = 0;
    std::vector<VecteurFacteurConfig> FPoolVecteurs;
    std::vector<double> FPoolEtendues;
    std::int64_t FNbSommes = 0;
    std::int64_t FNbProduits = 0;
    std::int64_t FNbReprises = 0;
};

} // namespace lvx
