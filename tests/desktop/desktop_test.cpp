// What users of a desktop program expect of every lesson's real form beyond the lesson: Tab reaches every
// control in the given order, and a screen reader can name and describe each control and the plane.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/parts.h"
#include "lesson_forms.h"
#include "window/application.h"

namespace {

// One case per declared lesson, named after it.
class EveryLesson : public ::testing::TestWithParam<std::string> {
 protected:
  // The test parameter is the lesson's name, so each call looks the lesson up by it.
  const lesson_forms::LessonForm& Lesson() const { return lesson_forms::Named(GetParam()); }
};
// The lesson name becomes the test's suffix, so GoogleTest needs every name to be unique,
// non-empty and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson, ::testing::ValuesIn(lesson_forms::Names()),
                         [](const auto& info) { return info.param; });

// The order Tab must follow is the one the lesson's description gives its controls.
TEST_P(EveryLesson, TabVisitsEveryControlInTheGivenOrderAndWrapsRound) {
  const lesson_forms::LessonForm& lesson = Lesson();
  const std::string_view name = lesson.lesson.name;
  std::vector<std::string> tabOrder;
  for (std::string_view part : form::TabStops(lesson.lesson.description)) tabOrder.emplace_back(part);
  // Stops here on an empty list, because front() below needs at least one element.
  ASSERT_FALSE(tabOrder.empty()) << name << ": the description gives no control a place in the tab order";
  auto form = lesson.open().form;
  form->ShowOverWorkArea();
  form->activateWindow();
  // Keyboard focus belongs to the active window; until this form has it, focusWidget() would not
  // report the form's controls.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get())) << name;
  form->Part<QWidget>(tabOrder.front()).setFocus(Qt::TabFocusReason);
  std::vector<std::string> visited;
  // Records the focus before pressing Tab, so n stops take n presses: with three controls, visited
  // gets the first, second and third, and the third press should land on the first again.
  for (std::size_t i = 0; i < tabOrder.size(); ++i) {
    visited.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited, tabOrder) << name;
  ASSERT_NE(QApplication::focusWidget(), nullptr) << name;
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), tabOrder.front())
      << name << ": Tab after the last control goes back to the first";
}

TEST_P(EveryLesson, EveryControlAndThePlaneHaveANameAndADescription) {
  const lesson_forms::LessonForm& lesson = Lesson();
  const std::string_view name = lesson.lesson.name;
  auto form = lesson.open().form;
  // The chart widget is checked along with its direct children; widgets nested deeper, such as the
  // inner parts of a composite control, are left out.
  std::vector<QWidget*> parts{&form->Chart1()};
  for (QWidget* child : form->Chart1().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) parts.push_back(child);
  // Asks for the chart plus at least two children, so the loop cannot pass merely for want of
  // controls.
  ASSERT_GT(parts.size(), 2u) << name;
  for (QWidget* part : parts) {
    // Qt keeps ownership of the interface, so it is not deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(part);
    ASSERT_NE(accessible, nullptr) << name << " " << part->objectName().toStdString();
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name << " " << part->objectName().toStdString();
    EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty())
        << name << " " << part->objectName().toStdString();
  }
}

// Unlike the test above, which accepts any non-empty name, this one compares exact text, so
// rewording one of these names means changing its row too.
TEST(Accessibility, BarsSayWhatTheySet) {
  struct Case {
    const char* program;
    const char* bar;
    const char* name;
  };
  const Case cases[] = {
      {"tangentlab", "ScrollBar1", "coefficient a"},
      {"tangentlab", "ScrollBar4", "abscissa of the point P0"},
      {"secantlab", "ScrollBar5", "abscissa of the point P1"},
      {"slopeplot", "ScrollBar3", "coefficient c"},
  };
  for (const Case& c : cases) {
    // Each row opens its own form, so the two tangentlab rows share no widgets.
    auto form = lesson_forms::Named(c.program).open().form;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&form->Part<QWidget>(c.bar));
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.name) << c.bar;
  }
}

}  // namespace
