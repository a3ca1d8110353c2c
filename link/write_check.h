#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/bytes.h"
#include "link/display_link.h"

namespace lumivox {

// A memory write the link completed: its start address and its data.
struct WrittenBlock {
  std::uint32_t address = 0;
  Bytes data;
};

// Where the display's memory first disagrees with what was written.
struct MemoryDifference {
  std::uint32_t address = 0;
  std::uint8_t written = 0;
  std::uint8_t found = 0;
  std::size_t differingBytes = 0;  // in the whole written area

  friend bool operator==(const MemoryDifference&, const MemoryDifference&) = default;
};

// The written area against an image of the display memory from MemoryBaseAddress: the lowest address whose
// byte differs, where a later write over an earlier one counts. Bytes outside the image are not compared (the
// sign holds none). nullopt when every written byte is in the image.
std::optional<MemoryDifference> firstDifference(const Bytes& image, const std::vector<WrittenBlock>& written);

// How many distinct addresses of the image the blocks cover.
std::size_t writtenByteCount(const std::vector<WrittenBlock>& written);

// Keeps the blocks the link writes while it lives.
class WriteRecorder {
 public:
  explicit WriteRecorder(DisplayLink& link);
  ~WriteRecorder();
  WriteRecorder(const WriteRecorder&) = delete;
  WriteRecorder& operator=(const WriteRecorder&) = delete;

  const std::vector<WrittenBlock>& blocks() const { return blocks_; }

 private:
  DisplayLink& link_;
  std::vector<WrittenBlock> blocks_;
};

struct WriteCheck {
  enum class Outcome { Same, Differs, ReadFailed };
  Outcome outcome = Outcome::ReadFailed;
  std::optional<MemoryDifference> difference;  // with Differs
};

// Reads the display memory back and compares the written blocks with it. A failed read has shown the link's
// error box.
WriteCheck checkWrittenBlocks(DisplayLink& link, const std::vector<WrittenBlock>& written);

}  // namespace lumivox
