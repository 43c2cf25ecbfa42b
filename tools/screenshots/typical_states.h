#pragma once
// Each program's real form in a typical state, rendered as the README shows it.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace screenshots {

// A worked state: the bars moved in this order, then the buttons clicked. The desktop screenshots,
// the web edition's screenshots and the browser's chart comparison all start from these.
struct TypicalState {
  QString program;
  std::vector<std::pair<int, int>> moves;  // ScrollBarN to a position
  std::vector<int> clicks;                 // ButtonN
};

std::vector<TypicalState> TypicalStates();

struct Screenshot {
  QString program;
  QImage picture;  // the chart with every control on it, at 1025 x 713
};

// Needs a QApplication; renders offscreen.
std::vector<Screenshot> RenderTypicalStates();

}  // namespace screenshots
