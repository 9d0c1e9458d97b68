#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

namespace kestrune {

// What stands at a path instead of a regular file, so that no text is written there.
enum class NotAFile { kFolder, kPipe, kDevice, kSocket };

// Why a file was not written: the system's error number, or what stands in the file's place.
struct FileReplacementFailure {
  std::filesystem::path path;    // the path asked for
  std::filesystem::path target;  // where its symbolic links lead; the path itself without one
  std::variant<int, NotAFile> reason;

  bool operator==(const FileReplacementFailure&) const = default;
};

// Writes `contents` as the file at `path`, creating it or replacing it whole: the text goes to a
// temporary file in the same folder (".NAME.XXXXXX"), is flushed to the disk (fsync), and is then
// renamed over the file, which the file system does in one step, so a reader sees the old file or
// the new one and a failure at any point leaves the old file as it was and no temporary file
// behind. A replaced file keeps its permission bits, a new one gets rw-r--r--; the folder is
// flushed after the rename so the new name survives a crash.
//
// A symbolic link is written through: its target, followed along a chain of links, is the file
// replaced (in the target's folder), and the links stay as they were. A link that leads nowhere
// gets its target created, as writing to the link's name would: the name the user chose then
// holds the text, and nothing existing is lost. A folder, a named pipe, a device or a socket,
// at the path or where its links lead, is refused without being opened, so that nothing blocks
// on a pipe without a reader and no device receives the text.
//
// nullopt when the file is in place; otherwise the path, the links' target and the reason, for
// the interface to word.
std::optional<FileReplacementFailure> ReplaceFileContents(const std::filesystem::path& path,
                                                          std::string_view contents);

}  // namespace kestrune
