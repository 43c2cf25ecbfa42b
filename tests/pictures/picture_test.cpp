// The two slope-formula pictures as secantlab embeds them: read back from the compiled resources,
// checked as files (JFIF, 96 dpi, baseline) and as pictures (size, white margin, and the ink of
// every element inside its own box).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Where each element of a formula puts its ink: inclusive columns and rows counted from 0 at the
// top left. The pictures are 228 x 50 and all ink lies above row 37.
struct Box {
  const char* picture;
  const char* element;
  int left, right, top, bottom;
};

const Box kBoxes[] = {
    // K with subscript секушей = (y - y0)/(x - x0) = Δy/Δx
    {"secant_slope", "K", 12, 23, 6, 21},
    {"secant_slope", "subscript", 27, 90, 12, 25},
    {"secant_slope", "equals", 93, 100, 13, 18},
    {"secant_slope", "numerator_y_minus_y0", 103, 140, 2, 15},
    {"secant_slope", "bar_of_differences", 103, 140, 16, 17},
    {"secant_slope", "denominator_x_minus_x0", 103, 140, 18, 32},
    {"secant_slope", "second_equals", 146, 153, 16, 21},
    {"secant_slope", "numerator_delta_y", 160, 196, 0, 18},
    {"secant_slope", "bar_of_deltas", 160, 196, 19, 20},
    {"secant_slope", "denominator_delta_x", 160, 196, 21, 36},
    // K with subscript касательной = lim over Δx → 0 of Δy/Δx
    {"tangent_slope", "K", 4, 16, 4, 20},
    {"tangent_slope", "subscript", 19, 116, 9, 21},
    {"tangent_slope", "equals", 121, 129, 9, 14},
    {"tangent_slope", "lim", 138, 174, 0, 23},
    {"tangent_slope", "delta_x_to_0", 136, 174, 24, 36},
    {"tangent_slope", "numerator_delta_y", 179, 210, 0, 16},
    {"tangent_slope", "bar_of_deltas", 179, 210, 17, 18},
    {"tangent_slope", "denominator_delta_x", 179, 210, 19, 35},
};

// Ink is what a black stroke leaves after JPEG compression; white is what the background keeps.
constexpr int kInkBelow = 128;
constexpr int kWhiteAbove = 200;

QByteArray PictureBytes(const std::string& picture) {
  QFile file(QString::fromStdString(":/pictures/" + picture + ".jpg"));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no resource " << file.fileName().toStdString();
    return {};
  }
  return file.readAll();
}

QImage PictureImage(const std::string& picture) {
  const QImage image = QImage::fromData(PictureBytes(picture), "JPEG");
  if (image.isNull()) ADD_FAILURE() << picture << " does not decode as JPEG";
  return image.convertToFormat(QImage::Format_Grayscale8);
}

int GrayAt(const QImage& image, int column, int row) { return image.constScanLine(row)[column]; }

// The markers of the segments before the image data, in file order.
std::vector<unsigned char> MarkersBeforeScan(const QByteArray& bytes) {
  std::vector<unsigned char> markers;
  const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  qsizetype pos = 2;  // after the start-of-image marker
  while (pos + 4 <= bytes.size() && at(pos) == 0xFF) {
    const unsigned char marker = at(pos + 1);
    markers.push_back(marker);
    if (marker == 0xDA)  // start of scan: entropy-coded data follows
      break;
    pos += 2 + (at(pos + 2) << 8 | at(pos + 3));
  }
  return markers;
}

class PictureFile : public testing::TestWithParam<const char*> {};

TEST_P(PictureFile, IsBaselineJfifAt96DotsPerInch) {
  const QByteArray bytes = PictureBytes(GetParam());
  ASSERT_GE(bytes.size(), 20);
  const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  ASSERT_EQ(at(0), 0xFF);
  ASSERT_EQ(at(1), 0xD8) << "no start-of-image marker";
  ASSERT_EQ(at(3), 0xE0) << "the first segment is not APP0";
  EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
  EXPECT_EQ(at(13), 1) << "density unit is not dots per inch";
  EXPECT_EQ(at(14) << 8 | at(15), 96) << "horizontal density";
  EXPECT_EQ(at(16) << 8 | at(17), 96) << "vertical density";

  const std::vector<unsigned char> markers = MarkersBeforeScan(bytes);
  ASSERT_FALSE(markers.empty());
  EXPECT_EQ(markers.back(), 0xDA) << "no start of scan";
  int baselineFrames = 0;
  for (unsigned char marker : markers) {
    // Frame markers are C0 to CF except DHT (C4), JPG (C8) and DAC (CC).
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (marker == 0xC0)
      ++baselineFrames;
    else
      EXPECT_FALSE(frame) << "frame marker FF" << std::hex << int(marker) << " is not baseline";
  }
  EXPECT_EQ(baselineFrames, 1);
}

TEST_P(PictureFile, Is228By50WithTheBottomThirteenRowsWhite) {
  const QImage image = PictureImage(GetParam());
  ASSERT_EQ(image.width(), 228);
  ASSERT_EQ(image.height(), 50);
  for (int row = 37; row < 50; ++row) {
    for (int column = 0; column < 228; ++column)
      ASSERT_GT(GrayAt(image, column, row), kWhiteAbove) << "column " << column << " row " << row;
  }
}

TEST_P(PictureFile, HasNoInkOutsideTheElementBoxes) {
  const std::string picture = GetParam();
  const QImage image = PictureImage(picture);
  ASSERT_EQ(image.size(), QSize(228, 50));
  int stray = 0;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if (GrayAt(image, column, row) >= kInkBelow) continue;
      bool inside = false;
      for (const Box& box : kBoxes) {
        inside = inside || (box.picture == picture && column >= box.left && column <= box.right && row >= box.top &&
                            row <= box.bottom);
      }
      if (!inside && ++stray <= 5)
        ADD_FAILURE() << "ink at column " << column << " row " << row << ", gray " << GrayAt(image, column, row);
    }
  }
  EXPECT_EQ(stray, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFile, testing::Values("secant_slope", "tangent_slope"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

void PrintTo(const Box& box, std::ostream* out) {
  *out << box.picture << " " << box.element << ": columns " << box.left << " to " << box.right << ", rows " << box.top
       << " to " << box.bottom;
}

class ElementBox : public testing::TestWithParam<Box> {};

TEST_P(ElementBox, HoldsInk) {
  const Box& box = GetParam();
  const QImage image = PictureImage(box.picture);
  ASSERT_EQ(image.size(), QSize(228, 50));
  int ink = 0;
  for (int row = box.top; row <= box.bottom; ++row) {
    for (int column = box.left; column <= box.right; ++column) ink += GrayAt(image, column, row) < kInkBelow;
  }
  EXPECT_GT(ink, 0) << box.element << " of " << box.picture << " is blank";
}

INSTANTIATE_TEST_SUITE_P(Elements, ElementBox, testing::ValuesIn(kBoxes), [](const testing::TestParamInfo<Box>& info) {
  return std::string(info.param.picture) + "_" + info.param.element;
});

}  // namespace
