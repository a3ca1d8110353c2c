/*
 * Checks parseFaultText, which reads a kind name and comma-separated options into a Fault, or on
 * failure gives an error text and no fault. The accepted cases list every field of the resulting
 * Fault, so they also pin each kind's defaults. The rejected cases cover unknown names and keys,
 * missing or bad values, and out-of-range numbers.
 */
#include "emulator/fault_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lumivox {
namespace {

// One expected parse: the input text and every Fault field it must yield.
struct FaultTextCase {
  const char* text;
  FaultKind kind;
  int skip;
  bool persistent;
  int index;
  int count;
  int value;
  std::int64_t delayMicros;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const FaultTextCase& c, std::ostream* out) { *out << c.text; }


class FaultTextParses : public testing::TestWithParam<FaultTextCase> {};

TEST_P(FaultTextParses, IntoKindAndParameters) {
  const FaultTextCase& c = GetParam();
  const FaultText parsed = parseFaultText(c.text);
  ASSERT_TRUE(parsed.fault.has_value()) << parsed.error;
  // A returned fault must come with an empty error text.
  EXPECT_TRUE(parsed.error.empty());
  EXPECT_EQ(parsed.fault->kind, c.kind);
  EXPECT_EQ(parsed.fault->skip, c.skip);
  EXPECT_EQ(parsed.fault->persistent, c.persistent);
  EXPECT_EQ(parsed.fault->index, c.index);
  EXPECT_EQ(parsed.fault->count, c.count);
  EXPECT_EQ(parsed.fault->value, c.value);
  EXPECT_EQ(parsed.fault->delayMicros, c.delayMicros);
}

// Defaults read from these rows: corrupt-echo value 255, short-read count 7425, wrong-xor value
// 255, flood value 0x55, and corrupt-store index 0xA000 with value 1. Numbers may be decimal or 0x
// hexadecimal, so 47872 and 0xBB00 give the same index, and persistent is a bare flag accepted in
// any position.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaultTextParses,
    testing::Values(FaultTextCase{"silence", FaultKind::Silence, 0, false, 0, 0, 0, 0},
                    FaultTextCase{"silence,persistent,skip=2", FaultKind::Silence, 2, true, 0, 0, 0, 0},
                    FaultTextCase{"wrong-wake,value=78", FaultKind::WrongWakeAnswer, 0, false, 0, 0, 78, 0},
                    FaultTextCase{"corrupt-echo,index=13", FaultKind::CorruptHeaderEcho, 0, false, 13, 0, 255, 0},
                    FaultTextCase{"missing-block-echo,skip=26", FaultKind::MissingBlockEcho, 26, false, 0, 0, 0, 0},
                    FaultTextCase{"short-read", FaultKind::ShortRead, 0, false, 0, 7425, 0, 0},
                    FaultTextCase{"short-read,count=7000", FaultKind::ShortRead, 0, false, 0, 7000, 0, 0},
                    FaultTextCase{"wrong-xor", FaultKind::WrongXor, 0, false, 0, 0, 255, 0},
                    FaultTextCase{"extra-bytes,count=2,value=0", FaultKind::ExtraBytes, 0, false, 0, 2, 0, 0},
                    FaultTextCase{"flood", FaultKind::Flood, 0, false, 0, 0, 0x55, 0},
                    FaultTextCase{"late,delay-ms=1500", FaultKind::LateAnswer, 0, false, 0, 0, 0, 1'500'000},
                    FaultTextCase{"vanish,skip=1", FaultKind::LineVanishes, 1, false, 0, 0, 0, 0},
                    FaultTextCase{"corrupt-store", FaultKind::CorruptStore, 0, false, 0xA000, 0, 1, 0},
                    FaultTextCase{"corrupt-store,index=0xA005,value=0x80,persistent", FaultKind::CorruptStore, 0,
                                  true, 0xA005, 0, 0x80, 0},
                    FaultTextCase{"corrupt-store,index=47872,value=16", FaultKind::CorruptStore, 0, false, 47872, 0,
                                  16, 0},
                    FaultTextCase{"short-read,count=0x10", FaultKind::ShortRead, 0, false, 0, 16, 0, 0}));

class FaultTextRejects : public testing::TestWithParam<const char*> {};

TEST_P(FaultTextRejects, WithAReason) {
  const FaultText parsed = parseFaultText(GetParam());
  EXPECT_FALSE(parsed.fault.has_value());
  EXPECT_FALSE(parsed.error.empty());
}

// Rejected: an empty text; an unknown or capitalised kind; delay-ms with no value or a negative or
// non-numeric one; a value above 255; an unknown key; a value on persistent; "0x" with no or bad
// digits; 0x100 as a value; and a negative hex index.
INSTANTIATE_TEST_SUITE_P(Cases, FaultTextRejects,
                         testing::Values("", "noise", "late,delay-ms", "late,delay-ms=-5", "late,delay-ms=x",
                                         "wrong-wake,value=256", "short-read,colour=3", "silence,persistent=1",
                                         "Silence", "corrupt-store,index=0x", "corrupt-store,index=0xG1",
                                         "corrupt-store,value=0x100", "corrupt-store,index=-0x5"));

}  // namespace
}  // namespace lumivox
