/*
 * Turns each bar move into a drawing and a spoken account of it. A handler reads its bar, lets a
 * graph function work on state_ and the window's chart, notes the position used in an optional,
 * and then has DescribeChart put the whole chart into words. state_ is handed to every one of
 * those graph functions, so later steps can build on what earlier ones left there. The two buttons
 * stand apart and only show a picture.
 */
#include "secantlab/form.h"

#include <array>

#include "secantlab/blank.h"
#include "form/spoken_number.h"
#include "graph/curve_redraw.h"
#include "graph/secant.h"
#include "graph/point_p0.h"

namespace secantlab {
namespace {

// These names are matched as text, so a spelling that differs from blank.cpp still compiles.
constexpr std::array kHandlers{
    form::HandlerEntry<TForm1>{"ScrollBar2Change", &TForm1::ScrollBar2Change},
    form::HandlerEntry<TForm1>{"ScrollBar3Change", &TForm1::ScrollBar3Change},
    form::HandlerEntry<TForm1>{"ScrollBar4Change", &TForm1::ScrollBar4Change},
    form::HandlerEntry<TForm1>{"ScrollBar5Change", &TForm1::ScrollBar5Change},
    form::HandlerEntry<TForm1>{"Button1Click", &TForm1::Button1Click},
    form::HandlerEntry<TForm1>{"Button2Click", &TForm1::Button2Click},
};

}  // namespace

const form::FormDescription& TForm1::Description() { return kBlank; }

// The members are references into the window, so the window must outlive the form. The picture
// numbers run against the buttons: Button1 belongs to Image2, Button2 to Image1.
TForm1::TForm1(form::Window& window)
    : window_(window),
      scrollBar2_(window.Part<form::ScrollBar>("ScrollBar2")),
      scrollBar3_(window.Part<form::ScrollBar>("ScrollBar3")),
      scrollBar4_(window.Part<form::ScrollBar>("ScrollBar4")),
      scrollBar5_(window.Part<form::ScrollBar>("ScrollBar5")),
      secantSlope_(window.Part<form::Image>("Image2")),
      tangentSlope_(window.Part<form::Image>("Image1")) {}

std::vector<form::NamedHandler> TForm1::Handlers() { return form::HandlersOf(this, kHandlers); }

// Both coefficient bars redraw from both; a stays 0 for the whole run.
void TForm1::RedrawCurve() {
  const graph::CoefficientBars bars{0, scrollBar2_.Position(), scrollBar3_.Position()};
  graph::RedrawCurve(state_, graph::Curve::Line, bars, graph::kStepThousandth, window_.Chart1());
  // Must come before DescribeChart, which reads curve_ and not the bars.
  curve_ = bars;
  DescribeChart();
}

// Builds the full list anew each time, in a fixed order whatever was moved first. A sentence is
// left out until its optional has been set.
void TForm1::DescribeChart() {
  const std::string separator = window_.DecimalSeparator();
  std::vector<form::Phrase> phrases;
  if (curve_) {
    const form::Term terms[] = {{curve_->scrollBar2, 1, "x"}, {curve_->scrollBar3, 1, ""}};
    phrases.push_back({FORM_TEXT("secantlab", "The line %1."), {form::PolynomialText(terms, separator)}});
  }
  if (pointAt_) {
    // The whole position is kept and divided by 20 only for the text: -60 reads as -3.
    phrases.push_back({FORM_TEXT("secantlab", "The point P0 at x0 = %1."), {form::DecimalText(*pointAt_, 20, separator)}});
  }
  if (secantTo_) {
    phrases.push_back({FORM_TEXT("secantlab", "The secant through P0 and P1, P1 at x = %1."),
                       {form::DecimalText(*secantTo_, 20, separator)}});
  }
  window_.DescribeChart(phrases);
}

void TForm1::ScrollBar2Change(form::Control*) { RedrawCurve(); }
void TForm1::ScrollBar3Change(form::Control*) { RedrawCurve(); }
void TForm1::ScrollBar4Change(form::Control*) {
  graph::PlacePointP0(state_, scrollBar4_.Position(), window_.Chart1());
  pointAt_ = scrollBar4_.Position();
  DescribeChart();
}

void TForm1::ScrollBar5Change(form::Control*) {
  // Only P1's position is passed; the line and P0 can reach the construction only through state_.
  graph::ConstructSecant(state_, scrollBar5_.Position(), window_.Chart1());
  secantTo_ = scrollBar5_.Position();
  DescribeChart();
}

// Shown for good: nothing hides a formula again.
void TForm1::Button1Click(form::Control*) { secantSlope_.SetVisible(true); }
void TForm1::Button2Click(form::Control*) { tangentSlope_.SetVisible(true); }

}  // namespace secantlab
