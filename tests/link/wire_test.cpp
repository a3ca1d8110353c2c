/*
 * Pins the transfer header, its header sum and the XOR check of a reply against known byte
 * sequences.
 */
#include "link/wire.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

// The header's own sum is computed over the header built so far and appended as its last byte.
Bytes headerWithSum(const Bytes& data, std::uint32_t address) {
  Bytes header = transferHeader(dataSum(data), static_cast<std::uint32_t>(data.size()), address);
  header.push_back(headerSum(header));
  return header;
}

TEST(TransferHeader, MatchesTheKnownHeaders) {
  Bytes columnBlock(256, 0);
  columnBlock[226] = 80;
  EXPECT_EQ(headerWithSum(columnBlock, ParameterBlockAddress), (Bytes{0, 0, 80, 0, 1, 0, 0, 0, 188, 0, 4, 0, 12, 29}));

  const Bytes emptyTexts(6912, 0x0D);
  EXPECT_EQ(headerWithSum(emptyTexts, TextAreaAddress),
            (Bytes{0x01, 0x5F, 0x00, 0x00, 0x1B, 0x00, 0x00, 0x00, 0xA0, 0x00, 0x04, 0x00, 0x0C, 0x2B}));

  const Bytes allSet(6912, 255);
  const Bytes header = transferHeader(dataSum(allSet), 6912, TextAreaAddress);
  // The first three bytes hold the data sum, high byte first: 6912 × 255 = 1,762,560 = 26·65536 +
  // 229·256 + 0.
  EXPECT_EQ(Bytes(header.begin(), header.begin() + 3), (Bytes{26, 229, 0}));
}

TEST(XorCheck, CoversOnlyTheImageBytes) {
  Bytes reply = {0x0F, 0xF0, 0x01, 0x77};
  // The three bytes XOR to 0x0F ^ 0xF0 ^ 0x01 = 0xFE. A count past the end stops at the reply's
  // size and takes in 0x77.
  EXPECT_EQ(xorCheck(reply, 3), 0xFE);
  EXPECT_EQ(xorCheck(reply, 99), 0xFE ^ 0x77);
}

}  // namespace
}  // namespace lumivox
