// One start of a program, as forms_bench measures it: the program's real form is built and shown the
// way its own main does it, and the time from the process's start to the chart's first painted frame
// is taken when that paint has returned. Then the form is driven to the lesson's heaviest state (the
// registry's), each move painted, and the peak resident memory is read.
//
//   startup_probe <lesson> [start]
//
// start: CLOCK_MONOTONIC in nanoseconds when the parent started this process; without it, the start
// the kernel recorded (to a clock tick). Prints one line:
//   first_frame_ns=N heaviest_frame_ns=N vmhwm_kb=N
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <stdexcept>

#include "lesson_forms.h"
#include "window/application.h"

namespace {

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Field 22 of /proc/self/stat: the process's start in clock ticks since boot. The command name, field
// 2, may hold blanks, so the count starts after its closing parenthesis.
long long KernelStartBootNanoseconds() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int number = 3; number <= 22 && fields >> field; ++number) {
  }
  return std::stoll(field) * (1000000000LL / sysconf(_SC_CLK_TCK));
}

long PeakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Counts the chart's paint events and waits for the next one to have returned.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(QWidget& chart) { chart.installEventFilter(this); }

  int Paints() const { return paints_; }

  // True once a paint after the first `seen` has returned; false after ten seconds without one.
  bool WaitForPaintAfter(int seen) {
    if (paints_ > seen) return true;
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    const bool painted = loop.exec() == 0;
    loop_ = nullptr;
    return painted;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints_;
      // The paint runs once this filter has let it through; the loop ends after it has returned.
      if (loop_ != nullptr) QTimer::singleShot(0, loop_, [loop = loop_] { loop->exit(0); });
    }
    return false;
  }

 private:
  int paints_ = 0;
  QEventLoop* loop_ = nullptr;
};

int Start(const lesson_forms::LessonForm& lesson, long long started, clockid_t clock) {
  const lesson_forms::OpenedForm opened = lesson.open();
  window::Form& form = *opened.form;
  PaintWatch watch(form.Chart1());
  form.ShowOverWorkArea();
  if (!watch.WaitForPaintAfter(0)) {
    std::fprintf(stderr, "startup_probe: the chart was never painted\n");
    return 1;
  }
  const long long firstFrame = Nanoseconds(clock) - started;

  const form::LessonState& heaviest = lesson.lesson.facts.heaviest;
  for (int button : heaviest.clicks) form.Part<window::TButton>("Button" + std::to_string(button)).click();
  for (const auto& [number, position] : heaviest.moves) {
    auto& bar = form.Part<window::TScrollBar>("ScrollBar" + std::to_string(number));
    if (bar.Position() == position) continue;  // no change: no handler runs, nothing to paint
    const int seen = watch.Paints();
    bar.SetPosition(position);
    if (!watch.WaitForPaintAfter(seen)) {
      std::fprintf(stderr, "startup_probe: ScrollBar%d to %d was never painted\n", number, position);
      return 1;
    }
  }
  const long long heaviestFrame = Nanoseconds(clock) - started;
  std::printf("first_frame_ns=%lld heaviest_frame_ns=%lld vmhwm_kb=%ld\n", firstFrame, heaviestFrame,
              PeakResidentKilobytes());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_probe <lesson> [start]\n");
    return 2;
  }
  clockid_t clock = CLOCK_MONOTONIC;
  long long started = 0;
  if (argc > 2) {
    started = std::stoll(argv[2]);
  } else {
    clock = CLOCK_BOOTTIME;
    started = KernelStartBootNanoseconds();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  const std::string program = argv[1];
  window::Application application(program.c_str());
  try {
    return Start(lesson_forms::Named(program), started, clock);
  } catch (const std::invalid_argument& unknown) {
    std::fprintf(stderr, "startup_probe: %s\n", unknown.what());
    return 2;
  }
}
