#pragma once
#include "form/description.h"

namespace tangentlab {
// The window description "Blank1": the plane titled "TChart", the bars for a, b, c and x0, the hidden
// bar for x1, and the slope box beside its caption.
extern const form::FormDescription kBlank1;
}
