#pragma once
// The plane window: a top-level window whose client area scrolls over the chart, built from a window
// description. A program's TForm1 derives from Form, hands its handlers over by name, and reaches its
// parts by name.
#include <QScrollArea>
#include <QString>
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "window/chart.h"
#include "window/controls.h"
#include "window/form_description.h"

namespace window {

using Handler = std::function<void(QObject* sender)>;

struct NamedHandler {
  std::string_view name;
  Handler handler;
};

// A handler table entry of a form class: the name a description uses, and the method it means.
template <class FormClass>
struct HandlerEntry {
  std::string_view name;
  void (FormClass::*method)(QObject* sender);
};

class Form : public QScrollArea {
  Q_OBJECT

 public:
  // Creates the chart and every part with its properties; no event is bound yet and no handler runs.
  explicit Form(const FormDescription& description);

  const FormDescription& Description() const { return description_; }
  Chart& Chart1() const { return *chart_; }

  // A part by its name in the description; throws if the description has no such part of that class.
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
  const QString& DecimalSeparator() const { return decimalSeparator_; }

  // Over the whole work area of the screen, then shown.
  void ShowOverWorkArea();

 protected:
  // Binds each event the description names to the handler of that name. A name with no handler is a
  // fault of the program, found here at start-up rather than as a control that silently does nothing.
  void Bind(std::span<const NamedHandler> handlers);

  template <class FormClass, std::size_t N>
  void Bind(FormClass* self, const std::array<HandlerEntry<FormClass>, N>& table) {
    std::vector<NamedHandler> handlers;
    for (const auto& entry : table) {
      handlers.push_back({entry.name, [self, method = entry.method](QObject* sender) { (self->*method)(sender); }});
    }
    Bind(handlers);
  }

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  [[noreturn]] void ThrowNoPart(std::string_view name) const;
  void BuildParts();
  void ApplyStartScroll();

  const FormDescription& description_;
  Chart* chart_;
  QString decimalSeparator_;
  bool shownOnce_ = false;
};

// Every handler runs through this: an exception that escapes it is shown, and the loop goes on.
void RunHandler(const Handler& handler, QObject* sender);

}  // namespace window
