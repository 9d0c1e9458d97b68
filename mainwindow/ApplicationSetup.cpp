#include "ApplicationSetup.h"

#include <QApplication>

#include "DesignStyle.h"
#include "EmbeddedResources.h"
#include "FatalError.h"

namespace kestrune {

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Kestrune"));
  QApplication::setStyle(new DesignStyle);  // the application takes ownership
  if (EmbeddedFontFamily().isEmpty()) {
    EndWithFatalError(QStringLiteral("The embedded font cannot be loaded."));
  }
  QApplication::setFont(InterfaceFont());
}

}  // namespace kestrune
