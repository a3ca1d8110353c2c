/*
 * Builds the list of places the file dialogs offer. The home folder and the root always come
 * first, in that order. Then comes each mounted volume that is valid, ready, not of a pseudo file
 * system type, not under a system mount point, and an existing directory, skipping roots already
 * in the list. A volume's label is its display name with the root in parentheses, or the root
 * alone when the name equals it.
 */
#include "ui/file_places.h"

#include <QDir>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>

namespace lumivox {

namespace {

// Kernel interfaces, memory, container layers and package images: none is a medium the operator keeps files on.
bool isSystemFileSystem(const QByteArray& type) {
  // Matched by exact type name, as QStorageInfo reports it.
  static const QSet<QByteArray> pseudo = {"autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
                                          "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
                                          "mqueue",     "nsfs",        "overlay",  "proc",     "pstore",  "ramfs",
                                          "rpc_pipefs", "securityfs",  "squashfs", "sysfs",    "tmpfs",   "tracefs"};
  return pseudo.contains(type);
}

// Mount points of the system itself; removable media may still appear under /run/media.
bool isSystemMountPoint(const QString& root) {
  // Checked before the prefixes below, because /run/media lies under /run.
  if (root.startsWith("/run/media/")) return false;
  for (const QString prefix : {"/proc", "/sys", "/dev", "/run", "/snap"}) {
    // Adding "/" matches whole elements, so /dev and /dev/shm are excluded but /devices is not.
    if (root == prefix || root.startsWith(prefix + "/")) return true;
  }
  return false;
}

std::filesystem::path pathOf(const QString& directory) { return std::filesystem::path(directory.toStdString()); }

}  // namespace

std::vector<FilePlace> filePlaces() {
  std::vector<FilePlace> places = {{"Persönlicher Ordner (" + QDir::homePath() + ")", pathOf(QDir::homePath())},
                                   {"Dateisystem (/)", pathOf("/")}};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString root = volume.rootPath();
    if (!volume.isValid() || !volume.isReady() || isSystemFileSystem(volume.fileSystemType()) ||
        isSystemMountPoint(root) || !QFileInfo(root).isDir()) {
      continue;
    }
    const auto known = [&](const FilePlace& place) { return place.root == pathOf(root); };
    // Drops a volume whose root is already listed, such as the root file system at "/", or a
    // volume mounted at the home folder.
    if (std::any_of(places.begin(), places.end(), known)) continue;
    const QString name = volume.displayName();
    // For example, a volume named USB at /run/media/u/USB gets the label "USB (/run/media/u/USB)".
    places.push_back({name == root ? root : name + " (" + root + ")", pathOf(root)});
  }
  return places;
}

}  // namespace lumivox
