#pragma once
// The control catalogue: the five kinds of control a lesson window lays over its chart, each a thin
// Qt widget with the properties the handlers use under the names the forms give them.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "form/controls.h"

namespace window {

// Horizontal; moves by 1 for an arrow and for a click on the track; arrows, Page keys, Home and End
// when focused. OnChange (Qt's valueChanged) fires after every change of Position and only then: a
// request that lands on the current position, clamped or not, changes nothing and fires nothing.
class TScrollBar final : public QScrollBar, public form::ScrollBar {
  Q_OBJECT

 public:
  explicit TScrollBar(QWidget* parent = nullptr);

  int Min() const override { return minimum(); }
  int Max() const override { return maximum(); }
  int Position() const override { return value(); }
  // Through the control itself, as a user's move would: clamped to Min..Max, and OnChange fires only
  // when the position really changes.
  void SetPosition(int position) override { setValue(position); }
  // Run after every change of Position (Qt's valueChanged), through window::RunHandler.
  void SetOnChange(form::Handler handler) override { onChange_ = std::move(handler); }

  // What a reader hears of the bar: the lesson's value, not the position.
  struct SpokenValue {
    int divisor = 1;                                 // value = position / divisor
    std::function<QString(int position)> valueText;  // "a = 0,2"; the bar's accessible description
    QString help;                                    // what the bar sets, from where to where
  };
  void SetSpokenValue(SpokenValue spoken);
  const SpokenValue& Spoken() const { return spoken_; }
  QString ValueText() const { return spoken_.valueText ? spoken_.valueText(value()) : QString::number(value()); }

 protected:
  // Qt's own scroll bars invert the arrow keys (Left increases); here each arrow moves the way it points.
  void keyPressEvent(QKeyEvent* event) override;
  // Qt's scroll bars show no sign of focus, so a keyboard user could not see which bar the arrows move:
  // the focused bar gets the style's focus frame along its edge.
  void paintEvent(QPaintEvent* event) override;
  // A step repaints where the thumb was and where it is, not the whole bar: painting the track and
  // the focus frame again, every step of a drag, cost more than the chart's own frame.
  void sliderChange(SliderChange change) override;

 private:
  // A part's rectangle with the edge that the style may paint around it.
  QRect Part(QStyle::SubControl part) const;
  bool AtAnEnd() const;
  QRect paintedThumb_;  // where the last paint put the thumb, with its edge
  bool paintedAtAnEnd_ = false;
  form::Handler onChange_;
  SpokenValue spoken_;
};

class TImage;

class TButton final : public QPushButton, public form::Button {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);
  void Click() override { click(); }
  // Run on every click (Qt's clicked), through window::RunHandler.
  void SetOnClick(form::Handler handler) override { onClick_ = std::move(handler); }

  // The picture a click shows: a reader hears the button as expanded once the picture is shown.
  void SetRevealed(TImage* picture);
  const TImage* Revealed() const { return revealed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  form::Handler onClick_;
  TImage* revealed_ = nullptr;
};

// A picture on the chart's surface. Opaque: a shown picture covers the plane beneath it.
class TImage final : public QLabel, public form::Image {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);
  // Whether it is shown once its window is: a form not on screen yet still knows its pictures' state.
  bool Visible() const override { return !isHidden(); }
  void SetVisible(bool visible) override { setVisible(visible); }
  // Fails loudly: a picture that cannot be read is a broken build, not something to show blank.
  void SetPicture(const QString& resource, bool autoSize);
};

// A caption on its own background color.
class TLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);
};

class TEdit final : public QLineEdit, public form::Edit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);
  std::string Text() const override { return text().toStdString(); }
  // A number longer than the box shows its leading digits and sign, not its tail.
  void SetText(std::string_view text) override {
    setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    setCursorPosition(0);
  }
  void Type(std::string_view text) override {
    selectAll();
    insert(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
};

}  // namespace window
