/*
 * Lists one directory for the file dialogs and matches file names against ";"-separated wildcard
 * patterns. listDirectory walks the directory once, keeping every subdirectory but only those
 * regular files whose names pass matchesPattern. It then sorts both lists with lessIgnoringCase.
 * matchesPattern splits the pattern at each ";" and tries each piece with matchesOnePattern, which
 * compares letters through lower.
 */
#include "textmem/directory_listing.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace lumivox {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Names are ordered by letter ignoring case, and byte comparison decides only when neither is less
// under that order. So "AB" always sorts before "ab", and std::sort gets a strict weak ordering.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  const auto byLetter = [](char x, char y) { return lower(x) < lower(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byLetter)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byLetter)) return false;
  // Names that differ only in case keep a fixed order.
  return a < b;
}

bool matchesOnePattern(std::string_view fileName, std::string_view pattern) {
  // Greedy matching with one remembered star: enough for file patterns, linear in practice.
  std::size_t name = 0;
  std::size_t pat = 0;
  // starPat is the position of the last "*" seen, and starName is where the name stood when that
  // star was met, advanced on each retry. While starPat is npos, any mismatch fails at once.
  std::size_t starPat = std::string_view::npos;
  std::size_t starName = 0;
  while (name < fileName.size()) {
    if (pat < pattern.size() && pattern[pat] == '*') {
      starPat = pat++;
      starName = name;
    } else if (pat < pattern.size() && (pattern[pat] == '?' || lower(pattern[pat]) == lower(fileName[name]))) {
      ++name;
      ++pat;
    } else if (starPat != std::string_view::npos) {
      // Backtracking lets the last star swallow one more name character and retries the pattern
      // just after it. For "a.b.tsp" against "*.tsp", the "." first lines up with the first dot,
      // then fails on "b", and the star grows until ".tsp" lines up.
      pat = starPat + 1;
      name = ++starName;
    } else {
      return false;
    }
  }
  while (pat < pattern.size() && pattern[pat] == '*') ++pat;
  return pat == pattern.size();
}

}  // namespace

bool matchesPattern(std::string_view fileName, std::string_view pattern) {
  for (std::size_t start = 0;;) {
    // With no further ";", end is npos, the unsigned end - start is huge, and substr takes the
    // rest of the pattern. An empty piece, as from a trailing ";", matches only an empty name.
    const std::size_t end = pattern.find(';', start);
    if (matchesOnePattern(fileName, pattern.substr(start, end - start))) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

std::optional<DirectoryListing> listDirectory(const std::filesystem::path& directory, std::string_view pattern) {
  std::error_code error;
  // The error_code overloads keep an unreadable directory, or a failure midway through the walk,
  // from throwing. Either case gives nullopt rather than a partial list.
  std::filesystem::directory_iterator entry(directory, error);
  if (error) return std::nullopt;
  DirectoryListing listing;
  for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::string name = entry->path().filename().string();
    std::error_code typeError;
    // typeError is not checked. An entry whose type cannot be read fails both tests and is
    // skipped.
    if (entry->is_directory(typeError)) {
      listing.subdirectories.push_back(std::move(name));
    } else if (entry->is_regular_file(typeError) && matchesPattern(name, pattern)) {
      listing.files.push_back(std::move(name));
    }
  }
  if (error) return std::nullopt;
  std::sort(listing.subdirectories.begin(), listing.subdirectories.end(), lessIgnoringCase);
  std::sort(listing.files.begin(), listing.files.end(), lessIgnoringCase);
  return listing;
}

}  // namespace lumivox
