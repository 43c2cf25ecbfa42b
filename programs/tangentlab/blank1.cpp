/*
 * Describes the parabola lesson's window as constant data: five bars, a caption and an edit box,
 * joined with a titled chart in kBlank1. The form finds the bars and the box by name and supplies
 * a handler for each handler name, so a renamed entry must be changed in form.cpp too. Positions
 * are whole numbers with a divisor beside the symbol: the a bar runs from -20 to 20 with 5, so
 * position 7 means 1.4 and the ends are -4 and 4. The x0 bar divides by 20, which makes one step
 * 0.05.
 */
#include "tangentlab/blank1.h"

#include <array>

#include "form/texts.h"
#include "graph/series_table.h"

namespace tangentlab {
namespace {

using namespace form;

// Shared by the caption and the edit box, so that "tg(a)=" and the number after it are set in the
// same type.
constexpr FontSpec kBoxFont{"MS Sans Serif", -24};

// The FORM_TEXTs are what a reader says of each part; their translations are in translations/.
constexpr std::array kParts{
    PartDescription{"Label1", {840, 59, 69, 29}, kNoTabStop, LabelPart{" tg(a)=", graph::kWhite, kBoxFont},
                    {FORM_TEXT("tangentlab", "tg(a) ="),
                     FORM_TEXT("tangentlab", "Caption of the slope of the tangent")}},
    PartDescription{"ScrollBar1", {56, 88, 121, 17}, 0, ScrollBarPart{-20, 20, true, "ScrollBar1Change", {"a", 5}},
                    {FORM_TEXT("tangentlab", "coefficient a"),
                     FORM_TEXT("tangentlab", "a in y = a·x² + b·x + c, from −4 to 4 in steps of 0.2")}},
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 1, ScrollBarPart{-10, 10, true, "ScrollBar2Change", {"b", 1}},
                    {FORM_TEXT("tangentlab", "coefficient b"),
                     FORM_TEXT("tangentlab", "b in y = a·x² + b·x + c, from −10 to 10")}},
    PartDescription{"ScrollBar3", {56, 136, 121, 17}, 2, ScrollBarPart{-10, 10, true, "ScrollBar3Change", {"c", 1}},
                    {FORM_TEXT("tangentlab", "coefficient c"),
                     FORM_TEXT("tangentlab", "c in y = a·x² + b·x + c, from −10 to 10")}},
    PartDescription{"ScrollBar4", {56, 224, 121, 17}, 3, ScrollBarPart{-200, 200, true, "ScrollBar4Change", {"x0", 20}},
                    {FORM_TEXT("tangentlab", "abscissa of the point P0"),
                     FORM_TEXT("tangentlab", "x0, from −10 to 10 in steps of 0.05: where the tangent touches the parabola")}},
    // Bound but hidden for good: nothing a user does can move it.
    PartDescription{"ScrollBar5", {56, 256, 121, 17}, 4, ScrollBarPart{-200, 200, false, "ScrollBar5Change", {"x1", 20}},
                    {FORM_TEXT("tangentlab", "abscissa of the point P1"),
                     FORM_TEXT("tangentlab", "x1, from −10 to 10 in steps of 0.05")}},
    PartDescription{"Edit1", {904, 56, 121, 37}, 5, EditPart{kBoxFont},
                    {FORM_TEXT("tangentlab", "slope of the tangent"),
                     FORM_TEXT("tangentlab", "tg(a), the slope of the tangent at P0")}},
};

}  // namespace

// The hidden ScrollBar5 has to stay in the parts, because the form's constructor asks for it by
// name. As in the other windows, blank1.h must be included here for the const object to be visible
// to form.cpp.
const FormDescription kBlank1{
    .unit = "Blank1",
    .caption = "Form1",
    .storedBounds = {192, 114, 696, 480},
    .horzScrollPosition = 354,
    .font = {"MS Sans Serif", -11},
    .chart = {graph::kLessonSeriesCount, "TChart", {"Arial", -19},
              {FORM_TEXT("tangentlab", "coordinate plane"), texts::kEmptyPlane}},
    .parts = kParts,
};

}  // namespace tangentlab
