#pragma once
// A lesson's page: the form built from its description over the page's elements, the chart, and what
// the page's script asks of it (a user's move of a bar, a click, a frame, a probe script).
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/binding.h"
#include "form/probe.h"
#include "form/window.h"
#include "graph/series_store.h"
#include "graph/series_table.h"
#include "raster/pixel_buffer.h"
#include "web/chart.h"
#include "web/chart_picture.h"

namespace web {

class Page final : public form::Window {
 public:
  // Opens the program's form afresh over the page's controls (which stand at their start), binds its
  // handlers, and returns the fields of its state for the probe's dump.
  using FormOpener = std::function<std::vector<form::ProbeField>(Page& page)>;

  Page(const form::FormDescription& description, std::string_view program, FormOpener openForm);

  const form::FormDescription& Description() const override { return description_; }
  Chart& Chart1() const override { return chart_; }
  const graph::SeriesStore& Series() const override { return chart_.Series(); }
  std::string DecimalSeparator() const override { return decimalSeparator_; }
  form::Control* FindControl(std::string_view name) const override;
  void DescribeChart(std::span<const form::Phrase> phrases) override;

  // Builds the page's elements and opens the form; a form that cannot open is shown as the page's error.
  void Start();
  void Bind(std::span<const form::NamedHandler> handlers) { form::Bind(*this, handlers); }
  // Runs a handler; what escapes it is shown on the page, and the page goes on.
  void RunHandler(const form::Handler& handler, form::Control* sender);

  // From the page's script.
  void RequestPosition(int part, int position);
  void Click(int part);
  // anew: painted from nothing, every text handed over again, rather than over the last frame.
  void Paint(double devicePixelRatio, bool anew = false);
  // Runs a probe script through the form; returns the probe's status, with its dump (status 0) or its
  // error message in text.
  int Probe(std::string_view script, std::string& text);
  void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

  // The text in the page's language, which stays the page's for its life: each text is asked of the
  // page's catalogue once, not at every step that says it again.
  std::string Translate(const form::Text& text) const;
  // What a reader says of the bar at part when it stands at position: "a = 0,2".
  std::string BarValueText(int part, int position) const;
  // What a reader is told when the program shows text in the box at part: its name and the text.
  std::string Announcement(int part, std::string_view text) const;

 private:
  void BuildControls();
  // Every control back where it started, every series empty, and the program's form opened afresh.
  void Reopen();
  template <class Kind>
  Kind* ControlAt(int part) const;

  const form::FormDescription& description_;
  std::string_view program_;
  FormOpener openForm_;
  mutable Chart chart_;
  std::vector<std::unique_ptr<form::Control>> controls_;  // by part index; null for a label
  std::vector<form::ProbeField> state_;
  std::string decimalSeparator_ = ".";
  std::vector<graph::SeriesKind> kinds_;
  ChartFonts fonts_;                 // measured once the page has its fonts
  FramePainter painter_;
  // The translations asked for so far, by context and source (see TranslationKey in page.cpp).
  mutable std::unordered_map<std::string, std::string> translations_;
};

}  // namespace web
