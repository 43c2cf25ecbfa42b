#pragma once
// What the registry of lessons knows of tangentlab beyond its window description and its line in
// programs/programs.txt.
#include "form/lesson.h"

namespace tangentlab {

// y = x^2 - 2x - 1 with the tangent at x0 = 2, whose slope is 2.
inline constexpr form::BarMove kTypicalMoves[] = {{1, 5}, {2, -2}, {3, -1}, {4, 40}};

inline constexpr form::LessonFacts kLesson{
    .typical = {kTypicalMoves},
};

}  // namespace tangentlab
