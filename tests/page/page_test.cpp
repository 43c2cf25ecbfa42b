// The web page's form without a browser, over a recording stand-in for the page's script: a probe's
// PROGRAM line puts the page back in its start state, the dump keeps its decimal point whatever the
// user's, a bar runs its handler only on a change, what fails is shown on the page, and frames come
// at the device pixel ratio asked for, each painted over the last as if anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "recording_bridge.h"
#include "secantlab/form.h"
#include "slopeplot/form.h"
#include "tangentlab/form.h"
#include "web/chart_picture.h"
#include "web/program_page.h"

namespace {

using page_test::Listed;
using page_test::ResetScript;
using page_test::TheScript;

// Whether the frame's texts (page_test::Script::frameTexts) hold the text, covered or not.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::ranges::any_of(texts, [&](const std::string& shown) { return shown == text || shown == text + " (covered)"; });
}

int PartIndex(const form::FormDescription& description, std::string_view name) {
  for (std::size_t i = 0; i < description.parts.size(); ++i) {
    if (description.parts[i].name == name) return static_cast<int>(i);
  }
  throw std::logic_error("no part " + std::string(name));
}

// A page started as the browser starts it, with a fresh script.
template <class TForm>
struct StartedPage {
  explicit StartedPage(std::string_view program) : lesson(program) {
    ResetScript();
    lesson.GetPage().Start();
  }
  web::Page& Page() { return lesson.GetPage(); }
  std::string Probe(const std::string& script) {
    std::string text;
    EXPECT_EQ(Page().Probe(script, text), 0) << text;
    return text;
  }
  web::ProgramPage<TForm> lesson;
};

template <class TForm>
void ExpectProgramLineRestarts(std::string_view program, const std::string& moves) {
  const std::string start = "PROGRAM " + std::string(program) + "\n";
  StartedPage<TForm> fresh(program);
  const std::string freshDump = fresh.Probe(start + "dump\n");
  const std::string freshMoved = fresh.Probe(start + moves + "dump\n");

  StartedPage<TForm> used(program);
  used.Probe(start + moves);
  EXPECT_EQ(used.Probe(start + "dump\n"), freshDump) << program;
  for (const auto& [part, position] : TheScript().barPositions) EXPECT_EQ(position, 0) << program << " part " << part;
  for (const auto& [part, text] : TheScript().editTexts) EXPECT_EQ(text, "") << program << " part " << part;
  for (const auto& [part, visible] : TheScript().imagesVisible) EXPECT_FALSE(visible) << program << " part " << part;
  // The handlers are bound to the fresh form: the same moves give the same figures again.
  EXPECT_EQ(used.Probe(start + moves + "dump\n"), freshMoved) << program;
}

TEST(PageProbe, AProgramLinePutsThePageBackInItsStartState) {
  ExpectProgramLineRestarts<tangentlab::TForm1>("tangentlab", "bar 1 5\nbar 2 -2\nbar 4 20\ntype hello\n");
  ExpectProgramLineRestarts<secantlab::TForm1>("secantlab", "bar 2 1\nbar 4 -60\nbar 5 80\nclick 1\nclick 2\n");
  ExpectProgramLineRestarts<slopeplot::TForm1>("slopeplot", "bar 2 2\nbar 3 -3\n");
}

TEST(PageProbe, TheDumpHasAPointAndTheUserKeepsTheirSeparator) {
  StartedPage<tangentlab::TForm1> page("tangentlab");
  page.Page().SetDecimalSeparator(",");
  const std::string dump = page.Probe("PROGRAM tangentlab\nbar 1 5\nbar 4 5\ndump\n");  // slope 2 * 1 * 0.25
  EXPECT_NE(dump.find("edit \"0.5\"\n"), std::string::npos) << dump;
  const int x0Bar = PartIndex(tangentlab::TForm1::Description(), "ScrollBar4");
  page.Page().RequestPosition(x0Bar, 6);  // slope 2 * 1 * 0.3
  EXPECT_EQ(TheScript().editTexts[PartIndex(tangentlab::TForm1::Description(), "Edit1")], "0,6");
}

TEST(PageProbe, ABadScriptGivesTheDesktopProbesMessage) {
  StartedPage<slopeplot::TForm1> page("slopeplot");
  std::string text;
  EXPECT_EQ(page.Page().Probe("PROGRAM slopeplot\nbar 1 1\n", text), 2);
  EXPECT_EQ(text, "line 2: no ScrollBar1: bar 1 1");
}

// A user's request for a position: held within Min..Max, and only a change moves the element and runs
// the handler.
TEST(PageInput, OnlyAChangeOfPositionRunsTheHandler) {
  StartedPage<slopeplot::TForm1> page("slopeplot");
  const int bar = PartIndex(slopeplot::TForm1::Description(), "ScrollBar2");
  struct Step {
    int requested;
    int position;
    bool changes;
  };
  const Step steps[] = {{11, 10, true}, {10, 10, false}, {-12, -10, true}, {-10, -10, false}, {0, 0, true}};
  for (const Step& step : steps) {
    const int updates = TheScript().barUpdates;
    const double x0 = page.lesson.Form().State().x0;
    page.Page().RequestPosition(bar, step.requested);
    EXPECT_EQ(TheScript().barPositions[bar], step.position) << "request " << step.requested;
    EXPECT_EQ(page.lesson.Form().State().b, step.position) << "request " << step.requested;
    EXPECT_EQ(TheScript().barUpdates - updates, step.changes ? 1 : 0) << "request " << step.requested;
    if (!step.changes) {
      EXPECT_EQ(page.lesson.Form().State().x0, x0) << "no redraw ran for " << step.requested;
    }
  }
  page.Page().RequestPosition(99, 1);  // no such part: nothing happens
  page.Page().Click(bar);              // not a button: nothing happens
  EXPECT_TRUE(TheScript().errors.empty());
}

// A form of its own for the failures: one bar, whose handler fails at position 2.
constexpr std::array kFailingParts{
    form::PartDescription{"ScrollBar1", {56, 88, 121, 17}, 0, form::ScrollBarPart{-3, 3, true, "ScrollBar1Change"}, {}},
};
constexpr form::FormDescription kFailingBlank{.unit = "FailingBlank", .caption = "Form1", .storedBounds = {0, 0, 696, 480},
                                              .horzScrollPosition = 0, .font = {"MS Sans Serif", -11},
                                              .chart = {1, "", {"Arial", -11}, {}}, .parts = kFailingParts};
constexpr std::array kMisspeltParts{
    form::PartDescription{"ScrollBar1", {56, 88, 121, 17}, 0, form::ScrollBarPart{-3, 3, true, "ScrollBar1Chnage"}, {}},
};
constexpr form::FormDescription kMisspeltBlank{.unit = "MisspeltBlank", .caption = "Form1", .storedBounds = {0, 0, 696, 480},
                                               .horzScrollPosition = 0, .font = {"MS Sans Serif", -11},
                                               .chart = {1, "", {"Arial", -11}, {}}, .parts = kMisspeltParts};

template <const form::FormDescription& description>
class FailingForm {
 public:
  static const form::FormDescription& Description() { return description; }
  explicit FailingForm(form::Window& window) : bar_(window.Part<form::ScrollBar>("ScrollBar1")) {}
  std::vector<form::NamedHandler> Handlers() {
    return form::HandlersOf(this, std::array{form::HandlerEntry<FailingForm>{"ScrollBar1Change", &FailingForm::ScrollBar1Change}});
  }
  void ScrollBar1Change(form::Control*) {
    if (bar_.Position() == 2) throw std::runtime_error("the handler failed");
    ++runs;
  }
  const graph::LineState& State() const { return state_; }
  int runs = 0;

 private:
  form::ScrollBar& bar_;
  graph::LineState state_;
};

TEST(PageErrors, AFailingHandlerIsShownAndThePageGoesOn) {
  StartedPage<FailingForm<kFailingBlank>> page("failing");
  ASSERT_TRUE(TheScript().started);
  for (int position : {1, 2, 3}) page.Page().RequestPosition(0, position);
  EXPECT_EQ(TheScript().errors, std::vector<std::string>{"the handler failed"});
  EXPECT_EQ(page.lesson.Form().runs, 2);
  EXPECT_EQ(TheScript().barPositions[0], 3);
}

TEST(PageErrors, AFormThatCannotOpenSaysWhyAndNeverStarts) {
  StartedPage<FailingForm<kMisspeltBlank>> page("misspelt");
  EXPECT_FALSE(TheScript().started);
  ASSERT_EQ(TheScript().errors.size(), 1u);
  EXPECT_EQ(TheScript().errors[0].rfind("cannot start: MisspeltBlank: ScrollBar1.OnChange names the handler "
                                        "ScrollBar1Chnage",
                                        0),
            0u)
      << TheScript().errors[0];
}

// What the page's script builds its elements from: every part in creation order, with its kind and
// what that kind shows; a part missing, or a kind's fields on another part, would build another window.
TEST(PageDescription, NamesEveryPartWithItsKindInCreationOrder) {
  StartedPage<tangentlab::TForm1> tangent("tangentlab");
  const nlohmann::json tangentJson = nlohmann::json::parse(TheScript().description);
  StartedPage<secantlab::TForm1> secant("secantlab");
  const nlohmann::json secantJson = nlohmann::json::parse(TheScript().description);
  for (const auto& [json, description] : {std::pair{&tangentJson, &tangentlab::TForm1::Description()},
                                          std::pair{&secantJson, &secantlab::TForm1::Description()}}) {
    EXPECT_EQ((*json)["caption"], "Form1");
    EXPECT_EQ((*json)["chart"]["width"], 1025);
    EXPECT_EQ((*json)["chart"]["height"], 713);
    ASSERT_EQ((*json)["parts"].size(), description->parts.size()) << description->unit;
    for (std::size_t i = 0; i < description->parts.size(); ++i) {
      const form::PartDescription& part = description->parts[i];
      const nlohmann::json& made = (*json)["parts"][i];
      EXPECT_EQ(made["name"], part.name) << description->unit << " part " << i;
      EXPECT_EQ(made["tabOrder"], part.tabOrder) << part.name;
      EXPECT_EQ(made["left"], part.geometry.left) << part.name;
      EXPECT_EQ(made["height"], part.geometry.height) << part.name;
      EXPECT_EQ(made["accessibleName"], part.accessible.name.source) << part.name;  // the stand-in catalogue keeps English
    }
  }
  struct Shown {
    const nlohmann::json& json;
    std::size_t part;
    const char* kind;
    const char* key;
    nlohmann::json value;
  };
  const int button1 = PartIndex(secantlab::TForm1::Description(), "Button1");
  const int image2 = PartIndex(secantlab::TForm1::Description(), "Image2");
  const int label1 = PartIndex(tangentlab::TForm1::Description(), "Label1");
  const int bar4 = PartIndex(tangentlab::TForm1::Description(), "ScrollBar4");
  const Shown shown[] = {
      {secantJson, static_cast<std::size_t>(button1), "button", "caption", "секушая"},
      {secantJson, static_cast<std::size_t>(image2), "image", "picture", "secant_slope.jpg"},
      {secantJson, static_cast<std::size_t>(image2), "image", "visible", false},
      {tangentJson, static_cast<std::size_t>(label1), "label", "caption", " tg(a)="},
      {tangentJson, static_cast<std::size_t>(label1), "label", "color", "#ffffff"},
      {tangentJson, static_cast<std::size_t>(bar4), "scrollbar", "min", -200},
  };
  for (const Shown& s : shown) {
    EXPECT_EQ(s.json["parts"][s.part]["kind"], s.kind) << s.key;
    EXPECT_EQ(s.json["parts"][s.part][s.key], s.value) << s.kind << " " << s.key;
  }
}

TEST(PageFrames, AFrameIsTheChartAtTheRatioAskedForWithItsTexts) {
  StartedPage<tangentlab::TForm1> page("tangentlab");
  struct Case {
    double ratio;
    int width, height;
  };
  const Case cases[] = {{1, 1025, 713}, {2, 2050, 1426}, {1.5, 1538, 1070}, {0, 256, 178}, {1e9, 4100, 2852}};
  for (const Case& c : cases) {
    page.Page().Paint(c.ratio);
    EXPECT_EQ(TheScript().frameWidth, c.width) << "ratio " << c.ratio;
    EXPECT_EQ(TheScript().frameHeight, c.height) << "ratio " << c.ratio;
    EXPECT_TRUE(Has(TheScript().frameTexts, "TChart")) << Listed(TheScript().frameTexts);
  }
  page.Probe("PROGRAM tangentlab\nbar 1 5\nbar 4 20\n");
  page.Page().Paint(1);
  EXPECT_TRUE(Has(TheScript().frameTexts, "x0")) << Listed(TheScript().frameTexts);
}

// What the frame paints over a text after it is due goes over the browser's text too: P1's vertical
// guide crosses the mark "x" in secantlab; nothing crosses tangentlab's title.
TEST(PageFrames, ATextTheFramePaintsOverLaterHasACover) {
  auto coveredTexts = [](const std::vector<std::string>& texts) {
    std::vector<std::string> covered;
    for (const std::string& text : texts) {
      if (text.ends_with(" (covered)")) covered.push_back(text.substr(0, text.size() - 10));
    }
    return covered;
  };
  StartedPage<tangentlab::TForm1> tangent("tangentlab");
  tangent.Page().Paint(2);
  EXPECT_EQ(coveredTexts(TheScript().frameTexts), std::vector<std::string>{}) << Listed(TheScript().frameTexts);

  StartedPage<secantlab::TForm1> secant("secantlab");
  secant.Probe("PROGRAM secantlab\nbar 2 1\nbar 3 1\nbar 4 -60\nbar 5 80\n");
  secant.Page().Paint(1);
  const std::vector<std::string> texts = coveredTexts(TheScript().frameTexts);
  EXPECT_TRUE(Has(texts, "x")) << Listed(TheScript().frameTexts);
}

// A frame painted over the last one is the frame painted anew: the same pixels, the same texts with the
// same covers; and every pixel it changed lies in a box it says it changed. Over tangentlab's x0 swept
// along the parabola, whose mark rises into the title's band and leaves it again, and secantlab's
// points, whose guides cross their marks.
template <class TForm>
void ExpectFramesOverTheLastAsAnew(std::string_view program, const std::vector<std::string>& states) {
  StartedPage<TForm> page(program);
  const form::ChartDescription& chart = TForm::Description().chart;
  const web::ChartFonts fonts = web::MeasureChartFonts(chart);
  const std::vector<graph::SeriesKind> kinds = graph::SeriesKinds(chart.seriesCount);
  for (const double ratio : {1.0, 2.0, 1.25}) {
    web::FramePainter over;
    std::vector<raster::Pixel> last;
    for (const std::string& state : states) {
      page.Probe("PROGRAM " + std::string(program) + "\n" + state);
      const web::PaintedFrame frame = over.Paint(chart, fonts, kinds, page.Page().Series(), ratio);
      web::FramePainter fresh;
      const web::PaintedFrame anew = fresh.Paint(chart, fonts, kinds, page.Page().Series(), ratio);
      const std::string where = std::string(program) + " at " + std::to_string(ratio) + " after " + state;
      ASSERT_EQ(over.Pixels(), fresh.Pixels()) << where;
      EXPECT_TRUE(std::ranges::equal(frame.texts, anew.texts)) << where;
      EXPECT_EQ(over.Covers(), fresh.Covers()) << where;
      if (last.size() == over.Pixels().size()) {
        std::vector<bool> said(last.size());
        for (const raster::PixelBox& box : frame.changed) {
          for (int row = box.top; row < box.bottom; ++row) {
            for (int column = box.left; column < box.right; ++column) said[row * frame.width + column] = true;
          }
        }
        int unsaid = 0;
        for (std::size_t i = 0; i < last.size(); ++i) unsaid += last[i] != over.Pixels()[i] && !said[i];
        EXPECT_EQ(unsaid, 0) << where;
      }
      last = over.Pixels();
    }
  }
}

TEST(PageFrames, AFramePaintedOverTheLastIsTheFramePaintedAnew) {
  std::vector<std::string> tangent;
  for (int x0 = -200; x0 <= 200; x0 += 16) {
    tangent.push_back("bar 1 -18\nbar 2 9\nbar 3 0\nbar 4 " + std::to_string(x0) + "\n");
  }
  ExpectFramesOverTheLastAsAnew<tangentlab::TForm1>("tangentlab", tangent);
  std::vector<std::string> secant;
  for (int p1 = -200; p1 <= 200; p1 += 20) {
    secant.push_back("bar 2 1\nbar 3 1\nbar 4 -60\nbar 5 " + std::to_string(p1) + "\n");
    secant.push_back("bar 2 1\nbar 3 1\nbar 4 " + std::to_string(p1) + "\nbar 5 80\n");
  }
  ExpectFramesOverTheLastAsAnew<secantlab::TForm1>("secantlab", secant);
}

}  // namespace

namespace {

// Every text the page hands its script goes through the page's catalogue (the stand-in writes each
// translation as "[source]"), its numbers in the user's separator.
TEST(PageTexts, WhatAReaderIsToldGoesThroughTheCatalogue) {
  ResetScript();
  web::ProgramPage<tangentlab::TForm1> lesson("tangentlab");
  TheScript().translated = true;
  lesson.GetPage().Start();
  lesson.GetPage().SetDecimalSeparator(",");
  const auto& description = tangentlab::TForm1::Description();
  const int aBar = PartIndex(description, "ScrollBar1");
  const int x0Bar = PartIndex(description, "ScrollBar4");
  EXPECT_EQ(TheScript().barValueTexts[aBar], "[a = 0]") << "at the start";
  EXPECT_EQ(TheScript().barValueTexts[x0Bar], "[x0 = 0]");
  EXPECT_TRUE(TheScript().announcements.empty()) << "the box emptied at the start is said to nobody";

  lesson.GetPage().RequestPosition(aBar, 1);
  EXPECT_EQ(TheScript().barValueTexts[aBar], "[a = 0,2]") << "the pattern translated, the value in its separator";
  EXPECT_EQ(TheScript().chartDescription, "[The parabola y = 0,2·x² + 0·x + 0.]");
  lesson.GetPage().RequestPosition(x0Bar, 25);
  EXPECT_EQ(TheScript().barValueTexts[x0Bar], "[x0 = 1,25]");
  EXPECT_EQ(TheScript().chartDescription, "[The parabola y = 0,2·x² + 0·x + 0.] [The tangent at x0 = 1,25.]");
  // The slope 2 * 0.2 * 1.25, with the box's name: said once, when the program shows it.
  EXPECT_EQ(TheScript().announcements, std::vector<std::string>{"[[slope of the tangent]: 0,5]"});
}

}  // namespace
