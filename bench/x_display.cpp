/*
 * Runs processes under owning Child handles and drives their windows over an Xlib connection to a
 * private Xvfb. The XServer constructor must finish first, since its display name is what Start
 * puts into a program's environment. FocusWindowOf then finds the program's window by process id
 * and gives it the focus, which has to happen before Type, because typed keys go to whichever
 * window holds the focus. Type only sends the keys; Sync waits for the server to process them.
 */
#include "x_display.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

// Xlib's request macros, to send XTEST's one request ourselves from its protocol header: the
// extension's client library need not be installed. Last, for the macros Xlib's internals define.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
#include <X11/extensions/xtestproto.h>
#undef min
#undef max

namespace xbench {

// Ends the process held so far, then takes over the other's id and zeroes it there, so that one
// Child alone ends each process. Without the self-check, assigning a Child to itself would end its
// own process.
Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    End();
    pid_ = other.pid_;
    other.pid_ = 0;
  }
  return *this;
}

// With WNOHANG, waitpid returns 0 only while the child still runs. The call that finds it ended
// also reaps it; later calls return -1, which still reads as not running.
bool Child::Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

void Child::End() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Allows up to 100 x 20 ms, about two seconds, for a normal exit before SIGKILL. If the loop has
  // already reaped the process, the next waitpid returns -1 and the kill is skipped.
  for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (waitpid(pid_, nullptr, WNOHANG) == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // Zero means nothing is owned, so a second End, such as the destructor's, returns at once.
  pid_ = 0;
}

// Returns as soon as the fork succeeds. A program that cannot be executed shows up only as a child
// that exits with 127, not as an exception.
Child Start(const std::string& path, const std::vector<std::string>& arguments, const std::string& display,
            const std::vector<int>& cores) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot fork");
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("QT_SCALE_FACTOR");
    if (!cores.empty()) {
      cpu_set_t set;
      CPU_ZERO(&set);
      for (int core : cores) CPU_SET(core, &set);
      // Process id 0 means the caller, here the forked child; the binding survives execv.
      sched_setaffinity(0, sizeof set, &set);
    }
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // _exit rather than exit, so that the copy of the parent neither runs its exit handlers nor
    // flushes its buffered output a second time.
    _exit(127);
  }
  return Child(pid);
}

XServer::XServer() {
  // -displayfd: the server takes the first free display number and writes it to the pipe when ready.
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot fork");
  if (pid == 0) {
    close(ends[0]);
    const std::string fd = std::to_string(ends[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // Owned from here on: if a later step throws, the member's destructor still ends the server.
  server_ = Child(pid);
  // With our copy of the write end closed, a server that dies gives end of file and ends the loop,
  // instead of leaving poll to run out its ten seconds.
  close(ends[1]);
  std::string number;
  pollfd waiting{ends[0], POLLIN, 0};
  // Reads a byte at a time up to the newline: "99\n" gives the display name ":99".
  while (poll(&waiting, 1, 10000) > 0) {
    char c = 0;
    if (read(ends[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(ends[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  name_ = ":" + number;
  display_ = XOpenDisplay(name_.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot open display " + name_);
  int event = 0, error = 0;
  if (!XQueryExtension(display_, "XTEST", &xtestOpcode_, &event, &error)) {
    throw std::runtime_error("the X server has no XTEST");
  }
}

// The connection closes before the members are destroyed, so the server is still running when Xlib
// takes leave of it.
XServer::~XServer() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

// Looks only at the root's direct children, which are the programs' top-level windows because no
// window manager reparents them. Returns 0 when none matches.
unsigned long XServer::WindowOf(pid_t pid) {
  const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left,
                           &value) == Success &&
        value != nullptr) {
      // Xlib hands over format 32 items as longs, even where a long has 64 bits, hence the cast to
      // unsigned long.
      if (format == 32 && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid) {
        found = children[i];
      }
      XFree(value);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool XServer::FocusWindowOf(pid_t pid, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (const Window window = WindowOf(pid)) {
      // On top as well: with no window manager the window mapped last covers the others, and a covered
      // window's frames would cost the server nothing to show.
      XRaiseWindow(display_, window);
      XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
      Sync();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void XServer::FakeKey(unsigned keycode, bool press) {
  _XDisplay* const dpy = display_;  // the name Xlib's request macros use
  LockDisplay(dpy);
  xXTestFakeInputReq* request = nullptr;
  GetReq(XTestFakeInput, request);
  // GetReq has filled in the length, which must stay; its request type is replaced below by the
  // opcode the server assigned to the extension.
  std::memset(reinterpret_cast<char*>(request) + 4, 0, sz_xXTestFakeInputReq - 4);  // after type and length
  request->reqType = static_cast<CARD8>(xtestOpcode_);
  request->xtReqType = X_XTestFakeInput;
  request->type = press ? KeyPress : KeyRelease;
  request->detail = static_cast<BYTE>(keycode);
  request->time = CurrentTime;
  UnlockDisplay(dpy);
  SyncHandle();
}

void XServer::Type(const char* key, bool shift) {
  const unsigned code = XKeysymToKeycode(display_, XStringToKeysym(key));
  const unsigned shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
  if (shift) FakeKey(shiftCode, true);
  FakeKey(code, true);
  FakeKey(code, false);
  if (shift) FakeKey(shiftCode, false);
  XFlush(display_);
}

void XServer::Sync() { XSync(display_, False); }

}  // namespace xbench
