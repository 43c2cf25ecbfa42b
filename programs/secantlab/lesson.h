#pragma once
// What the registry of lessons knows of secantlab beyond its window description and its line in
// programs/programs.txt.
#include "form/lesson.h"

namespace secantlab {

// y = x + 1 with P0 at -3, P1 at 4, and both formulas shown.
inline constexpr form::BarMove kTypicalMoves[] = {{2, 1}, {3, 1}, {4, -60}, {5, 80}};
inline constexpr int kTypicalClicks[] = {1, 2};

// Both formulas shown, the steepest line, P0 and P1 at the two ends with the secant and its leg.
inline constexpr form::BarMove kHeaviestMoves[] = {{2, 10}, {3, 10}, {4, -200}, {5, 200}};
inline constexpr int kHeaviestClicks[] = {1, 2};

inline constexpr form::LessonFacts kLesson{
    .typical = {kTypicalMoves, kTypicalClicks},
    .heaviest = {kHeaviestMoves, kHeaviestClicks},
};

}  // namespace secantlab
