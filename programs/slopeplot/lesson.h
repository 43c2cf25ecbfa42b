#pragma once
// What the registry of lessons knows of slopeplot beyond its window description and its line in
// programs/programs.txt.
#include "form/lesson.h"

namespace slopeplot {

// y = 2x - 3.
inline constexpr form::BarMove kTypicalMoves[] = {{2, 2}, {3, -3}};

// The intercept bar's 201 samples, then the slope bar's 2001.
inline constexpr form::BarMove kHeaviestMoves[] = {{3, 10}, {2, 10}};

inline constexpr form::LessonFacts kLesson{
    .typical = {kTypicalMoves},
    .heaviest = {kHeaviestMoves},
};

}  // namespace slopeplot
