#pragma once
// A program's TForm1 on its page: the page built from the program's description, and the form opened
// over it afresh whenever the page starts or a probe script begins.
#include <optional>
#include <string_view>

#include "form/probe.h"
#include "web/exports.h"
#include "web/page.h"

namespace web {

template <class TForm>
class ProgramPage {
 public:
  explicit ProgramPage(std::string_view program)
      : page_(TForm::Description(), program, [this](Page& fresh) {
          form_.reset();
          form_.emplace(fresh);
          fresh.Bind(form_->Handlers());
          return form::ProbeFields(form_->State());
        }) {}

  Page& GetPage() { return page_; }
  const TForm& Form() const { return *form_; }

 private:
  Page page_;
  std::optional<TForm> form_;  // destroyed before the page whose controls it holds
};

// A page's whole main: the page lives on after main returns, and the browser's events drive it.
template <class TForm>
int RunPage(std::string_view program) {
  static ProgramPage<TForm> lesson(program);
  ExportPage(lesson.GetPage());
  lesson.GetPage().Start();
  return 0;
}

}  // namespace web
