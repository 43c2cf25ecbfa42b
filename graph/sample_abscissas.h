#pragma once
// The abscissas a redraw samples the curve at. The running abscissa is accumulated, never computed as
// -10 + i*step: the drift from the decimal grid is part of the figures. So the abscissas depend on the
// step alone, the same for every coefficient.
#include <vector>

#include "graph/extended.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

struct SampleAbscissas {
  Extended step;
  std::vector<double> samples;  // from -10 while below 10, each the one before plus the step, rounded
  double end = -10;             // the first abscissa not below 10, where the running x0 ends
};

// Every abscissa, walked from -10 in extended precision.
SampleAbscissas AccumulateAbscissas(Extended step);

// The last step's abscissas, kept per thread. Over the software type each step of the walk is a chain
// of dependent integer operations as long as the curve's own arithmetic at the point, and a redraw
// after every move of a coefficient bar would walk them all again; the x87 type adds in one
// instruction, and walks them in the redraw itself.
const SampleAbscissas& KeptAbscissas(Extended step);

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
