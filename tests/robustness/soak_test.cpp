// A long random session on each real form: bars set anywhere in and beyond their range, stepped by the
// arrow keys, sent to their ends, set again where they stand, buttons clicked, text typed into the slope
// box. After every single action the bars, the plane state and the series must still agree, and at the
// end the process must not have grown.
//
// The sequence is seeded: the seed is printed first, and LAB_SOAK_SEED=<seed> replays a failing run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>
#include <unistd.h>

#include "lessons.h"
#include "window/application.h"

#if defined(__SANITIZE_ADDRESS__)
#define LAB_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAB_UNDER_ASAN 1
#endif
#endif

namespace {

using namespace robustness;

#ifdef LAB_UNDER_ASAN
// The sanitized Debug build runs the same session some twenty times slower, so it soaks for fewer
// actions; and ASan keeps freed memory in quarantine, so the resident size says nothing there.
constexpr int kActions = 20'000;
constexpr bool kCheckResidentSize = false;
#else
constexpr int kActions = 100'000;
constexpr bool kCheckResidentSize = true;
#endif
// The resident size after the last action is held against the one after the first thousand, by when the
// series' buffers have grown to their working sizes.
constexpr int kSettleActions = 1'000;
constexpr long kResidentMargin = 2L * 1024 * 1024;  // bytes

std::uint64_t Seed() {
  static const std::uint64_t seed = [] {
    const char* text = std::getenv("LAB_SOAK_SEED");
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : 20240611u;
  }();
  return seed;
}

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// mt19937_64 is the same sequence on every standard library; the draws below are ours for the same reason.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }

 private:
  std::mt19937_64 engine_;
};

// One user action; returns what it did, for the failure message.
std::string Act(const Lesson& lesson, Draw& draw) {
  const int barNumber = lesson.bars[static_cast<std::size_t>(draw.Below(static_cast<int>(lesson.bars.size())))];
  window::TScrollBar& bar = Bar(lesson, barNumber);
  const std::string barName = "ScrollBar" + std::to_string(barNumber);
  const int choice = draw.Below(100);
  if (choice < 30) {
    const int span = bar.Max() - bar.Min();
    const int position = draw.Between(bar.Min() - span, bar.Max() + span);
    bar.SetPosition(position);
    return barName + " set to " + std::to_string(position);
  }
  if (choice < 32) {
    const int position = draw.Below(2) == 0 ? INT_MIN : INT_MAX;
    bar.SetPosition(position);
    return barName + " set to " + std::to_string(position);
  }
  if (choice < 62) {
    const bool right = draw.Below(2) == 0;
    QTest::keyClick(&bar, right ? Qt::Key_Right : Qt::Key_Left);
    return barName + (right ? " Right key" : " Left key");
  }
  if (choice < 70) {
    const bool end = draw.Below(2) == 0;
    QTest::keyClick(&bar, end ? Qt::Key_End : Qt::Key_Home);
    return barName + (end ? " End key" : " Home key");
  }
  if (choice < 80) {
    bar.SetPosition(bar.Position());
    return barName + " set again to where it stands, " + std::to_string(bar.Position());
  }
  if (choice < 90 && !lesson.buttons.empty()) {
    const int n = lesson.buttons[static_cast<std::size_t>(draw.Below(static_cast<int>(lesson.buttons.size())))];
    auto& button = lesson.form->Part<window::TButton>("Button" + std::to_string(n));
    QTest::mouseClick(&button, Qt::LeftButton);
    return "Button" + std::to_string(n) + " clicked";
  }
  if (choice < 90 && lesson.hasEdit) {
    static const char kTyped[] = "0123456789.,-+eE tg(a)=xyzXYZ";
    std::string text;
    for (int i = draw.Between(1, 8); i > 0; --i) text += kTyped[draw.Below(sizeof kTyped - 1)];
    QTest::keyClicks(&lesson.form->Part<window::TEdit>("Edit1"), QString::fromStdString(text));
    return "typed \"" + text + "\" into Edit1";
  }
  // Mostly the bars: the handlers are where the work is.
  QTest::keyClick(&bar, Qt::Key_Right);
  return barName + " Right key";
}

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, EveryActionKeepsBarsStateAndSeriesInAgreementAndMemoryFlat) {
  const Lesson lesson = Open(GetParam());
  lesson.form->ShowOverWorkArea();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(lesson.form.get()));
  std::printf("soak %s: %d actions, seed %llu (LAB_SOAK_SEED repeats it)\n", GetParam().c_str(), kActions,
              static_cast<unsigned long long>(Seed()));
  std::fflush(stdout);
  Draw draw(Seed());
  long settled = 0;
  for (int i = 1; i <= kActions; ++i) {
    const std::string action = Act(lesson, draw);
    if (const std::string broken = BrokenInvariant(lesson); !broken.empty()) {
      FAIL() << lesson.name << ", seed " << Seed() << ", action " << i << " (" << action << "): " << broken;
    }
    // Let the window repaint now and then, as it does between a user's moves.
    if (i % 64 == 0) QApplication::processEvents();
    if (i == kSettleActions) settled = ResidentBytes();
  }
  QApplication::processEvents();
  if (kCheckResidentSize) {
    const long last = ResidentBytes();
    EXPECT_LE(last - settled, kResidentMargin)
        << lesson.name << ": resident size grew from " << settled << " to " << last << " bytes, seed " << Seed();
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Soak, ::testing::ValuesIn(lesson_forms::Names()),
                         [](const auto& info) { return info.param; });

}  // namespace
