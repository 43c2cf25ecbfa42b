/*
 * Measures a start by running the probe as a separate process and turning its line of output into
 * a Result. Run hands the child the platform string from Platform and, as its last argument, a
 * reading of the monotonic clock, the same clock the probe then subtracts it from. A child that
 * fails, or whose output lacks a figure, gives zeros with the error filled in.
 */
#include "startup_run.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>
#include <unistd.h>

#include <ctime>
#include <sstream>

namespace startup {
namespace {

// readlink writes no terminating zero, so the string is built from the returned length. What
// follows the last slash is replaced: /a/b/forms_bench gives /a/b/startup_probe.
std::string ProbePath() {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return "startup_probe";
  std::string path(self, static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1) + "startup_probe";
}

// The offscreen platform's own screen is 800 x 600; a full-HD screen gives the maximised window, and so
// its backing store and peak memory, the size they have on a common desktop.
const QByteArray& Platform() {
  // Static because QTemporaryFile deletes its file when destroyed, and later children still open
  // it by name.
  static QTemporaryFile screens;
  static QByteArray platform;
  if (platform.isEmpty()) {
    platform = "offscreen";
    if (screens.open()) {
      screens.write(R"({"screens": [{"name": "Screen1", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      // Without the flush the text could still sit in this process's buffer when the child reads
      // the file.
      screens.flush();
      platform += ":configfile=" + screens.fileName().toLocal8Bit();
    }
  }
  return platform;
}

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

Result Run(const char* program) {
  Result result;
  const QString probe = QString::fromStdString(ProbePath());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", QString::fromLocal8Bit(Platform()));
  QProcess child;
  child.setProcessEnvironment(environment);
  // The probe's messages go straight to our standard error, which leaves the captured output to
  // the figures.
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

  // The clock starts here, before the process exists: loading the program and its libraries counts.
  const QString startedAt = QString::number(MonotonicNanoseconds());
  child.start(probe, {QString::fromUtf8(program), startedAt});
  if (!child.waitForStarted(-1)) {
    return {0, 0, 0, "cannot start " + probe.toStdString() + ": " + child.errorString().toStdString()};
  }
  child.waitForFinished(-1);
  const std::string output = child.readAllStandardOutput().toStdString();
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    return {0, 0, 0, "startup_probe failed: " + output};
  }

  // -1 marks a figure not seen. The probe itself prints vmhwm_kb=-1 when it finds no peak, so the
  // check after the loop rejects that too. A field first_frame_ns=250000000 splits at the equals
  // sign and ends as 0.25 seconds.
  long long firstFrame = -1, heaviestFrame = -1;
  long peak = -1;
  std::istringstream fields(output);
  for (std::string field; fields >> field;) {
    const auto equals = field.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = field.substr(0, equals), value = field.substr(equals + 1);
    if (name == "first_frame_ns") firstFrame = std::stoll(value);
    if (name == "heaviest_frame_ns") heaviestFrame = std::stoll(value);
    if (name == "vmhwm_kb") peak = std::stol(value);
  }
  if (firstFrame < 0 || heaviestFrame < 0 || peak < 0) return {0, 0, 0, "startup_probe said: " + output};
  result.firstFrameSeconds = static_cast<double>(firstFrame) * 1e-9;
  result.heaviestFrameSeconds = static_cast<double>(heaviestFrame) * 1e-9;
  result.peakResidentKilobytes = peak;
  return result;
}

}  // namespace startup
