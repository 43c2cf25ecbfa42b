#include "window/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <cmath>

#include "window/controls.h"

namespace window {
namespace {

// The bar's value in the lesson's units, so that a reader that says the value itself says 0.2, and its
// value text ("a = 0,2", the accessible description a reader speaks as it changes) in the user's words.
class BarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit BarAccessible(TScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Bar().ValueText();
    if (kind == QAccessible::Help) return Bar().Spoken().help;
    return QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return InLessonUnits(Bar().value()); }
  QVariant maximumValue() const override { return InLessonUnits(Bar().maximum()); }
  QVariant minimumValue() const override { return InLessonUnits(Bar().minimum()); }
  QVariant minimumStepSize() const override { return InLessonUnits(Bar().singleStep()); }
  // As a user's move to the nearest position: the bar clamps it and the lesson follows.
  void setCurrentValue(const QVariant& value) override {
    Bar().setValue(static_cast<int>(std::lround(value.toDouble() * Bar().Spoken().divisor)));
  }

 private:
  TScrollBar& Bar() const { return *static_cast<TScrollBar*>(widget()); }
  double InLessonUnits(int position) const { return static_cast<double>(position) / Bar().Spoken().divisor; }
};

// Qt's push button with the state of the picture it reveals: expandable, and expanded once shown.
class ButtonAccessible final : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(TButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Button().Revealed() != nullptr) {
      state.expandable = true;
      state.expanded = Button().Revealed()->Visible();
    }
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button().text();
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      Button().click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  TButton& Button() const { return *static_cast<TButton*>(widget()); }
};

QAccessibleInterface* LessonControls(const QString&, QObject* object) {
  if (auto* bar = qobject_cast<TScrollBar*>(object)) return new BarAccessible(bar);
  if (auto* button = qobject_cast<TButton*>(object)) return new ButtonAccessible(button);
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = (QAccessible::installFactory(LessonControls), true);
  (void)installed;
}

}  // namespace window
