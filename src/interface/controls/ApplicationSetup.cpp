#include "controls/ApplicationSetup.h"

#include <QApplication>
#include <QIcon>

#include "controls/DesignStyle.h"
#include "controls/FatalError.h"
#include "resources/EmbeddedResources.h"

namespace kestrune {

SettingsFileCheck SetUpApplication() {
  // The settings the user changes are remembered in the maker's folder of the user's
  // configuration: ~/.config/Brelvane/Kestrune.conf.
  const SettingsFileCheck settingsFile = UseProgramSettings();
  // Lets desktops match the windows with the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.brelvane.Kestrune"));
  QApplication::setStyle(new DesignStyle);  // the application takes ownership
  if (EmbeddedFontFamily().isEmpty()) {
    EndWithFatalError(QStringLiteral("The embedded font cannot be loaded."));
  }
  QApplication::setFont(InterfaceFont());
  return settingsFile;
}

void SetApplicationIcon() {
  QIcon icon;
  for (const char* resource : kIconResources) {
    icon.addFile(QString::fromLatin1(resource));
  }
  QApplication::setWindowIcon(icon);
}

}  // namespace kestrune
