#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

// The toolkit reads a settings file once per process and keeps what it read. To have the program
// read a file as a new run would, a test gives it a file that no QSettings of the process has read
// yet: these name a new application each time, so that QSettings() reads a new file in the
// organization's folder of the isolated configuration (support/IsolatedSettings.h).

// Starts the settings afresh from a file holding `text`; whether the file was written.
inline bool StartSettingsFrom(const QByteArray& text) {
  static int runs = 0;
  QCoreApplication::setApplicationName(QStringLiteral("settings-run-%1").arg(++runs));
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QLatin1Char('/') + QCoreApplication::organizationName());
  QFile file(folder.filePath(QCoreApplication::applicationName() + QLatin1String(".conf")));
  return folder.mkpath(QStringLiteral(".")) && file.open(QIODevice::WriteOnly) &&
         file.write(text) == text.size();
}

// The text of the settings file as written so far.
inline QByteArray SettingsFileText() {
  QSettings settings;
  settings.sync();
  QFile file(settings.fileName());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the settings written so far as the next run reads them, from their file.
inline bool StartSettingsAgain() {
  return StartSettingsFrom(SettingsFileText());
}
