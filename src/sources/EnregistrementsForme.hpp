// The shape and observer records as they lie inside the binary geometry record of a source
// type: each shape starts with its 16-bit signe and six unused bytes, then its 64-bit floats.
#pragma once

#include "geometry/RotationObservateur.hpp"
#include "sources/FormesPlanes.hpp"

#include <cstddef>

namespace lvx {

class EnregistrementBinaire;

inline constexpr std::size_t kTailleRcRectg = 40;
inline constexpr std::size_t kTailleRcCercle = 48;
inline constexpr std::size_t kTailleRcTriangle = 56;
inline constexpr std::size_t kTailleRcEllipse = 64;
inline constexpr std::size_t kTailleRcObservateur = 32;

// Each writer fills the record's bytes at `decalage` (padding written as zeros); each reader
// takes them back. Both throw ErreurLvx when the record would go beyond the buffer.
void ecrireRcRectg(EnregistrementBinaire& e, std::size_t decalage, const RcRectg& r);
void ecrireRcCercle(EnregistrementBinaire& e, std::size_t decalage, const RcCercle& c);
void ecrireRcTriangle(EnregistrementBinaire& e, std::size_t decalage, const RcTriangle& t);
void ecrireRcEllipse(EnregistrementBinaire& e, std::size_t decalage, const RcEllipse& el);
void ecrireRcObservateur(EnregistrementBinaire& e, std::size_t decalage, const RcObservateur& o);

RcRectg lireRcRectg(const EnregistrementBinaire& e, std::size_t decalage);
RcCercle lireRcCercle(const EnregistrementBinaire& e, std::size_t decalage);
RcTriangle lireRcTriangle(const EnregistrementBinaire& e, std::size_t decalage);
RcEllipse lireRcEllipse(const EnregistrementBinaire& e, std::size_t decalage);
RcObservateur lireRcObservateur(const EnregistrementBinaire& e, std::size_t decalage);

} // namespace lvx
