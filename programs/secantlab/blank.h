#pragma once
#include "window/form_description.h"

namespace secantlab {
// The window description "Blank": the bars for b, c, x0 and x, and the two buttons that reveal the
// slope formulas of the secant and of the tangent.
extern const window::FormDescription kBlank;
}
