/*
 * Words a failed write by the step it stopped at, naming the path and, where the step carries one,
 * the system's reason.
 */
#include "chart/ChartFailureText.h"

#include "controls/Captions.h"

namespace kestrune {

QString ChartFileFailureText(const ChartFileFailure& failure, Language language) {
  switch (failure.step) {
    case ChartFileStep::kCreate:
      // One arg call fills both places, so a "%2" within the path is kept as it stands.
      return Caption(language, "cannot create %1: %2", "nie można utworzyć %1: %2")
          .arg(failure.path, failure.reason);
    case ChartFileStep::kWrite:
      return Caption(language, "cannot write %1: %2", "nie można zapisać %1: %2")
          .arg(failure.path, failure.reason);
    case ChartFileStep::kPaint:
      break;
  }
  return Caption(language, "cannot draw the chart for %1", "nie można narysować mapki do %1")
      .arg(failure.path);
}

}  // namespace kestrune
