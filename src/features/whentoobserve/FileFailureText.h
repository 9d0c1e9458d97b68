#pragma once

#include <QString>

#include "catalog/Language.h"
#include "observingplans/FileReplacement.h"

namespace kestrune {

// Why a file was not written, in the language, naming the path: the system's reason as the system
// words it ("cannot write /home/ann/plan.ics: Permission denied"), or what stands in the file's
// place, and where a link led when it led elsewhere ("cannot write /home/ann/plan.ics: it leads to
// /dev/null, a device, not a file").
QString FileReplacementFailureText(const FileReplacementFailure& failure, Language language);

}  // namespace kestrune
