#include "web/controls.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "web/bridge.h"
#include "web/page.h"

namespace web {

void ScrollBar::SetPosition(int position) {
  const int held = std::clamp(position, min_, max_);
  if (held == position_) return;
  position_ = held;
  lesson_set_bar_position(part_, position_);
  if (onChange_) page_.RunHandler(onChange_, this);
}

void ScrollBar::Reset() {
  position_ = 0;
  onChange_ = nullptr;
  lesson_set_bar_position(part_, position_);
}

void Button::Click() {
  if (onClick_) page_.RunHandler(onClick_, this);
}

std::string Edit::Text() const {
  const std::unique_ptr<char, decltype(&std::free)> text(lesson_edit_text(part_), &std::free);
  return text.get();
}

void Edit::SetText(std::string_view text) { lesson_set_edit_text(part_, std::string(text).c_str()); }

void Edit::Type(std::string_view text) { lesson_type_edit_text(part_, std::string(text).c_str()); }

void Image::SetVisible(bool visible) {
  visible_ = visible;
  lesson_set_image_visible(part_, visible ? 1 : 0);
}

}  // namespace web
