/*
 * Opens each registered lesson in turn, brings its form to the typical state and only then grabs
 * the chart, keeping the registry's order.
 */
#include "typical_states.h"

#include <QPixmap>

#include "lesson_forms.h"

namespace screenshots {

std::vector<Screenshot> RenderTypicalStates() {
  std::vector<Screenshot> shots;
  for (const lesson_forms::LessonForm& lesson : lesson_forms::All()) {
    const lesson_forms::OpenedForm opened = lesson.open();
    lesson_forms::Reach(*opened.form, lesson.lesson.facts.typical);
    const QImage picture = opened.form->Chart1().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The name goes over with its length, so it needs no terminating zero.
    shots.push_back({QString::fromUtf8(lesson.lesson.name.data(), static_cast<qsizetype>(lesson.lesson.name.size())), picture});
  }
  return shots;
}

}  // namespace screenshots
