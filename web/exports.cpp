#include "web/exports.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <string>

#include "form/texts.h"
#include "web/bridge.h"
#include "web/page.h"

namespace web {
namespace {

Page* exported = nullptr;
std::string probeText;

// Nothing that goes wrong in a call from the page may take the page down: it is shown instead.
template <class Action>
void Guarded(Action action) {
  if (exported == nullptr) return;  // before the form exists, nothing to act on
  try {
    action(*exported);
  } catch (const std::exception& error) {
    lesson_show_error(error.what());
  } catch (...) {
    lesson_show_error(exported->Translate(form::texts::kUnknownError).c_str());
  }
}

}  // namespace

void ExportPage(Page& page) { exported = &page; }

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE void lesson_request_position(int part, int position) {
  web::Guarded([&](web::Page& page) { page.RequestPosition(part, position); });
}

EMSCRIPTEN_KEEPALIVE void lesson_click(int part) {
  web::Guarded([&](web::Page& page) { page.Click(part); });
}

// anew: the canvas holds nothing of the last frame (a canvas the browser gave back blank).
EMSCRIPTEN_KEEPALIVE void lesson_paint(double devicePixelRatio, int anew) {
  web::Guarded([&](web::Page& page) { page.Paint(devicePixelRatio, anew != 0); });
}

EMSCRIPTEN_KEEPALIVE void lesson_set_decimal_separator(const char* separator) {
  web::Guarded([&](web::Page& page) { page.SetDecimalSeparator(separator); });
}

// The probe's status: 0 with the dump in lesson_probe_text(), otherwise its error message there;
// -1 when the probe itself failed (the page shows why).
EMSCRIPTEN_KEEPALIVE int lesson_probe(const char* script) {
  int status = -1;
  web::probeText.clear();
  web::Guarded([&](web::Page& page) { status = page.Probe(script, web::probeText); });
  return status;
}

EMSCRIPTEN_KEEPALIVE const char* lesson_probe_text() { return web::probeText.c_str(); }

}  // extern "C"
