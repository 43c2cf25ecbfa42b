#pragma once
// Google Benchmark set up to run the repetitions of all benchmarks in random order, unless the command
// line says otherwise: the load of a shared machine then falls alike on the things a suite compares
// (the two extended types, the floor and the events), and their ratios hold still.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace bench {

// False when the command line holds an argument that Google Benchmark does not know (it says which).
inline bool InitializeInterleaved(int argc, char** argv) {
  static std::vector<char*> arguments;  // Google Benchmark keeps pointers into it
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  arguments.assign(argv, argv + argc);
  if (std::none_of(arguments.begin(), arguments.end(), [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_enable_random_interleaving");
      })) {
    arguments.insert(arguments.begin() + 1, interleave);
  }
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  return !benchmark::ReportUnrecognizedArguments(count, arguments.data());
}

}  // namespace bench
