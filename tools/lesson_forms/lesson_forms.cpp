/*
 * Builds the list of lessons on first use and answers lookups by name from it; each entry pairs a
 * lesson with the Open instantiation for its form type. Opening an entry makes a fresh form. Reach
 * and ProbeScript then bring about a state, through controls or as script text, both taking bars
 * before clicks.
 */
#include "lesson_forms.h"

#include <stdexcept>
#include <type_traits>

#include "lab/lessons.h"
#include "window/program_window.h"

namespace lesson_forms {
namespace {

template <class TForm>
OpenedForm Open() {
  auto form = std::make_unique<window::ProgramWindow<TForm>>();
  OpenedForm opened;
  const auto& state = form->State();
  opened.probeFields = form::ProbeFields(state);
  using State = std::decay_t<decltype(state)>;
  if constexpr (std::is_same_v<State, graph::PlaneState>) {
    opened.plane = &state;
  } else if constexpr (std::is_same_v<State, graph::LineState>) {
    opened.line = &state;
  }
  // Moving the unique_ptr leaves the form at its heap address, so the plane or line pointer taken
  // above holds while opened.form lives.
  opened.form = std::move(form);
  return opened;
}

std::vector<LessonForm> Collect() {
  std::vector<LessonForm> all;
  lab::ForEachLesson([&]<class TForm>(const form::Lesson& lesson) { all.push_back({lesson, &Open<TForm>}); });
  return all;
}

}  // namespace

const std::vector<LessonForm>& All() {
  // Never changed once built, so the references Named returns stay valid.
  static const std::vector<LessonForm> all = Collect();
  return all;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const LessonForm& lesson : All()) names.emplace_back(lesson.lesson.name);
  return names;
}

const LessonForm& Named(std::string_view name) {
  for (const LessonForm& lesson : All()) {
    if (lesson.lesson.name == name) return lesson;
  }
  throw std::invalid_argument("no lesson " + std::string(name) + " is declared in programs/programs.txt");
}

void Reach(window::Form& form, const form::LessonState& state) {
  for (const auto& [bar, position] : state.moves) {
    form.Part<window::TScrollBar>("ScrollBar" + std::to_string(bar)).SetPosition(position);
  }
  for (int button : state.clicks) form.Part<window::TButton>("Button" + std::to_string(button)).click();
}

// For slopeplot, move {2, 1} and click 1 give the lines "PROGRAM slopeplot", "bar 2 1" and "click
// 1".
std::string ProbeScript(std::string_view program, const form::LessonState& state) {
  std::string script = "PROGRAM " + std::string(program) + '\n';
  for (const auto& [bar, position] : state.moves) script += "bar " + std::to_string(bar) + ' ' + std::to_string(position) + '\n';
  for (int button : state.clicks) script += "click " + std::to_string(button) + '\n';
  return script;
}

}  // namespace lesson_forms
