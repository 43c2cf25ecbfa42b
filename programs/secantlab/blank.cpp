#include "secantlab/blank.h"

#include <array>

#include "graph/series_table.h"

namespace secantlab {
namespace {

using namespace form;

constexpr std::array kParts{
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 0, ScrollBarPart{-10, 10, true, "ScrollBar2Change"},
                    {"coefficient b", "the slope b of y = b*x + c, from -10 to 10"}},
    PartDescription{"ScrollBar3", {56, 136, 121, 17}, 1, ScrollBarPart{-10, 10, true, "ScrollBar3Change"},
                    {"coefficient c", "the intercept c of y = b*x + c, from -10 to 10"}},
    PartDescription{"ScrollBar4", {56, 224, 121, 17}, 2, ScrollBarPart{-200, 200, true, "ScrollBar4Change"},
                    {"abscissa of the point P0", "x0 = position / 20, from -10 to 10"}},
    PartDescription{"ScrollBar5", {56, 256, 121, 17}, 3, ScrollBarPart{-200, 200, true, "ScrollBar5Change"},
                    {"abscissa of the point P1", "x = position / 20, from -10 to 10: draws the secant through P0 and P1"}},
    PartDescription{"Button1", {48, 584, 75, 25}, 4, ButtonPart{"секушая", "Button1Click"},
                    {"секушая", "Shows the slope of the secant: K = (y - y0) / (x - x0) = delta y / delta x"}},
    PartDescription{"Button2", {48, 616, 75, 25}, 5, ButtonPart{"касательная", "Button2Click"},
                    {"касательная", "Shows the slope of the tangent: K = the limit of delta y / delta x as delta x tends to 0"}},
    PartDescription{"Image2", {520, 536, 228, 50}, kNoTabStop, ImagePart{"secant_slope.jpg", true, false},
                    {"slope of the secant", "K = (y - y0) / (x - x0) = delta y / delta x"}},
    PartDescription{"Image1", {520, 608, 228, 50}, kNoTabStop, ImagePart{"tangent_slope.jpg", true, false},
                    {"slope of the tangent", "K = the limit, as delta x tends to 0, of delta y / delta x"}},
};

}  // namespace

const FormDescription kBlank{
    .unit = "Blank",
    .caption = "Form1",
    .storedBounds = {0, 0, 696, 480},
    .horzScrollPosition = 18,
    .font = {"MS Sans Serif", -11},
    .chart = {graph::kLessonSeriesCount, "", {"Arial", -11},
              {"coordinate plane", "The line y = b*x + c, the points P0 and P1 on it with their guides, and the secant "
                                   "through them with its delta x leg"}},
    .parts = kParts,
};

}  // namespace secantlab
