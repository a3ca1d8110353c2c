#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace lumivox::testing {

// How the writes into a folder are made to fail.
enum class WriteObstacle {
  FileSizeLimit,   // a file-size limit of a few bytes, as a nearly full disk cuts a write short
  FullFileSystem,  // the folder is a small file system with no room left
  ReadOnlyFolder,  // the folder is mounted read-only (or, without mount rights, has no write permission)
};

const char* nameOf(WriteObstacle obstacle);
// How GoogleTest shows the obstacle in a test's name.
inline void PrintTo(WriteObstacle obstacle, std::ostream* out) { *out << nameOf(obstacle); }

struct ObstructedWrite {
  std::optional<std::string> skipped;  // why the obstacle cannot be made on this machine
  bool setUp = true;                   // false when making it failed where it should have worked
  bool failureReported = false;        // the writer said that it failed
  bool folderUnchanged = false;        // every file of the folder as it was, byte for byte, and none added
};

// Runs `write` in a child process in which writes into `folder` fail the given way; `write` returns true when
// it reported a failure. Works as root, where permissions do not stop writes: the child has a mount
// namespace of its own, so its mounts vanish with it.
ObstructedWrite writeObstructed(WriteObstacle obstacle, const std::filesystem::path& folder,
                                const std::function<bool()>& write);

}  // namespace lumivox::testing
