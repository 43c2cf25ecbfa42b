#pragma once
#include "graph/bars.h"
#include "graph/plane_state.h"
#include "window/form.h"

namespace slopeplot {

// The line y = b*x + c from two bars; each move redraws it, sampled at 0.01 or 0.1.
class TForm1 final : public window::Form {
  Q_OBJECT

 public:
  TForm1();

  void ScrollBar2Change(QObject* sender);
  void ScrollBar3Change(QObject* sender);

  const graph::LineState& State() const { return state_; }

 private:
  graph::CoefficientBars Bars() const;

  graph::LineState state_;
  window::TScrollBar& scrollBar2_;
  window::TScrollBar& scrollBar3_;
};

}  // namespace slopeplot
