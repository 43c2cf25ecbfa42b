#include "form.h"

#include <array>

#include "blank1.h"
#include "graph/curve_redraw.h"
#include "graph/number_text.h"
#include "graph/secant.h"
#include "graph/tangent_point.h"

namespace tangentlab {
namespace {

constexpr std::array kHandlers{
    window::HandlerEntry<TForm1>{"ScrollBar1Change", &TForm1::ScrollBar1Change},
    window::HandlerEntry<TForm1>{"ScrollBar2Change", &TForm1::ScrollBar2Change},
    window::HandlerEntry<TForm1>{"ScrollBar3Change", &TForm1::ScrollBar3Change},
    window::HandlerEntry<TForm1>{"ScrollBar4Change", &TForm1::ScrollBar4Change},
    window::HandlerEntry<TForm1>{"ScrollBar5Change", &TForm1::ScrollBar5Change},
};

}  // namespace

TForm1::TForm1()
    : Form(kBlank1),
      scrollBar1_(Part<window::TScrollBar>("ScrollBar1")),
      scrollBar2_(Part<window::TScrollBar>("ScrollBar2")),
      scrollBar3_(Part<window::TScrollBar>("ScrollBar3")),
      scrollBar4_(Part<window::TScrollBar>("ScrollBar4")),
      scrollBar5_(Part<window::TScrollBar>("ScrollBar5")),
      edit1_(Part<window::TEdit>("Edit1")) {
  Bind(this, kHandlers);
}

// Every coefficient bar redraws from all three, whichever one moved.
void TForm1::RedrawCurve() {
  const graph::CoefficientBars bars{scrollBar1_.Position(), scrollBar2_.Position(), scrollBar3_.Position()};
  graph::RedrawCurve(state_, graph::Curve::Parabola, bars, graph::kStepThousandth, Chart1());
}

void TForm1::ScrollBar1Change(QObject*) { RedrawCurve(); }
void TForm1::ScrollBar2Change(QObject*) { RedrawCurve(); }
void TForm1::ScrollBar3Change(QObject*) { RedrawCurve(); }

void TForm1::ScrollBar4Change(QObject*) {
  const graph::Extended slope = graph::PlaceTangentPoint(state_, scrollBar4_.Position(), Chart1());
  const std::string text = graph::NumberText(slope, DecimalSeparator().toStdString());
  edit1_.SetText(QString::fromStdString(text));
}

void TForm1::ScrollBar5Change(QObject*) { graph::ConstructSecant(state_, scrollBar5_.Position(), Chart1()); }

}  // namespace tangentlab
