#pragma once

#include "program/CommandLine.h"

namespace kestrune {

// Writes the chart that the command line asks for (CommandLineRequest::Action::WriteChart), without
// a display: the toolkit runs on its offscreen platform, for the fonts. The chart
// (chart/ChartFile.h) shows the Moon at the run's instant (now when the line gives none) from the
// line's observer's place, in the line's orientation, with the feature that --mark names marked as
// the search marks it and the field of the line's instrument standing on it (at the disk's centre
// without one), the instrument described in the header, in English, on a page of the locale's paper
// in portrait (a PDF) or as a picture of the line's side, kChartDefaultSidePx unless given (a PNG);
// the remembered place, orientation, grid, names and instrument in use hold where the line gives
// none. Says on the standard error what goes wrong, and returns the program's status: 0 when the
// file is written; kTerminalRefusalStatus (terminal/TerminalAnswers.h) when --mark names no one
// feature (with close names) or the file cannot be written (the path and the reason; any file there
// left as it was); 1 when the program's font cannot be loaded. `programName` is main()'s first
// argument.
int WriteChartOnTerminal(const CommandLineRequest& request, char* programName);

}  // namespace kestrune
