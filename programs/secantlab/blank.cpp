#include "blank.h"

#include <array>

#include "graph/series_table.h"

namespace secantlab {
namespace {

using namespace window;

constexpr std::array kParts{
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 0, ScrollBarPart{-10, 10, true, "ScrollBar2Change"}},
    PartDescription{"ScrollBar3", {56, 136, 121, 17}, 1, ScrollBarPart{-10, 10, true, "ScrollBar3Change"}},
    PartDescription{"ScrollBar4", {56, 224, 121, 17}, 2, ScrollBarPart{-200, 200, true, "ScrollBar4Change"}},
    PartDescription{"ScrollBar5", {56, 256, 121, 17}, 3, ScrollBarPart{-200, 200, true, "ScrollBar5Change"}},
    PartDescription{"Button1", {48, 584, 75, 25}, 4, ButtonPart{"секушая", "Button1Click"}},
    PartDescription{"Button2", {48, 616, 75, 25}, 5, ButtonPart{"касательная", "Button2Click"}},
    PartDescription{"Image2", {520, 536, 228, 50}, kNoTabStop, ImagePart{":/pictures/secant_slope.jpg", true, false}},
    PartDescription{"Image1", {520, 608, 228, 50}, kNoTabStop, ImagePart{":/pictures/tangent_slope.jpg", true, false}},
};

}  // namespace

const FormDescription kBlank{
    .unit = "Blank",
    .caption = "Form1",
    .storedBounds = {0, 0, 696, 480},
    .horzScrollPosition = 18,
    .font = {"MS Sans Serif", -11},
    .chart = {graph::kLessonSeriesCount, "", {"Arial", -11}},
    .parts = kParts,
};

}  // namespace secantlab
