/*
 * Runs TForm1 as the tangentlab application; Run's result becomes the exit code.
 */
#include "form.h"
#include "window/application.h"

int main() {
  window::Application application("tangentlab");
  return application.Run<tangentlab::TForm1>();
}
