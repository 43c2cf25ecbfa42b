#pragma once
#include <vector>

#include "form/binding.h"
#include "form/window.h"
#include "graph/bars.h"
#include "graph/plane_state.h"

namespace slopeplot {

// The line y = b*x + c from two bars; each move redraws it, sampled at 0.01 or 0.1.
class TForm1 final {
 public:
  static const form::FormDescription& Description();  // "Blank"

  // Over a window built from the description; runs no handler.
  explicit TForm1(form::Window& window);
  std::vector<form::NamedHandler> Handlers();

  void ScrollBar2Change(form::Control* sender);
  void ScrollBar3Change(form::Control* sender);

  const graph::LineState& State() const { return state_; }

 private:
  graph::CoefficientBars Bars() const;
  // Tells the window what its chart shows now, in words.
  void DescribeChart();

  form::Window& window_;
  graph::LineState state_;
  form::ScrollBar& scrollBar2_;
  form::ScrollBar& scrollBar3_;
};

}  // namespace slopeplot
