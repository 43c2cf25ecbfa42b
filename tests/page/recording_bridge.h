#pragma once
// What the page told its script, as a test reads it back: the stand-in for web/bridge.js.
#include <map>
#include <string>
#include <vector>

namespace page_test {

struct Script {
  bool built = false;
  std::string description;              // the JSON the page's elements are built from
  bool started = false;
  std::map<int, int> barPositions;      // by part index
  std::map<int, std::string> barValueTexts;
  bool translated = false;              // the catalogue writes every text as "[source]"
  std::string chartDescription;
  std::vector<std::string> announcements;
  std::map<int, std::string> editTexts;
  std::map<int, bool> imagesVisible;
  int barUpdates = 0;                   // calls that moved a bar's element
  int paintRequests = 0;
  std::vector<std::string> errors;
  int frameWidth = 0;
  int frameHeight = 0;
  // The frame's texts, each with " (covered)" after it when the frame paints over it.
  std::vector<std::string> frameTexts;
};

// The frame's texts for a message: "TChart, x0 (covered)".
std::string Listed(const std::vector<std::string>& texts);

// Forgets everything, for a fresh page.
Script& ResetScript();
Script& TheScript();

}  // namespace page_test
