#pragma once
// The plane window on the desktop: a top-level window whose client area scrolls over the chart, built
// from a window description. A program's TForm1 sees it through form::Window and has its handlers
// bound by name (ProgramWindow).
#include <QScrollArea>
#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "form/binding.h"
#include "form/description.h"
#include "form/window.h"
#include "window/chart.h"
#include "window/controls.h"

namespace window {

using form::FormDescription;

class Form : public QScrollArea, public form::Window {
  Q_OBJECT

 public:
  // Creates the chart and every part with its properties; no event is bound yet and no handler runs.
  explicit Form(const FormDescription& description);

  const FormDescription& Description() const override { return description_; }
  Chart& Chart1() const override { return *chart_; }
  const graph::SeriesStore& Series() const override { return chart_->Series(); }
  form::Control* FindControl(std::string_view name) const override;
  // The chart's accessible description: a reader that looks at the plane hears it, none is interrupted.
  void DescribeChart(std::span<const form::Phrase> phrases) override;

  // A part by its name in the description, as the Qt widget it is; throws if the description has no
  // such part of that class.
  template <class Control>
  Control& Part(std::string_view name) const {
    auto* control = chart_->findChild<Control*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                                Qt::FindDirectChildrenOnly);
    if (control == nullptr) ThrowNoPart(name);
    return *control;
  }
  template <class Control>
  Control* FindPart(std::string_view name) const {
    return chart_->findChild<Control*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                       Qt::FindDirectChildrenOnly);
  }

  // The user's decimal symbol, read at creation and again whenever the locale changes.
  std::string DecimalSeparator() const override { return decimalSeparator_.toStdString(); }

  // Over the whole work area of the screen, then shown.
  void ShowOverWorkArea();

 protected:
  // Binds each event the description names to the handler of that name; throws at start-up when the
  // form lacks one (form::Bind).
  void Bind(std::span<const form::NamedHandler> handlers) { form::Bind(*this, handlers); }

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  [[noreturn]] void ThrowNoPart(std::string_view name) const;
  void BuildParts();
  // Each bar says the lesson's value, in the user's words, rather than its position.
  void GiveBarsTheirValueTexts();
  // Each button that reveals a picture is told which, once every part is there.
  void LinkRevealedPictures();
  // "a = 0,2": the lesson's value at that position of the bar, in the user's words.
  QString BarValueText(const form::BarValue& value, int position) const;
  void ApplyStartScroll();

  const FormDescription& description_;
  Chart* chart_;
  QString decimalSeparator_;
  bool shownOnce_ = false;
};

}  // namespace window
