#pragma once
// What the program tests share: moving a form's bars as a user would, and reading what the chart keeps.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "graph/plot_point.h"
#include "window/program_window.h"

namespace programs_test {

// ScrollBarN to a position, through the control: its handler runs only if the position changes.
struct Move {
  int bar;
  int position;
};

inline window::TScrollBar& Bar(const window::Form& form, int n) {
  return form.Part<window::TScrollBar>("ScrollBar" + std::to_string(n));
}

inline void Apply(const window::Form& form, const std::vector<Move>& moves) {
  for (const Move& move : moves) Bar(form, move.bar).SetPosition(move.position);
}

// A point as the chart keeps it. Coordinates compare exactly: the figures are reproduced to the last bit.
struct Pt {
  double x = 0;
  double y = 0;
  std::string_view label = "";
  graph::Color color = graph::kWhite;

  friend bool operator==(const Pt& l, const Pt& r) {
    return l.x == r.x && l.y == r.y && l.label == r.label && l.color == r.color;
  }
  friend void PrintTo(const Pt& p, std::ostream* out) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.17g, %.17g", p.x, p.y);
    *out << text;
    if (!p.label.empty()) *out << " \"" << p.label << '"';
    if (p.color != graph::kWhite) {
      std::snprintf(text, sizeof text, " colour %02X%02X%02X", p.color.red, p.color.green, p.color.blue);
      *out << text;
    }
    *out << ')';
  }
};

using Points = std::vector<Pt>;

// Series are named by their form names, Series1 being index 0.
inline Points Series(const window::Form& form, int seriesNumber) {
  Points points;
  for (const graph::PlotPoint& p : form.Chart1().Series().Points(seriesNumber - 1)) {
    points.push_back({p.x, p.y, graph::LabelText(p.label), p.color});
  }
  return points;
}

// Every series, for checking that something left them all alone.
inline std::vector<Points> AllSeries(const window::Form& form) {
  std::vector<Points> all;
  for (int n = 1; n <= form.Chart1().Series().SeriesCount(); ++n) all.push_back(Series(form, n));
  return all;
}

}  // namespace programs_test
