#pragma once
#include "window/form_description.h"

namespace slopeplot {
// The window description "Blank": the plane with one series and the two bars for b and c.
extern const window::FormDescription kBlank;
}
