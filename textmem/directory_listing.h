#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivox {

// Whether `fileName` matches a pattern such as "*.tsp", where "*" stands for any run of characters and "?"
// for one. Letters match regardless of case, so "VA2000.TSP" matches "*.tsp". Several patterns separated by
// ";" match a name that any of them matches.
bool matchesPattern(std::string_view fileName, std::string_view pattern);

// What the file dialogs show of one directory: its subdirectories and its files that match the pattern, each
// sorted by name regardless of case.
struct DirectoryListing {
  std::vector<std::string> subdirectories;
  std::vector<std::string> files;
};

// Empty when the directory cannot be read (missing, no permission, not a directory).
std::optional<DirectoryListing> listDirectory(const std::filesystem::path& directory, std::string_view pattern);

}  // namespace lumivox
