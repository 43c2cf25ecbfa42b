#include "typical_states.h"

#include <QPixmap>
#include <initializer_list>
#include <utility>

#include "secantlab/form.h"
#include "slopeplot/form.h"
#include "tangentlab/form.h"
#include "window/program_window.h"

namespace screenshots {
namespace {

using Moves = std::initializer_list<std::pair<const char*, int>>;

template <class Form>
QImage Render(Moves moves, std::initializer_list<const char*> clicks = {}) {
  Form form;
  for (const auto& [bar, position] : moves) form.template Part<window::TScrollBar>(bar).SetPosition(position);
  for (const char* button : clicks) form.template Part<window::TButton>(button).click();
  return form.Chart1().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::vector<Screenshot> RenderTypicalStates() {
  return {
      // y = x^2 - 2x - 1 with the tangent at x0 = 2, whose slope is 2.
      {"tangentlab", Render<window::ProgramWindow<tangentlab::TForm1>>({{"ScrollBar1", 5}, {"ScrollBar2", -2}, {"ScrollBar3", -1}, {"ScrollBar4", 40}})},
      // y = x + 1 with P0 at -3, P1 at 4, and both formulas shown.
      {"secantlab", Render<window::ProgramWindow<secantlab::TForm1>>({{"ScrollBar2", 1}, {"ScrollBar3", 1}, {"ScrollBar4", -60}, {"ScrollBar5", 80}},
                                              {"Button1", "Button2"})},
      // y = 2x - 3.
      {"slopeplot", Render<window::ProgramWindow<slopeplot::TForm1>>({{"ScrollBar2", 2}, {"ScrollBar3", -3}})},
  };
}

}  // namespace screenshots
