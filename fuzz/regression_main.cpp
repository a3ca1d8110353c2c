// Runs a harness over its seed corpus and its recorded crashes without libFuzzer, so the normal compiler and
// the sanitizers of the test build replay every input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void runOne(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A copy of exactly the file's size, so reading one byte past the input is caught.
  std::vector<std::uint8_t> bytes(content.begin(), content.end());
  std::printf("%s (%zu bytes)\n", file.string().c_str(), bytes.size());
  std::fflush(stdout);
  LLVMFuzzerTestOneInput(bytes.empty() ? nullptr : bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path corpus = argv[1];
  std::error_code error;
  if (!fs::is_directory(corpus, error)) {
    std::fprintf(stderr, "no corpus folder %s\n", corpus.string().c_str());
    return 2;
  }
  std::vector<fs::path> files = filesIn(corpus);
  if (files.empty()) {
    std::fprintf(stderr, "corpus folder %s holds no inputs\n", corpus.string().c_str());
    return 2;
  }
  if (fs::is_directory(corpus / "crashes", error)) {
    const auto crashes = filesIn(corpus / "crashes");
    files.insert(files.end(), crashes.begin(), crashes.end());
  }
  // The empty input is every reader's first edge case.
  LLVMFuzzerTestOneInput(nullptr, 0);
  for (const auto& file : files) runOne(file);
  std::printf("%zu inputs passed\n", files.size() + 1);
  return 0;
}
