#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace lumivox {

// A place the file dialogs offer in place of a drive.
struct FilePlace {
  QString label;
  std::filesystem::path root;
};

// The home folder, the file system root and the mounted media, without the system's pseudo file systems.
std::vector<FilePlace> filePlaces();

}  // namespace lumivox
