#pragma once
// The built window as a program's TForm1 sees it, whichever front end built it: its parts by name, the
// chart as the constructions' series sink and what it shows in words, and the user's decimal separator.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "form/controls.h"
#include "form/description.h"
#include "form/phrase.h"
#include "graph/plot_point.h"
#include "graph/series_store.h"

namespace form {

class Window {
 public:
  virtual const FormDescription& Description() const = 0;
  virtual graph::SeriesSink& Chart1() const = 0;
  // The points the chart holds, as it will paint them.
  virtual const graph::SeriesStore& Series() const = 0;
  // The user's decimal symbol: what the slope text is written with.
  virtual std::string DecimalSeparator() const = 0;
  // What the chart shows now, in sentences a reader can say; set quietly, for a reader that asks, since
  // a drag changes it at every step.
  virtual void DescribeChart(std::span<const Phrase> phrases) = 0;
  // A control by its name in the description, or null when there is none.
  virtual Control* FindControl(std::string_view name) const = 0;

  template <class Kind>
  Kind* FindPart(std::string_view name) const {
    return dynamic_cast<Kind*>(FindControl(name));
  }
  // Throws when the description has no such part of that kind: a program asking for a part its window
  // lacks is a fault found at start-up.
  template <class Kind>
  Kind& Part(std::string_view name) const {
    if (Kind* part = FindPart<Kind>(name)) return *part;
    throw std::logic_error(std::string(Description().unit) + " has no part " + std::string(name) + " of that class");
  }

 protected:
  ~Window() = default;
};

}  // namespace form
