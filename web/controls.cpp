/*
 * Turns what the form or the user asks of a control into a bridge call for its element. Bars and
 * images keep their value here and push it out, while an edit's text is fetched from the page at
 * each read.
 */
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
  // With a maximum of 10 and the bar already there, a request for 15 is held to 10 and ends here.
  if (held == position_) return;
  // Stored before the handler runs, so a handler that asks for this same position again returns
  // above instead of looping.
  position_ = held;
  lesson_set_bar_position(part_, position_, page_.BarValueText(part_, position_).c_str());
  if (onChange_) page_.RunHandler(onChange_, this);
}

void ScrollBar::Reset() {
  position_ = 0;
  onChange_ = nullptr;
  lesson_set_bar_position(part_, position_, page_.BarValueText(part_, position_).c_str());
}

void Button::Click() {
  if (onClick_) page_.RunHandler(onClick_, this);
}

std::string Edit::Text() const {
  const std::unique_ptr<char, decltype(&std::free)> text(lesson_edit_text(part_), &std::free);
  return text.get();
}

void Edit::SetText(std::string_view text) {
  const std::string shown(text);
  lesson_set_edit_text(part_, shown.c_str());
  // The program's new value in the box (the slope), told to a reader; the box empty at a start is not.
  if (!shown.empty()) lesson_announce(page_.Announcement(part_, shown).c_str());
}

void Edit::Type(std::string_view text) { lesson_type_edit_text(part_, std::string(text).c_str()); }

void Image::SetVisible(bool visible) {
  visible_ = visible;
  lesson_set_image_visible(part_, visible ? 1 : 0);
}

}  // namespace web
