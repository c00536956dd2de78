// The solid angle of a source's shapes within an acceptance cone, computed from their outlines:
// the share of the cone that the radiance ray test estimates, without rays.
#pragma once

#include "sources/TSurfBase.hpp"

namespace lvx {

// The cone of directions seen from the observer (0, 0, h) of the source plane z = 0: its unit
// axis and the cosine of its half-angle (in (0, 1)).
struct ConeVise {
    double h = 0;
    double ax = 0, ay = 0, az = 0;
    double cosDemiAngle = 1;
};

// The solid angle (sr) of the part of the shapes of the list (centre at (cx, cy) from the
// observer's foot) that lies within the cone, each shape counted with its sign. Outlines are
// projected from the observer onto the plane at unit distance across the axis (straight edges
// stay straight, the cone becomes a disc of radius tan γ); the solid angle of the clipped
// outline is the sum, over its edges, of the spherical triangle each piece inside the disc makes
// with the axis and of the sector of the cone's cap each piece outside it sweeps. Rectangles and
// triangles are exact. Circles, ellipses and their sectors are exact to rounding too where they
// come near the cone: the points where the outline enters and leaves it are found, the sectors of
// the pieces outside taken from their ends and the pieces inside integrated by Gauss-Legendre rules
// on a smooth integrand; far from the cone a run of steps sweeps its sector from its ends; only
// steps that cross the plane across the axis (far outside the cone) are followed by 64 chords,
// Richardson-corrected. No allocation. Returns a negative number when a shape is of a kind whose
// outline is unknown (the caller then uses the rays).
double angleSolideDansCone(const ListeSurfaces& surfaces, double cx, double cy,
                           const ConeVise& cone);

// The solid angle of the cone itself, 2π (1 − cos γ).
double angleSolideCone(double cos_demi_angle);

} // namespace lvx
