#pragma once
// The graph model over one extended type, seen through plain figures, so that a test can hold the
// native and the software copy side by side: model_copy.cpp is compiled once against each copy (they
// live in their own inline namespaces) and hands out this table of entry points.
#include <cstddef>
#include <cstdint>
#include <string>

#include "graph/plane_state.h"
#include "graph/plot_point.h"

namespace graph_test {

// An extended value as sign, 64-bit significand and the exponent of its last bit.
struct ExtendedBits {
  bool negative = false;
  std::uint64_t significand = 0;
  int exponent = 0;
  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
  friend auto operator<=>(const ExtendedBits&, const ExtendedBits&) = default;
};

// What a move of the x0 bar computes before it draws; doubles as their bits.
struct TangentBits {
  std::uint64_t x0 = 0, y0 = 0, atMinus8 = 0, atPlus8 = 0;
  ExtendedBits slope, crossing;
  friend bool operator==(const TangentBits&, const TangentBits&) = default;
};

// The arc's angles for one slope: their count, the first and the last, and a digest of all of them.
struct ArcAngleBits {
  std::size_t count = 0;
  std::uint64_t first = 0, last = 0, digest = 0;
  ExtendedBits arcTangent;
  friend bool operator==(const ArcAngleBits&, const ArcAngleBits&) = default;
};

struct ModelCopy {
  const char* name;
  // The curve redraws: tangentlab's parabola and secantlab's line at 0.001, slopeplot's line at 0.01
  // (ScrollBar2) or 0.1 (ScrollBar3).
  void (*redrawParabola)(graph::PlaneState& state, int scrollBar1, int scrollBar2, int scrollBar3,
                         graph::SeriesSink& chart);
  void (*redrawLine)(graph::PlaneState& state, int scrollBar2, int scrollBar3, graph::SeriesSink& chart);
  void (*redrawSlopeplot)(graph::LineState& state, int scrollBar2, int scrollBar3, bool tenth,
                          graph::SeriesSink& chart);
  TangentBits (*tangentAt)(double a, double b, double c, int scrollBar4);
  ExtendedBits (*slope)(int scrollBar1, int scrollBar2, int scrollBar4);
  std::string (*slopeText)(int scrollBar1, int scrollBar2, int scrollBar4);
  ArcAngleBits (*arcAngles)(int scrollBar1, int scrollBar2, int scrollBar4);
  void (*placeTangentPoint)(graph::PlaneState& state, int scrollBar4, graph::SeriesSink& chart);
  void (*placePointP0)(graph::PlaneState& state, int scrollBar4, graph::SeriesSink& chart);
  void (*constructSecant)(graph::PlaneState& state, int scrollBar5, graph::SeriesSink& chart);
  double (*coefficientA)(int scrollBar1);
};

const ModelCopy& NativeCopy();
const ModelCopy& SoftwareCopy();

}  // namespace graph_test
