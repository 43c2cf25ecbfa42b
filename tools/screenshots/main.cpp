// Writes the README's screenshots: screenshots <folder>.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "typical_states.h"
#include "window/application.h"

// Status 2 means a wrong call, 1 a picture that could not be written, after which no further one
// is tried.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screenshots <folder>\n");
    return 2;
  }
  // Qt picks its platform while QApplication is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps a reference to the count, so it must outlive app; 1 hides the folder from
  // Qt.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  window::RegisterFontStandIns();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const auto& shot : screenshots::RenderTypicalStates()) {
    const QString file = folder.filePath(shot.program + ".png");
    if (!shot.picture.save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
    std::printf("%s\n", qPrintable(file));
  }
  return 0;
}
