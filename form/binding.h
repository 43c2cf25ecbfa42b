#pragma once
// Binding a description's events to a form's handlers by name. A name the form has no handler for is a
// fault of the program, found at start-up rather than as a control that silently does nothing.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/controls.h"
#include "form/description.h"
#include "form/window.h"

namespace form {

struct NamedHandler {
  std::string_view name;
  Handler handler;
};

// A handler table entry of a form class: the name a description uses, and the method it means.
template <class FormClass>
struct HandlerEntry {
  std::string_view name;
  void (FormClass::*method)(Control* sender);
};

// The table's methods, bound to one form.
template <class FormClass, std::size_t N>
std::vector<NamedHandler> HandlersOf(FormClass* self, const std::array<HandlerEntry<FormClass>, N>& table) {
  std::vector<NamedHandler> handlers;
  for (const auto& entry : table) {
    handlers.push_back({entry.name, [self, method = entry.method](Control* sender) { (self->*method)(sender); }});
  }
  return handlers;
}

// Binds every event the window's description names (a bar's OnChange, a button's OnClick) to the
// handler of that name, on the window's controls. Throws std::logic_error naming the description, the
// part, the event and the handler when the form lacks the handler, before any event is bound.
void Bind(const Window& window, std::span<const NamedHandler> handlers);

// Runs a handler; the message of whatever escapes it comes back for the front end to show, and the
// form goes on.
std::optional<std::string> RunHandler(const Handler& handler, Control* sender);

}  // namespace form
