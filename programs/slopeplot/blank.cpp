#include "blank.h"

#include <array>

#include "graph/series_table.h"

namespace slopeplot {
namespace {

using namespace window;

constexpr std::array kParts{
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 0, ScrollBarPart{-10, 10, true, "ScrollBar2Change"}},
    PartDescription{"ScrollBar3", {56, 136, 121, 17}, 1, ScrollBarPart{-10, 10, true, "ScrollBar3Change"}},
};

}  // namespace

const FormDescription kBlank{
    .unit = "Blank",
    .caption = "Form1",
    .storedBounds = {165, 206, 696, 480},
    .horzScrollPosition = 18,
    .font = {"MS Sans Serif", -11},
    .chart = {graph::kSlopeplotSeriesCount, "", {"Arial", -11}},
    .parts = kParts,
};

}  // namespace slopeplot
