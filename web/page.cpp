#include "web/page.h"

#include <cstddef>
#include <cstdio>
#include <exception>
#include <sstream>
#include <type_traits>
#include <utility>
#include <variant>

#include "web/bridge.h"
#include "web/chart_picture.h"
#include "web/controls.h"
#include "web/json_writer.h"

namespace web {
namespace {

void WriteFont(JsonWriter& json, const form::FontSpec& font) { json.String(CssFont(font)); }

void WriteColor(JsonWriter& json, graph::Color color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
  json.String(text);
}

// The description as the page's script builds its elements from it.
std::string DescriptionJson(const form::FormDescription& description) {
  JsonWriter json;
  json.BeginObject();
  json.Key("caption").String(description.caption);
  json.Key("horzScrollPosition").Integer(description.horzScrollPosition);
  json.Key("font");
  WriteFont(json, description.font);
  json.Key("chart").BeginObject();
  json.Key("width").Integer(kChartWidth).Key("height").Integer(kChartHeight);
  json.Key("name").String(description.chart.accessible.name);
  json.Key("description").String(description.chart.accessible.description);
  json.EndObject();
  json.Key("parts").BeginArray();
  for (const form::PartDescription& part : description.parts) {
    json.BeginObject();
    json.Key("name").String(part.name);
    json.Key("left").Integer(part.geometry.left).Key("top").Integer(part.geometry.top);
    json.Key("width").Integer(part.geometry.width).Key("height").Integer(part.geometry.height);
    json.Key("tabOrder").Integer(part.tabOrder);
    json.Key("accessibleName").String(part.accessible.name);
    json.Key("accessibleDescription").String(part.accessible.description);
    std::visit(
        [&](const auto& settings) {
          using Settings = std::decay_t<decltype(settings)>;
          if constexpr (std::is_same_v<Settings, form::ScrollBarPart>) {
            json.Key("kind").String("scrollbar");
            json.Key("min").Integer(settings.min).Key("max").Integer(settings.max);
            json.Key("visible").Boolean(settings.visible);
          } else if constexpr (std::is_same_v<Settings, form::ButtonPart>) {
            json.Key("kind").String("button").Key("caption").String(settings.caption);
          } else if constexpr (std::is_same_v<Settings, form::ImagePart>) {
            json.Key("kind").String("image").Key("picture").String(settings.picture);
            json.Key("autoSize").Boolean(settings.autoSize).Key("visible").Boolean(settings.visible);
          } else if constexpr (std::is_same_v<Settings, form::LabelPart>) {
            json.Key("kind").String("label").Key("caption").String(settings.caption);
            json.Key("color");
            WriteColor(json, settings.color);
            json.Key("font");
            WriteFont(json, settings.font);
          } else {
            json.Key("kind").String("edit").Key("font");
            WriteFont(json, settings.font);
          }
        },
        part.settings);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

}  // namespace

Page::Page(const form::FormDescription& description, std::string_view program, FormOpener openForm)
    : description_(description),
      program_(program),
      openForm_(std::move(openForm)),
      chart_(description.chart.seriesCount),
      kinds_(graph::SeriesKinds(description.chart.seriesCount)) {}

void Page::Start() {
  try {
    lesson_build(DescriptionJson(description_).c_str());
    fonts_ = MeasureChartFonts(description_.chart);
    BuildControls();
    Reopen();
  } catch (const std::exception& error) {
    lesson_show_error((std::string("cannot start: ") + error.what()).c_str());
    return;
  }
  lesson_started();
}

void Page::BuildControls() {
  controls_.clear();
  for (const form::PartDescription& part : description_.parts) {
    const int index = static_cast<int>(controls_.size());
    controls_.push_back(std::visit(
        [&](const auto& settings) -> std::unique_ptr<form::Control> {
          using Settings = std::decay_t<decltype(settings)>;
          if constexpr (std::is_same_v<Settings, form::ScrollBarPart>) {
            return std::make_unique<ScrollBar>(*this, index, settings.min, settings.max);
          } else if constexpr (std::is_same_v<Settings, form::ButtonPart>) {
            return std::make_unique<Button>(*this);
          } else if constexpr (std::is_same_v<Settings, form::ImagePart>) {
            return std::make_unique<Image>(index, settings.visible);
          } else if constexpr (std::is_same_v<Settings, form::EditPart>) {
            return std::make_unique<Edit>(index);
          } else {
            return nullptr;  // a label: nothing of it changes
          }
        },
        part.settings));
  }
}

void Page::Reopen() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const int part = static_cast<int>(i);
    if (auto* bar = ControlAt<ScrollBar>(part)) bar->Reset();
    if (auto* button = ControlAt<Button>(part)) button->SetOnClick(nullptr);
    if (auto* edit = ControlAt<Edit>(part)) edit->SetText("");
    if (auto* image = ControlAt<Image>(part)) {
      image->SetVisible(std::get<form::ImagePart>(description_.parts[i].settings).visible);
    }
  }
  chart_.EmptyAll();
  state_ = openForm_(*this);
}

template <class Kind>
Kind* Page::ControlAt(int part) const {
  if (part < 0 || static_cast<std::size_t>(part) >= controls_.size()) return nullptr;
  return dynamic_cast<Kind*>(controls_[static_cast<std::size_t>(part)].get());
}

form::Control* Page::FindControl(std::string_view name) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (description_.parts[i].name == name) return controls_[i].get();
  }
  return nullptr;
}

void Page::Bind(std::span<const form::NamedHandler> handlers) {
  for (form::EventBinding& binding : form::BindByName(description_, handlers)) {
    if (binding.event == form::Event::Change) {
      Part<ScrollBar>(binding.part).SetOnChange(std::move(binding.handler));
    } else {
      Part<Button>(binding.part).SetOnClick(std::move(binding.handler));
    }
  }
}

void Page::RunHandler(const form::Handler& handler, form::Control* sender) {
  if (const auto error = form::RunHandler(handler, sender)) lesson_show_error(error->c_str());
}

void Page::RequestPosition(int part, int position) {
  if (auto* bar = ControlAt<ScrollBar>(part)) bar->SetPosition(position);
}

void Page::Click(int part) {
  if (auto* button = ControlAt<Button>(part)) button->Click();
}

void Page::Paint(double devicePixelRatio, bool anew) {
  chart_.Painted();
  if (anew) painter_.Forget();
  const ChartFrame picture = painter_.Paint(description_.chart, fonts_, kinds_, chart_.Series(), devicePixelRatio);
  static_assert(sizeof(raster::PixelBox) == 4 * sizeof(int) && std::is_standard_layout_v<raster::PixelBox>);
#ifdef __EMSCRIPTEN__
  static_assert(sizeof(ShownText) == 48 && offsetof(ShownText, text) == 16 && offsetof(ShownText, coverHeight) == 44,
                "web/bridge.js reads ShownText by this layout");
#endif
  lesson_show_chart(reinterpret_cast<const std::uint8_t*>(painter_.Pixels().data()), picture.width, picture.height,
                    picture.texts.data(), static_cast<int>(picture.texts.size()),
                    reinterpret_cast<const std::uint8_t*>(painter_.Covers().data()),
                    reinterpret_cast<const int*>(picture.changed.data()), static_cast<int>(picture.changed.size()));
}

int Page::Probe(std::string_view script, std::string& text) {
  std::istringstream in{std::string(script)};
  std::ostringstream out;
  std::ostringstream err;
  // The dump is the desktop probe's to the letter, so its numbers take a point whatever the language;
  // the user's separator comes back however the script ends.
  struct PointWhileProbing {
    std::string& separator;
    std::string users;
    explicit PointWhileProbing(std::string& current) : separator(current), users(std::exchange(current, ".")) {}
    ~PointWhileProbing() { separator = users; }
  } point(decimalSeparator_);
  form::ProbeSubject subject{program_, this, state_, [this](form::ProbeSubject& fresh) {
                               Reopen();
                               fresh.state = state_;
                             }};
  const int status = form::RunProbe(subject, in, out, err);
  text = status == 0 ? out.str() : err.str();
  if (status != 0 && !text.empty() && text.back() == '\n') text.pop_back();
  return status;
}

}  // namespace web
