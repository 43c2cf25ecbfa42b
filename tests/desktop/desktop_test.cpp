// What users of a desktop program expect of the three real forms beyond the lesson: Tab reaches every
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

#include "lab/program_list.h"
#include "secantlab/form.h"
#include "slopeplot/form.h"
#include "tangentlab/form.h"
#include "window/program_window.h"
#include "window/application.h"

namespace {

struct Program {
  const char* name;
  std::unique_ptr<window::Form> (*make)();
  std::vector<std::string> tabOrder;  // the hidden ScrollBar5 of tangentlab is skipped
};

template <class TForm>
std::unique_ptr<window::Form> Make() {
  return std::make_unique<window::ProgramWindow<TForm>>();
}

const Program kPrograms[] = {
    {"tangentlab", Make<tangentlab::TForm1>, {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "Edit1"}},
    {"secantlab", Make<secantlab::TForm1>, {"ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5", "Button1", "Button2"}},
    {"slopeplot", Make<slopeplot::TForm1>, {"ScrollBar2", "ScrollBar3"}},
};

// A program declared in programs/programs.txt but missing from the table would go unchecked.
TEST(Keyboard, EveryDeclaredProgramHasItsTabOrder) {
  for (std::string_view declared : lab::kPrograms) {
    EXPECT_TRUE(std::ranges::any_of(kPrograms, [&](const Program& p) { return p.name == declared; })) << declared;
  }
}

TEST(Keyboard, TabVisitsEveryControlInTheGivenOrderAndWrapsRound) {
  for (const Program& program : kPrograms) {
    auto form = program.make();
    form->ShowOverWorkArea();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get())) << program.name;
    form->Part<QWidget>(program.tabOrder.front()).setFocus(Qt::TabFocusReason);
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < program.tabOrder.size(); ++i) {
      visited.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, program.tabOrder) << program.name;
    ASSERT_NE(QApplication::focusWidget(), nullptr) << program.name;
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), program.tabOrder.front())
        << program.name << ": Tab after the last control goes back to the first";
  }
}

TEST(Accessibility, EveryControlAndThePlaneHaveANameAndADescription) {
  for (const Program& program : kPrograms) {
    auto form = program.make();
    std::vector<QWidget*> parts{&form->Chart1()};
    for (QWidget* child : form->Chart1().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) parts.push_back(child);
    ASSERT_GT(parts.size(), 2u) << program.name;
    for (QWidget* part : parts) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(part);
      ASSERT_NE(accessible, nullptr) << program.name << " " << part->objectName().toStdString();
      EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << program.name << " " << part->objectName().toStdString();
      EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty())
          << program.name << " " << part->objectName().toStdString();
    }
  }
}

TEST(Accessibility, BarsSayWhatTheySet) {
  struct Case {
    std::unique_ptr<window::Form> (*make)();
    const char* bar;
    const char* name;
  };
  const Case cases[] = {
      {Make<tangentlab::TForm1>, "ScrollBar1", "coefficient a"},
      {Make<tangentlab::TForm1>, "ScrollBar4", "abscissa of the point P0"},
      {Make<secantlab::TForm1>, "ScrollBar5", "abscissa of the point P1"},
      {Make<slopeplot::TForm1>, "ScrollBar3", "coefficient c"},
  };
  for (const Case& c : cases) {
    auto form = c.make();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&form->Part<QWidget>(c.bar));
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.name) << c.bar;
  }
}

}  // namespace
