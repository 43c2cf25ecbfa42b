#pragma once
// Sine and cosine in extended precision for the angles of the tangent's arc (0 to pi).
//
// The arc computes one sine and one cosine per point, up to 3142 points per move of the x0 bar; the C
// library's long double versions spend most of their time on an argument reduction built for any angle.
// On the arc's range the reduction is one exact subtraction, and two short polynomials give results
// accurate to about one unit in the last place of the 64-bit significand, which is all the arc needs:
// its points are rounded to double, far below a pixel.
#include "extended.h"

namespace graph {

struct SineCosine {
  Extended sine;
  Extended cosine;
};

// For 0 <= t <= 4 (every angle an arc can reach); any other angle goes to the C library.
SineCosine ArcSineCosine(Extended t);

}  // namespace graph
