#pragma once
// The registry of lessons on the desktop: each declared lesson with a way to open its real form, for the
// tests, tools and benchmarks that walk every lesson. Nothing here names a lesson.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/lesson.h"
#include "form/probe.h"
#include "graph/plane_state.h"
#include "window/form.h"

namespace lesson_forms {

// A lesson's form as its executable builds it, with what the probe and the tests read of its state.
struct OpenedForm {
  std::unique_ptr<window::Form> form;
  std::vector<form::ProbeField> probeFields;  // over the form's live state, in the dump's order
  // The state, where it is one of these kinds; a lesson with a state of its own has its fields above.
  const graph::PlaneState* plane = nullptr;  // a lesson of the plane
  const graph::LineState* line = nullptr;    // a lesson of the line alone
};

struct LessonForm {
  const form::Lesson& lesson;
  std::function<OpenedForm()> open;
};

// Every declared lesson, in the order programs/programs.txt gives them.
const std::vector<LessonForm>& All();
// Their names, for tests with a case of their own per lesson.
std::vector<std::string> Names();
// The lesson of that name; throws std::invalid_argument naming it when none is declared.
const LessonForm& Named(std::string_view name);

// Moves the bars and clicks the buttons of the state through the controls, as a user would.
void Reach(window::Form& form, const form::LessonState& state);
// The probe script that reaches the state from a fresh start: "PROGRAM <name>", its bars, its clicks.
std::string ProbeScript(std::string_view program, const form::LessonState& state);

}  // namespace lesson_forms
