#pragma once
// What a lesson declares about itself beyond its window description, once, in its own folder
// (programs/<name>/lesson.h); the build joins it with the lesson's name and summary from
// programs/programs.txt into the registry every test, tool and benchmark walks ("lab/lessons.h").
#include <span>
#include <string_view>

#include "form/description.h"

namespace form {

struct BarMove {
  int bar;       // ScrollBarN
  int position;
};

// A state of the lesson: bars moved in this order, and buttons clicked.
struct LessonState {
  std::span<const BarMove> moves;
  std::span<const int> clicks;  // ButtonN
};

struct LessonFacts {
  // What the README's screenshot shows, and the state the browser's pages are held to the desktop in:
  // its bars moved, then its buttons clicked.
  LessonState typical;
  // The most the chart ever holds, which the start benchmark paints last: its buttons clicked first,
  // then its bars moved, every move painted.
  LessonState heaviest;
};

// One lesson as the registry lists it.
struct Lesson {
  std::string_view name;     // its folder's, and the first field of its line in programs.txt
  std::string_view summary;  // the rest of that line
  const FormDescription& description;
  const LessonFacts& facts;
};

}  // namespace form
