#pragma once
// The desktop probe: a program's real form, offscreen, driven by a script on standard input in the
// probe's action language (form/probe.h), its dump on standard output.
#include <exception>
#include <string_view>
#include <vector>

#include "form/probe.h"
#include "window/application.h"

namespace window {

class Form;

// Offscreen, with errors on standard error instead of in a message box that nobody could close.
void PrepareProbeApplication();
// A point as the decimal separator whatever the locale, then the script from standard input.
int RunProbeOnStandardInput(std::string_view program, Form& form, std::vector<form::ProbeField> fields);

int ProbeStartFailed(const std::exception& error);

// A probe executable's whole main: the program's real form, as its executable builds it.
template <class MainForm>
int ProbeMain(const char* program) {
  PrepareProbeApplication();
  Application application(program);
  try {
    MainForm form;
    return RunProbeOnStandardInput(program, form, form::ProbeFields(form.State()));
  } catch (const std::exception& error) {
    return ProbeStartFailed(error);
  }
}

}  // namespace window
