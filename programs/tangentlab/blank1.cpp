#include "tangentlab/blank1.h"

#include <array>

#include "graph/series_table.h"

namespace tangentlab {
namespace {

using namespace form;

constexpr FontSpec kBoxFont{"MS Sans Serif", -24};

constexpr std::array kParts{
    PartDescription{"Label1", {840, 59, 69, 29}, kNoTabStop, LabelPart{" tg(a)=", graph::kWhite, kBoxFont},
                    {"tg(a)=", "Caption of the slope of the tangent"}},
    PartDescription{"ScrollBar1", {56, 88, 121, 17}, 0, ScrollBarPart{-20, 20, true, "ScrollBar1Change"},
                    {"coefficient a", "a of y = a*x^2 + b*x + c: position / 5, from -4 to 4"}},
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 1, ScrollBarPart{-10, 10, true, "ScrollBar2Change"},
                    {"coefficient b", "b of y = a*x^2 + b*x + c, from -10 to 10"}},
    PartDescription{"ScrollBar3", {56, 136, 121, 17}, 2, ScrollBarPart{-10, 10, true, "ScrollBar3Change"},
                    {"coefficient c", "c of y = a*x^2 + b*x + c, from -10 to 10"}},
    PartDescription{"ScrollBar4", {56, 224, 121, 17}, 3, ScrollBarPart{-200, 200, true, "ScrollBar4Change"},
                    {"abscissa of the point P0", "x0 = position / 20, from -10 to 10: the point where the tangent touches"}},
    // Bound but hidden for good: nothing a user does can move it.
    PartDescription{"ScrollBar5", {56, 256, 121, 17}, 4, ScrollBarPart{-200, 200, false, "ScrollBar5Change"},
                    {"abscissa of the point P1", "x1 = position / 20, from -10 to 10"}},
    PartDescription{"Edit1", {904, 56, 121, 37}, 5, EditPart{kBoxFont},
                    {"slope of the tangent", "tg(a), the slope of the tangent at P0"}},
};

}  // namespace

const FormDescription kBlank1{
    .unit = "Blank1",
    .caption = "Form1",
    .storedBounds = {192, 114, 696, 480},
    .horzScrollPosition = 354,
    .font = {"MS Sans Serif", -11},
    .chart = {graph::kLessonSeriesCount, "TChart", {"Arial", -19},
              {"coordinate plane", "The parabola y = a*x^2 + b*x + c, the point P0 on it, the tangent at P0 and the arc "
                                   "that marks the tangent's angle with the x-axis"}},
    .parts = kParts,
};

}  // namespace tangentlab
