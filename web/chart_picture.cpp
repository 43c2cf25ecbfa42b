#include "web/chart_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "raster/chart_raster.h"
#include "raster/chart_style.h"
#include "web/bridge.h"

namespace web {
namespace {

// The stand-in font's ascent and descent per em (its hhea table, shared by the metric-compatible
// fonts it stands in for). A browser gives them rounded to whole pixels, which would give the title's
// band and the marks' boxes another height than on the desktop, whose font engine keeps 1/64 pixel.
inline constexpr double kAscentPerEm = 1854.0 / 2048;
inline constexpr double kDescentPerEm = 434.0 / 2048;

// A word at a time: the C library's memcmp goes byte by byte on WebAssembly.
bool SameRow(const raster::Pixel* a, const raster::Pixel* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

double InSixtyFourths(double pixels) { return std::round(pixels * 64) / 64; }

TextFont StandIn(const form::FontSpec& font) {
  const double pixels = std::abs(font.height);
  return {CssFont(font), InSixtyFourths(pixels * kAscentPerEm), InSixtyFourths(pixels * kDescentPerEm)};
}

// Each text as the desktop centres it in its box: horizontally by its advance, vertically by the
// font's line (ascent over descent), whatever the glyphs' own extent.
//
// The browser draws the texts after the whole frame, but on the desktop each one is drawn when it is
// due, under whatever the chart paints after it (P1's guide through the mark "x"). So the box's pixels
// are kept as they stand when the text is due, and what the rest of the frame changes in them goes to
// the page as the text's cover, to be laid over the text once it is drawn.
//
// A frame painted over the last one lays the title out only when its series covered the title's band;
// otherwise the band holds the background alone, in the last frame as in this one, and the title as it
// was last due is the title of this frame too.
class PageTexts final : public raster::TextSink {
 public:
  PageTexts(const form::ChartDescription& chart, const ChartFonts& fonts, const raster::PixelBuffer& buffer,
            const raster::DeviceTransform& device, std::optional<DueText>& title)
      : chart_(chart), fonts_(fonts), buffer_(buffer), device_(device), title_(title) {}

  void Draw(const raster::PlacedText& text) override {
    DueText placed{text, device_.Cover({text.left, text.top, text.left + text.width, text.top + text.height})
                             .Intersected(buffer_.Bounds()),
                   {}};
    for (int row = placed.box.top; row < placed.box.bottom; ++row) {
      const raster::Pixel* pixels = buffer_.Row(row);
      placed.before.insert(placed.before.end(), pixels + placed.box.left, pixels + placed.box.right);
    }
    if (text.role == raster::TextRole::Title) {
      title_ = std::move(placed);
    } else {
      marks_.push_back(std::move(placed));
    }
  }

  // The texts with their covers, once the frame is painted: covers holds each cover's pixels, a pixel
  // the frame left alone being transparent, and strings each text's own. The title first, as it is
  // due before every series.
  void Finish(std::vector<raster::Pixel>& covers, std::vector<std::string>& strings, std::vector<ShownText>& texts) {
    covers.clear();
    strings.clear();
    texts.clear();
    if (title_) strings.emplace_back(chart_.title);
    for (const DueText& placed : marks_) strings.emplace_back(placed.text.text);
    std::size_t next = 0;  // strings are all in place: their buffers no longer move
    if (title_) texts.push_back(Shown(*title_, strings[next++], covers));
    for (const DueText& placed : marks_) texts.push_back(Shown(placed, strings[next++], covers));
  }

 private:
  ShownText Shown(const DueText& placed, const std::string& text, std::vector<raster::Pixel>& covers) const {
    const bool title = placed.text.role == raster::TextRole::Title;
    const TextFont& font = title ? fonts_.title : fonts_.mark;
    const double lineTop = placed.text.top + (placed.text.height - (font.ascent + font.descent)) / 2;
    ShownText shown;
    shown.x = placed.text.left + placed.text.width / 2.0;
    shown.y = lineTop + font.ascent;
    shown.text = text.c_str();
    shown.font = font.css.c_str();
    const graph::Color color = raster::TextColor(placed.text.role);
    shown.color = (std::uint32_t{color.red} << 16) | (std::uint32_t{color.green} << 8) | color.blue;
    const std::size_t offset = covers.size();
    if (AddCover(placed, covers)) {
      shown.coverOffset = static_cast<std::int32_t>(offset);
      shown.coverLeft = placed.box.left;
      shown.coverTop = placed.box.top;
      shown.coverWidth = placed.box.Width();
      shown.coverHeight = placed.box.Height();
    }
    return shown;
  }

  // False, adding nothing, when the frame left the whole box alone. Most frames leave most of a box
  // alone, so its rows are compared whole until one differs, and only from there pixel by pixel.
  bool AddCover(const DueText& placed, std::vector<raster::Pixel>& covers) const {
    if (placed.box.Empty()) return false;
    const std::size_t width = static_cast<std::size_t>(placed.box.Width());
    int row = placed.box.top;
    const raster::Pixel* before = placed.before.data();
    for (; row < placed.box.bottom; ++row, before += width) {
      if (!SameRow(buffer_.Row(row) + placed.box.left, before, width)) break;
    }
    if (row == placed.box.bottom) return false;
    // The rows the frame left alone are transparent (0) throughout.
    const std::size_t start = covers.size();
    covers.resize(start + width * static_cast<std::size_t>(placed.box.Height()), raster::Pixel{0});
    raster::Pixel* cover = covers.data() + start + width * static_cast<std::size_t>(row - placed.box.top);
    for (; row < placed.box.bottom; ++row) {
      const raster::Pixel* pixels = buffer_.Row(row) + placed.box.left;
      for (std::size_t column = 0; column < width; ++column, ++before, ++cover) {
        if (pixels[column] != *before) *cover = pixels[column];
      }
    }
    return true;
  }

  const form::ChartDescription& chart_;
  const ChartFonts& fonts_;
  const raster::PixelBuffer& buffer_;
  const raster::DeviceTransform& device_;
  std::optional<DueText>& title_;
  std::vector<DueText> marks_;
};

}  // namespace

std::string CssFont(const form::FontSpec& font) {
  const int pixels = std::abs(font.height);
  return std::to_string(pixels) + "px \"Lesson Sans\", \"Liberation Sans\", \"" + std::string(font.family) +
         "\", Arial, Helvetica, sans-serif";
}

std::string CssColor(graph::Color color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
  return text;
}

ChartFonts MeasureChartFonts(const form::ChartDescription& chart) {
  ChartFonts fonts;
  fonts.title = StandIn(chart.titleFont);
  fonts.mark = StandIn({raster::kMarkFontFamily, -raster::kMarkFontPixels});
  fonts.metrics = raster::MeasuredTexts(!chart.title.empty(), fonts.title.ascent + fonts.title.descent,
                                        fonts.mark.ascent + fonts.mark.descent, [&](std::string_view label) {
                                          return lesson_text_width(fonts.mark.css.c_str(), std::string(label).c_str());
                                        });
  return fonts;
}

PaintedFrame FramePainter::Paint(const form::ChartDescription& chart, const ChartFonts& fonts,
                               std::span<const graph::SeriesKind> kinds, const graph::SeriesStore& series,
                               double devicePixelRatio) {
  // Held to what screens have, so that a page zoomed far in still fits a phone's memory (beyond 4 the
  // browser enlarges the frame); a ratio the browser should never give still paints a sensible frame.
  const double ratio = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 0.25, 4.0) : 1.0;
  PaintedFrame picture;
  picture.width = static_cast<int>(std::lround(raster::kChartSize.width * ratio));
  picture.height = static_cast<int>(std::lround(raster::kChartSize.height * ratio));
  // Another size moves the pixels: the frame then paints all of them anew.
  pixels_.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  // ImageData's bytes, red, green, blue, alpha, are the 32-bit pixels 0xAABBGGRR on WebAssembly.
  const raster::PixelBuffer buffer{pixels_.data(), picture.width, picture.width, picture.height,
                                   raster::ChannelOrder::Abgr};
  const raster::DeviceTransform device{ratio, 0, 0};
  const raster::ChartPicture content{raster::kChartSize, fonts.metrics, kinds, series};
  PageTexts texts(chart, fonts, buffer, device, title_);
  picture.changed = frame_.Paint(buffer, device, content, texts);
  texts.Finish(covers_, strings_, texts_);
  picture.texts = texts_;
  return picture;
}

}  // namespace web
