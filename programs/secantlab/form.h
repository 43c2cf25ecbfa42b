#pragma once
#include "graph/bars.h"
#include "graph/plane_state.h"
#include "window/form.h"

namespace secantlab {

// The line y = b*x + c, P0 and P1 on it with their guides, the secant through them with its delta-x
// leg, and the buttons that reveal the two slope formulas.
class TForm1 final : public window::Form {
  Q_OBJECT

 public:
  TForm1();

  void ScrollBar2Change(QObject* sender);
  void ScrollBar3Change(QObject* sender);
  void ScrollBar4Change(QObject* sender);
  void ScrollBar5Change(QObject* sender);
  void Button1Click(QObject* sender);
  void Button2Click(QObject* sender);

  const graph::PlaneState& State() const { return state_; }

 private:
  void RedrawCurve();

  graph::PlaneState state_;
  window::TScrollBar& scrollBar2_;
  window::TScrollBar& scrollBar3_;
  window::TScrollBar& scrollBar4_;
  window::TScrollBar& scrollBar5_;
  window::TImage& image1_;
  window::TImage& image2_;
};

}  // namespace secantlab
