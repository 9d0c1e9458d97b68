#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

namespace kestrune {

// Ends the program with a clear message when it cannot work at all (a damaged embedded picture):
// the message goes to the standard error stream and, where a screen exists, into a message box;
// the exit status is 1.
[[noreturn]] void EndWithFatalError(const QString& message);

// An embedded picture of the given size; ends the program when it is missing or damaged.
QImage EmbeddedPictureOrEnd(const char* resourcePath, QSize size);

// An embedded map decoded; ends the program when it is missing, damaged or of another size than
// the map it stands for.
QImage EmbeddedMapOrEnd(QByteArrayView jpeg, QSize size);

}  // namespace kestrune
