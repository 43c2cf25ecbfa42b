/*
 * Connects a form's handlers to its controls in two passes. BindByName first resolves each event
 * name in the description to a handler and collects the pairs; only when all are found does Bind
 * attach them, so a missing name leaves the controls untouched. RunHandler stands apart and turns
 * a handler's exception into text.
 */
#include "form/binding.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace form {
namespace {

enum class Event { Change, Click };

struct EventBinding {
  std::string_view part;
  Event event;
  Handler handler;
};

// Every event the description names, in creation order, with its handler.
std::vector<EventBinding> BindByName(const FormDescription& description, std::span<const NamedHandler> handlers) {
  // The first entry with the name wins if a table holds duplicates. The reference points into the
  // caller's table, and each binding stores its own copy, so two controls may share a handler.
  auto find = [&](std::string_view part, std::string_view event, std::string_view name) -> const Handler& {
    for (const NamedHandler& entry : handlers) {
      if (entry.name == name) return entry.handler;
    }
    throw std::logic_error(std::string(description.unit) + ": " + std::string(part) + "." + std::string(event) +
                           " names the handler " + std::string(name) + ", which the form does not have");
  };
  std::vector<EventBinding> bindings;
  for (const PartDescription& part : description.parts) {
    // Parts of other kinds, and events with an empty handler name, get no binding.
    if (const auto* bar = std::get_if<ScrollBarPart>(&part.settings); bar != nullptr && !bar->onChange.empty()) {
      bindings.push_back({part.name, Event::Change, find(part.name, "OnChange", bar->onChange)});
    } else if (const auto* button = std::get_if<ButtonPart>(&part.settings);
               button != nullptr && !button->onClick.empty()) {
      bindings.push_back({part.name, Event::Click, find(part.name, "OnClick", button->onClick)});
    }
  }
  return bindings;
}

}  // namespace

void Bind(const Window& window, std::span<const NamedHandler> handlers) {
  // Taken by non-const reference so that the collected copies can be moved into the controls.
  for (EventBinding& binding : BindByName(window.Description(), handlers)) {
    if (binding.event == Event::Change) {
      window.Part<ScrollBar>(binding.part).SetOnChange(std::move(binding.handler));
    } else {
      window.Part<Button>(binding.part).SetOnClick(std::move(binding.handler));
    }
  }
}

// No value means the handler ran to its end. An empty handler throws std::bad_function_call, so it
// too comes back as a message.
std::optional<std::string> RunHandler(const Handler& handler, Control* sender) {
  try {
    handler(sender);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "An unknown error occurred.";
  }
  return std::nullopt;
}

}  // namespace form
