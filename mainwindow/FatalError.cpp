#include "FatalError.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace kestrune {

void EndWithFatalError(const QString& message) {
  std::fprintf(stderr, "Kestrune: %s\n", qUtf8Printable(message));
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QMessageBox::critical(nullptr, QStringLiteral("Kestrune"), message);
  }
  std::exit(EXIT_FAILURE);
}

}  // namespace kestrune
