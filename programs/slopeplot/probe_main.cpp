/*
 * Starts the line lesson's form under the probe instead of the application.
 */
#include "form.h"
#include "window/probe.h"

int main() { return window::ProbeMain<slopeplot::TForm1>("slopeplot"); }
