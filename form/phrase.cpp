/*
 * Fills a pattern in a single pass from left to right, so a "%1" inside an argument is copied as
 * text and not filled again.
 */
#include "form/phrase.h"

namespace form {

std::string Fill(std::string_view pattern, std::span<const std::string> arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    const std::size_t argument = place ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
    if (place && argument < arguments.size()) {
      text += arguments[argument];
      // Skips the digit too; "%10" is therefore place 1 followed by a "0".
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace form
