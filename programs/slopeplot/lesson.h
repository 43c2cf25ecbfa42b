#pragma once
// What the registry of lessons knows of slopeplot beyond its window description and its line in
// programs/programs.txt.
#include "form/lesson.h"

namespace slopeplot {

// y = 2x - 3.
inline constexpr form::BarMove kTypicalMoves[] = {{2, 2}, {3, -3}};

inline constexpr form::LessonFacts kLesson{
    .typical = {kTypicalMoves},
};

}  // namespace slopeplot
