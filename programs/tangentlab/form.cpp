/*
 * Draws a parabola from three coefficient bars and, when the x0 bar moves, its tangent, whose
 * slope also goes to the edit box. The graph functions share state_: the tangent is computed from
 * the coefficients held there, not from the bars. curve_ and tangentAt_ record the positions last
 * drawn, and DescribeChart makes its sentences from these alone.
 */
#include "tangentlab/form.h"

#include <array>
#include <string>

#include "tangentlab/blank1.h"
#include "form/spoken_number.h"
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

// Binds references to parts of the window, which must therefore outlive the form.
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
  // Stored before DescribeChart, which would otherwise speak of the previous curve.
  curve_ = bars;
  DescribeChart();
}

void TForm1::DescribeChart() {
  const std::string separator = window_.DecimalSeparator();
  std::vector<form::Phrase> phrases;
  if (curve_) {
    // Each term carries its bar's divisor: position -3 on the a bar with 5 stands for -0.6x²,
    // while b and c are used as they are.
    const form::Term terms[] = {{curve_->scrollBar1, 5, "x²"}, {curve_->scrollBar2, 1, "x"}, {curve_->scrollBar3, 1, ""}};
    phrases.push_back({FORM_TEXT("tangentlab", "The parabola %1."), {form::PolynomialText(terms, separator)}});
  }
  if (tangentAt_) {
    phrases.push_back({FORM_TEXT("tangentlab", "The tangent at x0 = %1."), {form::DecimalText(*tangentAt_, 20, separator)}});
  }
  window_.DescribeChart(phrases);
}

void TForm1::ScrollBar1Change(form::Control*) { RedrawCurve(); }
void TForm1::ScrollBar2Change(form::Control*) { RedrawCurve(); }
void TForm1::ScrollBar3Change(form::Control*) { RedrawCurve(); }

void TForm1::ScrollBar4Change(form::Control*) {
  // The slope stays in extended precision up to the text, with no rounding to double between. For
  // a = 1, b = 0 and x0 = 1 it is 2*1*1 + 0 = 2.
  const graph::Extended slope = graph::PlaceTangentPoint(state_, scrollBar4_.Position(), window_.Chart1());
  edit1_.SetText(graph::NumberText(slope, window_.DecimalSeparator()));
  tangentAt_ = scrollBar4_.Position();
  DescribeChart();
}

// Draws from state_ and this bar's position, and leaves the slope box and the recorded positions
// as they were.
void TForm1::ScrollBar5Change(form::Control*) {
  graph::ConstructSecant(state_, scrollBar5_.Position(), window_.Chart1());
}

}  // namespace tangentlab
