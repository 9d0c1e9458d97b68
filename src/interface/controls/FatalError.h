#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "resources/JpegDecoder.h"

namespace kestrune {

// Ends the program with a clear message when it cannot work at all (a damaged embedded picture):
// the message goes to the standard error stream and, where a screen exists, into a message box;
// the exit status is 1.
[[noreturn]] void EndWithFatalError(const QString& message);

// An embedded picture of the given size; ends the program when it is missing or damaged.
QImage EmbeddedPictureOrEnd(const char* resourcePath, QSize size);

// The decoded picture; ends the program with the decoder's reason when there is none.
QImage DecodedOrEnd(DecodedPicture decoded);

}  // namespace kestrune
