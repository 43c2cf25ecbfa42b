#pragma once
// Chart1 on a page: the observed series, whose first change after a frame asks the page for one.
#include "form/observed_series.h"

namespace web {

class Chart final : public form::ObservedSeries {
 public:
  explicit Chart(int seriesCount) : ObservedSeries(seriesCount) {}

 private:
  void FrameDue() override;
};

}  // namespace web
