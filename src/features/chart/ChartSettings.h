#pragma once

#include <QString>

#include "chart/ChartFile.h"

namespace kestrune {

// The choices of the last chart saved, remembered between runs in the program's settings
// (settings/ProgramSettings.h): the folder it went to (the home folder until one is saved), PDF or
// PNG, a PDF's page in landscape or portrait, and a PNG's side in pixels (kChartSmallestSidePx to
// kChartLargestSidePx, whole). A missing or damaged value is the default: the home folder, a PDF
// in portrait, a side of kChartDefaultSidePx.
struct ChartChoices {
  QString folder;
  ChartKind kind = ChartKind::kPdf;
  bool landscape = false;
  int sidePx = 0;
};

ChartChoices RememberedChartChoices();
void RememberChartChoices(const ChartChoices& choices);

}  // namespace kestrune
