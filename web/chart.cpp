#include "web/chart.h"

#include "web/bridge.h"

namespace web {

void Chart::EmptyAll() {
  for (int i = 0; i < store_.SeriesCount(); ++i) store_.EmptySeries(i);
  MarkDirty();
}

void Chart::MarkDirty() {
  if (dirty_) return;
  dirty_ = true;
  lesson_request_paint();
}

}  // namespace web
