#include "window/form.h"

#include <QEvent>
#include <QFont>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/part_factory.h"
#include "form/spoken_number.h"
#include "form/texts.h"
#include "window/accessible_controls.h"
#include "window/application.h"
#include "window/translations.h"

namespace window {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFont MakeFont(const form::FontSpec& description) {
  QFont font(Text(description.family));
  if (description.height < 0) font.setPixelSize(-description.height);
  // The same glyphs at every screen scale: Qt would otherwise turn hinting off once the screen is scaled.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

ChartLook MakeLook(const form::ChartDescription& chart) {
  return ChartLook{Text(chart.title), MakeFont(chart.titleFont)};
}

void Describe(QWidget& widget, const form::Accessible& accessible) {
  widget.setAccessibleName(Translated(accessible.name));
  widget.setAccessibleDescription(Translated(accessible.description));
}

// The widgets of a description's parts on the chart, each with its properties, its name, its place
// and its accessible texts.
class WidgetFactory final : public form::PartFactory {
 public:
  explicit WidgetFactory(QWidget& chart) : chart_(chart) {}

  void MakeScrollBar(const form::PartDescription& part, const form::ScrollBarPart& settings) override {
    auto* bar = new TScrollBar(&chart_);
    bar->setRange(settings.min, settings.max);  // the position stays 0: no handler is bound yet anyway
    bar->setVisible(settings.visible);
    Place(*bar, part);
  }
  void MakeButton(const form::PartDescription& part, const form::ButtonPart& settings) override {
    auto* button = new TButton(&chart_);
    button->setText(Text(settings.caption));
    Place(*button, part);
  }
  void MakeImage(const form::PartDescription& part, const form::ImagePart& settings) override {
    auto* image = new TImage(&chart_);
    // The program's pictures are compiled into it as resources under :/pictures.
    image->SetPicture(QStringLiteral(":/pictures/") + Text(settings.picture), settings.autoSize);
    image->setVisible(settings.visible);
    const QSize size = image->size();  // an auto-sized picture has already taken its picture's size
    Place(*image, part);
    if (settings.autoSize) image->resize(size);
  }
  void MakeLabel(const form::PartDescription& part, const form::LabelPart& settings) override {
    auto* label = new TLabel(&chart_);
    label->setText(Text(settings.caption));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(settings.color.red, settings.color.green, settings.color.blue));
    label->setPalette(palette);
    label->setFont(MakeFont(settings.font));
    Place(*label, part);
  }
  void MakeEdit(const form::PartDescription& part, const form::EditPart& settings) override {
    auto* edit = new TEdit(&chart_);
    edit->setFont(MakeFont(settings.font));
    Place(*edit, part);
  }

  // The widget of the part at index in the description.
  QWidget* Made(std::size_t index) const { return made_.at(index); }

 private:
  void Place(QWidget& widget, const form::PartDescription& part) {
    widget.setObjectName(Text(part.name));
    widget.setGeometry(part.geometry.left, part.geometry.top, part.geometry.width, part.geometry.height);
    Describe(widget, part.accessible);
    made_.push_back(&widget);
  }

  QWidget& chart_;
  std::vector<QWidget*> made_;  // in the description's order
};

}  // namespace

Form::Form(const FormDescription& description)
    : description_(description), chart_(new Chart(description.chart.seriesCount, MakeLook(description.chart))) {
  RegisterFontStandIns();
  InstallAccessibleControls();
  setObjectName("Form1");
  setWindowTitle(Text(description.caption));
  setFont(MakeFont(description.font));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);  // Tab goes round the controls, never to the scrolling frame
  setWidgetResizable(false);
  setWidget(chart_);
  Describe(*chart_, description.chart.accessible);
  resize(description.storedBounds.width, description.storedBounds.height);
  decimalSeparator_ = locale().decimalPoint();
  BuildParts();
  GiveBarsTheirValueTexts();
  LinkRevealedPictures();
}

void Form::BuildParts() {
  WidgetFactory widgets(*chart_);
  form::BuildParts(description_, widgets);
  const std::vector<std::size_t> tabOrder = form::TabOrder(description_);
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    QWidget::setTabOrder(widgets.Made(tabOrder[i - 1]), widgets.Made(tabOrder[i]));
  }
}

void Form::GiveBarsTheirValueTexts() {
  for (const form::PartDescription& part : description_.parts) {
    const auto* bar = std::get_if<form::ScrollBarPart>(&part.settings);
    if (bar == nullptr) continue;
    // Its description becomes its value text; what it sets is its help.
    Part<TScrollBar>(part.name).SetSpokenValue(
        {bar->value.divisor, [this, value = bar->value](int position) { return BarValueText(value, position); },
         Translated(part.accessible.description)});
  }
}

void Form::LinkRevealedPictures() {
  for (const form::PartDescription& part : description_.parts) {
    const auto* button = std::get_if<form::ButtonPart>(&part.settings);
    if (button == nullptr || button->reveals.empty()) continue;
    Part<TButton>(part.name).SetRevealed(&Part<TImage>(button->reveals));
  }
}

QString Form::BarValueText(const form::BarValue& value, int position) const {
  return QString::fromStdString(form::BarValueText(TranslatedUtf8(form::texts::kBarValue), value.symbol, value.divisor,
                                                   position, decimalSeparator_.toStdString()));
}

void Form::DescribeChart(std::span<const form::Phrase> phrases) {
  const std::string sentences = form::Sentences(phrases, TranslatedUtf8);
  // Qt tells a listening reader of the change; the plane takes no focus, so none speaks it unasked.
  chart_->setAccessibleDescription(sentences.empty() ? Translated(form::texts::kEmptyPlane)
                                                     : QString::fromStdString(sentences));
}

form::Control* Form::FindControl(std::string_view name) const {
  return dynamic_cast<form::Control*>(FindPart<QWidget>(name));
}

void Form::ThrowNoPart(std::string_view name) const {
  throw std::logic_error(std::string(description_.unit) + " has no part " + std::string(name) + " of that class");
}

void Form::ShowOverWorkArea() {
  // Without a window manager nothing would maximise the window: place it over the work area ourselves,
  // and ask for the maximised state so that a window manager keeps it there with its frame.
  if (QScreen* where = screen()) setGeometry(where->availableGeometry());
  showMaximized();
}

void Form::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    ApplyStartScroll();
  }
}

void Form::ApplyStartScroll() {
  // The stored scroll, cut down to the largest the client width allows; the bar clamps it for us, but
  // its range is only right once the viewport has its size.
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setValue(std::min(description_.horzScrollPosition, horizontal->maximum()));
  verticalScrollBar()->setValue(0);
}

void Form::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) decimalSeparator_ = locale().decimalPoint();
  QScrollArea::changeEvent(event);
}

}  // namespace window
