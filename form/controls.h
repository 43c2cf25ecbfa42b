#pragma once
// The controls as a program's handlers and the probe see them, whatever toolkit draws them: each
// front end's scroll bar, button, edit box and picture implements one of these.
#include <functional>
#include <string>
#include <string_view>

namespace form {

// What a handler receives as its sender, and what a window finds by name.
class Control {
 public:
  virtual ~Control() = default;
};

// A form's method bound to an event; it runs with the control whose event it is.
using Handler = std::function<void(Control* sender)>;

// Horizontal; moves by 1 for an arrow and for a click on the track. OnChange fires after every change
// of Position and only then.
class ScrollBar : public Control {
 public:
  virtual int Min() const = 0;
  virtual int Max() const = 0;
  virtual int Position() const = 0;
  // As a user's move would: held within Min..Max, and OnChange fires only when the position changes.
  virtual void SetPosition(int position) = 0;
  // What OnChange runs (the binding's; empty: nothing).
  virtual void SetOnChange(Handler handler) = 0;
};

class Button : public Control {
 public:
  // As a user's click: OnClick fires once.
  virtual void Click() = 0;
  // What OnClick runs (the binding's; empty: nothing).
  virtual void SetOnClick(Handler handler) = 0;
};

class Edit : public Control {
 public:
  virtual std::string Text() const = 0;  // UTF-8
  // From the program: the box shows the string, from its start when it is longer than the box.
  virtual void SetText(std::string_view text) = 0;
  // As a user typing over the whole text: what the box accepts of it replaces what was there.
  virtual void Type(std::string_view text) = 0;
};

// A picture on the chart; shown, it covers the plane beneath it.
class Image : public Control {
 public:
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

}  // namespace form
