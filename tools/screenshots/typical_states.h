#pragma once
// Each lesson's real form in its typical state (the registry's), rendered as the README shows it.
#include <QImage>
#include <QString>
#include <vector>

namespace screenshots {

struct Screenshot {
  QString program;
  QImage picture;  // the chart with every control on it, at 1025 x 713
};

// Needs a QApplication; renders offscreen.
std::vector<Screenshot> RenderTypicalStates();

}  // namespace screenshots
