/*
 * Walks from -10 up to 10 by repeated addition and keeps the latest walk per thread.
 */
#include "graph/sample_abscissas.h"

namespace graph::inline GRAPH_EXTENDED_NAMESPACE {

SampleAbscissas AccumulateAbscissas(Extended step) {
  SampleAbscissas abscissas{step, {}, -10};
  double x = -10;
  // The step must be positive, or x never reaches 10.
  while (x < 10) {
    abscissas.samples.push_back(x);
    x = static_cast<double>(x + step);
  }
  abscissas.end = x;
  return abscissas;
}

const SampleAbscissas& KeptAbscissas(Extended step) {
  thread_local SampleAbscissas kept;
  // A different step overwrites what earlier returned references see.
  if (kept.samples.empty() || !(kept.step == step)) kept = AccumulateAbscissas(step);
  return kept;
}

}  // namespace graph::inline GRAPH_EXTENDED_NAMESPACE
