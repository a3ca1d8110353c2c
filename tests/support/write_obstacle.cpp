/*
 * Runs a writer callback in a forked child in which writes into a folder fail in one of three
 * ways. The child's exit code reports back whether the writer said it failed and whether the
 * folder stayed byte-identical. The child sets up the obstacle, snapshots the folder, calls the
 * writer, and compares against a second snapshot. The parent waits, puts back the folder's mode
 * bits, and decodes the exit code into an ObstructedWrite.
 */
#include "tests/support/write_obstacle.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>

namespace lumivox::testing {

namespace {

// The two bits combine: exit code 3 means the failure was reported and the folder is unchanged; 0
// means neither.
constexpr int ReportedBit = 1;
constexpr int UnchangedBit = 2;
// These codes lie above the range 0 to 3 of the result bits, so they can never be mistaken for a
// result.
constexpr int NoNamespace = 65;
constexpr int SetupFailed = 66;

// Every entry of the folder with the content of its regular files.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshotOf(const std::filesystem::path& folder) {
  Snapshot snapshot;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string content;
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Entries that are not regular files are stored with empty content, so an added directory
    // still changes the snapshot.
    snapshot[entry.path().filename().string()] = content;
  }
  return snapshot;
}

void restore(const std::filesystem::path& folder, const Snapshot& snapshot) {
  // Rewrites each saved file into the tmpfs that now covers the folder, because the mount hides
  // the original files.
  for (const auto& [name, content] : snapshot) std::ofstream(folder / name, std::ios::binary) << content;
}

bool writeText(const char* file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  out.close();
  // Reports success only after close has flushed the stream. This matters for the /proc files,
  // which can reject the text at the moment it is written.
  return static_cast<bool>(out);
}

// A mount namespace of the child's own, through a user namespace where that is allowed (then also without
// root), else directly (root only). Its mounts do not reach the parent.
bool enterOwnMountNamespace() {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
    // An unprivileged process must write "deny" to setgroups before it may write gid_map. The maps
    // make the caller's own ids root inside the namespace, which grants the mount rights.
    if (!writeText("/proc/self/setgroups", "deny") ||
        !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return false;
    }
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return false;
  }
  // Making every mount private keeps the tmpfs and bind mounts that follow from propagating to the
  // parent's namespace.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool limitFileSize() {
  // With SIGXFSZ ignored, a write past the 5-byte limit fails with an error instead of killing the
  // child, so the writer gets the chance to report it.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{5, 5};
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool mountReadOnly(const std::filesystem::path& folder) {
  // A bind mount cannot be made read-only in one call, so the folder is first bound onto itself
  // and then remounted read-only.
  return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// A small file system over the folder holding its files, then filled to the last block.
bool mountFullFileSystem(const std::filesystem::path& folder) {
  const Snapshot files = snapshotOf(folder);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) return false;
  restore(folder, files);
  const int fd = ::open((folder / ".filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  // Writes 4096-byte blocks until one fails, then single bytes until the last partial block is
  // used too, so no byte of the 256k is left free.
  const std::string block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, block.data(), 1) > 0) {
  }
  return ::close(fd) == 0;
}

int runChild(WriteObstacle obstacle, const std::filesystem::path& folder, const std::function<bool()>& write) {
  switch (obstacle) {
    case WriteObstacle::FileSizeLimit:
      if (!limitFileSize()) return SetupFailed;
      break;
    case WriteObstacle::FullFileSystem:
      if (!enterOwnMountNamespace()) return NoNamespace;
      if (!mountFullFileSystem(folder)) return SetupFailed;
      break;
    case WriteObstacle::ReadOnlyFolder:
      // The mount namespace is tried first. As root without one, chmod would not stop writes, so
      // the case reports NoNamespace. Other users fall back to removing write permission.
      if (enterOwnMountNamespace()) {
        if (!mountReadOnly(folder)) return SetupFailed;
      } else if (::geteuid() == 0) {
        return NoNamespace;
      } else if (::chmod(folder.c_str(), 0555) != 0) {
        return SetupFailed;
      }
      break;
  }
  // The snapshot is taken after the obstacle is in place, so the comparison measures only what
  // `write` changed.
  const Snapshot before = snapshotOf(folder);
  const bool reported = write();
  const bool unchanged = snapshotOf(folder) == before;
  return (reported ? ReportedBit : 0) | (unchanged ? UnchangedBit : 0);
}

}  // namespace

const char* nameOf(WriteObstacle obstacle) {
  switch (obstacle) {
    case WriteObstacle::FileSizeLimit:
      return "FileSizeLimit";
    case WriteObstacle::FullFileSystem:
      return "FullFileSystem";
    case WriteObstacle::ReadOnlyFolder:
      return "ReadOnlyFolder";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

ObstructedWrite writeObstructed(WriteObstacle obstacle, const std::filesystem::path& folder,
                                const std::function<bool()>& write) {
  // The mode is read before forking so the parent can undo the chmod fall-back of the
  // ReadOnlyFolder case.
  struct stat folderStatus{};
  ::stat(folder.c_str(), &folderStatus);
  const pid_t child = ::fork();
  if (child == 0) {
    // An exception thrown by `write` or the setup leaves the code at SetupFailed. _exit then ends
    // the child without running atexit handlers or flushing stdio buffers copied from the parent.
    int code = SetupFailed;
    try {
      code = runChild(obstacle, folder, write);
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child's fall-back without mount rights changes the folder itself.
  ::chmod(folder.c_str(), folderStatus.st_mode & 07777);

  ObstructedWrite result;
  // A child killed by a signal, for example by SIGXFSZ, counts as a failed setup.
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : SetupFailed;
  if (code == NoNamespace) {
    result.skipped = "this machine allows no mount namespace (unshare refused), which a read-only folder or a "
                     "small file system needs when running as root";
  } else if (code == SetupFailed) {
    result.setUp = false;
  } else {
    result.failureReported = (code & ReportedBit) != 0;
    result.folderUnchanged = (code & UnchangedBit) != 0;
  }
  return result;
}

}  // namespace lumivox::testing
