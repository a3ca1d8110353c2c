/*
 * Checks a memory read against what was written. WriteRecorder collects each block the link
 * writes, through its onMemoryWritten hook. expectedImage overlays those blocks into one image in
 * write order, and firstDifference compares that image with a fresh read. checkWrittenBlocks runs
 * the read and the comparison together.
 */
#include "link/write_check.h"

#include "link/wire.h"

namespace lumivox {

namespace {

// The byte each image offset should hold after the writes, in their order; -1 where none was written.
std::vector<int> expectedImage(const std::vector<WrittenBlock>& written) {
  // One entry per image offset; -1 marks an unwritten offset, so that any byte 0..255 can be
  // expected.
  std::vector<int> expected(MemoryImageSize, -1);
  for (const WrittenBlock& block : written) {
    for (std::size_t i = 0; i < block.data.size(); ++i) {
      // 64-bit, so block address plus offset cannot wrap; bytes outside 0xA000..0xBCFF are
      // skipped.
      const std::uint64_t address = std::uint64_t{block.address} + i;
      if (address < MemoryBaseAddress || address >= MemoryBaseAddress + MemoryImageSize) continue;
      // A later block overwrites an earlier one, so the last write to an address is the byte
      // expected there.
      expected[address - MemoryBaseAddress] = block.data[i];
    }
  }
  return expected;
}

}  // namespace

std::optional<MemoryDifference> firstDifference(const Bytes& image, const std::vector<WrittenBlock>& written) {
  const std::vector<int> expected = expectedImage(written);
  std::optional<MemoryDifference> first;
  std::size_t differing = 0;
  for (std::size_t offset = 0; offset < expected.size(); ++offset) {
    // Offsets never written are not compared.
    if (expected[offset] < 0) continue;
    const auto want = static_cast<std::uint8_t>(expected[offset]);
    if (offset < image.size() && image[offset] == want) continue;
    ++differing;
    // A short image lacks the byte altogether: a difference too, found as 0.
    const std::uint8_t found = offset < image.size() ? image[offset] : 0;
    // Only the first differing byte is kept; differingBytes gets the total count after the loop.
    if (!first) first = MemoryDifference{static_cast<std::uint32_t>(MemoryBaseAddress + offset), want, found, 0};
  }
  if (first) first->differingBytes = differing;
  return first;
}

std::size_t writtenByteCount(const std::vector<WrittenBlock>& written) {
  std::size_t count = 0;
  // Counts distinct offsets written inside the image, so overlapping writes count once.
  for (int byte : expectedImage(written)) count += byte >= 0;
  return count;
}

WriteRecorder::WriteRecorder(DisplayLink& link) : link_(link) {
  // The destructor clears this hook, so the link never calls into a destroyed recorder.
  link_.onMemoryWritten = [this](std::uint32_t address, const Bytes& data) { blocks_.push_back({address, data}); };
}

WriteRecorder::~WriteRecorder() { link_.onMemoryWritten = nullptr; }

WriteCheck checkWrittenBlocks(DisplayLink& link, const std::vector<WrittenBlock>& written) {
  const std::optional<Bytes> image = link.readDisplayMemory().image;
  // A failed read gives ReadFailed and no difference.
  if (!image) return {WriteCheck::Outcome::ReadFailed, std::nullopt};
  std::optional<MemoryDifference> difference = firstDifference(*image, written);
  return {difference ? WriteCheck::Outcome::Differs : WriteCheck::Outcome::Same, difference};
}

}  // namespace lumivox
