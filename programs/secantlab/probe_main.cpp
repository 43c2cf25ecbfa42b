/*
 * Starts the secant lesson's form under the probe instead of the application.
 */
#include "form.h"
#include "window/probe.h"

int main() { return window::ProbeMain<secantlab::TForm1>("secantlab"); }
