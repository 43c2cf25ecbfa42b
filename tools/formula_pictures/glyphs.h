#pragma once

#include <QPointF>
#include <QStringView>
#include <vector>

// One hand-lettered character as pen strokes. Coordinates are in x-height units with y pointing
// up: the baseline is y = 0, the top of a small letter y = 1, capitals and digits reach 1.4 and
// descenders go down to about -0.4. A stroke of a single point is a dot.
struct Glyph {
  char32_t character;
  std::vector<std::vector<QPointF>> strokes;
};

// The glyph drawn for a character, or nullptr if the table has none.
const Glyph* FindGlyph(char32_t character);
