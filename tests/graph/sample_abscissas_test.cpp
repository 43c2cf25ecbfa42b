// The abscissas a redraw keeps belong to the step they were walked with: after any change of step, back
// and forth, and for a step one unit in the last place away from a kept one, they are the walk's own.
#include "graph/sample_abscissas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graph/curve_redraw.h"
#include "graph/extended.h"
#include "recording_chart.h"

namespace {

using graph::Extended;
using graph_test::Bits;

std::vector<std::uint64_t> BitsOf(const std::vector<double>& values) {
  std::vector<std::uint64_t> bits;
  for (const double value : values) bits.push_back(Bits(value));
  return bits;
}

// The step of 0.001 with its last significand bit one higher: equal to it as a double, not as extended.
const Extended kThousandthOneUp = graph::ExtendedFromParts(0x83126E978D4FDF3C, -73);

struct StepSequence {
  std::string name;
  std::vector<Extended> steps;
};

const StepSequence kSequences[] = {
    {"the same step twice", {graph::kStepThousandth, graph::kStepThousandth}},
    {"a step and back", {graph::kStepThousandth, graph::kStepTenth, graph::kStepThousandth}},
    {"every step", {graph::kStepTenth, graph::kStepHundredth, graph::kStepThousandth, graph::kStepHundredth}},
    {"one unit in the last place apart", {graph::kStepThousandth, kThousandthOneUp, graph::kStepThousandth}},
};

TEST(SampleAbscissas, KeptAreTheWalkOfTheStepAskedFor) {
  for (const StepSequence& sequence : kSequences) {
    SCOPED_TRACE(sequence.name);
    for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      const graph::SampleAbscissas walked = graph::AccumulateAbscissas(sequence.steps[i]);
      const graph::SampleAbscissas& kept = graph::KeptAbscissas(sequence.steps[i]);
      EXPECT_EQ(BitsOf(kept.samples), BitsOf(walked.samples));
      EXPECT_EQ(Bits(kept.end), Bits(walked.end));
    }
  }
}

// The two steps one unit apart walk apart somewhere: the pair above tells a stale table from a fresh one.
TEST(SampleAbscissas, StepsOneUnitApartWalkApart) {
  const graph::SampleAbscissas thousandth = graph::AccumulateAbscissas(graph::kStepThousandth);
  const graph::SampleAbscissas oneUp = graph::AccumulateAbscissas(kThousandthOneUp);
  EXPECT_NE(BitsOf(thousandth.samples), BitsOf(oneUp.samples));
}

// The redraw's running point ends where the kept walk does, and its graph holds every kept abscissa.
TEST(SampleAbscissas, RedrawSamplesAtTheKeptAbscissas) {
  for (const Extended step : {graph::kStepTenth, graph::kStepThousandth}) {
    graph::PlaneState state;
    graph_test::RecordingChart chart;
    graph::RedrawCurve(state, graph::Curve::Parabola, {3, -2, 1}, step, chart);
    const graph::SampleAbscissas walked = graph::AccumulateAbscissas(step);
    std::vector<double> sampled;
    for (const auto& point : chart.Points(graph::kGraph)) sampled.push_back(point.x);
    EXPECT_EQ(BitsOf(sampled), BitsOf(walked.samples));
    EXPECT_EQ(Bits(state.x0), Bits(walked.end));
  }
}

}  // namespace
