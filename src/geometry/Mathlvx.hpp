// Small numeric helpers shared by every computation: comparisons with a fixed tolerance, the
// largest value of a table and where it lies, and a decreasing sort that carries indices.
#pragma once

#include <cstdint>
#include <vector>

namespace lvx {

// 1-based tables: element 0 (and row 0, column 0) exists and is unused.
using TabDouble = std::vector<double>;
using Tab2Double = std::vector<std::vector<double>>;

inline constexpr double kEpsilonMathlvx = 0.000001;

bool egal(double a, double b);                 // |b - a| < eps
bool strictementInferieur(double a, double b); // b clearly below a: b - a < -eps
bool strictementSuperieur(double a, double b); // b clearly above a: b - a > eps
bool inferieurOuEgal(double a, double b);      // b <= a within eps
bool superieurOuEgal(double a, double b);      // b >= a within eps

double tangente(double x); // sin x / cos x

void echanger(double& a, double& b);
void echanger(std::int32_t& a, std::int32_t& b);

// Largest value of t[1..p][1..q]; 0 when the range is empty. Throws ErreurLvx when the range
// goes beyond the table.
double maxTableau2D(const Tab2Double& t, std::int32_t p, std::int32_t q);

// k := the index in 1..n of the first value strictly above every value before it and above 0;
// k is left unchanged when no value is above 0.
void indiceMaxTableau(const TabDouble& t, std::int32_t n, std::int32_t& k);

// The same over t[1..p][1..q], row by row: i is the row, j the column.
void indicesMaxTableau2D(const Tab2Double& t, std::int32_t p, std::int32_t q, std::int32_t& j,
                         std::int32_t& i);

// Bubble sort of a copy of valeurs[1..n] into decreasing order, applying the same exchanges to
// indices[1..n]; equal values keep their order. Returns the reordered indices (element 0 kept).
std::vector<std::int32_t> trierDecroissantAvecIndices(std::vector<std::int32_t> indices,
                                                      const TabDouble& valeurs);

} // namespace lvx
