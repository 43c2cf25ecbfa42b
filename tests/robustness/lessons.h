#pragma once
// What the robustness tests share: every lesson's real form, and the relations between the bars, the
// plane state and the series that must hold between any two events, whatever the user did before.
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "form/parts.h"
#include "graph/plot_point.h"
#include "lesson_forms.h"
#include "window/form.h"

namespace robustness {

struct Lesson {
  std::string_view name;
  const form::FormDescription* description = nullptr;
  const form::LessonState* typical = nullptr;
  std::unique_ptr<window::Form> form;
  const graph::PlaneState* plane = nullptr;  // a lesson of the plane
  const graph::LineState* line = nullptr;    // or of the line alone
  // What a user can reach, from the description: bars and buttons by number.
  std::vector<int> bars;
  std::vector<int> buttons;
  bool hasEdit = false;
};

inline Lesson Open(const lesson_forms::LessonForm& registered) {
  const form::Lesson& facts = registered.lesson;
  lesson_forms::OpenedForm opened = registered.open();
  return {facts.name, &facts.description, &facts.facts.typical, std::move(opened.form), opened.plane, opened.line,
          form::ReachableBars(facts.description), form::Buttons(facts.description), form::HasEdit(facts.description)};
}

inline Lesson Open(std::string_view name) { return Open(lesson_forms::Named(name)); }

inline window::TScrollBar& Bar(const Lesson& lesson, int n) {
  return lesson.form->Part<window::TScrollBar>("ScrollBar" + std::to_string(n));
}

inline bool HasPart(const Lesson& lesson, std::string_view name) {
  return form::FindPart(*lesson.description, name) != nullptr;
}

// The bars the description has but hides, which no user can reach.
inline std::vector<int> HiddenBars(const Lesson& lesson) { return form::HiddenBars(*lesson.description); }

// Bar positions become plane values by an exact conversion and one division in extended precision.
inline double Fifth(int position) { return static_cast<double>(static_cast<long double>(position) / 5); }
inline double Twentieth(int position) { return static_cast<double>(static_cast<long double>(position) / 20); }

// Every series' points, for checking that something left them all alone.
inline std::vector<std::vector<graph::PlotPoint>> AllSeries(const Lesson& lesson) {
  const auto& store = lesson.form->Chart1().Series();
  std::vector<std::vector<graph::PlotPoint>> all;
  for (int i = 0; i < store.SeriesCount(); ++i) {
    auto points = store.Points(i);
    all.emplace_back(points.begin(), points.end());
  }
  return all;
}

inline bool SameSeries(const std::vector<std::vector<graph::PlotPoint>>& l,
                       const std::vector<std::vector<graph::PlotPoint>>& r) {
  if (l.size() != r.size()) return false;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i].size() != r[i].size()) return false;
    for (std::size_t j = 0; j < l[i].size(); ++j) {
      const graph::PlotPoint& p = l[i][j];
      const graph::PlotPoint& q = r[i][j];
      if (p.x != q.x || p.y != q.y || p.label != q.label || p.color != q.color) return false;
    }
  }
  return true;
}

// The first relation that does not hold, or an empty string when all do.
inline std::string BrokenInvariant(const Lesson& lesson) {
  char what[160];
  auto broken = [&](const char* format, auto... values) {
    std::snprintf(what, sizeof what, format, values...);
    return std::string(what);
  };
  for (int n : lesson.bars) {
    const auto& bar = Bar(lesson, n);
    if (bar.Position() < bar.Min() || bar.Position() > bar.Max()) {
      return broken("ScrollBar%d stands at %d, outside %d..%d", n, bar.Position(), bar.Min(), bar.Max());
    }
  }
  const int p2 = Bar(lesson, 2).Position();
  const int p3 = Bar(lesson, 3).Position();
  if (lesson.line != nullptr) {
    const graph::LineState& s = *lesson.line;
    for (double field : {s.x0, s.y0, s.b, s.c}) {
      if (!std::isfinite(field)) return broken("a field of the state is %g", field);
    }
    if (s.b != p2) return broken("b = %.17g but ScrollBar2 stands at %d", s.b, p2);
    if (s.c != p3) return broken("c = %.17g but ScrollBar3 stands at %d", s.c, p3);
  } else if (lesson.plane != nullptr) {
    const graph::PlaneState& s = *lesson.plane;
    for (double field : {s.x0, s.x1, s.y0, s.y1, s.a, s.b, s.c, s.k, s.m}) {
      if (!std::isfinite(field)) return broken("a field of the state is %g", field);
    }
    if (s.b != p2) return broken("b = %.17g but ScrollBar2 stands at %d", s.b, p2);
    if (s.c != p3) return broken("c = %.17g but ScrollBar3 stands at %d", s.c, p3);
    // x1 is written only when ScrollBar5 moves; before that both are 0, and 0 = 0 / 20.
    const int p5 = HasPart(lesson, "ScrollBar5") ? Bar(lesson, 5).Position() : 0;
    if (s.x1 != Twentieth(p5)) return broken("x1 = %.17g but ScrollBar5 stands at %d", s.x1, p5);
    if (HasPart(lesson, "ScrollBar1")) {
      const int p1 = Bar(lesson, 1).Position();
      if (s.a != Fifth(p1)) return broken("a = %.17g but ScrollBar1 stands at %d", s.a, p1);
    } else if (s.a != 0) {
      return broken("a = %.17g in a program without an a bar", s.a);
    }
  }
  for (int n : HiddenBars(lesson)) {
    const auto& bar = Bar(lesson, n);
    if (bar.Position() != 0 || bar.isVisible()) return broken("the hidden ScrollBar%d was reached: it stands at %d", n, bar.Position());
  }
  const auto& store = lesson.form->Chart1().Series();
  for (int i = 0; i < store.SeriesCount(); ++i) {
    const auto points = store.Points(i);
    for (std::size_t j = 0; j < points.size(); ++j) {
      if (!std::isfinite(points[j].x) || !std::isfinite(points[j].y)) {
        return broken("Series%d point %zu is (%g, %g)", i + 1, j, points[j].x, points[j].y);
      }
      if (j > 0 && !(points[j - 1].x <= points[j].x)) {
        return broken("Series%d is not in ascending x at point %zu: %.17g after %.17g", i + 1, j, points[j].x,
                      points[j - 1].x);
      }
    }
  }
  if (store.SeriesCount() == 12) {
    for (int i : {7, 8, 11}) {
      if (!store.Points(i).empty()) return broken("Series%d, which no construction fills, holds %zu points", i + 1, store.Points(i).size());
    }
  }
  // With the P1 bar hidden, only P0's construction draws: one "x0" mark, and nothing of the secant.
  if (HiddenBars(lesson) == std::vector<int>{5}) {
    if (store.Points(1).size() > 1) return broken("Series2 holds %zu points, more than the one \"x0\"", store.Points(1).size());
    // Only the hidden bar's secant fills these here.
    for (int i : {4, 6, 9, 10}) {
      if (!store.Points(i).empty()) return broken("Series%d holds a point although ScrollBar5 never moved", i + 1);
    }
  }
  return {};
}

}  // namespace robustness
