#include "blank1.h"

#include <array>

#include "graph/series_table.h"

namespace tangentlab {
namespace {

using namespace window;

constexpr FontSpec kBoxFont{"MS Sans Serif", -24};

constexpr std::array kParts{
    PartDescription{"Label1", {840, 59, 69, 29}, kNoTabStop, LabelPart{" tg(a)=", kClWhite, kBoxFont}},
    PartDescription{"ScrollBar1", {56, 88, 121, 17}, 0, ScrollBarPart{-20, 20, true, "ScrollBar1Change"}},
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 1, ScrollBarPart{-10, 10, true, "ScrollBar2Change"}},
    PartDescription{"ScrollBar3", {56, 136, 121, 17}, 2, ScrollBarPart{-10, 10, true, "ScrollBar3Change"}},
    PartDescription{"ScrollBar4", {56, 224, 121, 17}, 3, ScrollBarPart{-200, 200, true, "ScrollBar4Change"}},
    // Bound but hidden for good: nothing a user does can move it.
    PartDescription{"ScrollBar5", {56, 256, 121, 17}, 4, ScrollBarPart{-200, 200, false, "ScrollBar5Change"}},
    PartDescription{"Edit1", {904, 56, 121, 37}, 5, EditPart{kBoxFont}},
};

}  // namespace

const FormDescription kBlank1{
    .unit = "Blank1",
    .caption = "Form1",
    .storedBounds = {192, 114, 696, 480},
    .horzScrollPosition = 354,
    .font = {"MS Sans Serif", -11},
    .chart = {graph::kLessonSeriesCount, "TChart", {"Arial", -19}},
    .parts = kParts,
};

}  // namespace tangentlab
