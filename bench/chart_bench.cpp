// What one frame of the chart costs while a bar is dragged, against the floor that no frame can go
// below: clearing the chart's pixels and computing the curve's 20001 samples.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <vector>

#include "graph/bars.h"
#include "graph/curve_redraw.h"
#include "graph/extended.h"
#include "graph/plane_state.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "graph/tangent_point.h"
#include "floor.h"
#include "window/chart.h"
#include "window/chart_painter.h"

namespace {

const QSize kChart = window::kChartSize;

window::ChartLook TangentlabLook() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(19);
  return {QStringLiteral("TChart"), font};
}

// tangentlab after its bars moved: the curve, the tangent, the guide, the arc and the "x0" marker.
graph::SeriesStore TangentlabState(graph::CoefficientBars bars, int scrollBar4) {
  graph::PlaneState plane;
  graph::SeriesStore store(graph::kLessonSeriesCount);
  graph::RedrawCurve(plane, graph::Curve::Parabola, bars, graph::kStepThousandth, store);
  graph::PlaceTangentPoint(plane, scrollBar4, store);
  return store;
}

// Slope -0.1 at x0 = -1.05 on y = x^2 + 2x + 1: an arc of 3042 points round a centre inside the plane.
graph::SeriesStore TypicalState() { return TangentlabState({5, 2, 1}, -21); }

// The tangent's ends at -1130 and 310 (a = 4, b = -10, c = -10, x0 = -10) with the longest arc of all,
// 3142 points round x = 2.53e16 (slope -2^-52, from a = -3.6, b = 9, x0 = 1.25).
graph::SeriesStore ExtremeState() {
  graph::SeriesStore store = TangentlabState({20, -10, -10}, -200);
  const graph::SeriesStore tiny = TangentlabState({-18, 9, 0}, 25);
  store.EmptySeries(graph::kArc);
  for (const graph::PlotPoint& point : tiny.Points(graph::kArc)) {
    store.AppendPoint(graph::kArc, point.x, point.y, point.label, point.color);
  }
  return store;
}

// The floor: the chart's pixels cleared, the samples of one redraw computed the way the redraw
// computes them, into plain arrays.
void BM_Floor(benchmark::State& state) { bench::MeasureFloor(state, kChart); }
BENCHMARK(BM_Floor);

// For comparison: the curve alone as one QPainter polyline over the cleared chart.
void BM_QPainterPolyline(benchmark::State& state) {
  const graph::SeriesStore store = TypicalState();
  const QRectF plotArea = window::PlotArea(kChart, TangentlabLook());
  std::vector<QPointF> polyline;
  for (const graph::PlotPoint& point : store.Points(graph::kGraph)) {
    polyline.emplace_back(plotArea.center().x() + point.x * plotArea.width() / 20,
                          plotArea.center().y() - point.y * plotArea.height() / 20);
  }
  QImage image(kChart, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setClipRect(plotArea);
    painter.setPen(Qt::white);
    painter.drawPolyline(polyline.data(), static_cast<int>(polyline.size()));
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_QPainterPolyline);

void RunPaintChart(benchmark::State& state, const graph::SeriesStore& store, int ratio, window::LineDrawing drawing) {
  const std::vector<graph::SeriesKind> kinds = graph::SeriesKinds(graph::kLessonSeriesCount);
  const window::ChartLook look = TangentlabLook();
  QImage image(kChart * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  for (auto _ : state) {
    window::PaintChart(image, kChart, look, kinds, store, drawing);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}

void BM_PaintChartTypical(benchmark::State& state) {
  RunPaintChart(state, TypicalState(), 1, window::LineDrawing::Fast);
}
BENCHMARK(BM_PaintChartTypical);

void BM_PaintChartExtreme(benchmark::State& state) {
  RunPaintChart(state, ExtremeState(), 1, window::LineDrawing::Fast);
}
BENCHMARK(BM_PaintChartExtreme);

void BM_PaintChartTypicalHighDpi(benchmark::State& state) {
  RunPaintChart(state, TypicalState(), 2, window::LineDrawing::Fast);
}
BENCHMARK(BM_PaintChartTypicalHighDpi);

// The same pictures with every segment set one by one: what the fast path saves.
void BM_PaintChartTypicalEverySegment(benchmark::State& state) {
  RunPaintChart(state, TypicalState(), 1, window::LineDrawing::EverySegment);
}
BENCHMARK(BM_PaintChartTypicalEverySegment);

void BM_PaintChartExtremeEverySegment(benchmark::State& state) {
  RunPaintChart(state, ExtremeState(), 1, window::LineDrawing::EverySegment);
}
BENCHMARK(BM_PaintChartExtremeEverySegment);

// A coefficient bar's handler alone: the redraw's 20001 appends into storage that keeps its room.
void BM_CoefficientBarHandler(benchmark::State& state) {
  graph::PlaneState plane;
  graph::SeriesStore store = TypicalState();
  for (auto _ : state) {
    graph::RedrawCurve(plane, graph::Curve::Parabola, {5, 2, 1}, graph::kStepThousandth, store);
    benchmark::DoNotOptimize(store.Points(graph::kGraph).data());
  }
}
BENCHMARK(BM_CoefficientBarHandler);

// A coefficient bar's whole event: the redraw's 20001 appends into the chart's storage, then the frame.
void BM_CoefficientBarEventToFrame(benchmark::State& state) {
  graph::PlaneState plane;
  graph::SeriesStore store = TypicalState();
  const std::vector<graph::SeriesKind> kinds = graph::SeriesKinds(graph::kLessonSeriesCount);
  const window::ChartLook look = TangentlabLook();
  QImage image(kChart, QImage::Format_RGB32);
  for (auto _ : state) {
    graph::RedrawCurve(plane, graph::Curve::Parabola, {5, 2, 1}, graph::kStepThousandth, store);
    window::PaintChart(image, kChart, look, kinds, store);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CoefficientBarEventToFrame);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
