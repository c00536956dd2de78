// The shape and observer records at explicit offsets, padding zeroed.
#include "sources/EnregistrementsForme.hpp"

#include "common/EnregistrementBinaire.hpp"

#include <initializer_list>

namespace lvx {

namespace {

// The shapes share one layout: signe, six unused bytes, then the floats from offset 8.
void ecrireForme(EnregistrementBinaire& e, std::size_t decalage, std::size_t taille,
                 std::int16_t signe, std::initializer_list<double> valeurs) {
    // Checking the whole extent first leaves the buffer untouched when it is too short.
    e.lireInt16(decalage + taille - 2);
    // Offset 0 holds signe. Bytes 2 to 7 are written as false, so the six unused bytes are zeros
    // whatever the buffer held before.
    e.ecrireInt16(decalage, signe);
    for (std::size_t k = 2; k < 8; ++k)
        e.ecrireBool(decalage + k, false);
    // The floats follow from offset 8, eight bytes each in list order. With 4 floats a rectangle
    // ends at 8 + 32 = 40; a circle ends at 48, a triangle at 56 and an ellipse at 64, matching
    // the kTaille values.
    std::size_t pos = decalage + 8;
    for (double v : valeurs) {
        e.ecrireDouble(pos, v);
        pos += 8;
    }
}

double lireReelForme(const EnregistrementBinaire& e, std::size_t decalage, int k) {
    // The k-th float lies at decalage + 8 + 8k, so for a circle k = 4 (rayon) is read at decalage
    // + 40.
    return e.lireDouble(decalage + 8 + 8 * static_cast<std::size_t>(k));
}

} // namespace

void ecrireRcRectg(EnregistrementBinaire& e, std::size_t decalage, const RcRectg& r) {
    // The order of this list is the record layout; the readers take the floats back by the same
    // indices.
    ecrireForme(e, decalage, kTailleRcRectg, r.signe, {r.Xr0, r.Yr0, r.Xr1, r.Yr1});
}

void ecrireRcCercle(EnregistrementBinaire& e, std::size_t decalage, const RcCercle& c) {
    ecrireForme(e, decalage, kTailleRcCercle, c.signe, {c.Xc, c.Yc, c.angleD, c.angleI, c.rayon});
}

void ecrireRcTriangle(EnregistrementBinaire& e, std::size_t decalage, const RcTriangle& t) {
    // A triangle stores its three X coordinates first, then its three Y.
    ecrireForme(e, decalage, kTailleRcTriangle, t.signe,
                {t.Xta, t.Xtb, t.Xtc, t.Yta, t.Ytb, t.Ytc});
}

void ecrireRcEllipse(EnregistrementBinaire& e, std::size_t decalage, const RcEllipse& el) {
    ecrireForme(e, decalage, kTailleRcEllipse, el.signe,
                {el.Xc, el.Yc, el.angleD, el.angleI, el.rayA, el.rayB, el.inclin});
}

void ecrireRcObservateur(EnregistrementBinaire& e, std::size_t decalage, const RcObservateur& o) {
    // The observer has no signe: it is four doubles at 0, 8, 16 and 24. Reading the last one first
    // checks that all 32 bytes lie in the buffer before anything is written.
    e.lireDouble(decalage + kTailleRcObservateur - 8);
    e.ecrireDouble(decalage, o.dist);
    e.ecrireDouble(decalage + 8, o.xn);
    e.ecrireDouble(decalage + 16, o.yn);
    e.ecrireDouble(decalage + 24, o.zn);
}

RcRectg lireRcRectg(const EnregistrementBinaire& e, std::size_t decalage) {
    // Reading the record's last two bytes, at decalage + 38 for a rectangle, checks the whole
    // extent before any field is read; the value read is discarded.
    e.lireInt16(decalage + kTailleRcRectg - 2);
    RcRectg r;
    r.signe = e.lireInt16(decalage);
    r.Xr0 = lireReelForme(e, decalage, 0);
    r.Yr0 = lireReelForme(e, decalage, 1);
    r.Xr1 = lireReelForme(e, decalage, 2);
    r.Yr1 = lireReelForme(e, decalage, 3);
    return r;
}

RcCercle lireRcCercle(const EnregistrementBinaire& e, std::size_t decalage) {
    e.lireInt16(decalage + kTailleRcCercle - 2);
    RcCercle c;
    c.signe = e.lireInt16(decalage);
    c.Xc = lireReelForme(e, decalage, 0);
    c.Yc = lireReelForme(e, decalage, 1);
    c.angleD = lireReelForme(e, decalage, 2);
    c.angleI = lireReelForme(e, decalage, 3);
    c.rayon = lireReelForme(e, decalage, 4);
    return c;
}

RcTriangle lireRcTriangle(const EnregistrementBinaire& e, std::size_t decalage) {
    // Same order as the writer: indices 0 to 2 are the X coordinates, 3 to 5 the Y.
    e.lireInt16(decalage + kTailleRcTriangle - 2);
    RcTriangle t;
    t.signe = e.lireInt16(decalage);
    t.Xta = lireReelForme(e, decalage, 0);
    t.Xtb = lireReelForme(e, decalage, 1);
    t.Xtc = lireReelForme(e, decalage, 2);
    t.Yta = lireReelForme(e, decalage, 3);
    t.Ytb = lireReelForme(e, decalage, 4);
    t.Ytc = lireReelForme(e, decalage, 5);
    return t;
}

RcEllipse lireRcEllipse(const EnregistrementBinaire& e, std::size_t decalage) {
    e.lireInt16(decalage + kTailleRcEllipse - 2);
    RcEllipse el;
    el.signe = e.lireInt16(decalage);
    el.Xc = lireReelForme(e, decalage, 0);
    el.Yc = lireReelForme(e, decalage, 1);
    el.angleD = lireReelForme(e, decalage, 2);
    el.angleI = lireReelForme(e, decalage, 3);
    el.rayA = lireReelForme(e, decalage, 4);
    el.rayB = lireReelForme(e, decalage, 5);
    el.inclin = lireReelForme(e, decalage, 6);
    return el;
}

RcObservateur lireRcObservateur(const EnregistrementBinaire& e, std::size_t decalage) {
    // As in the writer, the last double is read first only to check the extent.
    e.lireDouble(decalage + kTailleRcObservateur - 8);
    RcObservateur o;
    o.dist = e.lireDouble(decalage);
    o.xn = e.lireDouble(decalage + 8);
    o.yn = e.lireDouble(decalage + 16);
    o.zn = e.lireDouble(decalage + 24);
    return o;
}

} // namespace lvx
