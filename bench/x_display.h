#pragma once
// An X server of the benchmark's own (Xvfb, 1280 x 1024 x 24, no window manager) on a display number
// it picks itself, the programs started on it as their own processes, and keys typed into them
// through the XTEST extension, as a user's keyboard would.
#include <sys/types.h>

#include <string>
#include <vector>

struct _XDisplay;

namespace xbench {

// A process the benchmark started; ended, by its own id, when this goes.
class Child {
 public:
  Child() = default;
  explicit Child(pid_t pid) : pid_(pid) {}
  Child(Child&& other) noexcept : pid_(other.pid_) { other.pid_ = 0; }
  Child& operator=(Child&& other) noexcept;
  ~Child() { End(); }

  pid_t Pid() const { return pid_; }
  bool Running() const;
  void End();

 private:
  pid_t pid_ = 0;
};

// Starts path with arguments; DISPLAY set to display, Qt on its X11 platform, and, when cores is not
// empty, the process bound to those processors.
Child Start(const std::string& path, const std::vector<std::string>& arguments, const std::string& display,
            const std::vector<int>& cores = {});

class XServer {
 public:
  // Throws std::runtime_error when the server cannot be started or reached.
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& Display() const { return name_; }
  pid_t Pid() const { return server_.Pid(); }

  // Waits for a viewable top-level window of the process, raises it and gives it the keyboard focus;
  // false when none shows within the time.
  bool FocusWindowOf(pid_t pid, double seconds);

  // A key pressed and released (a keysym name: "Right", "Left", "Tab"), with Shift held when asked.
  void Type(const char* key, bool shift = false);
  // Waits until the server has handled every request sent.
  void Sync();

 private:
  unsigned long WindowOf(pid_t pid);
  void FakeKey(unsigned keycode, bool press);

  Child server_;
  std::string name_;
  _XDisplay* display_ = nullptr;
  int xtestOpcode_ = 0;
};

}  // namespace xbench
