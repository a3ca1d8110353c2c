/*
 * Tests the read-back check of written memory. firstDifference compares a memory image with
 * recorded written blocks. writtenByteCount counts the covered addresses. WriteRecorder keeps the
 * link's successful writes while it lives. checkWrittenBlocks reads an emulated sign back after a
 * write. The parameterised cases flip bits in a patterned copy of the image and name the
 * difference they expect.
 */
#include "link/write_check.h"

#include <gtest/gtest.h>

#include "tests/support/emulated_sign.h"

namespace lumivox {
namespace {

using testing::EmulatedSign;

// (i·5 + 1) mod 256 makes neighbouring bytes differ, so a flipped or missing byte shows as a
// difference.
Bytes patternImage() {
  Bytes image(MemoryImageSize);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 5 + 1);
  return image;
}

// The image's bytes at an address.
Bytes imageBytes(const Bytes& image, std::uint32_t address, std::size_t count) {
  // Precondition: address is not below MemoryBaseAddress, and count bytes fit inside the image.
  const auto first = image.begin() + static_cast<std::ptrdiff_t>(address - MemoryBaseAddress);
  return Bytes(first, first + static_cast<std::ptrdiff_t>(count));
}

// A write in a case: count bytes at address, taken from the original image unless data is given.
struct CaseWrite {
  std::uint32_t address;
  std::size_t count;
  Bytes data;
};

struct DifferenceCase {
  const char* name;
  std::vector<std::pair<std::uint32_t, std::uint8_t>> imageChanges;  // address, XOR mask
  std::vector<CaseWrite> writes;
  // Expected result: the address, the written value, the value in the image and the number of
  // differing written bytes. For example, 0xBBFF holds 0xFC in the pattern, and the mask 0x80
  // leaves 0x7C, one difference.
  std::optional<MemoryDifference> difference;
};

void PrintTo(const DifferenceCase& c, std::ostream* out) { *out << c.name; }

class FirstDifference : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(FirstDifference, NamesTheLowestDifferingWrittenAddress) {
  const DifferenceCase& c = GetParam();
  const Bytes original = patternImage();
  std::vector<WrittenBlock> written;
  // The order of writes matters where they overlap: a later block at the same address sets what
  // the sign should hold.
  for (const CaseWrite& write : c.writes) {
    written.push_back({write.address, write.data.empty() ? imageBytes(original, write.address, write.count) : write.data});
  }
  Bytes image = original;
  // The XOR mask changes the copy that stands for what the sign holds, leaving the written bytes
  // as they were.
  for (const auto& [address, mask] : c.imageChanges) image[address - MemoryBaseAddress] ^= mask;
  EXPECT_EQ(firstDifference(image, written), c.difference);
}

// The original image holds (offset * 5 + 1) mod 256 at each offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstDifference,
    ::testing::Values(
        DifferenceCase{"all there", {}, {{0xA000, 6912, {}}}, std::nullopt},
        DifferenceCase{"first byte", {{0xA000, 0x01}}, {{0xA000, 6912, {}}}, MemoryDifference{0xA000, 1, 0, 1}},
        DifferenceCase{"last byte of the block", {{0xBBFF, 0x80}}, {{0xBB00, 256, {}}},
                       MemoryDifference{0xBBFF, 0xFC, 0x7C, 1}},
        DifferenceCase{"outside the written area", {{0xBAFF, 0xFF}, {0xBC00, 0xFF}}, {{0xBB00, 256, {}}},
                       std::nullopt},
        DifferenceCase{"lowest of several", {{0xA107, 0x02}, {0xA003, 0x10}, {0xA0FF, 0x01}}, {{0xA000, 6912, {}}},
                       MemoryDifference{0xA003, 0x10, 0x00, 3}},
        DifferenceCase{"in the second block", {{0xBC02, 0x04}}, {{0xBB00, 256, {}}, {0xBC00, 256, {}}},
                       MemoryDifference{0xBC02, 0x0B, 0x0F, 1}},
        DifferenceCase{"a later write over an earlier one", {}, {{0xBB00, 4, Bytes(4, 0x99)}, {0xBB00, 4, {}}},
                       std::nullopt},
        DifferenceCase{"a later write the sign did not keep", {}, {{0xBB00, 4, {}}, {0xBB00, 1, {0x77}}},
                       MemoryDifference{0xBB00, 0x77, 0x01, 1}},
        DifferenceCase{"beyond the memory is not compared", {}, {{0xBCFE, 4, {0x88, 0xFC, 0x11, 0x22}}},
                       MemoryDifference{0xBCFE, 0x88, 0xF7, 1}}));

TEST(FirstDifference, AShortImageLacksItsLastBytes) {
  const Bytes original = patternImage();
  const std::vector<WrittenBlock> written{{0xBC00, imageBytes(original, 0xBC00, 256)}};
  const Bytes image(original.begin(), original.end() - 2);
  // Both missing bytes count as differences, with 0 as their value in the image. The first of
  // them, at 0xBCFE, was written as (7422·5 + 1) mod 256 = 0xF7.
  EXPECT_EQ(firstDifference(image, written), (MemoryDifference{0xBCFE, 0xF7, 0, 2}));
}

TEST(WrittenByteCount, CountsEachAddressOnceAndOnlyInsideTheMemory) {
  EXPECT_EQ(writtenByteCount({}), 0u);
  EXPECT_EQ(writtenByteCount({{0xA000, Bytes(6912)}}), 6912u);
  // The blocks overlap from 0xBB80 to 0xBBFF, so together they cover 0xBB00 up to 0xBC7F, which is
  // 384 addresses.
  EXPECT_EQ(writtenByteCount({{0xBB00, Bytes(256)}, {0xBB80, Bytes(256)}}), 384u);
  // Only 0xBCF0 to 0xBCFF lie inside the memory; the other 16 bytes lie beyond its end.
  EXPECT_EQ(writtenByteCount({{0xBCF0, Bytes(32)}}), 16u);
}

TEST(WriteRecorder, KeepsTheLinksWritesWhileItLives) {
  EmulatedSign s;
  {
    const WriteRecorder recorder(s.link);
    ASSERT_TRUE(s.link.writeMemoryBlock(GraphicAreaAddress, Bytes(256, 3), write_timing::graphics));
    ASSERT_EQ(recorder.blocks().size(), 1u);
    EXPECT_EQ(recorder.blocks()[0].address, GraphicAreaAddress);
    EXPECT_EQ(recorder.blocks()[0].data, Bytes(256, 3));
  }
  // The recorder's destructor clears the link's write callback, so nothing is recorded once it is
  // gone.
  EXPECT_FALSE(s.link.onMemoryWritten);
}

TEST(WriteRecorder, AFailedWriteIsNotKept) {
  EmulatedSign s;
  s.sign.injectFault(Fault::of(FaultKind::MissingBlockEcho));
  const WriteRecorder recorder(s.link);
  // The missing block echo makes the write fail, and the recorder keeps no block for it.
  EXPECT_FALSE(s.link.writeMemoryBlock(GraphicAreaAddress, Bytes(256, 3), write_timing::graphics));
  EXPECT_TRUE(recorder.blocks().empty());
}

// Writes a graphic block and checks it back after the sign has stored it; nullopt when the write failed.
std::optional<WriteCheck> writeAndCheck(EmulatedSign& s, const Bytes& data) {
  const WriteRecorder recorder(s.link);
  if (!s.link.writeMemoryBlock(GraphicAreaAddress, data, write_timing::graphics)) return std::nullopt;
  // Advances the emulated host's clock by 5 s, so the sign has stored the block before it is read
  // back.
  s.host.nowMicros += 5'000'000;
  return checkWrittenBlocks(s.link, recorder.blocks());
}

Bytes patternBlock() {
  Bytes data(256);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(255 - i);
  return data;
}

TEST(CheckWrittenBlocks, AGoodSignHoldsWhatWasWritten) {
  EmulatedSign s;
  const std::optional<WriteCheck> check = writeAndCheck(s, patternBlock());
  ASSERT_TRUE(check);
  EXPECT_EQ(check->outcome, WriteCheck::Outcome::Same);
  EXPECT_FALSE(check->difference);
  // A check that finds the data shows no error box.
  EXPECT_EQ(s.errorBoxes(), 0u);
}

TEST(CheckWrittenBlocks, ASignThatStoresAChangedByteIsCaught) {
  EmulatedSign s;
  Fault corrupt = Fault::of(FaultKind::CorruptStore);
  corrupt.index = 0xBB05;
  corrupt.value = 0x40;
  s.sign.injectFault(corrupt);
  const std::optional<WriteCheck> check = writeAndCheck(s, patternBlock());
  ASSERT_TRUE(check);
  EXPECT_EQ(check->outcome, WriteCheck::Outcome::Differs);
  // Offset 5 of the pattern block holds 255 − 5 = 250, and the sign stores 250 ^ 0x40 = 0xBA
  // there.
  EXPECT_EQ(check->difference, (MemoryDifference{0xBB05, 250, 250 ^ 0x40, 1}));
}

TEST(CheckWrittenBlocks, AReadThatFailsSaysSoWithTheLinksError) {
  EmulatedSign s;
  Fault wrongXor = Fault::of(FaultKind::WrongXor);
  s.sign.injectFault(wrongXor);
  const std::optional<WriteCheck> check = writeAndCheck(s, patternBlock());
  ASSERT_TRUE(check);
  EXPECT_EQ(check->outcome, WriteCheck::Outcome::ReadFailed);
  // The wrong XOR makes the read-back fail its check; the link shows its one error box, and the
  // outcome says the read failed.
  EXPECT_EQ(s.errorBoxes(), 1u);
}

}  // namespace
}  // namespace lumivox
