/*
 * Redraws the line y = b*x + c whenever one of its two bars moves, then describes it in words.
 * Both handlers read both bars through Bars(), so the bar that did not move still counts; they
 * differ only in the sampling step.
 */
#include "slopeplot/form.h"

#include <array>

#include "slopeplot/blank.h"
#include "form/spoken_number.h"
#include "graph/curve_redraw.h"

namespace slopeplot {
namespace {

constexpr std::array kHandlers{
    form::HandlerEntry<TForm1>{"ScrollBar2Change", &TForm1::ScrollBar2Change},
    form::HandlerEntry<TForm1>{"ScrollBar3Change", &TForm1::ScrollBar3Change},
};

}  // namespace

const form::FormDescription& TForm1::Description() { return kBlank; }

TForm1::TForm1(form::Window& window)
    : window_(window),
      scrollBar2_(window.Part<form::ScrollBar>("ScrollBar2")),
      scrollBar3_(window.Part<form::ScrollBar>("ScrollBar3")) {}

std::vector<form::NamedHandler> TForm1::Handlers() { return form::HandlersOf(this, kHandlers); }

graph::CoefficientBars TForm1::Bars() const { return {0, scrollBar2_.Position(), scrollBar3_.Position()}; }

void TForm1::ScrollBar2Change(form::Control*) {
  // The step sets the cost: over a span of 20, 0.01 gives 2001 samples, while the intercept bar's
  // 0.1 gives 201.
  graph::RedrawCurve(state_, Bars(), graph::kStepHundredth, window_.Chart1());
  DescribeChart();
}

void TForm1::ScrollBar3Change(form::Control*) {
  graph::RedrawCurve(state_, Bars(), graph::kStepTenth, window_.Chart1());
  DescribeChart();
}

void TForm1::DescribeChart() {
  const graph::CoefficientBars bars = Bars();
  const form::Term terms[] = {{bars.scrollBar2, 1, "x"}, {bars.scrollBar3, 1, ""}};
  const form::Phrase line{FORM_TEXT("slopeplot", "The line %1."), {form::PolynomialText(terms, window_.DecimalSeparator())}};
  // Passes the single local phrase as a range of one, with no vector needed.
  window_.DescribeChart({&line, 1});
}

}  // namespace slopeplot
