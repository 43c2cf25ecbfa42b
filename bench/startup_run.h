#pragma once
// Starts startup_probe (built beside forms_bench) as a child process for one program and reads back
// what it measured: the time from the moment it was started to its first painted frame, the time to
// the heaviest state's frame, and its peak resident memory.
#include <string>

namespace startup {

struct Result {
  double firstFrameSeconds = 0;
  double heaviestFrameSeconds = 0;
  long peakResidentKilobytes = 0;
  std::string error;  // empty when the start succeeded
};

Result Run(const char* program);

}  // namespace startup
