#pragma once

#include <QString>

#include "catalog/Language.h"
#include "chart/ChartFile.h"

namespace kestrune {

// Why a chart's file was not written, in the language, naming the path and the system's reason:
// "cannot write /home/ann/moon.pdf: No space left on device", "nie można utworzyć
// /home/ann/mapy/moon.pdf: No such file or directory".
QString ChartFileFailureText(const ChartFileFailure& failure, Language language);

}  // namespace kestrune
