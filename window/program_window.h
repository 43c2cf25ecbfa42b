#pragma once
// A program's TForm1 on the desktop: the Qt window built from the program's description, with the
// program's handlers bound to its controls' events by name.
#include "window/form.h"

namespace window {

template <class TForm>
class ProgramWindow final : public Form {
 public:
  ProgramWindow() : Form(TForm::Description()), program_(*this) { Bind(program_.Handlers()); }

  const auto& State() const { return program_.State(); }

 private:
  TForm program_;
};

}  // namespace window
