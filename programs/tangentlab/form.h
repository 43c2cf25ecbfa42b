#pragma once
#include "graph/bars.h"
#include "graph/plane_state.h"
#include "window/form.h"

namespace tangentlab {

// The parabola, the point P0 on it, the tangent there with its angle arc, and the slope beside " tg(a)=".
class TForm1 final : public window::Form {
  Q_OBJECT

 public:
  TForm1();

  void ScrollBar1Change(QObject* sender);
  void ScrollBar2Change(QObject* sender);
  void ScrollBar3Change(QObject* sender);
  void ScrollBar4Change(QObject* sender);
  void ScrollBar5Change(QObject* sender);

  const graph::PlaneState& State() const { return state_; }

 private:
  void RedrawCurve();

  graph::PlaneState state_;
  window::TScrollBar& scrollBar1_;
  window::TScrollBar& scrollBar2_;
  window::TScrollBar& scrollBar3_;
  window::TScrollBar& scrollBar4_;
  window::TScrollBar& scrollBar5_;
  window::TEdit& edit1_;
};

}  // namespace tangentlab
