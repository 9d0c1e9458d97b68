#pragma once

#include <QString>
#include <QtGlobal>

namespace kestrune {

// The settings take a few kilobytes; a larger file is not the program's, and reading it would
// hold up the start and every later read of a setting.
inline constexpr qint64 kLargestSettingsFileBytes = 1024 * 1024;  // 1 MiB

// What a settings file is, before anything reads it.
struct SettingsFileCheck {
  enum class State {
    Readable,        // a regular file of at most kLargestSettingsFileBytes, or none at all
    NotRegularFile,  // a named pipe, a device, a folder, a socket: reading may wait forever
    TooLarge,        // more than kLargestSettingsFileBytes
  };
  State state = State::Readable;
  QString path;
  qint64 sizeBytes = 0;  // for TooLarge
};

// Looks at the file at `path` (following symbolic links) without opening it.
SettingsFileCheck CheckSettingsFile(const QString& path);

// Checks the two files the program's settings read from the user's configuration folder (the
// program's own, Brelvane/Kestrune.conf, and the maker's, Brelvane.conf, that the toolkit reads
// after it) before anything reads them; the organization's and the application's names must be
// set. When one of them cannot be read safely, the run keeps its settings in a folder of its own
// that is removed when the program ends: the run starts from the default settings, remembers
// what it changes until it ends, and leaves the user's files exactly as they are (the user may
// have put them there on purpose, and a file that is not the program's must never be overwritten).
// Returns the first file that could not be read, or a Readable check.
SettingsFileCheck KeepSettingsAwayFromUnreadableFiles();

// Names the program and its maker, so that its settings are read from the user's configuration
// (~/.config/Brelvane/Kestrune.conf), then keeps them away from files that cannot be read safely
// (KeepSettingsAwayFromUnreadableFiles), before anything reads them: what every run does, with its
// windows or without. Returns what KeepSettingsAwayFromUnreadableFiles returns.
SettingsFileCheck UseProgramSettings();

}  // namespace kestrune
