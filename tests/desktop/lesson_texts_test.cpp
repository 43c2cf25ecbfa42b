// What a screen reader is told of the three real forms, in the language the environment names (one
// process a language, see CMakeLists.txt): every name and description translated, the bars' value
// texts with the lesson's value and the user's decimal separator, what the chart shows, and whether a
// formula button's picture is shown. The same through AT-SPI on a real X server: tests/reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "secantlab/form.h"
#include "slopeplot/form.h"
#include "tangentlab/form.h"
#include "window/program_window.h"

namespace {

// Builds the real forms one at a time and compares what Qt's accessibility interface reports for
// their parts with tables that hold a column for each language. UsersLanguage picks the column, so
// one run checks one language. A case makes its own form through a Maker, brings it to a state by
// keys, bar positions or accessibility calls, and reads the texts and states back. Forms are not
// shared between cases, so the bars start from their initial positions each time.
enum Language { kRussian, kGerman, kEnglish };

// A locale other than Russian or German counts as English, so a run under such a locale expects
// the English texts.
Language UsersLanguage() {
  switch (QLocale().language()) {
    case QLocale::Russian: return kRussian;
    case QLocale::German: return kGerman;
    default: return kEnglish;
  }
}

// One text in each language, as the table's columns.
struct InEach {
  // The order of the columns matters: the table rows are brace lists without field names, so
  // swapping two members here would still compile and compare against the wrong language.
  std::string ru, de, en;
  const std::string& Now() const { return UsersLanguage() == kRussian ? ru : UsersLanguage() == kGerman ? de : en; }
};

// Each instantiation has the same plain signature and hands back the base class, so one table can
// hold makers for different form types.
template <class TForm>
std::unique_ptr<window::Form> Make() {
  return std::make_unique<window::ProgramWindow<TForm>>();
}
using Maker = std::unique_ptr<window::Form> (*)();

struct Program {
  const char* name;
  Maker make;
};
// Holds functions and not forms because this table is initialised before main, when no application
// object exists yet and Qt cannot create widgets.
const Program kPrograms[] = {
    {"tangentlab", Make<tangentlab::TForm1>}, {"secantlab", Make<secantlab::TForm1>}, {"slopeplot", Make<slopeplot::TForm1>}};

// Asks the interface a reader would get rather than the widget's accessibleName property, so texts
// computed on request are covered too. Qt keeps the interface, so it is not deleted here.
QString Said(QWidget& widget, QAccessible::Text kind) { return QAccessible::queryAccessibleInterface(&widget)->text(kind); }
std::string SaidUtf8(QWidget& widget, QAccessible::Text kind) { return Said(widget, kind).toStdString(); }

// One Cyrillic letter is enough, so a Russian text that also contains Latin symbols such as P0
// passes. An empty text gives false.
bool HasCyrillic(const QString& text) {
  for (QChar c : text) {
    if (c.script() == QChar::Script_Cyrillic) return true;
  }
  return false;
}

// A catalogue that lacks a text, or one that is not loaded, leaves the English behind.
TEST(LessonTexts, EveryNameAndDescriptionIsInTheUsersLanguage) {
  // The same in every language: the lessons' own notation.
  const std::vector<QString> kSameEverywhere{QStringLiteral("tg(a) =")};
  for (const Program& program : kPrograms) {
    auto form = program.make();
    // findChildren leaves out the chart itself, so the list starts with it. Only direct children
    // follow, which keeps out widgets nested inside a control.
    std::vector<QWidget*> parts{&form->Chart1()};
    for (QWidget* child : form->Chart1().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) parts.push_back(child);
    for (QWidget* part : parts) {
      // A bar's description is its value text ("a = 0"); what it sets is its help.
      const bool bar = qobject_cast<window::TScrollBar*>(part) != nullptr;
      for (QAccessible::Text kind : {QAccessible::Name, bar ? QAccessible::Help : QAccessible::Description}) {
        const QString text = Said(*part, kind);
        const std::string where = std::string(program.name) + " " + part->objectName().toStdString() + ": " + text.toStdString();
        ASSERT_FALSE(text.isEmpty()) << where;
        // Notation without Cyrillic letters would fail the Russian check below, so it is let
        // through once it is known not to be empty.
        if (std::find(kSameEverywhere.begin(), kSameEverywhere.end(), text) != kSameEverywhere.end()) continue;
        // German and English share a script, so a German run only rules out Cyrillic here, and an
        // English run asks for nothing beyond a text that is not empty. Exact wording is compared
        // in the tests that follow.
        if (UsersLanguage() == kRussian) {
          EXPECT_TRUE(HasCyrillic(text)) << where;
        } else if (UsersLanguage() == kGerman) {
          EXPECT_FALSE(HasCyrillic(text)) << where;
        }
      }
    }
  }
}

TEST(LessonTexts, NamesSayWhatEachPartIs) {
  struct Case {
    Maker make;
    const char* part;  // empty: the plane
    InEach name;
  };
  const Case cases[] = {
      {Make<tangentlab::TForm1>, "ScrollBar1", {"коэффициент a", "Koeffizient a", "coefficient a"}},
      {Make<tangentlab::TForm1>, "ScrollBar4", {"абсцисса точки P0", "Abszisse des Punktes P0", "abscissa of the point P0"}},
      {Make<tangentlab::TForm1>, "Edit1", {"угловой коэффициент касательной", "Steigung der Tangente", "slope of the tangent"}},
      {Make<tangentlab::TForm1>, "", {"координатная плоскость", "Koordinatenebene", "coordinate plane"}},
      {Make<secantlab::TForm1>, "ScrollBar5", {"абсцисса точки P1", "Abszisse des Punktes P1", "abscissa of the point P1"}},
      {Make<secantlab::TForm1>, "Button1", {"секушая", "Sekante", "secant"}},
      {Make<secantlab::TForm1>, "Button2", {"касательная", "Tangente", "tangent"}},
      {Make<slopeplot::TForm1>, "ScrollBar3", {"коэффициент c", "Koeffizient c", "coefficient c"}},
  };
  for (const Case& c : cases) {
    auto form = c.make();
    QWidget& part = *c.part ? form->Part<QWidget>(c.part) : form->Chart1();
    EXPECT_EQ(SaidUtf8(part, QAccessible::Name), c.name.Now()) << c.part;
  }
}

TEST(LessonTexts, ABarSaysTheLessonsValueNotItsPosition) {
  struct Case {
    Maker make;
    const char* bar;
    int rightSteps;  // negative: Left
    InEach text;
    double value;  // what the value interface gives a reader that says the number itself
  };
  // Steps count from the initial position 0. One step is 0.2 on the a bar, so seven to the left
  // give −1.4, and 0.05 on the x0 bar, so 25 to the right give 1.25. Negative texts use the minus
  // sign U+2212, not a hyphen.
  const Case cases[] = {
      {Make<tangentlab::TForm1>, "ScrollBar1", 0, {"a = 0", "a = 0", "a = 0"}, 0},
      {Make<tangentlab::TForm1>, "ScrollBar1", 1, {"a = 0,2", "a = 0,2", "a = 0.2"}, 0.2},
      {Make<tangentlab::TForm1>, "ScrollBar1", 5, {"a = 1", "a = 1", "a = 1"}, 1},
      {Make<tangentlab::TForm1>, "ScrollBar1", -7, {"a = −1,4", "a = −1,4", "a = −1.4"}, -1.4},
      {Make<tangentlab::TForm1>, "ScrollBar4", 25, {"x0 = 1,25", "x0 = 1,25", "x0 = 1.25"}, 1.25},
      {Make<secantlab::TForm1>, "ScrollBar5", -3, {"x = −0,15", "x = −0,15", "x = −0.15"}, -0.15},
      {Make<slopeplot::TForm1>, "ScrollBar2", 3, {"b = 3", "b = 3", "b = 3"}, 3},
  };
  for (const Case& c : cases) {
    auto form = c.make();
    auto& bar = form->Part<window::TScrollBar>(c.bar);
    for (int i = 0; i < std::abs(c.rightSteps); ++i) QTest::keyClick(&bar, c.rightSteps > 0 ? Qt::Key_Right : Qt::Key_Left);
    const std::string where = std::string(c.bar) + " after " + std::to_string(c.rightSteps) + " steps";
    EXPECT_EQ(SaidUtf8(bar, QAccessible::Description), c.text.Now()) << where;
    EXPECT_EQ(SaidUtf8(bar, QAccessible::Value), c.text.Now()) << where;
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&bar)->valueInterface();
    ASSERT_NE(value, nullptr) << where;
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.value) << where;
  }
}

// The interface speaks in the lesson's units while the bar counts positions: 0.6 at 0.2 a step is
// position 3. 99 would be position 495, past the end, and must stop at the maximum. The step and
// the minimum are reported in lesson units too, so −4 stands for position −20.
TEST(LessonTexts, AReaderSettingAValueMovesTheBarAsAUserWould) {
  auto form = Make<tangentlab::TForm1>();
  auto& bar = form->Part<window::TScrollBar>("ScrollBar1");
  QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&bar)->valueInterface();
  value->setCurrentValue(0.6);
  EXPECT_EQ(bar.value(), 3);
  value->setCurrentValue(99.0);
  EXPECT_EQ(bar.value(), bar.maximum()) << "held within the bar's range";
  EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.2);
  EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -4);
}

TEST(LessonTexts, ThePlaneSaysWhatIsDrawn) {
  struct Move {
    const char* bar;
    int position;
  };
  struct Case {
    Maker make;
    std::vector<Move> moves;
    InEach description;
  };
  // The third row moves ScrollBar1 from 5 to 1 after the tangent was placed: the formula must
  // follow the latest coefficient, 1/5 = 0.2, while the tangent stays at x0 = 40/20 = 2. The
  // secantlab row leaves ScrollBar1 alone, and the text names a line instead of a parabola; its
  // positions −60 and 80 read as −3 and 4.
  const Case cases[] = {
      {Make<tangentlab::TForm1>, {}, {"Нарисованы только две оси.", "Nur die beiden Achsen sind gezeichnet.", "Only the two axes are drawn."}},
      {Make<tangentlab::TForm1>,
       {{"ScrollBar1", 5}, {"ScrollBar2", -2}, {"ScrollBar3", -1}},
       {"Парабола y = 1·x² − 2·x − 1.", "Die Parabel y = 1·x² − 2·x − 1.", "The parabola y = 1·x² − 2·x − 1."}},
      {Make<tangentlab::TForm1>,
       {{"ScrollBar1", 5}, {"ScrollBar2", -2}, {"ScrollBar3", -1}, {"ScrollBar4", 40}, {"ScrollBar1", 1}},
       {"Парабола y = 0,2·x² − 2·x − 1. Касательная в точке x0 = 2.",
        "Die Parabel y = 0,2·x² − 2·x − 1. Die Tangente bei x0 = 2.",
        "The parabola y = 0.2·x² − 2·x − 1. The tangent at x0 = 2."}},
      {Make<secantlab::TForm1>,
       {{"ScrollBar2", 1}, {"ScrollBar3", 1}, {"ScrollBar4", -60}, {"ScrollBar5", 80}},
       {"Прямая y = 1·x + 1. Точка P0 при x0 = −3. Секущая через P0 и P1, P1 при x = 4.",
        "Die Gerade y = 1·x + 1. Der Punkt P0 bei x0 = −3. Die Sekante durch P0 und P1, P1 bei x = 4.",
        "The line y = 1·x + 1. The point P0 at x0 = −3. The secant through P0 and P1, P1 at x = 4."}},
      {Make<slopeplot::TForm1>, {{"ScrollBar2", 2}, {"ScrollBar3", -3}},
       {"Прямая y = 2·x − 3.", "Die Gerade y = 2·x − 3.", "The line y = 2·x − 3."}},
  };
  for (const Case& c : cases) {
    auto form = c.make();
    // The moves are absolute positions applied in order to one form, so later ones act on the
    // state the earlier ones left.
    for (const Move& move : c.moves) form->Part<window::TScrollBar>(move.bar).SetPosition(move.position);
    EXPECT_EQ(SaidUtf8(form->Chart1(), QAccessible::Description), c.description.Now());
  }
}

TEST(LessonTexts, AFormulaButtonIsExpandedOnceItsPictureIsShown) {
  struct Case {
    const char* button;
    const char* picture;
    InEach formula;  // the picture's name: its formula in words
  };
  // The numbers cross: Button1 shows Image2 and Button2 shows Image1.
  const Case cases[] = {
      {"Button1", "Image2",
       {"K секущей равно (y минус y0), делённому на (x минус x0), равно дельта y, делённому на дельта x",
        "K der Sekante ist gleich (y minus y0) geteilt durch (x minus x0), gleich Delta y geteilt durch Delta x",
        "K of the secant equals (y minus y0) divided by (x minus x0), equals delta y divided by delta x"}},
      {"Button2", "Image1",
       {"K касательной равно пределу дельта y, делённого на дельта x, при дельта x, стремящемся к 0",
        "K der Tangente ist gleich dem Grenzwert von Delta y geteilt durch Delta x für Delta x gegen 0",
        "K of the tangent equals the limit of delta y divided by delta x as delta x tends to 0"}},
  };
  for (const Case& c : cases) {
    auto form = Make<secantlab::TForm1>();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&form->Part<QWidget>(c.button));
    EXPECT_EQ(SaidUtf8(form->Part<QWidget>(c.picture), QAccessible::Name), c.formula.Now()) << c.picture;
    EXPECT_TRUE(button->state().expandable) << c.button;
    EXPECT_FALSE(button->state().expanded) << c.button << " before its click";
    ASSERT_TRUE(button->actionInterface() != nullptr && button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // No events are processed between the press and the next checks, so the click has to take
    // effect before doAction returns.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(button->state().expanded) << c.button << " after its click";
    EXPECT_TRUE(form->Part<window::TImage>(c.picture).Visible()) << c.picture;
  }
}

}  // namespace
