/*
 * Describes the window of the line lesson as constant data: a chart and two bars, whose part and
 * handler names form.cpp must repeat exactly. Both bars have the divisor 1, so position -3 on the
 * second one means c = -3.
 */
#include "slopeplot/blank.h"

#include <array>

#include "form/texts.h"
#include "graph/series_table.h"

namespace slopeplot {
namespace {

using namespace form;

// The FORM_TEXTs are what a reader says of each part; their translations are in translations/.
constexpr std::array kParts{
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 0, ScrollBarPart{-10, 10, true, "ScrollBar2Change", {"b", 1}},
                    {FORM_TEXT("slopeplot", "coefficient b"),
                     FORM_TEXT("slopeplot", "the slope b of y = b·x + c, from −10 to 10")}},
    PartDescription{"ScrollBar3", {56, 136, 121, 17}, 1, ScrollBarPart{-10, 10, true, "ScrollBar3Change", {"c", 1}},
                    {FORM_TEXT("slopeplot", "coefficient c"),
                     FORM_TEXT("slopeplot", "the intercept c of y = b·x + c, from −10 to 10")}},
};

}  // namespace

// This chart takes its own series count, not the kLessonSeriesCount of the other two lessons'
// windows.
const FormDescription kBlank{
    .unit = "Blank",
    .caption = "Form1",
    .storedBounds = {165, 206, 696, 480},
    .horzScrollPosition = 18,
    .font = {"MS Sans Serif", -11},
    .chart = {graph::kSlopeplotSeriesCount, "", {"Arial", -11},
              {FORM_TEXT("slopeplot", "coordinate plane"), texts::kEmptyPlane}},
    .parts = kParts,
};

}  // namespace slopeplot
