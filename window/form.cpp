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

#include "window/application.h"

namespace window {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFont MakeFont(const FontSpec& description) {
  QFont font(Text(description.family));
  if (description.height < 0) font.setPixelSize(-description.height);
  // The same glyphs at every screen scale: Qt would otherwise turn hinting off once the screen is scaled.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

ChartLook MakeLook(const ChartDescription& chart) {
  return ChartLook{Text(chart.title), MakeFont(chart.titleFont)};
}

void Describe(QWidget& widget, const Accessible& accessible) {
  widget.setAccessibleName(Text(accessible.name));
  widget.setAccessibleDescription(Text(accessible.description));
}

void Place(QWidget& widget, const PartDescription& part) {
  widget.setObjectName(Text(part.name));
  widget.setGeometry(part.geometry.left, part.geometry.top, part.geometry.width, part.geometry.height);
  Describe(widget, part.accessible);
}

}  // namespace

void RunHandler(const Handler& handler, QObject* sender) {
  try {
    handler(sender);
  } catch (const std::exception& error) {
    ShowException(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowException(QStringLiteral("An unknown error occurred."));
  }
}

Form::Form(const FormDescription& description)
    : description_(description), chart_(new Chart(description.chart.seriesCount, MakeLook(description.chart))) {
  RegisterFontStandIns();
  setObjectName("Form1");
  setWindowTitle(Text(description.caption));
  setFont(MakeFont(description.font));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);  // Tab goes round the controls, never to the scrolling frame
  setWidgetResizable(false);
  setWidget(chart_);
  Describe(*chart_, description.chart.accessible);
  resize(description.storedBounds.width, description.storedBounds.height);
  BuildParts();
  decimalSeparator_ = locale().decimalPoint();
}

void Form::BuildParts() {
  std::vector<std::pair<int, QWidget*>> tabStops;
  for (const PartDescription& part : description_.parts) {
    QWidget* widget = std::visit(
        [&](const auto& settings) -> QWidget* {
          using Settings = std::decay_t<decltype(settings)>;
          if constexpr (std::is_same_v<Settings, ScrollBarPart>) {
            auto* bar = new TScrollBar(chart_);
            bar->setRange(settings.min, settings.max);  // the position stays 0: no handler is bound yet anyway
            bar->setVisible(settings.visible);
            return bar;
          } else if constexpr (std::is_same_v<Settings, ButtonPart>) {
            auto* button = new TButton(chart_);
            button->setText(Text(settings.caption));
            return button;
          } else if constexpr (std::is_same_v<Settings, ImagePart>) {
            auto* image = new TImage(chart_);
            image->SetPicture(Text(settings.picture), settings.autoSize);
            image->setVisible(settings.visible);
            return image;
          } else if constexpr (std::is_same_v<Settings, LabelPart>) {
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
    if (const auto* image = std::get_if<ImagePart>(&part.settings); image != nullptr && image->autoSize) {
      widget->resize(size);
    }
    if (part.tabOrder != kNoTabStop) tabStops.emplace_back(part.tabOrder, widget);
  }
  std::sort(tabStops.begin(), tabStops.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  for (std::size_t i = 1; i < tabStops.size(); ++i) QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
}

void Form::Bind(std::span<const NamedHandler> handlers) {
  auto find = [&](std::string_view part, std::string_view event, std::string_view name) -> const Handler& {
    for (const NamedHandler& entry : handlers) {
      if (entry.name == name) return entry.handler;
    }
    throw std::logic_error(std::string(description_.unit) + ": " + std::string(part) + "." + std::string(event) +
                           " names the handler " + std::string(name) + ", which the form does not have");
  };
  for (const PartDescription& part : description_.parts) {
    if (const auto* bar = std::get_if<ScrollBarPart>(&part.settings); bar != nullptr && !bar->onChange.empty()) {
      auto& control = Part<TScrollBar>(part.name);
      connect(&control, &QScrollBar::valueChanged, this,
              [handler = find(part.name, "OnChange", bar->onChange), sender = &control] { RunHandler(handler, sender); });
    } else if (const auto* button = std::get_if<ButtonPart>(&part.settings);
               button != nullptr && !button->onClick.empty()) {
      auto& control = Part<TButton>(part.name);
      connect(&control, &QPushButton::clicked, this,
              [handler = find(part.name, "OnClick", button->onClick), sender = &control] { RunHandler(handler, sender); });
    }
  }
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
