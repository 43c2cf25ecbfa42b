#pragma once
// A program's TForm1 on its page: the page built from the program's description, the form opened over
// it (afresh whenever a probe script starts), and the page's script pointed at it.
#include <optional>
#include <string_view>

#include "form/probe.h"
#include "web/exports.h"
#include "web/page.h"

namespace web {

template <class TForm>
int RunPage(std::string_view program) {
  static std::optional<TForm> opened;
  static Page page(TForm::Description(), program, [](Page& fresh) {
    opened.reset();
    opened.emplace(fresh);
    fresh.Bind(opened->Handlers());
    return form::ProbeFields(opened->State());
  });
  ExportPage(page);
  page.Start();
  return 0;  // the page lives on after main: the browser's events drive it
}

}  // namespace web
