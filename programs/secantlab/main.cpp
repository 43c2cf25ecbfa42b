/*
 * Runs the secant lesson's form as an application; Run's result becomes the exit code.
 */
#include "form.h"
#include "window/application.h"

int main() {
  window::Application application("secantlab");
  return application.Run<secantlab::TForm1>();
}
