#include "form.h"

#include <array>

#include "blank.h"
#include "graph/curve_redraw.h"
#include "graph/secant.h"
#include "graph/tangent_point.h"

namespace secantlab {
namespace {

constexpr std::array kHandlers{
    window::HandlerEntry<TForm1>{"ScrollBar2Change", &TForm1::ScrollBar2Change},
    window::HandlerEntry<TForm1>{"ScrollBar3Change", &TForm1::ScrollBar3Change},
    window::HandlerEntry<TForm1>{"ScrollBar4Change", &TForm1::ScrollBar4Change},
    window::HandlerEntry<TForm1>{"ScrollBar5Change", &TForm1::ScrollBar5Change},
    window::HandlerEntry<TForm1>{"Button1Click", &TForm1::Button1Click},
    window::HandlerEntry<TForm1>{"Button2Click", &TForm1::Button2Click},
};

}  // namespace

TForm1::TForm1()
    : Form(kBlank),
      scrollBar2_(Part<window::TScrollBar>("ScrollBar2")),
      scrollBar3_(Part<window::TScrollBar>("ScrollBar3")),
      scrollBar4_(Part<window::TScrollBar>("ScrollBar4")),
      scrollBar5_(Part<window::TScrollBar>("ScrollBar5")),
      image1_(Part<window::TImage>("Image1")),
      image2_(Part<window::TImage>("Image2")) {
  Bind(this, kHandlers);
}

// Both coefficient bars redraw from both; a stays 0 for the whole run.
void TForm1::RedrawCurve() {
  const graph::CoefficientBars bars{0, scrollBar2_.Position(), scrollBar3_.Position()};
  graph::RedrawCurve(state_, graph::Curve::Line, bars, graph::kStepThousandth, Chart1());
}

void TForm1::ScrollBar2Change(QObject*) { RedrawCurve(); }
void TForm1::ScrollBar3Change(QObject*) { RedrawCurve(); }
void TForm1::ScrollBar4Change(QObject*) { graph::PlacePointP0(state_, scrollBar4_.Position(), Chart1()); }
void TForm1::ScrollBar5Change(QObject*) { graph::ConstructSecant(state_, scrollBar5_.Position(), Chart1()); }

// Shown for good: nothing hides a formula again.
void TForm1::Button1Click(QObject*) { image2_.setVisible(true); }
void TForm1::Button2Click(QObject*) { image1_.setVisible(true); }

}  // namespace secantlab
