#pragma once
// What the registry of lessons knows of tangentlab beyond its window description and its line in
// programs/programs.txt.
#include "form/lesson.h"

namespace tangentlab {

// y = x^2 - 2x - 1 with the tangent at x0 = 2, whose slope is 2.
inline constexpr form::BarMove kTypicalMoves[] = {{1, 5}, {2, -2}, {3, -1}, {4, 40}};

// The parabola, the tangent and guide at x0 = 1.25 with the longest arc (3142 points); then the steepest
// parabola, y = 4x^2 + 10x + 10, under that arc: the most points the chart ever holds.
inline constexpr form::BarMove kHeaviestMoves[] = {{1, -18}, {2, 9}, {3, 0}, {4, 25}, {1, 20}, {2, 10}, {3, 10}};

inline constexpr form::LessonFacts kLesson{
    .typical = {kTypicalMoves},
    .heaviest = {kHeaviestMoves},
};

}  // namespace tangentlab
