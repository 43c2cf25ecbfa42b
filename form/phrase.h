#pragma once
// A sentence with numbers in it: a text whose translation has the places %1, %2, ... and what goes in
// them, already written with the user's decimal separator. The front end translates the text, then
// fills it in: each language puts the numbers where its own word order wants them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/text.h"

namespace form {

struct Phrase {
  Text pattern;
  std::vector<std::string> arguments;  // %1 is the first
};

// The pattern with %1 .. %9 replaced by the arguments; a place with no argument, or a % before
// anything else, stays as it is written.
std::string Fill(std::string_view pattern, std::span<const std::string> arguments);

// The phrases, each translated by translate and filled in, one after the other with a space between.
template <class Translate>
std::string Sentences(std::span<const Phrase> phrases, Translate&& translate) {
  std::string text;
  for (const Phrase& phrase : phrases) {
    if (!text.empty()) text += ' ';
    text += Fill(translate(phrase.pattern), phrase.arguments);
  }
  return text;
}

}  // namespace form
