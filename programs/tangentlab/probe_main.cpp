/*
 * Runs TForm1 under the window library's probe; its result becomes the exit code.
 */
#include "form.h"
#include "window/probe.h"

int main() { return window::ProbeMain<tangentlab::TForm1>("tangentlab"); }
