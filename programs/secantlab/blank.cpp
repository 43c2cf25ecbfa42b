/*
 * Describes the secant lesson's window as constant data: four bars, two buttons and two pictures,
 * joined with a chart in kBlank. The code in form.cpp meets this table through strings alone: its
 * constructor looks parts up by name, and each handler name given here must also stand in its
 * handler table. Bars hold whole positions, and the number beside a bar's symbol divides them: the
 * x0 bar runs from -200 to 200 with 20, so position -60 means -3 and one step is 0.05. The bars
 * for b and c use 1, so there position and value are the same.
 */
#include "secantlab/blank.h"

#include <array>

#include "form/texts.h"
#include "graph/series_table.h"

namespace secantlab {
namespace {

using namespace form;

// The FORM_TEXTs are what a reader says of each part; their translations are in translations/. A
// picture's name is its formula in words.
constexpr std::array kParts{
    PartDescription{"ScrollBar2", {56, 112, 121, 17}, 0, ScrollBarPart{-10, 10, true, "ScrollBar2Change", {"b", 1}},
                    {FORM_TEXT("secantlab", "coefficient b"),
                     FORM_TEXT("secantlab", "the slope b of y = b·x + c, from −10 to 10")}},
    PartDescription{"ScrollBar3", {56, 136, 121, 17}, 1, ScrollBarPart{-10, 10, true, "ScrollBar3Change", {"c", 1}},
                    {FORM_TEXT("secantlab", "coefficient c"),
                     FORM_TEXT("secantlab", "the intercept c of y = b·x + c, from −10 to 10")}},
    PartDescription{"ScrollBar4", {56, 224, 121, 17}, 2, ScrollBarPart{-200, 200, true, "ScrollBar4Change", {"x0", 20}},
                    {FORM_TEXT("secantlab", "abscissa of the point P0"),
                     FORM_TEXT("secantlab", "x0, from −10 to 10 in steps of 0.05")}},
    PartDescription{"ScrollBar5", {56, 256, 121, 17}, 3, ScrollBarPart{-200, 200, true, "ScrollBar5Change", {"x", 20}},
                    {FORM_TEXT("secantlab", "abscissa of the point P1"),
                     FORM_TEXT("secantlab", "x, from −10 to 10 in steps of 0.05: draws the secant through P0 and P1")}},
    PartDescription{"Button1", {48, 584, 75, 25}, 4, ButtonPart{"секушая", "Button1Click", "Image2", "ru"},
                    {FORM_TEXT("secantlab", "secant"), FORM_TEXT("secantlab", "Shows the slope formula of the secant")}},
    PartDescription{"Button2", {48, 616, 75, 25}, 5, ButtonPart{"касательная", "Button2Click", "Image1", "ru"},
                    {FORM_TEXT("secantlab", "tangent"), FORM_TEXT("secantlab", "Shows the slope formula of the tangent")}},
    PartDescription{"Image2", {520, 536, 228, 50}, kNoTabStop, ImagePart{"secant_slope.jpg", true, false},
                    {FORM_TEXT("secantlab", "K of the secant equals (y minus y0) divided by (x minus x0), "
                                            "equals delta y divided by delta x"),
                     FORM_TEXT("secantlab", "The slope formula of the secant")}},
    PartDescription{"Image1", {520, 608, 228, 50}, kNoTabStop, ImagePart{"tangent_slope.jpg", true, false},
                    {FORM_TEXT("secantlab", "K of the tangent equals the limit of delta y divided by delta x "
                                            "as delta x tends to 0"),
                     FORM_TEXT("secantlab", "The slope formula of the tangent")}},
};

}  // namespace

// The extern declaration in blank.h gives this const object external linkage; without that include
// it would be private to this file and form.cpp could not link to it. The designated initializers
// must keep the order in which FormDescription declares its members. kParts has static storage, so
// it lasts as long as the description that is built from it.
const FormDescription kBlank{
    .unit = "Blank",
    .caption = "Form1",
    .storedBounds = {0, 0, 696, 480},
    .horzScrollPosition = 18,
    .font = {"MS Sans Serif", -11},
    .chart = {graph::kLessonSeriesCount, "", {"Arial", -11},
              {FORM_TEXT("secantlab", "coordinate plane"), texts::kEmptyPlane}},
    .parts = kParts,
};

}  // namespace secantlab
