#pragma once
// The numbers behind a program's picture. The handlers read and write the fields directly.

namespace graph {

// tangentlab and secantlab. P0 = (x0, y0), P1 = (x1, y1), the curve's coefficients a, b, c, and the
// secant's slope k and intercept m. x0 and y0 double as the running point of the curve redraw: after a
// redraw they hold what its sampler left there, not P0, until the x0 bar moves again.
struct PlaneState {
  double x0 = 0;
  double x1 = 0;
  double y0 = 0;
  double y1 = 0;
  double a = 0;
  double b = 0;
  double c = 0;
  double k = 0;
  double m = 0;
};

// slopeplot: a straight line only. x0 and y0 are nothing but the redraw's running point.
struct LineState {
  double x0 = 0;
  double y0 = 0;
  double b = 0;
  double c = 0;
};

}  // namespace graph
