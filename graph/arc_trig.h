#pragma once
// Sine, cosine and arc tangent in extended precision for the tangent's arc.
//
// The arc computes one sine and one cosine per point, up to 3142 points per move of the x0 bar; the C
// library's long double versions spend most of their time on an argument reduction built for any angle.
// On the arc's range (0 to pi) the reduction is one exact subtraction, and two short polynomials give
// results accurate to about one unit in the last place of the 64-bit significand, which is all the arc
// needs: its points are rounded to double, far below a pixel.
#include <span>

#include "graph/extended.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

struct SineCosine {
  Extended sine;
  Extended cosine;
};

// Exact reduction and series for 0 <= t <= 4 (every angle an arc can reach). Any other angle goes to
// the C library: in long double natively, through double with the software type.
SineCosine ArcSineCosine(Extended t);
// The same for each of a run of angles, into results (as many as there are angles).
void ArcSineCosines(std::span<const double> angles, SineCosine* results);

// The tangent's angle: our own arc tangent with either type, so that every processor draws the same arcs
// to the last bit; a table of 59 angles between 0.12 and pi/2 and a series in the small remainder. It is
// within one unit in the last place of the x87 library's (which the tests check it against on x86-64),
// and where the two differ (for about one reachable slope in 57) ours is the nearer to the true angle.
Extended ArcTangent(Extended slope);

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
