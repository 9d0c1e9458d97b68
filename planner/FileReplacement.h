#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// Writes `contents` as the file at `path`, creating it or replacing it whole: the text goes to a
// temporary file in the same folder (".NAME.XXXXXX"), is flushed to the disk (fsync), and is then
// renamed over `path`, which the file system does in one step, so a reader sees the old file or
// the new one and a failure at any point leaves the old file as it was and no temporary file
// behind. A replaced file keeps its permission bits, a new one gets rw-r--r--; the folder is
// flushed after the rename so the new name survives a crash.
//
// nullopt when the file is in place; otherwise a sentence naming the file and the system's
// reason: "cannot write /home/ann/plan.ics: Permission denied".
std::optional<std::string> ReplaceFileContents(const std::filesystem::path& path,
                                               std::string_view contents);

}  // namespace kestrune
