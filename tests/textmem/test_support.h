#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "textmem/editor_text.h"

namespace lumivox::testing {

// Editor text from its characters and one kind letter per character: p plain, c code letter, g parameter.
inline EditorText editorText(std::u32string_view characters, std::string_view kinds) {
  EditorText text;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char k = i < kinds.size() ? kinds[i] : '?';
    text.push_back({characters[i], k == 'c' ? CharKind::CodeLetter : k == 'g' ? CharKind::Parameter : CharKind::Plain});
  }
  return text;
}

// The kind letters of a text, the inverse of editorText.
inline std::string kindsOf(const EditorText& text) {
  std::string kinds;
  for (const auto& c : text) kinds += c.kind == CharKind::CodeLetter ? 'c' : c.kind == CharKind::Parameter ? 'g' : 'p';
  return kinds;
}

// A fresh directory per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("lumivox_textmem_" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace lumivox::testing
