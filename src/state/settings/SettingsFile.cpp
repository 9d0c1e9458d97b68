#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kestrune {

SettingsFileCheck CheckSettingsFile(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists()) {
    return {SettingsFileCheck::State::Readable, path, 0};
  }
  if (!file.isFile()) {
    return {SettingsFileCheck::State::NotRegularFile, path, 0};
  }
  if (file.size() > kLargestSettingsFileBytes) {
    return {SettingsFileCheck::State::TooLarge, path, file.size()};
  }
  return {SettingsFileCheck::State::Readable, path, 0};
}

SettingsFileCheck KeepSettingsAwayFromUnreadableFiles() {
  // Where the toolkit's settings look in the user's scope on this platform.
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  const QString maker = QCoreApplication::organizationName();
  for (const QString& name :
       {maker + QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1String(".conf"),
        maker + QLatin1String(".conf")}) {
    const SettingsFileCheck check = CheckSettingsFile(folder.filePath(name));
    if (check.state == SettingsFileCheck::State::Readable) {
      continue;
    }
    // Removed when the program ends. Should no temporary folder be made, the settings go under
    // /dev/null, where no file can be read or written: they are then not even kept for the run.
    static const QTemporaryDir runFolder;
    const QString runPath = runFolder.isValid() ? runFolder.path() : QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, runPath);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, runPath);
    return check;
  }
  return {};
}

SettingsFileCheck UseProgramSettings() {
  QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));
  QCoreApplication::setOrganizationName(QStringLiteral("Brelvane"));
  // Before anything reads a setting: the first QSettings made reads its files at once.
  return KeepSettingsAwayFromUnreadableFiles();
}

}  // namespace kestrune
