/*
 * Walks one list of parts for two purposes: BuildParts turns each part into a call on the front
 * end's factory, and TabOrder turns the same list into focus order.
 */
#include "form/part_factory.h"

#include <algorithm>
#include <variant>

namespace form {
namespace {

// A visitor made of one lambda per alternative.
template <class... Makers>
struct Overloaded : Makers... {
  using Makers::operator()...;
};
template <class... Makers>
Overloaded(Makers...) -> Overloaded<Makers...>;

}  // namespace

void BuildParts(const FormDescription& description, PartFactory& factory) {
  for (const PartDescription& part : description.parts) {
    // The visitor has to accept every alternative of settings, so a new kind of part does not
    // compile until it has a maker here.
    std::visit(Overloaded{
                   [&](const ScrollBarPart& bar) { factory.MakeScrollBar(part, bar); },
                   [&](const ButtonPart& button) { factory.MakeButton(part, button); },
                   [&](const ImagePart& image) { factory.MakeImage(part, image); },
                   [&](const LabelPart& label) { factory.MakeLabel(part, label); },
                   [&](const EditPart& edit) { factory.MakeEdit(part, edit); },
               },
               part.settings);
  }
}

std::vector<std::size_t> TabOrder(const FormDescription& description) {
  std::vector<std::size_t> stops;
  for (std::size_t i = 0; i < description.parts.size(); ++i) {
    if (description.parts[i].tabOrder != kNoTabStop) stops.push_back(i);
  }
  // Stable, so parts with equal numbers keep creation order: tab orders 1, 0, -1, 0 give the
  // indices 1, 3, 0.
  std::stable_sort(stops.begin(), stops.end(), [&](std::size_t left, std::size_t right) {
    return description.parts[left].tabOrder < description.parts[right].tabOrder;
  });
  return stops;
}

}  // namespace form
