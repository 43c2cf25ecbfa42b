/*
 * Runs the line lesson's form as an application; Run's result becomes the exit code.
 */
#include "form.h"
#include "window/application.h"

int main() {
  window::Application application("slopeplot");
  return application.Run<slopeplot::TForm1>();
}
