#pragma once
// The controls of a lesson page: each holds what the form floor asks of it and keeps its element on
// the page (by its part's index in the description) showing the same.
#include <string>
#include <string_view>

#include "form/binding.h"
#include "form/controls.h"

namespace web {

class Page;

class ScrollBar final : public form::ScrollBar {
 public:
  ScrollBar(Page& page, int part, int min, int max) : page_(page), part_(part), min_(min), max_(max) {}

  int Min() const override { return min_; }
  int Max() const override { return max_; }
  int Position() const override { return position_; }
  // Held within Min..Max; a request that lands on the current position changes nothing and runs no
  // handler. Otherwise the element shows the new position and OnChange runs at once.
  void SetPosition(int position) override;

  void SetOnChange(form::Handler handler) override { onChange_ = std::move(handler); }
  // Back at 0 as at creation, without a change event.
  void Reset();

 private:
  Page& page_;
  int part_;
  int min_;
  int max_;
  int position_ = 0;
  form::Handler onChange_;
};

class Button final : public form::Button {
 public:
  explicit Button(Page& page) : page_(page) {}
  void Click() override;
  void SetOnClick(form::Handler handler) override { onClick_ = std::move(handler); }

 private:
  Page& page_;
  form::Handler onClick_;
};

// The text lives in the page's input element, where the user types it.
class Edit final : public form::Edit {
 public:
  Edit(Page& page, int part) : page_(page), part_(part) {}
  std::string Text() const override;
  void SetText(std::string_view text) override;
  void Type(std::string_view text) override;

 private:
  Page& page_;
  int part_;
};

class Image final : public form::Image {
 public:
  Image(int part, bool visible) : part_(part), visible_(visible) {}
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;

 private:
  int part_;
  bool visible_;
};

}  // namespace web
