/*
 * Words a failed file write for the user: a head that names the path, then either the system's
 * error text or the kind of thing found there, with the target too when it differs from the path.
 */
#include "whentoobserve/FileFailureText.h"

#include <QFile>
#include <cstring>

#include "controls/Captions.h"

namespace kestrune {

namespace {

QString KindText(NotAFile kind, Language language) {
  switch (kind) {
    case NotAFile::kFolder:
      return Caption(language, "a folder", "folder");
    case NotAFile::kPipe:
      return Caption(language, "a named pipe (FIFO)", "potok nazwany (FIFO)");
    case NotAFile::kDevice:
      return Caption(language, "a device", "urządzenie");
    case NotAFile::kSocket:
      break;
  }
  // Sockets break out to here, so the function returns a text on every path.
  return Caption(language, "a socket", "gniazdo");
}

QString PathText(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace

QString FileReplacementFailureText(const FileReplacementFailure& failure, Language language) {
  const QString head =
      Caption(language, "cannot write %1: ", "nie można zapisać %1: ").arg(PathText(failure.path));
  if (const int* error = std::get_if<int>(&failure.reason)) {
    // The system's own words, in the language of its locale.
    return head + QString::fromLocal8Bit(std::strerror(*error));
  }
  const QString kind = KindText(std::get<NotAFile>(failure.reason), language);
  if (failure.target != failure.path) {
    // Filling both places in one arg call keeps a "%2" inside the target's path from being
    // replaced by the kind; head is joined afterwards, so its path is not searched.
    return head + Caption(language, "it leads to %1, %2, not a file",
                          "prowadzi do %1, a to jest %2, nie plik")
                      .arg(PathText(failure.target), kind);
  }
  return head + Caption(language, "it is %1, not a file", "to jest %1, nie plik").arg(kind);
}

}  // namespace kestrune
