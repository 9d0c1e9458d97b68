/*
 * Carries the chart dialog's choices to and from the program's settings, one key for each field of
 * ChartChoices. Both functions use the same keys and words, so what one writes the other reads
 * back.
 */
#include "chart/ChartSettings.h"

#include <QDir>
#include <cmath>

#include "chart/ChartContent.h"
#include "settings/ProgramSettings.h"

namespace kestrune {

namespace {

// These words are what the settings hold. Any text other than the PNG word reads as a PDF, so
// renaming that word would turn a remembered PNG into a PDF.
const QString kPdfText = QStringLiteral("pdf");
const QString kPngText = QStringLiteral("png");

}  // namespace

ChartChoices RememberedChartChoices() {
  // The side is read as a double, so a fraction can come back: 1200.5 differs from its floor,
  // 1200, and gives the default side rather than a cut-off one.
  const double side = RememberedNumber(settings_key::kChartSidePx, kChartDefaultSidePx,
                                       kChartSmallestSidePx, kChartLargestSidePx);
  return {RememberedText(settings_key::kChartFolder, QDir::homePath()),
          RememberedText(settings_key::kChartKind, kPdfText) == kPngText ? ChartKind::kPng
                                                                         : ChartKind::kPdf,
          RememberedChoice(settings_key::kChartLandscape, false),
          side == std::floor(side) ? static_cast<int>(side) : kChartDefaultSidePx};
}

void RememberChartChoices(const ChartChoices& choices) {
  RememberText(settings_key::kChartFolder, choices.folder);
  RememberText(settings_key::kChartKind, choices.kind == ChartKind::kPng ? kPngText : kPdfText);
  RememberChoice(settings_key::kChartLandscape, choices.landscape);
  RememberNumber(settings_key::kChartSidePx, choices.sidePx);
}

}  // namespace kestrune
