#include "window/controls.h"

#include <QAccessible>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <stdexcept>

#include "window/application.h"

namespace window {

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setRange(0, 100);
  setSingleStep(1);  // SmallChange
  setPageStep(1);    // LargeChange; with PageSize 0 the thumb keeps its smallest size
  setValue(0);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (onChange_) RunHandler(onChange_, this);
  });
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: action = SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Up: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(event); return;
  }
  triggerAction(action);  // clamps to Min..Max; valueChanged only if the position moved
  event->accept();
}

void TScrollBar::SetSpokenValue(SpokenValue spoken) {
  spoken_ = std::move(spoken);
  setAccessibleDescription(ValueText());
}

QRect TScrollBar::Part(QStyle::SubControl part) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  // Styles draw a part's edge a pixel or so beyond the rectangle they give for it.
  constexpr int kEdge = 2;
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this).marginsAdded({kEdge, kEdge, kEdge, kEdge});
}

bool TScrollBar::AtAnEnd() const { return value() == minimum() || value() == maximum(); }

void TScrollBar::sliderChange(SliderChange change) {
  // Before the lesson's handler runs and before Qt tells a reader the value changed: the reader that
  // then asks hears the new value text.
  if (change == SliderValueChange && spoken_.valueText) setAccessibleDescription(ValueText());
  // A move by keys, by the program or by dragging the thumb changes the thumb's place and, to or from
  // either end, perhaps the arrows' look (a style may grey the arrow that can go no further). A pressed
  // arrow or track, and every other change, take the whole repaint.
  const bool onlyThumbAndArrows = change == SliderValueChange && !paintedThumb_.isNull() &&
                                  (isSliderDown() || QGuiApplication::mouseButtons() == Qt::NoButton);
  if (!onlyThumbAndArrows) {
    QScrollBar::sliderChange(change);
    return;
  }
  QRegion changed = QRegion(paintedThumb_) + Part(QStyle::SC_ScrollBarSlider);
  if (paintedAtAnEnd_ || AtAnEnd()) changed += QRegion(Part(QStyle::SC_ScrollBarSubLine)) + Part(QStyle::SC_ScrollBarAddLine);
  update(changed);
}

void TScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  // Every paint that follows a move covers the thumb's new place: this is where the screen has it now.
  paintedThumb_ = Part(QStyle::SC_ScrollBarSlider);
  paintedAtAnEnd_ = AtAnEnd();
  if (!hasFocus()) return;
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  // A bar clicked with the mouse takes the arrow keys as well, so its frame shows however the focus came;
  // some styles draw focus only after a focus change by keyboard unless told otherwise.
  frame.state |= QStyle::State_KeyboardFocusChange;
  frame.backgroundColor = palette().color(backgroundRole());
  QPainter painter(this);
  // Only the edge: a style that fills its focus rectangle must not veil the arrows and the thumb.
  constexpr int kFrameWidth = 2;
  painter.setClipRegion(QRegion(rect()) - QRegion(rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth)));
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Enter clicks a focused button as Space does, also outside a dialog.
  setAutoDefault(true);
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick_) RunHandler(onClick_, this);
  });
}

void TButton::SetRevealed(TImage* picture) {
  if (revealed_ != nullptr) revealed_->removeEventFilter(this);
  revealed_ = picture;
  if (revealed_ != nullptr) revealed_->installEventFilter(this);
}

bool TButton::eventFilter(QObject* watched, QEvent* event) {
  // Shown or hidden, on screen or not yet: the state a reader asks for changed.
  if (watched == revealed_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
    QAccessible::State changed;
    changed.expanded = true;
    QAccessibleStateChangeEvent stateChange(this, changed);
    QAccessible::updateAccessibility(&stateChange);
  }
  return QPushButton::eventFilter(watched, event);
}

TImage::TImage(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const QString& resource, bool autoSize) {
  // On a screen at twice the text size, the drawing at twice the pixels where the program has one;
  // its "@2x" name gives it the pixel ratio 2, so it takes the same room, only sharper.
  QString chosen = resource;
  if (devicePixelRatioF() > 1) {
    QString sharper = resource;
    sharper.insert(sharper.lastIndexOf('.'), QStringLiteral("@2x"));
    if (QFile::exists(sharper)) chosen = sharper;
  }
  QPixmap picture(chosen);
  if (picture.isNull()) throw std::runtime_error("cannot read the picture " + resource.toStdString());
  setPixmap(picture);
  if (autoSize) resize(picture.deviceIndependentSize().toSize());
}

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { setFocusPolicy(Qt::StrongFocus); }

}  // namespace window
