// The real program executables on an X server of their own: whatever command line they are given they
// open exactly as without one, and when the display goes away they end with a message and a failure
// status, not with a signal.
//
// Each test starts an Xvfb of its own, which picks a free display itself (-displayfd); the test finds the
// program's window with xwininfo and grabs the screen with xwd.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kTimeout = 20'000;  // ms: a generous bound that fails a hung step, never a measure of speed
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

struct Program {
  const char* name;
  const char* path;
};
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

const Program kPrograms[] = {
#include "executables.h"
};

// A process that is ended, by its own PID, however the test leaves.
class Child {
 public:
  ~Child() { Stop(); }
  QProcess& operator*() { return process_; }
  QProcess* operator->() { return &process_; }
  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(kTimeout)) {
      process_.kill();
      process_.waitForFinished(kTimeout);
    }
  }

 private:
  QProcess process_;
};

class XServer {
 public:
  // False when Xvfb could not start; what it said is in Error().
  bool Start() {
    server_->setProgram(QStringLiteral("Xvfb"));
    server_->setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp"), QStringLiteral("-br"), QStringLiteral("-noreset")});
    server_->start();
    if (!server_->waitForStarted(kTimeout)) return false;
    QByteArray number;
    const QDeadlineTimer deadline(kTimeout);
    while (!number.contains('\n') && !deadline.hasExpired() && server_->state() == QProcess::Running) {
      server_->waitForReadyRead(100);
      number += server_->readAllStandardOutput();
    }
    if (!number.contains('\n')) return false;
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
  }
  std::string Error() { return server_->readAllStandardError().toStdString(); }
  const QString& Display() const { return display_; }
  void Stop() { server_.Stop(); }

 private:
  Child server_;
  QString display_;
};

QProcessEnvironment ClientEnvironment(const XServer& server) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), server.Display());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  return environment;
}

// Standard output of a tool run against the server, or nothing when it failed.
std::optional<QByteArray> Run(const XServer& server, const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.setProcessEnvironment(ClientEnvironment(server));
  process.start(tool, arguments);
  if (!process.waitForFinished(kTimeout) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

// The id of a viewable top-level window named Form1, if there is one.
std::optional<QString> Form1Window(const XServer& server) {
  const auto tree = Run(server, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
  if (!tree) return std::nullopt;
  static const QRegularExpression line(QStringLiteral(R"(^\s*(0x[0-9a-fA-F]+) "Form1":)"), QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = line.match(QString::fromLatin1(*tree));
  if (!match.hasMatch()) return std::nullopt;
  const auto info = Run(server, QStringLiteral("xwininfo"), {QStringLiteral("-id"), match.captured(1)});
  if (!info || !info->contains("Map State: IsViewable")) return std::nullopt;
  return match.captured(1);
}

bool WaitForForm1(const XServer& server, QProcess& program) {
  const QDeadlineTimer deadline(kTimeout);
  while (!deadline.hasExpired() && program.state() == QProcess::Running) {
    if (Form1Window(server)) return true;
    QThread::msleep(100);
  }
  return false;
}

bool WaitUntilGone(const XServer& server) {
  const QDeadlineTimer deadline(kTimeout);
  while (!deadline.hasExpired()) {
    if (!Form1Window(server)) return true;
    QThread::msleep(100);
  }
  return false;
}

// The root window as 0xRRGGBB per pixel, read from xwd's dump (a big-endian header, the colour map, then
// the pixels in the server's byte order).
struct Screen {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  friend bool operator==(const Screen&, const Screen&) = default;
};

std::optional<Screen> Grab(const XServer& server) {
  const auto dump = Run(server, QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
  if (!dump || dump->size() < 100) return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(dump->constData());
  auto field = [&](int index) {
    const unsigned char* p = bytes + 4 * index;
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
  };
  const std::uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
  const std::uint32_t byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
  const std::uint32_t colours = field(19);
  if (format != 2 || bitsPerPixel != 32) return std::nullopt;  // ZPixmap, 32 bits a pixel on a 24-bit screen
  const std::size_t start = headerSize + 12u * colours;
  if (static_cast<std::size_t>(dump->size()) < start + std::size_t{bytesPerLine} * height) return std::nullopt;
  Screen screen{static_cast<int>(width), static_cast<int>(height), {}};
  screen.pixels.reserve(std::size_t{width} * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = bytes + start + std::size_t{y} * bytesPerLine + 4u * x;
      const std::uint32_t value = byteOrder == 0 ? (std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0])
                                                 : (std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3]);
      screen.pixels.push_back(value & 0xFFFFFF);
    }
  }
  return screen;
}

long Count(const Screen& screen, bool (*test)(std::uint32_t)) {
  long n = 0;
  for (std::uint32_t pixel : screen.pixels) n += test(pixel);
  return n;
}
bool Red(std::uint32_t p) { return (p >> 16 & 0xFF) >= 0xC0 && (p >> 8 & 0xFF) < 0x40 && (p & 0xFF) < 0x40; }
bool White(std::uint32_t p) { return p == 0xFFFFFF; }

long Differing(const Screen& l, const Screen& r) {
  if (l.pixels.size() != r.pixels.size()) return -1;
  long n = 0;
  for (std::size_t i = 0; i < l.pixels.size(); ++i) n += l.pixels[i] != r.pixels[i];
  return n;
}

// The screen once the window has finished painting: the same picture on three grabs in a row.
std::optional<Screen> SettledScreen(const XServer& server) {
  const QDeadlineTimer deadline(kTimeout);
  std::optional<Screen> last;
  int same = 0;
  while (!deadline.hasExpired()) {
    std::optional<Screen> now = Grab(server);
    if (now && last && *now == *last && Count(*now, White) > 0) {
      if (++same == 2) return now;
    } else {
      same = 0;
    }
    last = std::move(now);
    QThread::msleep(150);
  }
  return std::nullopt;
}

// Waits for the screen to settle on `expected`, or for the timeout; the last grab either way. Nothing is
// masked: nothing blinks at start, since no text cursor shows until the slope box, last in the tab
// order, takes the focus.
std::optional<Screen> SettleOn(const XServer& server, const Screen& expected) {
  const QDeadlineTimer deadline(kTimeout);
  std::optional<Screen> now;
  int same = 0;
  while (!deadline.hasExpired()) {
    now = Grab(server);
    if (now && *now == expected) {
      if (++same == 3) break;
    } else {
      same = 0;
    }
    QThread::msleep(150);
  }
  return now;
}

void StartProgram(Child& program, const Program& which, const QStringList& arguments, const QProcessEnvironment& environment) {
  program->setProcessEnvironment(environment);
  program->start(QString::fromUtf8(which.path), arguments);
  program->waitForStarted(kTimeout);
}

class CommandLine : public ::testing::TestWithParam<Program> {};

TEST_P(CommandLine, EveryArgumentIsIgnoredAndTheWindowOpensAsWithoutAny) {
  const Program& program = GetParam();
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString redSheet = scratch.filePath(QStringLiteral("red.qss"));
  {
    QFile sheet(redSheet);
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("QWidget { background: red; }\n* { color: red; background-color: red; }\n");
  }
  const QString emptyFolder = scratch.filePath(QStringLiteral("no-plugins"));
  ASSERT_TRUE(QDir().mkpath(emptyFolder));

  struct Variant {
    const char* name;
    QStringList arguments;
    const char* variable = nullptr;  // and an environment variable the programs must not care about
    const char* value = nullptr;
  };
  const Variant variants[] = {
      {"-stylesheet that makes every widget red", {"-stylesheet", redSheet}},
      {"-stylesheet= form", {"-stylesheet=" + redSheet}},
      {"-platformpluginpath to an empty folder", {"-platformpluginpath", emptyFolder}},
      {"-reverse", {"-reverse"}},
      {"--help", {"--help"}},
      {"-platform offscreen", {"-platform", "offscreen"}},
      {"-display of a server that does not exist", {"-display", ":65000"}},
      {"-qwindowgeometry and -qwindowtitle", {"-qwindowgeometry", "200x100+50+50", "-qwindowtitle", "Other"}},
      {"-style, -session, -graphicssystem, -name", {"-style", "windows", "-session", "x", "-graphicssystem", "raster", "-name", "y"}},
      {"garbage", {"--", "-", "-x", "", "a b c", "--tangentlab=1", "\u00ff\u00fe", QString(10000, 'z')}},
      {"LC_ALL names no locale", {}, "LC_ALL", "xx_YY.UTF-8"},
  };
  XServer server;
  ASSERT_TRUE(server.Start()) << "Xvfb did not start: " << server.Error();
  Screen baseline;
  {
    Child plain;
    StartProgram(plain, program, {}, ClientEnvironment(server));
    ASSERT_TRUE(WaitForForm1(server, *plain)) << program.name << " never showed its window\n"
                                              << plain->readAllStandardError().toStdString();
    const auto settled = SettledScreen(server);
    ASSERT_TRUE(settled) << program.name << ": the screen never settled";
    baseline = *settled;
    ASSERT_EQ(Count(baseline, Red), 0) << program.name << " shows red without any argument";
    plain.Stop();
    ASSERT_TRUE(WaitUntilGone(server)) << program.name;
  }
  for (const Variant& variant : variants) {
    QProcessEnvironment environment = ClientEnvironment(server);
    if (variant.variable != nullptr) environment.insert(QString::fromLatin1(variant.variable), QString::fromLatin1(variant.value));
    Child started;
    StartProgram(started, program, variant.arguments, environment);
    ASSERT_TRUE(WaitForForm1(server, *started)) << program.name << " " << variant.name << ": no window named Form1\n"
                                                << started->readAllStandardError().toStdString();
    const auto screen = SettleOn(server, baseline);
    ASSERT_TRUE(screen) << program.name << " " << variant.name << ": no screen could be grabbed";
    EXPECT_EQ(Differing(*screen, baseline), 0) << program.name << " " << variant.name << ": " << Count(*screen, Red)
                                               << " red pixels";
    EXPECT_EQ(started->state(), QProcess::Running) << program.name << " " << variant.name;
    started.Stop();
    ASSERT_TRUE(WaitUntilGone(server)) << program.name << " " << variant.name;
  }
}

// Without its display a program cannot go on: it must say so and end with a failure status of its own
// accord, not be killed by a signal or leave a core behind.
class DisplayLoss : public ::testing::TestWithParam<Program> {};

TEST_P(DisplayLoss, TheProgramEndsWithAMessageAndAFailureStatus) {
  const Program& program = GetParam();
  XServer server;
  ASSERT_TRUE(server.Start()) << "Xvfb did not start: " << server.Error();
  Child started;
  StartProgram(started, program, {}, ClientEnvironment(server));
  ASSERT_TRUE(WaitForForm1(server, *started)) << program.name << " never showed its window\n"
                                              << started->readAllStandardError().toStdString();
  server.Stop();
  ASSERT_TRUE(started->waitForFinished(kTimeout)) << program.name << " still runs after its display went away";
  const std::string errors = started->readAllStandardError().toStdString();
  EXPECT_EQ(started->exitStatus(), QProcess::NormalExit) << program.name << " was ended by a signal\n" << errors;
  EXPECT_NE(started->exitCode(), 0) << program.name;
  EXPECT_NE(errors.find("The X11 connection broke"), std::string::npos) << program.name << ":\n" << errors;
  EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << program.name << ":\n" << errors;
}

auto ProgramName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Programs, CommandLine, ::testing::ValuesIn(kPrograms), ProgramName);
INSTANTIATE_TEST_SUITE_P(Programs, DisplayLoss, ::testing::ValuesIn(kPrograms), ProgramName);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
