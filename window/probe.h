#pragma once
// The scenario probe: drives a program's real form, offscreen, from a script of actions on standard
// input and prints its state, so that tests and golden files see exactly what users get.
//
//   PROGRAM <name>    first line; must name the probe's program
//   bar N POS         ScrollBarN to POS through the control (its handler runs only on a change)
//   click N           clicks ButtonN
//   type TEXT         replaces Edit1's text as typing would (TEXT: the rest after one blank)
//   dump              prints the state, every series, and the edit text or the pictures' visibility
// Blank lines and lines starting with # are ignored; anything else is an error (exit status 2).
#include <cstdint>
#include <exception>
#include <iosfwd>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "graph/plane_state.h"
#include "graph/plot_point.h"
#include "window/application.h"

namespace window {

class Form;

struct ProbeField {
  std::string_view name;
  const double* value;
};

struct ProbeSubject {
  std::string_view program;
  Form* form;
  std::vector<ProbeField> state;  // in the order the dump prints them
};

// 64-bit FNV-1a over each point in stored order: x and y as 8 little-endian bytes each, the label's
// UTF-8 bytes, a 0 byte, and the colour's red, green and blue bytes.
std::uint64_t SeriesHash(std::span<const graph::PlotPoint> points);

int RunProbe(const ProbeSubject& subject, std::istream& in, std::ostream& out, std::ostream& err);

// The fields of each kind of state, in the order the dump prints them.
std::vector<ProbeField> ProbeFields(const graph::PlaneState& state);
std::vector<ProbeField> ProbeFields(const graph::LineState& state);

// Offscreen, with errors on standard error instead of in a message box that nobody could close.
void PrepareProbeApplication();
// A point as the decimal separator whatever the locale, then the script from standard input.
int RunProbeOnStandardInput(std::string_view program, Form& form, std::vector<ProbeField> fields);

int ProbeStartFailed(const std::exception& error);

// A probe executable's whole main: the program's real form, as its executable builds it.
template <class MainForm>
int ProbeMain(const char* program) {
  PrepareProbeApplication();
  Application application(program);
  try {
    MainForm form;
    return RunProbeOnStandardInput(program, form, ProbeFields(form.State()));
  } catch (const std::exception& error) {
    return ProbeStartFailed(error);
  }
}

}  // namespace window
