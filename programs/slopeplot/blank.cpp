#include "slopeplot/blank.h"

#include <array>

#include "graph/series_table.h"

namespace slopeplot {
namespace {

using namespace form;

constexpr std::array kParts{
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 0, ScrollBarPart{-10, 10, true, "ScrollBar2Change"},
                    {"coefficient b", "the slope b of y = b*x + c, from -10 to 10"}},
    PartDescription{"ScrollBar3", {56, 136, 121, 17}, 1, ScrollBarPart{-10, 10, true, "ScrollBar3Change"},
                    {"coefficient c", "the intercept c of y = b*x + c, from -10 to 10"}},
};

}  // namespace

const FormDescription kBlank{
    .unit = "Blank",
    .caption = "Form1",
    .storedBounds = {165, 206, 696, 480},
    .horzScrollPosition = 18,
    .font = {"MS Sans Serif", -11},
    .chart = {graph::kSlopeplotSeriesCount, "", {"Arial", -11}, {"coordinate plane", "The line y = b*x + c"}},
    .parts = kParts,
};

}  // namespace slopeplot
