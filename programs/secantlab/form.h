#pragma once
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

  form::Window& window_;
  graph::PlaneState state_;
  form::ScrollBar& scrollBar2_;
  form::ScrollBar& scrollBar3_;
  form::ScrollBar& scrollBar4_;
  form::ScrollBar& scrollBar5_;
  // Image2 and Image1: the slope formulas of the secant and of the tangent.
  form::Image& secantSlope_;
  form::Image& tangentSlope_;
};

}  // namespace secantlab
