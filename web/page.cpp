/*
 * Runs one lesson's form on a web page. Start sends the description to the script as JSON, makes a
 * control for each part that needs one, and opens the form on them. After that, calls from the
 * script reach a control by its part index, the control runs the form's handler, and Paint hands
 * the chart's pixels and texts back. The index in the description's parts is the shared key: the
 * page's elements, the controls and the lookups by name all rely on the same order.
 */
#include "web/page.h"

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>
#include <utility>

#include "form/part_factory.h"
#include "form/spoken_number.h"
#include "form/texts.h"
#include "raster/chart_style.h"
#include "web/bridge.h"
#include "web/chart_picture.h"
#include "web/controls.h"
#include "web/texts.h"

namespace web {
namespace {

using Json = nlohmann::ordered_json;

// The first part of that name wins. An unknown name throws, which Start turns into a message on
// the page when it happens while the description is being written.
int PartIndex(const form::FormDescription& description, std::string_view name) {
  for (std::size_t i = 0; i < description.parts.size(); ++i) {
    if (description.parts[i].name == name) return static_cast<int>(i);
  }
  throw std::logic_error(std::string(description.unit) + " has no part " + std::string(name));
}

// The description as the page's script builds its elements from it: one object per part, in creation
// order, with its kind and what that kind shows, its texts in the page's language.
class DescriptionJson final : public form::PartFactory {
 public:
  using Translate = std::function<std::string(const form::Text&)>;
  DescriptionJson(const form::FormDescription& description, Translate translate)
      : description_(description), translate_(std::move(translate)) {
    json_["caption"] = description.caption;
    json_["horzScrollPosition"] = description.horzScrollPosition;
    json_["font"] = CssFont(description.font);
    json_["chart"] = {{"width", raster::kChartSize.width},
                      {"height", raster::kChartSize.height},
                      {"name", translate_(description.chart.accessible.name)},
                      {"description", translate_(description.chart.accessible.description)}};
    json_["parts"] = Json::array();
    // Comes last because it calls the Make functions below, which translate texts and append to
    // the parts array set up above.
    form::BuildParts(description, *this);
  }

  std::string Text() const { return json_.dump(); }

  void MakeScrollBar(const form::PartDescription& part, const form::ScrollBarPart& bar) override {
    Add(part, "scrollbar", {{"min", bar.min}, {"max", bar.max}, {"visible", bar.visible}});
  }
  void MakeButton(const form::PartDescription& part, const form::ButtonPart& button) override {
    // The picture it reveals, by its index: -1 for none.
    const int reveals = button.reveals.empty() ? -1 : PartIndex(description_, button.reveals);
    Add(part, "button", {{"caption", button.caption}, {"captionLanguage", button.captionLanguage}, {"reveals", reveals}});
  }
  void MakeImage(const form::PartDescription& part, const form::ImagePart& image) override {
    Add(part, "image", {{"picture", image.picture}, {"autoSize", image.autoSize}, {"visible", image.visible}});
  }
  void MakeLabel(const form::PartDescription& part, const form::LabelPart& label) override {
    Add(part, "label", {{"caption", label.caption}, {"color", CssColor(label.color)}, {"font", CssFont(label.font)}});
  }
  void MakeEdit(const form::PartDescription& part, const form::EditPart& edit) override {
    Add(part, "edit", {{"font", CssFont(edit.font)}});
  }

 private:
  // What every part has, then what its kind shows.
  void Add(const form::PartDescription& part, std::string_view kind, const Json& shows) {
    const form::Geometry& at = part.geometry;
    // A list of pairs that each begin with a string is read by nlohmann as an object, so these
    // become keys and values.
    Json json{{"name", part.name},
              {"left", at.left},
              {"top", at.top},
              {"width", at.width},
              {"height", at.height},
              {"tabOrder", part.tabOrder},
              {"accessibleName", translate_(part.accessible.name)},
              {"accessibleDescription", translate_(part.accessible.description)},
              {"kind", kind}};
    // Adds the kind's own keys beside the common ones; a key of the same name would replace the
    // common value.
    json.update(shows);
    json_["parts"].push_back(std::move(json));
  }

  const form::FormDescription& description_;
  Translate translate_;
  Json json_;
};

// The page's controls, by part index: a label has none, since nothing of it changes.
class ControlFactory final : public form::PartFactory {
 public:
  ControlFactory(Page& page, std::vector<std::unique_ptr<form::Control>>& controls)
      : page_(page), controls_(controls) {}

  void MakeScrollBar(const form::PartDescription&, const form::ScrollBarPart& bar) override {
    Add(std::make_unique<ScrollBar>(page_, Next(), bar.min, bar.max));
  }
  void MakeButton(const form::PartDescription&, const form::ButtonPart&) override {
    Add(std::make_unique<Button>(page_));
  }
  void MakeImage(const form::PartDescription&, const form::ImagePart& image) override {
    Add(std::make_unique<Image>(Next(), image.visible));
  }
  // The empty slot keeps the indexes in step: without it, each control after a label would answer
  // for the part before its own.
  void MakeLabel(const form::PartDescription&, const form::LabelPart&) override { Add(nullptr); }
  void MakeEdit(const form::PartDescription&, const form::EditPart&) override {
    Add(std::make_unique<Edit>(page_, Next()));
  }

 private:
  // The index of the control about to be added, read before Add appends it: with two slots filled,
  // the third part gets 2.
  int Next() const { return static_cast<int>(controls_.size()); }
  void Add(std::unique_ptr<form::Control> control) { controls_.push_back(std::move(control)); }

  Page& page_;
  std::vector<std::unique_ptr<form::Control>>& controls_;
};

}  // namespace

// Touches nothing on the page; that waits for Start. The chart and its series kinds are sized from
// the same count, so they match.
Page::Page(const form::FormDescription& description, std::string_view program, FormOpener openForm)
    : description_(description),
      program_(program),
      openForm_(std::move(openForm)),
      chart_(description.chart.seriesCount),
      kinds_(graph::SeriesKinds(description.chart.seriesCount)) {}

// The order matters: the elements must exist before Reopen writes to them through the controls,
// and the fonts are measured before a frame can need them. After a failure the page gets the
// message and lesson_started is not called.
void Page::Start() {
  try {
    lesson_build(DescriptionJson(description_, [this](const form::Text& text) { return Translate(text); }).Text().c_str());
    fonts_ = MeasureChartFonts(description_.chart);
    BuildControls();
    Reopen();
  } catch (const std::exception& error) {
    const std::string reason[] = {error.what()};
    lesson_show_error(form::Fill(Translate(texts::kCannotStart), reason).c_str());
    return;
  }
  lesson_started();
}

void Page::BuildControls() {
  // Emptied first, since the factory numbers the controls by how many the list already holds.
  controls_.clear();
  ControlFactory factory(*this, controls_);
  form::BuildParts(description_, factory);
}

// Brings the existing controls back to their initial state and opens the form on them again; both
// Start and the probe use it. Handlers are dropped before the opener runs, so none from the former
// form can fire while the new one sets itself up.
void Page::Reopen() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const int part = static_cast<int>(i);
    if (auto* bar = ControlAt<ScrollBar>(part)) bar->Reset();
    if (auto* button = ControlAt<Button>(part)) button->SetOnClick(nullptr);
    // An empty text is shown without being announced.
    if (auto* edit = ControlAt<Edit>(part)) edit->SetText("");
    if (auto* image = ControlAt<Image>(part)) {
      // The description still holds the initial visibility. The control at this index was made
      // from an image part, so the settings hold that kind.
      image->SetVisible(std::get<form::ImagePart>(description_.parts[i].settings).visible);
    }
  }
  chart_.EmptyAll();
  // Must follow the resets, which would otherwise wipe out the handlers and values that the opener
  // sets.
  state_ = openForm_(*this);
}

template <class Kind>
Kind* Page::ControlAt(int part) const {
  // Gives null for an index out of range, for a label's empty slot and for a control of another
  // kind, so callers need only one test.
  if (part < 0 || static_cast<std::size_t>(part) >= controls_.size()) return nullptr;
  return dynamic_cast<Kind*>(controls_[static_cast<std::size_t>(part)].get());
}

void Page::DescribeChart(std::span<const form::Phrase> phrases) {
  const std::string sentences = form::Sentences(phrases, [this](const form::Text& text) { return Translate(text); });
  // With no sentences to say, the reader gets the empty plane's text rather than silence. The
  // temporary string lives until the call returns.
  lesson_describe_chart((sentences.empty() ? Translate(form::texts::kEmptyPlane) : sentences).c_str());
}

namespace {

// A context never holds a control character: one tells it from the source that follows.
std::string TranslationKey(const form::Text& text) {
  std::string key;
  key.reserve(text.context.size() + 1 + text.source.size());
  // Without the separator, context "ab" with source "c" and context "a" with source "bc" would
  // share the key "abc".
  key.append(text.context).push_back('\x1f');
  key.append(text.source);
  return key;
}

}  // namespace

// Asks the script once per context and source, then answers from the map. A text the catalogue
// lacks comes back as its source and is kept in the same way.
std::string Page::Translate(const form::Text& text) const {
  std::string key = TranslationKey(text);
  if (const auto known = translations_.find(key); known != translations_.end()) return known->second;
  // The views are copied into strings because the bridge needs terminated text. The reply is freed
  // on return, after the map has taken its copy.
  const std::unique_ptr<char, decltype(&std::free)> translated(
      lesson_translate(std::string(text.context).c_str(), std::string(text.source).c_str()), &std::free);
  return translations_.emplace(std::move(key), translated.get()).first->second;
}

std::string Page::BarValueText(int part, int position) const {
  // The part must be a scroll bar, as std::get throws for any other kind; the bars pass their own
  // index.
  const auto& bar = std::get<form::ScrollBarPart>(description_.parts[static_cast<std::size_t>(part)].settings);
  return form::BarValueText(Translate(form::texts::kBarValue), bar.value.symbol, bar.value.divisor, position,
                            decimalSeparator_);
}

std::string Page::Announcement(int part, std::string_view text) const {
  // The order counts for the filled sentence: the part's translated name first, then its new text.
  const std::string arguments[] = {Translate(description_.parts[static_cast<std::size_t>(part)].accessible.name),
                                   std::string(text)};
  return form::Fill(Translate(form::texts::kAnnouncedValue), arguments);
}

// Null means either that no part has this name or that the part is a label, which has no control.
form::Control* Page::FindControl(std::string_view name) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (description_.parts[i].name == name) return controls_[i].get();
  }
  return nullptr;
}

void Page::RunHandler(const form::Handler& handler, form::Control* sender) {
  // An error handed back by the run is shown and goes no further: a bar whose handler failed keeps
  // its new position.
  if (const auto error = form::RunHandler(handler, sender)) lesson_show_error(error->c_str());
}

void Page::RequestPosition(int part, int position) {
  // An index that is not a bar's is ignored; the bar itself holds the position within its range.
  if (auto* bar = ControlAt<ScrollBar>(part)) bar->SetPosition(position);
}

void Page::Click(int part) {
  if (auto* button = ControlAt<Button>(part)) button->Click();
}

void Page::Paint(double devicePixelRatio, bool anew) {
  // Marks the requested frame as taken, so that the next change of the series asks the script for
  // another.
  chart_.Painted();
  // A blank canvas needs every pixel again, so the last frame is forgotten before painting, not
  // after.
  if (anew) painter_.Forget();
  const PaintedFrame picture = painter_.Paint(description_.chart, fonts_, kinds_, chart_.Series(), devicePixelRatio);
  // The boxes are handed over below as plain ints, four to a box. Size and layout are checked
  // here; the order left, top, right, bottom has to be kept by hand.
  static_assert(sizeof(raster::PixelBox) == 4 * sizeof(int) && std::is_standard_layout_v<raster::PixelBox>);
#ifdef __EMSCRIPTEN__
  // With 4-byte pointers, two doubles fill bytes 0 to 15, text and font 16 to 23, and six 4-byte
  // fields 24 to 47. A build with 8-byte pointers lays it out differently, hence the condition.
  static_assert(sizeof(ShownText) == 48 && offsetof(ShownText, text) == 16 && offsetof(ShownText, coverHeight) == 44,
                "web/bridge.js reads ShownText by this layout");
#endif
  // These pointers lead into buffers that the painter reuses, so they hold only until the next
  // frame.
  lesson_show_chart(reinterpret_cast<const std::uint8_t*>(painter_.Pixels().data()), picture.width, picture.height,
                    picture.texts.data(), static_cast<int>(picture.texts.size()),
                    reinterpret_cast<const std::uint8_t*>(painter_.Covers().data()),
                    reinterpret_cast<const int*>(picture.changed.data()), static_cast<int>(picture.changed.size()));
}

// Runs the script on the page's own form, so what it does to the controls stays there afterwards.
int Page::Probe(std::string_view script, std::string& text) {
  std::istringstream in{std::string(script)};
  std::ostringstream out;
  std::ostringstream err;
  // The dump is the desktop probe's to the letter, so its numbers take a point whatever the language;
  // the user's separator comes back however the script ends.
  struct PointWhileProbing {
    std::string& separator;
    std::string users;
    // The reference is bound first, then the exchange puts the point in place and keeps the user's
    // separator for the destructor, which also runs when an exception passes.
    explicit PointWhileProbing(std::string& current) : separator(current), users(std::exchange(current, ".")) {}
    ~PointWhileProbing() { separator = users; }
  } point(decimalSeparator_);
  // A script that asks for a fresh form gets the same controls, reset. Reopen replaces the state,
  // so the subject must be given the new one or it would go on with the former.
  form::ProbeSubject subject{program_, this, state_, [this](form::ProbeSubject& fresh) {
                               Reopen();
                               fresh.state = state_;
                             }};
  const int status = form::RunProbe(subject, in, out, err);
  // Only one stream is returned: a failed script gives its error message, and whatever it had
  // dumped by then is dropped.
  text = status == 0 ? out.str() : err.str();
  // Takes one line end off the message; the test for empty comes first because back() needs a
  // character.
  if (status != 0 && !text.empty() && text.back() == '\n') text.pop_back();
  return status;
}

}  // namespace web
