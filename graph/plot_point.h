#pragma once
// What every construction appends to a series, and the narrow door through which it reaches the chart.
#include <cstdint>
#include <span>
#include <string_view>

namespace graph {

// A point carries one of four mark texts or none; keeping the choice as a small enum keeps a point at
// 24 bytes, which matters when a redraw appends 20001 of them per event.
enum class Label : std::uint8_t { None, X0, Y0, X, Y };

constexpr std::string_view LabelText(Label label) {
  switch (label) {
    case Label::X0: return "x0";
    case Label::Y0: return "y0";
    case Label::X: return "x";
    case Label::Y: return "y";
    case Label::None: break;
  }
  return "";
}

struct Color {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend constexpr bool operator==(Color, Color) = default;
};
inline constexpr Color kWhite{0xFF, 0xFF, 0xFF};

struct PlotPoint {
  double x = 0;
  double y = 0;
  Label label = Label::None;
  Color color = kWhite;
};

// The chart as a construction sees it: series addressed by index.
class SeriesSink {
 public:
  virtual void EmptySeries(int index) = 0;
  virtual void AppendPoint(int index, double x, double y, Label label, Color color) = 0;
  // The same as appending them one by one, in order. A redraw hands its samples over a few hundred at
  // a time: one call each would cost as much as computing them.
  virtual void AppendPoints(int index, std::span<const PlotPoint> points) {
    for (const PlotPoint& point : points) AppendPoint(index, point.x, point.y, point.label, point.color);
  }

 protected:
  ~SeriesSink() = default;
};

}  // namespace graph
