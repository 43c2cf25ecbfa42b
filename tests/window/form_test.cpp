// The window layer on Qt's offscreen platform: building a form from its description, binding events to
// handlers by name, when a bar reports a change, errors escaping a handler, and the starting scroll.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "window/application.h"
#include "qt_test_main.h"
#include "window/form.h"

namespace {

using namespace window;
using form::ButtonPart;
using form::FormDescription;
using form::HandlerEntry;
using form::PartDescription;
using form::ScrollBarPart;

// The names here must match what CountingForm binds and what the tests pass to Part. The narrow
// range of -3 to 3 lets a few clicks or keys run from 0 to either end.
constexpr std::array kParts{
    PartDescription{"ScrollBar1", {56, 88, 121, 17}, 0, ScrollBarPart{-3, 3, true, "ScrollBar1Change", {"p", 1}},
                    {{"test", "first"}, {"test", "a test bar"}}},
    PartDescription{"Button1", {48, 584, 75, 25}, 1, ButtonPart{"Go", "Button1Click"}, {}},
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 2, ScrollBarPart{-3, 3, true, ""}, {}},  // bound to nothing
};
// The scroll of 354 is the value the StartScroll test expects wherever the window is narrow enough
// to allow it.
constexpr FormDescription kTestBlank{.unit = "TestBlank", .caption = "Form1", .storedBounds = {0, 0, 696, 480},
                                     .horzScrollPosition = 354, .font = {"MS Sans Serif", -11},
                                     .chart = {1, "", {"Arial", -11}, {}}, .parts = kParts};

// The handler name has two letters swapped on purpose, so it matches neither name CountingForm
// binds. Correcting it would leave the failing start untested.
constexpr std::array kMisspelt{
    PartDescription{"ScrollBar1", {56, 88, 121, 17}, 0, ScrollBarPart{-3, 3, true, "ScrollBar1Chnage"}, {}},
};
constexpr FormDescription kMisspeltBlank{.unit = "MisspeltBlank", .caption = "Form1", .storedBounds = {0, 0, 696, 480},
                                         .horzScrollPosition = 0, .font = {"MS Sans Serif", -11},
                                         .chart = {1, "", {"Arial", -11}, {}}, .parts = kMisspelt};

// A form that records what its handlers receive, so a test can compare the whole sequence of
// calls, not just the final state.
class CountingForm final : public Form {
 public:
  // The base builds the form from the description before Bind ties names to methods, and the
  // vectors below already exist by then. A name without an entry makes this constructor throw
  // std::logic_error.
  explicit CountingForm(const FormDescription& description = kTestBlank) : Form(description) {
    Bind(form::HandlersOf(this, std::array{HandlerEntry<CountingForm>{"ScrollBar1Change", &CountingForm::ScrollBar1Change},
                                           HandlerEntry<CountingForm>{"Button1Click", &CountingForm::Button1Click}}));
  }
  // Reads the position back from the bar, not from the sender, which shows that the bar already
  // holds its new position when the handler runs. Recording comes before the throw, so a failing
  // call still leaves its entry in both vectors.
  void ScrollBar1Change(form::Control* sender) {
    positions.push_back(Part<TScrollBar>("ScrollBar1").Position());
    senders.push_back(sender);
    if (throwOnChange) throw std::runtime_error("the handler failed");
  }
  void Button1Click(form::Control* sender) {
    ++clicks;
    senders.push_back(sender);
  }
  std::vector<int> positions;
  std::vector<form::Control*> senders;
  int clicks = 0;
  bool throwOnChange = false;
};

TEST(FormBinding, AnUnknownHandlerNameFailsAtStartNamingIt) {
  try {
    // Construction alone must fail; no event is raised here. An exception of another type would
    // pass the catch below and fail the test.
    CountingForm form(kMisspeltBlank);
    FAIL() << "a description naming a missing handler was accepted";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("ScrollBar1Chnage"), std::string::npos) << error.what();
  }
}

TEST(FormBinding, EachNamedEventReachesItsHandlerWithTheControlAsSender) {
  CountingForm form;
  auto& bar = form.Part<TScrollBar>("ScrollBar1");
  auto& button = form.Part<TButton>("Button1");
  bar.SetPosition(2);
  button.click();
  EXPECT_EQ(form.positions, std::vector<int>{2});
  EXPECT_EQ(form.clicks, 1);
  // Compares addresses in order of the calls: the bar's change first, then the button's click.
  EXPECT_EQ(form.senders, (std::vector<form::Control*>{&bar, &button}));
  form.Part<TScrollBar>("ScrollBar2").SetPosition(1);  // unbound: nothing runs
  EXPECT_EQ(form.positions.size(), 1u);
}

TEST(FormBinding, PartsStandWhereTheDescriptionPutsThem) {
  CountingForm form;
  EXPECT_EQ(form.windowTitle(), "Form1");
  EXPECT_EQ(form.Part<TScrollBar>("ScrollBar1").geometry(), QRect(56, 88, 121, 17));
  EXPECT_EQ(form.Part<TButton>("Button1").geometry(), QRect(48, 584, 75, 25));
  // The chart keeps its own size, larger than the stored bounds of 696 by 480, so the form has
  // something to scroll.
  EXPECT_EQ(form.Chart1().size(), QSize(1025, 713));
  EXPECT_EQ(form.Part<TScrollBar>("ScrollBar1").Position(), 0);  // ranges set, no handler ran
  EXPECT_TRUE(form.positions.empty());
}

// A bar fires once for every change of its position and never otherwise.
TEST(ScrollBarChange, RequestsThatLandOnThePositionFireNothing) {
  // The bar starts at 0, so a first request for 0 is already a repeat. In {3, 9, 3} the first
  // request fires, 9 is held at 3 and changes nothing, and the last 3 repeats it: one call in all.
  struct Case {
    const char* name;
    std::vector<int> requests;
    std::vector<int> fired;
  };
  const Case cases[] = {
      {"repeat of the current position", {0, 1, 1, 1}, {1}},
      {"beyond Max is held at Max", {3, 9, 3}, {3}},
      {"beyond Min is held at Min", {-7, -3}, {-3}},
      {"every new position fires", {1, 2, 1, 0}, {1, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    // A new form for each case puts the bar back at 0 and empties the record.
    CountingForm form;
    for (int position : c.requests) form.Part<TScrollBar>("ScrollBar1").SetPosition(position);
    EXPECT_EQ(form.positions, c.fired) << c.name;
  }
}

TEST(ScrollBarChange, ArrowClickAtTheEndRunsNoHandler) {
  CountingForm form;
  form.ShowOverWorkArea();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto& bar = form.Part<TScrollBar>("ScrollBar1");
  const QPoint addLine = test_support::ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center();
  const QPoint subLine = test_support::ScrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center();
  // From 0, three clicks reach Max and the remaining two must leave no entry.
  for (int i = 0; i < 5; ++i) QTest::mouseClick(&bar, Qt::LeftButton, {}, addLine);
  EXPECT_EQ(form.positions, (std::vector<int>{1, 2, 3})) << "clicks at Max must change nothing";
  bar.SetPosition(-3);
  // The jump from 3 to -3 fires the handler itself, so its entry is dropped before the click under
  // test.
  form.positions.clear();
  QTest::mouseClick(&bar, Qt::LeftButton, {}, subLine);
  EXPECT_TRUE(form.positions.empty()) << "a click at Min must change nothing";
}

TEST(ScrollBarChange, KeysMoveAFocusedBar) {
  struct Case {
    Qt::Key key;
    int from;
    int to;
  };
  // The case from 3 to 3 presses against the end. Page Down moves by one position here, the same
  // as an arrow key.
  const Case cases[] = {{Qt::Key_Right, 0, 1}, {Qt::Key_Left, 0, -1}, {Qt::Key_End, 0, 3},
                        {Qt::Key_Home, 0, -3}, {Qt::Key_Right, 3, 3}, {Qt::Key_PageDown, 0, 1}};
  for (const Case& c : cases) {
    CountingForm form;
    auto& bar = form.Part<TScrollBar>("ScrollBar1");
    bar.SetPosition(c.from);
    // Reaching a start of 3 has already fired once; clearing leaves just what the key causes.
    form.positions.clear();
    QTest::keyClick(&bar, c.key);
    EXPECT_EQ(bar.Position(), c.to) << QKeySequence(c.key).toString().toStdString() << " from " << c.from;
    // End goes from 0 to 3 in one change, so it counts as one call and not three.
    EXPECT_EQ(form.positions.size(), c.from == c.to ? 0u : 1u);
  }
}

TEST(ScrollBarChange, DragRunsTheHandlerOncePerNewPositionAndNotOnRelease) {
  CountingForm form;
  form.ShowOverWorkArea();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto& bar = form.Part<TScrollBar>("ScrollBar1");
  const QRect groove = test_support::ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
  QPoint at = test_support::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(&bar, Qt::LeftButton, {}, at);
  // Moves one pixel at a time so that no position is jumped over, and runs 20 pixels past the
  // groove to show that pulling beyond Max adds nothing. The release happens at the last point
  // reached, so it brings no movement of its own.
  for (int x = at.x(); x <= groove.right() + 20; ++x) QTest::mouseMove(&bar, QPoint(x, at.y()));
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(groove.right() + 20, at.y()));
  EXPECT_EQ(form.positions, (std::vector<int>{1, 2, 3}));
}

TEST(ButtonClick, MouseSpaceAndEnterEachClickOnce) {
  CountingForm form;
  form.ShowOverWorkArea();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto& button = form.Part<TButton>("Button1");
  QTest::mouseClick(&button, Qt::LeftButton);
  button.setFocus();
  QTest::keyClick(&button, Qt::Key_Space);
  QTest::keyClick(&button, Qt::Key_Return);
  EXPECT_EQ(form.clicks, 3);
}

TEST(HandlerErrors, AnEscapingExceptionIsShownAndTheFormGoesOn) {
  std::vector<QString> shown;
  // The presenter holds the local vector by reference, so it must not stay installed after this
  // test returns.
  SetExceptionPresenter([&](const QString& what) { shown.push_back(what); });
  CountingForm form;
  form.throwOnChange = true;
  auto& bar = form.Part<TScrollBar>("ScrollBar1");
  bar.SetPosition(1);
  bar.SetPosition(2);
  form.throwOnChange = false;
  bar.SetPosition(3);
  test_support::ReportHandlerErrorsAsFailures();
  // Moves to 1 and 2 throw and the move to 3 does not, hence two messages but three positions. The
  // bar keeps its new position even when its handler fails.
  EXPECT_EQ(shown, (std::vector<QString>{"the handler failed", "the handler failed"}));
  EXPECT_EQ(form.positions, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(bar.Position(), 3);
}

// The stored scroll, cut down to the largest the client width allows; the vertical scroll starts at 0.
TEST(StartScroll, StoredScrollIsCutToWhatTheWidthAllows) {
  // The widths fall on both sides of the cut: with a viewport 600 wide the limit is 425 and 354
  // stands, with one 800 wide the limit is 225 and wins, and at 1400 nothing is left to scroll.
  for (int width : {400, 600, 800, 1025, 1400}) {
    CountingForm form;
    form.resize(width, 500);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Measured from the viewport and not from the window, because at a height of 500 the 713 pixel
    // chart can bring up a vertical bar that takes some of the width.
    const int largest = std::max(0, 1025 - form.viewport()->width());
    EXPECT_EQ(form.horizontalScrollBar()->value(), std::min(354, largest)) << "width " << width;
    EXPECT_EQ(form.verticalScrollBar()->value(), 0) << "width " << width;
    EXPECT_EQ(form.horizontalScrollBar()->isVisible(), largest > 0) << "width " << width;
  }
}

}  // namespace
