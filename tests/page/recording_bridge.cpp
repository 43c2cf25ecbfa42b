/*
 * Stands in for the page's script: each C function the page calls writes its arguments into one
 * shared Script, which the tests read back through TheScript(). Values kept by part hold only the
 * latest call, while announcements and errors pile up in call order. ResetScript has to run before
 * a page starts, or an earlier test's values remain.
 */
#include "recording_bridge.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "web/bridge.h"
#include "web/chart_picture.h"

namespace page_test {

Script& TheScript() {
  static Script script;
  return script;
}

// Assigns over the same object, so references from TheScript() stay valid; translated goes back to
// false, so set it afterwards.
Script& ResetScript() { return TheScript() = Script{}; }

std::string Listed(const std::vector<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + text;
  return list;
}

}  // namespace page_test

using page_test::TheScript;

extern "C" {

void lesson_build(const char* description) {
  TheScript().built = true;
  TheScript().description = description;
}
void lesson_set_bar_position(int part, int position, const char* valueText) {
  TheScript().barPositions[part] = position;
  TheScript().barValueTexts[part] = valueText;
  ++TheScript().barUpdates;
}
void lesson_set_edit_text(int part, const char* text) { TheScript().editTexts[part] = text; }
void lesson_type_edit_text(int part, const char* text) { TheScript().editTexts[part] = text; }
// A part with no text yet gains an empty entry and yields ""; the heap copy outlives later edits.
char* lesson_edit_text(int part) { return strdup(TheScript().editTexts[part].c_str()); }
void lesson_set_image_visible(int part, int visible) { TheScript().imagesVisible[part] = visible != 0; }
void lesson_request_paint() { ++TheScript().paintRequests; }
void lesson_show_chart(const std::uint8_t*, int width, int height, const void* texts, int textCount,
                       const std::uint8_t*, const int*, int) {
  TheScript().frameWidth = width;
  TheScript().frameHeight = height;
  TheScript().frameTexts.clear();
  const auto* shown = static_cast<const web::ShownText*>(texts);
  for (int i = 0; i < textCount; ++i) {
    // Offset 0 is a real cover; only a negative one means none.
    TheScript().frameTexts.push_back(std::string(shown[i].text) + (shown[i].coverOffset >= 0 ? " (covered)" : ""));
  }
}
// Each label's advance as the stand-in font gives it at 11 pixels.
double lesson_text_width(const char*, const char* text) { return 5.5 * static_cast<double>(std::strlen(text)); }
// A catalogue of one language, marked so that a test sees which texts went through it.
char* lesson_translate(const char*, const char* source) {
  // The bracketed temporary lives until the full expression ends, so strdup copies it in time.
  return strdup(TheScript().translated ? ("[" + std::string(source) + "]").c_str() : source);
}
void lesson_describe_chart(const char* text) { TheScript().chartDescription = text; }
void lesson_announce(const char* text) { TheScript().announcements.emplace_back(text); }
void lesson_show_error(const char* message) { TheScript().errors.emplace_back(message); }
void lesson_started() { TheScript().started = true; }
}
