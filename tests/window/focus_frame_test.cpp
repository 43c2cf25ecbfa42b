// Which control the keys will move must be visible: each focusable control looks different once the
// Tab key has brought the focus to it, and a bar's difference is the style's focus frame along its edge
// alone, so its arrows and thumb read the same focused or not. A bar clicked with the mouse takes the
// arrow keys too, so it shows the same frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>

#include "qt_test_main.h"
#include "window/controls.h"

namespace {

using window::TButton;
using window::TEdit;
using window::TScrollBar;

struct Looks {
  QImage unfocused;
  QImage focused;
};

using GiveFocus = void (*)(QWidget& before, QWidget& control);

void PressTab(QWidget& before, QWidget&) { QTest::keyClick(&before, Qt::Key_Tab); }

void ClickTheThumb(QWidget&, QWidget& control) {
  auto& bar = static_cast<QScrollBar&>(control);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, test_support::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center());
}

// The control's picture while another control has the focus, and again after the focus has come to it.
Looks RenderBeforeAndAfterFocus(const std::function<QWidget*(QWidget*)>& make, QSize size, GiveFocus giveFocus) {
  QWidget window;
  auto* before = new QLineEdit(&window);
  before->setGeometry(0, 0, 60, 20);
  QWidget* control = make(&window);
  control->setGeometry(0, 40, size.width(), size.height());
  window.resize(200, 100);
  window.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  before->setFocus();
  Looks looks;
  looks.unfocused = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  giveFocus(*before, *control);
  EXPECT_TRUE(control->hasFocus());
  looks.focused = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return looks;
}

// How far a pixel lies inside the picture: 0 on its outermost ring.
int Depth(const QImage& picture, int x, int y) {
  return std::min(std::min(x, picture.width() - 1 - x), std::min(y, picture.height() - 1 - y));
}

int ChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(FocusFrame, EveryFocusableControlShowsItsFocus) {
  struct Case {
    const char* control;
    std::function<QWidget*(QWidget*)> make;
    QSize size;
  };
  const Case cases[] = {
      {"bar", [](QWidget* parent) { return new TScrollBar(parent); }, {121, 17}},
      {"button", [](QWidget* parent) { return new TButton(parent); }, {75, 25}},
      {"edit box", [](QWidget* parent) { return new TEdit(parent); }, {121, 37}},
  };
  for (const Case& c : cases) {
    const Looks looks = RenderBeforeAndAfterFocus(c.make, c.size, PressTab);
    ASSERT_EQ(looks.focused.size(), looks.unfocused.size()) << c.control;
    EXPECT_TRUE(looks.focused != looks.unfocused) << c.control << " looks the same with and without the focus";
  }
}

TEST(FocusFrame, ABarsFocusIsAFrameAlongItsEdgeAndNothingElse) {
  struct Case {
    const char* how;
    GiveFocus giveFocus;
  };
  const Case cases[] = {{"by Tab", PressTab}, {"by a click on the thumb", ClickTheThumb}};
  for (const Case& c : cases) {
    const Looks looks =
        RenderBeforeAndAfterFocus([](QWidget* parent) { return new TScrollBar(parent); }, {121, 17}, c.giveFocus);
    const QImage& before = looks.unfocused;
    const QImage& after = looks.focused;
    ASSERT_EQ(after.size(), before.size()) << c.how;
    int changedInside = 0;
    int changedOnOuterRing = 0;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        const int depth = Depth(before, x, y);
        if (depth >= 2 && before.pixel(x, y) != after.pixel(x, y)) ++changedInside;
        // A visible line, not a shade that no eye tells apart.
        if (depth == 0 && ChannelDifference(before.pixel(x, y), after.pixel(x, y)) >= 16) ++changedOnOuterRing;
      }
    }
    EXPECT_EQ(changedInside, 0) << c.how << ": the focus changed pixels inside the frame";
    const int outerRing = 2 * (before.width() + before.height()) - 4;
    // Rounded corners may leave a few corner pixels as they were.
    EXPECT_GE(changedOnOuterRing, outerRing * 9 / 10)
        << c.how << ": the frame covers " << changedOnOuterRing << " of the " << outerRing << " edge pixels";
  }
}

}  // namespace
