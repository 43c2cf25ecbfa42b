#pragma once
// The floor that no frame of a coefficient move can go below: the chart's pixels cleared, and the
// samples of one redraw computed the way the redraw computes them, into plain arrays. Every suite that
// sets its figures against it measures it again in its own run, since only figures of one run compare.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QSize>
#include <vector>

#include "graph/bars.h"
#include "graph/extended.h"

namespace bench {

inline void MeasureFloor(benchmark::State& state, QSize chart) {
  QImage image(chart, QImage::Format_RGB32);
  std::vector<double> xs, ys;
  xs.reserve(20001);
  ys.reserve(20001);
  const double a = 1, b = 2, c = 1;
  for (auto _ : state) {
    image.fill(Qt::black);
    xs.clear();
    ys.clear();
    double x = -10;
    while (x < 10) {
      xs.push_back(x);
      ys.push_back(static_cast<double>(graph::Parabola(a, b, c, x)));
      const graph::Extended next = x + graph::kStepThousandth;
      x = static_cast<double>(next);
    }
    benchmark::DoNotOptimize(image.constBits());
    benchmark::DoNotOptimize(xs.data());
    benchmark::DoNotOptimize(ys.data());
    benchmark::ClobberMemory();
  }
  if (xs.size() != 20001) state.SkipWithError("not 20001 samples");
}

}  // namespace bench
