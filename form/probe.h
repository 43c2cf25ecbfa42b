#pragma once
// The scenario probe: drives a program's real form from a script of actions and prints its state, so
// that tests and golden files see exactly what users get, on every front end.
//
//   PROGRAM <name>    first line; must name the probe's program
//   bar N POS         ScrollBarN to POS through the control (its handler runs only on a change)
//   click N           clicks ButtonN
//   type TEXT         replaces Edit1's text as typing would (TEXT: the rest after one blank)
//   dump              prints the state, every series, and the edit text or the pictures' visibility
// Blank lines and lines starting with # are ignored; anything else is an error (status 2).
//
// Doubles are printed with %a, so the dump shows every bit.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string_view>
#include <vector>

#include "form/window.h"
#include "graph/plane_state.h"
#include "graph/plot_point.h"

namespace form {

struct ProbeField {
  std::string_view name;
  const double* value;
};

struct ProbeSubject {
  std::string_view program;
  Window* window = nullptr;
  std::vector<ProbeField> state;  // in the order the dump prints them
  // Run at the PROGRAM line: a front end that keeps its form between scripts puts it back in its start
  // state here, and points the subject at the fresh state. Empty: the form is fresh already.
  std::function<void(ProbeSubject&)> restart;
};

// 64-bit FNV-1a over each point in stored order: x and y as 8 little-endian bytes each, the label's
// UTF-8 bytes, a 0 byte, and the color's red, green and blue bytes.
std::uint64_t SeriesHash(std::span<const graph::PlotPoint> points);

// Returns 0, or 2 after writing "line N: why: the line" to err.
int RunProbe(ProbeSubject& subject, std::istream& in, std::ostream& out, std::ostream& err);

// The fields of each kind of state, in the order the dump prints them.
std::vector<ProbeField> ProbeFields(const graph::PlaneState& state);
std::vector<ProbeField> ProbeFields(const graph::LineState& state);

}  // namespace form
