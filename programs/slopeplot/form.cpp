#include "form.h"

#include <array>

#include "blank.h"
#include "graph/curve_redraw.h"

namespace slopeplot {
namespace {

constexpr std::array kHandlers{
    window::HandlerEntry<TForm1>{"ScrollBar2Change", &TForm1::ScrollBar2Change},
    window::HandlerEntry<TForm1>{"ScrollBar3Change", &TForm1::ScrollBar3Change},
};

}  // namespace

TForm1::TForm1()
    : Form(kBlank), scrollBar2_(Part<window::TScrollBar>("ScrollBar2")), scrollBar3_(Part<window::TScrollBar>("ScrollBar3")) {
  Bind(this, kHandlers);
}

graph::CoefficientBars TForm1::Bars() const { return {0, scrollBar2_.Position(), scrollBar3_.Position()}; }

void TForm1::ScrollBar2Change(QObject*) { graph::RedrawCurve(state_, Bars(), graph::kStepHundredth, Chart1()); }

void TForm1::ScrollBar3Change(QObject*) { graph::RedrawCurve(state_, Bars(), graph::kStepTenth, Chart1()); }

}  // namespace slopeplot
