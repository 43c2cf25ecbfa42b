// The README's screenshots are what the programs show now: rendering the typical states again gives
// the committed pictures pixel for pixel. After a deliberate change of the picture, ./lab screenshots
// writes them anew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "typical_states.h"
#include "window/application.h"

#ifndef SCREENSHOT_FOLDER
#error "SCREENSHOT_FOLDER must name the folder of the committed screenshots"
#endif

TEST(Screenshots, CommittedPicturesAreCurrent) {
  for (const auto& shot : screenshots::RenderTypicalStates()) {
    const QImage committed = QImage(QStringLiteral(SCREENSHOT_FOLDER "/") + shot.program + ".png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(committed.isNull()) << shot.program.toStdString() << ": no committed screenshot";
    ASSERT_EQ(committed.size(), shot.picture.size()) << shot.program.toStdString();
    int differing = 0;
    for (int y = 0; y < committed.height(); ++y) {
      for (int x = 0; x < committed.width(); ++x) differing += committed.pixel(x, y) != shot.picture.pixel(x, y);
    }
    EXPECT_EQ(differing, 0) << shot.program.toStdString() << ": the screenshot is stale; run ./lab screenshots";
  }
}
