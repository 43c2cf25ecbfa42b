// The order Tab follows and the bars a user can reach come from the description alone: its tab orders,
// not its creation order, and only what it shows.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "form/parts.h"

namespace {

using namespace form;

// Created in an order unlike the tab order, with a hidden bar that has a tab stop, a button, a picture
// and a label with none, and a part whose name carries no number.
constexpr std::array kParts{
    PartDescription{"Edit1", {}, 4, EditPart{}},
    PartDescription{"ScrollBar3", {}, 1, ScrollBarPart{-10, 10, true, ""}},
    PartDescription{"Label1", {}, kNoTabStop, LabelPart{}},
    PartDescription{"ScrollBar5", {}, 3, ScrollBarPart{-200, 200, false, ""}},
    PartDescription{"ScrollBar2", {}, 0, ScrollBarPart{-10, 10, true, ""}},
    PartDescription{"Button1", {}, 2, ButtonPart{"go", ""}},
    PartDescription{"Image1", {}, kNoTabStop, ImagePart{"formula.jpg", true, false}},
    PartDescription{"ScrollBarX", {}, 5, ScrollBarPart{0, 1, true, ""}},
};
const FormDescription kForm{.unit = "Fixture", .caption = "Form1", .parts = kParts};

TEST(Parts, TabStopsFollowTheTabOrdersAndSkipWhatIsHiddenOrHasNoStop) {
  EXPECT_EQ(TabStops(kForm), (std::vector<std::string_view>{"ScrollBar2", "ScrollBar3", "Button1", "Edit1", "ScrollBarX"}));
}

TEST(Parts, BarsAreNumberedScrollBarsInCreationOrderAndTheHiddenOnesAreApart) {
  EXPECT_EQ(Bars(kForm), (std::vector<int>{3, 5, 2}));
  EXPECT_EQ(ReachableBars(kForm), (std::vector<int>{3, 2}));
  EXPECT_EQ(HiddenBars(kForm), (std::vector<int>{5}));
}

TEST(Parts, ButtonsEditsAndPartsByName) {
  EXPECT_EQ(Buttons(kForm), (std::vector<int>{1}));
  EXPECT_TRUE(HasEdit(kForm));
  EXPECT_FALSE(HasEdit(FormDescription{.parts = std::span(kParts).subspan(1, 2)}));
  ASSERT_NE(FindPart(kForm, "ScrollBar5"), nullptr);
  EXPECT_EQ(FindPart(kForm, "ScrollBar5")->tabOrder, 3);
  EXPECT_EQ(FindPart(kForm, "ScrollBar9"), nullptr);
}

}  // namespace
