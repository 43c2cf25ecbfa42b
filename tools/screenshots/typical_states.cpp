#include "typical_states.h"

#include <QPixmap>
#include <stdexcept>
#include <string>

#include "secantlab/form.h"
#include "slopeplot/form.h"
#include "tangentlab/form.h"
#include "window/program_window.h"

namespace screenshots {
namespace {

template <class Form>
QImage Render(const TypicalState& state) {
  Form form;
  for (const auto& [bar, position] : state.moves) {
    form.template Part<window::TScrollBar>("ScrollBar" + std::to_string(bar)).SetPosition(position);
  }
  for (int button : state.clicks) form.template Part<window::TButton>("Button" + std::to_string(button)).click();
  return form.Chart1().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Render(const TypicalState& state) {
  if (state.program == "tangentlab") return Render<window::ProgramWindow<tangentlab::TForm1>>(state);
  if (state.program == "secantlab") return Render<window::ProgramWindow<secantlab::TForm1>>(state);
  if (state.program == "slopeplot") return Render<window::ProgramWindow<slopeplot::TForm1>>(state);
  throw std::invalid_argument("no program " + state.program.toStdString());
}

}  // namespace

std::vector<TypicalState> TypicalStates() {
  return {
      // y = x^2 - 2x - 1 with the tangent at x0 = 2, whose slope is 2.
      {"tangentlab", {{1, 5}, {2, -2}, {3, -1}, {4, 40}}, {}},
      // y = x + 1 with P0 at -3, P1 at 4, and both formulas shown.
      {"secantlab", {{2, 1}, {3, 1}, {4, -60}, {5, 80}}, {1, 2}},
      // y = 2x - 3.
      {"slopeplot", {{2, 2}, {3, -3}}, {}},
  };
}

std::vector<Screenshot> RenderTypicalStates() {
  std::vector<Screenshot> shots;
  for (const TypicalState& state : TypicalStates()) shots.push_back({state.program, Render(state)});
  return shots;
}

}  // namespace screenshots
