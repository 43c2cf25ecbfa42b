/*
 * Passes the series' call for a frame on to the page's script.
 */
#include "web/chart.h"

#include "web/bridge.h"

namespace web {

void Chart::FrameDue() { lesson_request_paint(); }

}  // namespace web
