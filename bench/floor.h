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

class Floor {
 public:
  explicit Floor(QSize chart) : image_(chart, QImage::Format_RGB32) {
    xs_.reserve(20001);
    ys_.reserve(20001);
  }

  void Run() {
    const double a = 1, b = 2, c = 1;
    image_.fill(Qt::black);
    xs_.clear();
    ys_.clear();
    double x = -10;
    while (x < 10) {
      xs_.push_back(x);
      ys_.push_back(static_cast<double>(graph::Parabola(a, b, c, x)));
      const graph::Extended next = x + graph::kStepThousandth;
      x = static_cast<double>(next);
    }
    benchmark::DoNotOptimize(image_.constBits());
    benchmark::DoNotOptimize(xs_.data());
    benchmark::DoNotOptimize(ys_.data());
    benchmark::ClobberMemory();
  }

  bool Complete() const { return xs_.size() == 20001; }

 private:
  QImage image_;
  std::vector<double> xs_, ys_;
};

inline void MeasureFloor(benchmark::State& state, QSize chart) {
  Floor floor(chart);
  for (auto _ : state) floor.Run();
  if (!floor.Complete()) state.SkipWithError("not 20001 samples");
}

}  // namespace bench
