#include "startup_run.h"

#include <QByteArray>
#include <QTemporaryFile>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>
#include <vector>

extern char** environ;

namespace startup {
namespace {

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
  static QTemporaryFile screens;
  static QByteArray platform;
  if (platform.isEmpty()) {
    platform = "offscreen";
    if (screens.open()) {
      screens.write(R"({"screens": [{"name": "Screen1", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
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
  const std::string probe = ProbePath();
  const std::string platform = "QT_QPA_PLATFORM=" + Platform().toStdString();
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) environment.push_back(*entry);
  }
  environment.push_back(const_cast<char*>(platform.c_str()));
  environment.push_back(nullptr);

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {0, 0, 0, "cannot make a pipe"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

  // The clock starts here, before the process exists: loading the program and its libraries counts.
  const std::string startedAt = std::to_string(MonotonicNanoseconds());
  char* arguments[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(program),
                       const_cast<char*>(startedAt.c_str()), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, arguments, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return {0, 0, 0, "cannot start " + probe + ": " + std::strerror(spawned)};
  }

  std::string output;
  char buffer[512];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {0, 0, 0, "startup_probe failed: " + output};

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
