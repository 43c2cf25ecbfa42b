#pragma once
// The processor time a process has used so far, over all its threads, the ended ones included, read
// through its CPU-time clock: to the nanosecond, where /proc's counters tick in hundredths of a second.
#include <sys/types.h>
#include <time.h>

namespace xbench {

inline double ProcessCpuSeconds(pid_t pid) {
  clockid_t clock = 0;
  timespec used{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) return -1;
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

inline double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace xbench
