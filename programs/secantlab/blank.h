#pragma once
#include "form/description.h"

namespace secantlab {
// The window description "Blank": the bars for b, c, x0 and x, and the two buttons that reveal the
// slope formulas of the secant and of the tangent.
extern const form::FormDescription kBlank;
}
