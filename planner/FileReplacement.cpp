#include "planner/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kestrune {

namespace {

constexpr mode_t kNewFileMode = 0644;

std::string Failure(const std::filesystem::path& path, int error) {
  return "cannot write " + path.string() + ": " + std::generic_category().message(error);
}

// Writes everything, going on after short writes and interruptions; false with errno set.
bool WriteAll(int descriptor, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(descriptor, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

mode_t ModeFor(const std::filesystem::path& path) {
  struct stat existing {};
  return stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : kNewFileMode;
}

}  // namespace

std::optional<std::string> ReplaceFileContents(const std::filesystem::path& path,
                                               std::string_view contents) {
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) {
    return Failure(path, errno);
  }
  const bool written = WriteAll(descriptor, contents) && fchmod(descriptor, ModeFor(path)) == 0 &&
                       fsync(descriptor) == 0;
  const int writeError = errno;
  const bool closed = close(descriptor) == 0;
  if (!written || !closed) {
    const int error = written ? errno : writeError;
    unlink(temporary.c_str());
    return Failure(path, error);
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return Failure(path, error);
  }
  // The rename is done; flushing the folder only makes it outlast a crash, so a folder that
  // cannot be opened or flushed does not undo it.
  const int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (folderDescriptor >= 0) {
    fsync(folderDescriptor);
    close(folderDescriptor);
  }
  return std::nullopt;
}

}  // namespace kestrune
