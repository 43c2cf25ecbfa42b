#include "window/form.h"

#include <QEvent>
#include <QFont>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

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

void Place(QWidget& widget, const form::PartDescription& part) {
  widget.setObjectName(Text(part.name));
  widget.setGeometry(part.geometry.left, part.geometry.top, part.geometry.width, part.geometry.height);
  Describe(widget, part.accessible);
}

}  // namespace

void RunHandler(const form::Handler& handler, form::Control* sender) {
  if (const auto error = form::RunHandler(handler, sender)) ShowException(QString::fromStdString(*error));
}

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
  LinkRevealedPictures();
}

void Form::BuildParts() {
  std::vector<std::pair<int, QWidget*>> tabStops;
  for (const form::PartDescription& part : description_.parts) {
    QWidget* widget = std::visit(
        [&](const auto& settings) -> QWidget* {
          using Settings = std::decay_t<decltype(settings)>;
          if constexpr (std::is_same_v<Settings, form::ScrollBarPart>) {
            auto* bar = new TScrollBar(chart_);
            bar->setRange(settings.min, settings.max);  // the position stays 0: no handler is bound yet anyway
            bar->setVisible(settings.visible);
            return bar;
          } else if constexpr (std::is_same_v<Settings, form::ButtonPart>) {
            auto* button = new TButton(chart_);
            button->setText(Text(settings.caption));
            return button;
          } else if constexpr (std::is_same_v<Settings, form::ImagePart>) {
            auto* image = new TImage(chart_);
            // The program's pictures are compiled into it as resources under :/pictures.
            image->SetPicture(QStringLiteral(":/pictures/") + Text(settings.picture), settings.autoSize);
            image->setVisible(settings.visible);
            return image;
          } else if constexpr (std::is_same_v<Settings, form::LabelPart>) {
            auto* label = new TLabel(chart_);
            label->setText(Text(settings.caption));
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, QColor(settings.color.red, settings.color.green, settings.color.blue));
            label->setPalette(palette);
            label->setFont(MakeFont(settings.font));
            return label;
          } else {
            auto* edit = new TEdit(chart_);
            edit->setFont(MakeFont(settings.font));
            return edit;
          }
        },
        part.settings);
    const QSize size = widget->size();  // an auto-sized picture has already taken its picture's size
    Place(*widget, part);
    if (const auto* bar = std::get_if<form::ScrollBarPart>(&part.settings)) {
      // Its description becomes its value text; what it sets is its help.
      static_cast<TScrollBar*>(widget)->SetSpokenValue(
          {bar->value.divisor, [this, value = bar->value](int position) { return BarValueText(value, position); },
           Translated(part.accessible.description)});
    }
    if (const auto* image = std::get_if<form::ImagePart>(&part.settings); image != nullptr && image->autoSize) {
      widget->resize(size);
    }
    if (part.tabOrder != form::kNoTabStop) tabStops.emplace_back(part.tabOrder, widget);
  }
  std::sort(tabStops.begin(), tabStops.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  for (std::size_t i = 1; i < tabStops.size(); ++i) QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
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
  chart_->setAccessibleDescription(sentences.empty() ? Translated(form::texts::kEmptyPlane) : QString::fromStdString(sentences));
}

void Form::Bind(std::span<const form::NamedHandler> handlers) {
  for (form::EventBinding& binding : form::BindByName(description_, handlers)) {
    if (binding.event == form::Event::Change) {
      auto& control = Part<TScrollBar>(binding.part);
      connect(&control, &QScrollBar::valueChanged, this,
              [handler = std::move(binding.handler), sender = &control] { window::RunHandler(handler, sender); });
    } else {
      auto& control = Part<TButton>(binding.part);
      connect(&control, &QPushButton::clicked, this,
              [handler = std::move(binding.handler), sender = &control] { window::RunHandler(handler, sender); });
    }
  }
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
