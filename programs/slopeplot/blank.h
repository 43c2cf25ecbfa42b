#pragma once
#include "form/description.h"

namespace slopeplot {
// The window description "Blank": the plane with one series and the two bars for b and c.
extern const form::FormDescription kBlank;
}
