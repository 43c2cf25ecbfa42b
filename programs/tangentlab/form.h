#pragma once
#include <optional>
#include <vector>

#include "form/binding.h"
#include "form/window.h"
#include "graph/bars.h"
#include "graph/plane_state.h"

namespace tangentlab {

// The parabola, the point P0 on it, the tangent there with its angle arc, and the slope beside " tg(a)=".
class TForm1 final {
 public:
  static const form::FormDescription& Description();  // "Blank1"

  // Over a window built from the description; runs no handler.
  explicit TForm1(form::Window& window);
  std::vector<form::NamedHandler> Handlers();

  void ScrollBar1Change(form::Control* sender);
  void ScrollBar2Change(form::Control* sender);
  void ScrollBar3Change(form::Control* sender);
  void ScrollBar4Change(form::Control* sender);
  void ScrollBar5Change(form::Control* sender);

  const graph::PlaneState& State() const { return state_; }

 private:
  void RedrawCurve();
  // Tells the window what its chart shows now, in words.
  void DescribeChart();

  form::Window& window_;
  graph::PlaneState state_;
  form::ScrollBar& scrollBar1_;
  form::ScrollBar& scrollBar2_;
  form::ScrollBar& scrollBar3_;
  form::ScrollBar& scrollBar4_;
  form::ScrollBar& scrollBar5_;
  form::Edit& edit1_;
  std::optional<graph::CoefficientBars> curve_;  // the positions the parabola was drawn from
  std::optional<int> tangentAt_;                 // the x0 bar's position at the tangent's point
};

}  // namespace tangentlab
