#pragma once
// A window description: the parts of a form in creation order, each with its class, its name, the
// properties that differ from its class's defaults, and the names of the handlers bound to its events.
// The three programs differ in their descriptions, not in their code paths: one builder walks them.
#include <span>
#include <string_view>
#include <variant>

#include "form/text.h"
#include "graph/plot_point.h"

namespace form {

struct Geometry {
  int left = 0, top = 0, width = 0, height = 0;  // relative to the chart, at 96 pixels per inch
};

struct FontSpec {
  std::string_view family;
  int height = 0;  // negative: the character height in pixels, without the internal leading
};

inline constexpr int kNoTabStop = -1;

// What the position means in the lesson: value = position / divisor, written "symbol = value".
struct BarValue {
  std::string_view symbol;  // "a", "x0": the lesson's own letters, the same in every language
  int divisor = 1;          // divides a power of ten, so that the value is written exactly
};

struct ScrollBarPart {
  int min = 0;
  int max = 100;
  bool visible = true;
  std::string_view onChange;  // handler name; empty: unbound
  BarValue value = {};
};

struct ButtonPart {
  std::string_view caption;
  std::string_view onClick;
  std::string_view reveals = {};  // the picture a click shows, if any: readers hear whether it is shown
  std::string_view captionLanguage = {};  // the caption's language ("ru"), for a reader to say it in
};

struct ImagePart {
  std::string_view picture;  // a file name; each front end knows where its pictures are kept
  bool autoSize = false;
  bool visible = true;
};

struct LabelPart {
  std::string_view caption;
  graph::Color color;
  FontSpec font;
};

struct EditPart {
  FontSpec font;
};

// What a screen reader says of a part, in the user's language; it adds no visible text. A bar also has
// a value text, which says what it stands at ("a = 0,2"): on the desktop that is its description, and
// this description its help.
struct Accessible {
  Text name;
  Text description;
};

struct PartDescription {
  std::string_view name;
  Geometry geometry;
  int tabOrder = kNoTabStop;
  std::variant<ScrollBarPart, ButtonPart, ImagePart, LabelPart, EditPart> settings;
  Accessible accessible;
};

struct ChartDescription {
  int seriesCount = 0;
  std::string_view title;  // empty: none
  FontSpec titleFont;
  Accessible accessible;
};

struct FormDescription {
  std::string_view unit;     // the description's own name: "Blank1", "Blank"
  std::string_view caption;  // "Form1"
  Geometry storedBounds;     // kept for the record; the window is placed over the work area instead
  int horzScrollPosition = 0;
  FontSpec font;             // for the controls with no font of their own
  ChartDescription chart;
  std::span<const PartDescription> parts;  // creation order
};

}  // namespace form
