#include "tangentlab/form.h"

#include <array>
#include <string>

#include "tangentlab/blank1.h"
#include "graph/curve_redraw.h"
#include "graph/number_text.h"
#include "graph/secant.h"
#include "graph/tangent_point.h"

namespace tangentlab {
namespace {

constexpr std::array kHandlers{
    form::HandlerEntry<TForm1>{"ScrollBar1Change", &TForm1::ScrollBar1Change},
    form::HandlerEntry<TForm1>{"ScrollBar2Change", &TForm1::ScrollBar2Change},
    form::HandlerEntry<TForm1>{"ScrollBar3Change", &TForm1::ScrollBar3Change},
    form::HandlerEntry<TForm1>{"ScrollBar4Change", &TForm1::ScrollBar4Change},
    form::HandlerEntry<TForm1>{"ScrollBar5Change", &TForm1::ScrollBar5Change},
};

}  // namespace

const form::FormDescription& TForm1::Description() { return kBlank1; }

TForm1::TForm1(form::Window& window)
    : window_(window),
      scrollBar1_(window.Part<form::ScrollBar>("ScrollBar1")),
      scrollBar2_(window.Part<form::ScrollBar>("ScrollBar2")),
      scrollBar3_(window.Part<form::ScrollBar>("ScrollBar3")),
      scrollBar4_(window.Part<form::ScrollBar>("ScrollBar4")),
      scrollBar5_(window.Part<form::ScrollBar>("ScrollBar5")),
      edit1_(window.Part<form::Edit>("Edit1")) {}

std::vector<form::NamedHandler> TForm1::Handlers() { return form::HandlersOf(this, kHandlers); }

// Every coefficient bar redraws from all three, whichever one moved.
void TForm1::RedrawCurve() {
  const graph::CoefficientBars bars{scrollBar1_.Position(), scrollBar2_.Position(), scrollBar3_.Position()};
  graph::RedrawCurve(state_, graph::Curve::Parabola, bars, graph::kStepThousandth, window_.Chart1());
}

void TForm1::ScrollBar1Change(form::Control*) { RedrawCurve(); }
void TForm1::ScrollBar2Change(form::Control*) { RedrawCurve(); }
void TForm1::ScrollBar3Change(form::Control*) { RedrawCurve(); }

void TForm1::ScrollBar4Change(form::Control*) {
  const graph::Extended slope = graph::PlaceTangentPoint(state_, scrollBar4_.Position(), window_.Chart1());
  edit1_.SetText(graph::NumberText(slope, window_.DecimalSeparator()));
}

void TForm1::ScrollBar5Change(form::Control*) {
  graph::ConstructSecant(state_, scrollBar5_.Position(), window_.Chart1());
}

}  // namespace tangentlab
