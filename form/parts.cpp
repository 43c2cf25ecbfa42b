/*
 * Answers questions about a form from its description alone, without building a window. The
 * numbered lists all go through Numbered, which filters by class, by visibility if asked, and by
 * name. TabStops instead takes its order from TabOrder and drops the parts that are not shown.
 */
#include "form/parts.h"

#include <algorithm>
#include <charconv>

#include "form/part_factory.h"

namespace form {
namespace {

// Only bars and images carry a visible flag; the other kinds count as shown.
bool Shown(const PartDescription& part) {
  if (const auto* bar = std::get_if<ScrollBarPart>(&part.settings)) return bar->visible;
  if (const auto* image = std::get_if<ImagePart>(&part.settings)) return image->visible;
  return true;
}

// The N of "<prefix>N", or 0 when the name is not that.
int NumberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [at, error] = std::from_chars(name.data() + prefix.size(), end, number);
  // The digits must reach the end of the name: "ScrollBar12" gives 12, while "ScrollBar",
  // "ScrollBar1a" and a number too big for int give 0.
  return error == std::errc() && at == end ? number : 0;
}

template <class Settings>
std::vector<int> Numbered(const FormDescription& description, std::string_view prefix, bool shownOnly) {
  std::vector<int> numbers;
  for (const PartDescription& part : description.parts) {
    if (!std::holds_alternative<Settings>(part.settings) || (shownOnly && !Shown(part))) continue;
    // Drops the 0 of a name that does not fit, and also a negative number, which NumberAfter lets
    // through.
    if (const int number = NumberAfter(part.name, prefix); number > 0) numbers.push_back(number);
  }
  return numbers;
}

}  // namespace

std::vector<std::string_view> TabStops(const FormDescription& description) {
  std::vector<std::string_view> names;
  for (std::size_t part : TabOrder(description)) {
    if (Shown(description.parts[part])) names.push_back(description.parts[part].name);
  }
  return names;
}

std::vector<int> Bars(const FormDescription& description) {
  return Numbered<ScrollBarPart>(description, "ScrollBar", false);
}

std::vector<int> HiddenBars(const FormDescription& description) {
  std::vector<int> hidden;
  const std::vector<int> reachable = ReachableBars(description);
  for (int bar : Bars(description)) {
    // Compared by number, so a number shared by a shown and a hidden bar counts as reachable.
    if (std::find(reachable.begin(), reachable.end(), bar) == reachable.end()) hidden.push_back(bar);
  }
  return hidden;
}

std::vector<int> ReachableBars(const FormDescription& description) {
  return Numbered<ScrollBarPart>(description, "ScrollBar", true);
}

std::vector<int> Buttons(const FormDescription& description) { return Numbered<ButtonPart>(description, "Button", false); }

bool HasEdit(const FormDescription& description) {
  return std::any_of(description.parts.begin(), description.parts.end(),
                     [](const PartDescription& part) { return std::holds_alternative<EditPart>(part.settings); });
}

// The pointer leads into the description's own parts, so it lasts only as long as they do; of two
// parts with one name the first is found.
const PartDescription* FindPart(const FormDescription& description, std::string_view name) {
  const auto part = std::find_if(description.parts.begin(), description.parts.end(),
                                 [&](const PartDescription& each) { return each.name == name; });
  return part == description.parts.end() ? nullptr : &*part;
}

}  // namespace form
