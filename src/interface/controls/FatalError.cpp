/*
 * Reports an error and exits; the picture functions pass on a valid image or end that way, so
 * their callers need no null check.
 */
#include "controls/FatalError.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "resources/EmbeddedResources.h"

namespace kestrune {

void EndWithFatalError(const QString& message) {
  std::fprintf(stderr, "Kestrune: %s\n", qUtf8Printable(message));
  // A modal box on the offscreen platform would wait for a click that cannot come.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QMessageBox::critical(nullptr, QStringLiteral("Kestrune"), message);
  }
  std::exit(EXIT_FAILURE);
}

QImage DecodedOrEnd(DecodedPicture decoded) {
  if (decoded.image.isNull()) {
    EndWithFatalError(decoded.error);
  }
  // A member is not moved implicitly on return, so the move is spelled out.
  return std::move(decoded.image);
}

QImage EmbeddedPictureOrEnd(const char* resourcePath, QSize size) {
  QImage picture = EmbeddedPicture(resourcePath, size);
  if (picture.isNull()) {
    EndWithFatalError(
        QStringLiteral("The embedded picture %1 cannot be read.").arg(QLatin1String(resourcePath)));
  }
  return picture;
}

}  // namespace kestrune
