#pragma once
// What a user can reach in a window, read from its description: the controls Tab visits, in order,
// and its bars, buttons and edit boxes. Tests and tools take these from here, never from a table.
#include <string_view>
#include <vector>

#include "form/description.h"

namespace form {

// The names of the parts Tab stops at, in the order it visits them: those of the tab order
// (form::TabOrder) that are shown.
std::vector<std::string_view> TabStops(const FormDescription& description);

// The N of every ScrollBarN, in creation order; of those a user can reach (shown); of the hidden ones.
std::vector<int> Bars(const FormDescription& description);
std::vector<int> ReachableBars(const FormDescription& description);
std::vector<int> HiddenBars(const FormDescription& description);
// The N of every ButtonN, in creation order.
std::vector<int> Buttons(const FormDescription& description);
bool HasEdit(const FormDescription& description);

// The part of that name, or nullptr.
const PartDescription* FindPart(const FormDescription& description, std::string_view name);

}  // namespace form
