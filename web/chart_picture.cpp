#include "web/chart_picture.h"

#include <algorithm>
#include <cmath>

#include "raster/chart_raster.h"
#include "web/bridge.h"
#include "web/json_writer.h"

namespace web {
namespace {

inline constexpr int kMarkFontPixels = 11;  // 8 points at 96 pixels per inch, rounded as the desktop does

// The stand-in font's ascent and descent per em (its hhea table, shared by the metric-compatible
// fonts it stands in for). A browser gives them rounded to whole pixels, which would give the title's
// band and the marks' boxes another height than on the desktop, whose font engine keeps 1/64 pixel.
inline constexpr double kAscentPerEm = 1854.0 / 2048;
inline constexpr double kDescentPerEm = 434.0 / 2048;

double InSixtyFourths(double pixels) { return std::round(pixels * 64) / 64; }

TextFont StandIn(const form::FontSpec& spec) {
  const double pixels = std::abs(spec.height);
  return {CssFont(spec), InSixtyFourths(pixels * kAscentPerEm), InSixtyFourths(pixels * kDescentPerEm)};
}

// Each text as the desktop centres it in its box: horizontally by its advance, vertically by the
// font's line (ascent over descent), whatever the glyphs' own extent.
class PageTexts final : public raster::TextSink {
 public:
  PageTexts(const form::ChartDescription& chart, const ChartFonts& fonts) : chart_(chart), fonts_(fonts) {
    json_.BeginArray();
  }

  void Draw(const raster::PlacedText& text) override {
    const bool title = text.role == raster::TextRole::Title;
    const TextFont& font = title ? fonts_.title : fonts_.mark;
    const double lineTop = text.top + (text.height - (font.ascent + font.descent)) / 2;
    json_.BeginObject();
    json_.Key("text").String(title ? chart_.title : text.text);
    json_.Key("x").Number(text.left + text.width / 2.0);
    json_.Key("y").Number(lineTop + font.ascent);
    json_.Key("font").String(font.css);
    json_.Key("color").String(title ? "#ffffff" : "#000000");
    json_.EndObject();
  }

  std::string Json() {
    json_.EndArray();
    return json_.Text();
  }

 private:
  const form::ChartDescription& chart_;
  const ChartFonts& fonts_;
  JsonWriter json_;
};

}  // namespace

std::string CssFont(const form::FontSpec& font) {
  const int pixels = std::abs(font.height);
  return std::to_string(pixels) + "px \"Lesson Sans\", \"Liberation Sans\", \"" + std::string(font.family) +
         "\", Arial, Helvetica, sans-serif";
}

ChartFonts MeasureChartFonts(const form::ChartDescription& chart) {
  ChartFonts fonts;
  fonts.title = StandIn(chart.titleFont);
  fonts.mark = StandIn({"Arial", -kMarkFontPixels});
  fonts.metrics.hasTitle = !chart.title.empty();
  fonts.metrics.titleHeight = fonts.title.ascent + fonts.title.descent;
  fonts.metrics.markHeight = fonts.mark.ascent + fonts.mark.descent;
  for (graph::Label label : {graph::Label::X0, graph::Label::Y0, graph::Label::X, graph::Label::Y}) {
    const std::string text(graph::LabelText(label));
    fonts.metrics.labelWidths[static_cast<std::size_t>(label)] = lesson_text_width(fonts.mark.css.c_str(), text.c_str());
  }
  return fonts;
}

ChartFrame PaintChartFrame(const form::ChartDescription& chart, const ChartFonts& fonts,
                           std::span<const graph::SeriesKind> kinds, const graph::SeriesStore& series,
                           double devicePixelRatio, std::vector<raster::Pixel>& frame) {
  // Held to what screens have, so that a page zoomed far in still fits a phone's memory (beyond 4 the
  // browser enlarges the frame); a ratio the browser should never give still paints a sensible frame.
  const double ratio = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 0.25, 4.0) : 1.0;
  ChartFrame picture;
  picture.width = static_cast<int>(std::lround(kChartWidth * ratio));
  picture.height = static_cast<int>(std::lround(kChartHeight * ratio));
  frame.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  // ImageData's bytes, red, green, blue, alpha, are the 32-bit pixels 0xAABBGGRR on WebAssembly.
  const raster::PixelBuffer buffer{frame.data(), picture.width, picture.width, picture.height,
                                   raster::ChannelOrder::Abgr};
  const raster::DeviceTransform device{ratio, 0, 0};
  const raster::ChartPicture content{{kChartWidth, kChartHeight}, fonts.metrics, kinds, series};
  PageTexts texts(chart, fonts);
  raster::PaintChart(buffer, device, content, texts);
  picture.textsJson = texts.Json();
  return picture;
}

}  // namespace web
