// The desktop's picture of a chart and the places of its controls, for the browser tests to hold the
// web page to:
//
//   chart_reference <program> <device pixel ratio> <picture.ppm>
//       runs the probe script on standard input on the program's real form, offscreen, and writes the
//       chart as the desktop paints it at that device pixel ratio;
//   chart_reference --parts <program>
//       runs the probe script on standard input likewise and prints each control on the chart, a line
//       each: its name, x, y, width and height on the chart, 1 if it is shown, 0 if hidden, and its place
//       in the order Tab visits the controls from the first (-1: Tab never stops there);
//   chart_reference --typical <folder>
//       for each state of the README's screenshots writes <program>.txt, the probe script that reaches
//       it, and <program>@1.ppm and <program>@2.ppm, its chart at device pixel ratios 1 and 2.
//
// The pictures are binary PPM: a plain header and the RGB bytes, which a test reads in a few lines.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <stdexcept>

#include "form/probe.h"
#include "lesson_forms.h"
#include "window/application.h"

namespace {

// What is asked of a form once the script has brought it to its state.
struct Request {
  qreal devicePixelRatio = 0;  // 0: the controls' places instead of the picture
  QImage picture;
  std::string parts;
};

bool TabStop(const QWidget* part) { return !part->isHidden() && (part->focusPolicy() & Qt::TabFocus) != 0; }

void PrintParts(const window::Chart& chart, std::string& parts) {
  const QList<QWidget*> controls = chart.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  // Qt's focus chain is the order Tab follows: round the window from the window itself.
  std::vector<const QWidget*> tabOrder;
  const QWidget* window = chart.window();
  for (const QWidget* stop = window->nextInFocusChain(); stop != window; stop = stop->nextInFocusChain()) {
    if (TabStop(stop) && controls.contains(stop)) tabOrder.push_back(stop);
  }
  for (const QWidget* part : controls) {
    if (part->objectName().isEmpty()) continue;
    const QRect place = part->geometry();
    const auto stop = std::find(tabOrder.begin(), tabOrder.end(), part);
    const long tab = stop == tabOrder.end() ? -1 : stop - tabOrder.begin();
    parts += part->objectName().toStdString() + ' ' + std::to_string(place.x()) + ' ' + std::to_string(place.y()) + ' ' +
             std::to_string(place.width()) + ' ' + std::to_string(place.height()) + ' ' + (part->isHidden() ? "0" : "1") +
             ' ' + std::to_string(tab) + '\n';
  }
}

bool Run(const std::string& program, const std::string& script, Request& request) {
  lesson_forms::OpenedForm opened;
  try {
    opened = lesson_forms::Named(program).open();
  } catch (const std::invalid_argument& unknown) {
    std::cerr << unknown.what() << '\n';
    return false;
  }
  std::istringstream in(script);
  std::ostringstream dump;  // the state is what is asked for; the dump is not wanted here
  form::ProbeSubject subject{program, opened.form.get(), opened.probeFields, {}};
  if (form::RunProbe(subject, in, dump, std::cerr) != 0) return false;
  if (request.devicePixelRatio > 0) {
    request.picture = opened.form->Chart1().Render(request.devicePixelRatio);
  } else {
    PrintParts(opened.form->Chart1(), request.parts);
  }
  return true;
}

QImage Render(const std::string& program, const std::string& script, qreal devicePixelRatio) {
  Request request{devicePixelRatio, {}, {}};
  return Run(program, script, request) ? request.picture : QImage();
}

bool Save(const QImage& picture, const QString& file) {
  if (picture.isNull()) return false;  // the script failed, and the probe has said why
  if (picture.convertToFormat(QImage::Format_RGB888).save(file, "PPM")) return true;
  std::cerr << "cannot write " << file.toStdString() << '\n';
  return false;
}

int WriteTypicalStates(const QDir& folder) {
  for (const lesson_forms::LessonForm& lesson : lesson_forms::All()) {
    const std::string program(lesson.lesson.name);
    const std::string script = lesson_forms::ProbeScript(program, lesson.lesson.facts.typical);
    const QString scriptFile = folder.filePath(QString::fromStdString(program) + ".txt");
    if (FILE* out = std::fopen(qPrintable(scriptFile), "w")) {
      std::fputs(script.c_str(), out);
      std::fclose(out);
    } else {
      std::cerr << "cannot write " << scriptFile.toStdString() << '\n';
      return 1;
    }
    for (int ratio : {1, 2}) {
      const QString file = folder.filePath(QString::fromStdString(program) + "@" + QString::number(ratio) + ".ppm");
      if (!Save(Render(program, script, ratio), file)) return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool typical = argc == 3 && std::string(argv[1]) == "--typical";
  const bool parts = argc == 3 && std::string(argv[1]) == "--parts";
  const qreal ratio = argc == 4 ? std::atof(argv[2]) : 0;
  if (!typical && !parts && !(argc == 4 && ratio >= 1 && ratio <= 4)) {
    std::fprintf(stderr, "usage: chart_reference <program> <device pixel ratio> <picture.ppm> < script\n"
                         "       chart_reference --parts <program> < script\n"
                         "       chart_reference --typical <folder>\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  window::RegisterFontStandIns();
  if (typical) return WriteTypicalStates(QDir(QString::fromLocal8Bit(argv[2])));
  const std::string script(std::istreambuf_iterator<char>(std::cin), {});
  if (parts) {
    Request request;
    if (!Run(argv[2], script, request)) return 1;
    std::fputs(request.parts.c_str(), stdout);
    return 0;
  }
  return Save(Render(argv[1], script, ratio), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
