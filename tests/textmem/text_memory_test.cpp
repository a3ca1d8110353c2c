/*
 * Checks TextMemory's byte count: each of the 51 slots costs its length plus one separator out of
 * 6912 bytes, free space may fall below zero, and slot numbers outside 0 to 50 throw
 * std::out_of_range.
 */
#include "textmem/text_memory.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumivox {
namespace {

TEST(TextMemory, EmptyMemoryUses51AndLeaves6861) {
  const TextMemory memory;
  EXPECT_EQ(memory.used(), 51);
  EXPECT_EQ(memory.freeBytes(), 6861);
}

TEST(TextMemory, EverySlotCostsItsLengthPlusOne) {
  TextMemory memory;
  memory.setSlot(0, Bytes(10, 'a'));
  memory.setSlot(50, Bytes(3, 'b'));
  EXPECT_EQ(memory.used(), 51 + 10 + 3);
  EXPECT_EQ(memory.freeBytes(), 6912 - 64);
}

TEST(TextMemory, AlleTsCountsTheGivenSlotAtTheEditorLength) {
  TextMemory memory;
  memory.setSlot(4, Bytes(20, 'a'));
  memory.setSlot(9, Bytes(5, 'b'));
  // alle_ts counts the named slot at the given length instead of its stored one: here slot 4's 20
  // bytes count as 0 and then as 30. With slot 0 named instead, slot 4 counts at its full 20.
  EXPECT_EQ(memory.alle_ts(4, 0), 51 + 5);
  EXPECT_EQ(memory.alle_ts(4, 30), 51 + 5 + 30);
  EXPECT_EQ(memory.alle_ts(0, 7), 51 + 20 + 5 + 7);
}

TEST(TextMemory, OverFullMemoryHasNegativeFreeSpace) {
  TextMemory memory;
  memory.setSlot(0, Bytes(7000, 'a'));
  // 7000 + 51 = 7051 is more than 6912, so the result is -139.
  EXPECT_EQ(memory.freeBytes(), 6912 - 7051);
}

TEST(TextMemory, SlotNumbersOutsideTheMemoryAreRejected) {
  TextMemory memory;
  EXPECT_THROW(memory.setSlot(51, Bytes{1}), std::out_of_range);
  EXPECT_THROW(static_cast<void>(memory.slot(-1)), std::out_of_range);
  EXPECT_TRUE(isSlotNumber(0));
  EXPECT_TRUE(isSlotNumber(50));
  EXPECT_FALSE(isSlotNumber(51));
  EXPECT_FALSE(isSlotNumber(-1));
}

}  // namespace
}  // namespace lumivox
