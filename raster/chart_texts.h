#pragma once
// The chart's texts, between the rasteriser and a front end. The rasteriser never draws a glyph: the
// front end measures the texts with its own fonts, the rasteriser lays them out from those sizes and
// hands each one back, with the box it is centred in, at the moment it is due, so that what is painted
// after it covers it as it covers everything painted before.
#include <array>
#include <string_view>

#include "graph/plot_point.h"

namespace raster {

// Sizes in logical pixels, as the front end's fonts give them.
struct TextMetrics {
  bool hasTitle = false;   // the title "TChart" of tangentlab; the other lessons have none
  double titleHeight = 0;  // the title font's line height
  double markHeight = 0;   // the mark font's line height
  std::array<double, 5> labelWidths{};  // each label's advance in the mark font, indexed by graph::Label

  double LabelWidth(graph::Label label) const { return labelWidths[static_cast<std::size_t>(label)]; }
};

enum class TextRole {
  Title,  // in the title font
  Mark,   // in the mark font
};

struct PlacedText {
  TextRole role;
  std::string_view text;  // a mark's label; empty for the title, whose text the front end keeps
  // The box the text is centred in, logical pixels.
  int left, top, width, height;
};

// How far beyond its box, in logical pixels, a mark's label may set pixels: what the rasteriser counts
// as the mark's for repainting, and all that drawing a label may change.
inline constexpr int kMarkGlyphMargin = 2;

// The labels a mark can carry, each with its own advance.
inline constexpr graph::Label kMarkLabels[] = {graph::Label::X0, graph::Label::Y0, graph::Label::X, graph::Label::Y};

// The sizes as a front end measures them with its fonts: the title's and the marks' line heights, and
// advance(text), a label's advance in the mark font.
template <class Advance>
TextMetrics MeasuredTexts(bool hasTitle, double titleHeight, double markHeight, Advance&& advance) {
  TextMetrics texts{hasTitle, titleHeight, markHeight, {}};
  for (const graph::Label label : kMarkLabels) {
    texts.labelWidths[static_cast<std::size_t>(label)] = advance(graph::LabelText(label));
  }
  return texts;
}

class TextSink {
 public:
  virtual void Draw(const PlacedText& text) = 0;

 protected:
  ~TextSink() = default;
};

}  // namespace raster
