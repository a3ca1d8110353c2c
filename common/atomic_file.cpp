#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace lumivox {

namespace {

bool writeAll(int fd, const Bytes& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0;
}

// A link is kept a link: the file it points to is the one replaced.
std::filesystem::path fileBehind(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const auto target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target;
}

// The old file's owner and mode go to its replacement, so a save changes who may read or write it no more
// than writing in place did. Where that cannot be done (only root may give a file away, some file systems
// keep no modes), the new file is made like any new file.
void takeOverAttributes(int fd, const std::optional<struct stat>& old) {
  if (!old) return;
  if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
    if (::fchown(fd, old->st_uid, old->st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
  }
  (void)::fchmod(fd, old->st_mode & 07777);
}

// The rename is made durable too; a file system that cannot sync a directory still has the new file, so
// this cannot fail the write.
void syncDirectoryOf(const std::filesystem::path& file) {
  const auto directory = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

enum class UnnamedWrite { Named, Failed, Unsupported };

// The content is written to a file without a name, which vanishes with a process killed while writing it, and
// gets the temporary name only once it is complete and on the disk; the rename follows at once. Unsupported
// where the file system has no unnamed files or /proc is missing: the caller then writes under the name.
UnnamedWrite writeUnnamed(const std::filesystem::path& target, const std::filesystem::path& temporary,
                          const Bytes& content, const std::optional<struct stat>& old) {
#ifdef O_TMPFILE
  const auto directory = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return UnnamedWrite::Unsupported;
  takeOverAttributes(fd, old);
  if (!writeAll(fd, content)) {
    ::close(fd);
    return UnnamedWrite::Failed;
  }
  // A temporary of an earlier process with the same number is no longer anyone's.
  ::unlink(temporary.c_str());
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const bool named = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
  const bool closed = ::close(fd) == 0;
  if (named && closed) return UnnamedWrite::Named;
  if (named) ::unlink(temporary.c_str());
  return named ? UnnamedWrite::Failed : UnnamedWrite::Unsupported;
#else
  (void)target;
  (void)temporary;
  (void)content;
  (void)old;
  return UnnamedWrite::Unsupported;
#endif
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, const Bytes& content) {
  const auto target = fileBehind(path);
  std::optional<struct stat> old;
  if (struct stat status{}; ::stat(target.c_str(), &status) == 0) old = status;
  // A file its owner made read-only stays as it is, as it did when files were written in place.
  if (old && ::access(target.c_str(), W_OK) != 0) return false;

  auto temporary = target;
  temporary += ".tmp" + std::to_string(::getpid());
  switch (writeUnnamed(target, temporary, content, old)) {
    case UnnamedWrite::Named:
      break;
    case UnnamedWrite::Failed:
      return false;
    case UnnamedWrite::Unsupported: {
      const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd < 0) return false;
      takeOverAttributes(fd, old);
      const bool written = writeAll(fd, content);
      if (!(::close(fd) == 0 && written)) {
        ::unlink(temporary.c_str());
        return false;
      }
      break;
    }
  }
  if (::rename(temporary.c_str(), target.c_str()) == 0) {
    syncDirectoryOf(target);
    return true;
  }
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace lumivox
