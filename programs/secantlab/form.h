#pragma once
#include <optional>
#include <vector>

#include "form/binding.h"
#include "form/window.h"
#include "graph/bars.h"
#include "graph/plane_state.h"

namespace secantlab {

// The line y = b*x + c, P0 and P1 on it with their guides, the secant through them with its delta-x
// leg, and the buttons that reveal the two slope formulas.
class TForm1 final {
 public:
  static const form::FormDescription& Description();  // "Blank"

  // Over a window built from the description; runs no handler.
  explicit TForm1(form::Window& window);
  std::vector<form::NamedHandler> Handlers();

  void ScrollBar2Change(form::Control* sender);
  void ScrollBar3Change(form::Control* sender);
  void ScrollBar4Change(form::Control* sender);
  void ScrollBar5Change(form::Control* sender);
  void Button1Click(form::Control* sender);
  void Button2Click(form::Control* sender);

  const graph::PlaneState& State() const { return state_; }

 private:
  void RedrawCurve();
  // Tells the window what its chart shows now, in words.
  void DescribeChart();

  form::Window& window_;
  graph::PlaneState state_;
  form::ScrollBar& scrollBar2_;
  form::ScrollBar& scrollBar3_;
  form::ScrollBar& scrollBar4_;
  form::ScrollBar& scrollBar5_;
  // Image2 and Image1: the slope formulas of the secant and of the tangent.
  form::Image& secantSlope_;
  form::Image& tangentSlope_;
  std::optional<graph::CoefficientBars> curve_;  // the positions the line was drawn from
  std::optional<int> pointAt_;                   // the x0 bar's position at P0
  std::optional<int> secantTo_;                  // the x bar's position at P1, once the secant is drawn
};

}  // namespace secantlab
