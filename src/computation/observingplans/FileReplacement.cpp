#include "observingplans/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace kestrune {

namespace {

constexpr mode_t kNewFileMode = 0644;
// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int kMostLinksFollowed = 40;

// What the failure names: the path asked for and where its links lead.
struct Destination {
  std::filesystem::path path;
  std::filesystem::path target;

  FileReplacementFailure Failure(std::variant<int, NotAFile> reason) const {
    return {path, target, reason};
  }
};

std::optional<NotAFile> KindOtherThanFile(mode_t mode) {
  if (S_ISDIR(mode)) {
    return NotAFile::kFolder;
  }
  if (S_ISFIFO(mode)) {
    return NotAFile::kPipe;
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return NotAFile::kDevice;
  }
  if (S_ISSOCK(mode)) {
    return NotAFile::kSocket;
  }
  return std::nullopt;
}

// Follows the path's symbolic links, looking at each name with lstat (which opens nothing), to
// the regular file to replace or the name to create; a failure for anything else standing there.
// A name that cannot be looked at is taken as it is: making the temporary file beside it then
// tells why it cannot be written.
std::variant<Destination, FileReplacementFailure> FollowLinks(const std::filesystem::path& path) {
  Destination destination{path, path};
  for (int followed = 0;; ++followed) {
    struct stat status {};
    if (lstat(destination.target.c_str(), &status) != 0) {
      return destination;
    }
    if (!S_ISLNK(status.st_mode)) {
      if (const std::optional<NotAFile> kind = KindOtherThanFile(status.st_mode)) {
        return destination.Failure(*kind);
      }
      return destination;
    }
    if (followed == kMostLinksFollowed) {
      // A loop, or a chain too long to follow: the links lead nowhere to name.
      return Destination{path, path}.Failure(ELOOP);
    }
    std::string linked(static_cast<std::size_t>(status.st_size) + 1, '\0');
    const ssize_t length = readlink(destination.target.c_str(), linked.data(), linked.size());
    if (length < 0) {
      return destination.Failure(errno);
    }
    linked.resize(static_cast<std::size_t>(length));
    // A relative link is read from the folder that holds it.
    destination.target = destination.target.parent_path() / linked;
  }
}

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

std::optional<FileReplacementFailure> ReplaceFileContents(const std::filesystem::path& path,
                                                          std::string_view contents) {
  const std::variant<Destination, FileReplacementFailure> followed = FollowLinks(path);
  if (const auto* failure = std::get_if<FileReplacementFailure>(&followed)) {
    return *failure;
  }
  const Destination& destination = std::get<Destination>(followed);
  const std::filesystem::path& file = destination.target;
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) {
    return destination.Failure(errno);
  }
  const bool written = WriteAll(descriptor, contents) && fchmod(descriptor, ModeFor(file)) == 0 &&
                       fsync(descriptor) == 0;
  const int writeError = errno;
  const bool closed = close(descriptor) == 0;
  if (!written || !closed) {
    const int error = written ? errno : writeError;
    unlink(temporary.c_str());
    return destination.Failure(error);
  }
  if (rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return destination.Failure(error);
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
