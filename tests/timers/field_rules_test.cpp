/*
 * Checks the typing and leaving rules of the timer fields. acceptedTimerKey filters each key press
 * per field and returns the key to insert, or nothing to drop it. leaveTimerField runs when focus
 * leaves a field and returns the completed text, an optional critical error message, and where
 * focus should go next. The leave rules are driven by a table of named cases, one test per case.
 */
#include "timers/field_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivox {
namespace {

// These four fields share one key rule, so each check below runs for every one of them.
constexpr TimerField calendarAndMinute[] = {TimerField::Month, TimerField::Day, TimerField::Hour, TimerField::Minute};

TEST(AcceptedTimerKey, CalendarAndMinuteFieldsTakeDigitsWildcardAndBackspace) {
  for (const TimerField field : calendarAndMinute) {
    SCOPED_TRACE(static_cast<int>(field));
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) EXPECT_EQ(acceptedTimerKey(field, digit), digit);
    EXPECT_EQ(acceptedTimerKey(field, U'x'), U'x');
    // An upper-case X is accepted but handed back in lower case, so the field only ever holds 'x'.
    EXPECT_EQ(acceptedTimerKey(field, U'X'), U'x');
    EXPECT_EQ(acceptedTimerKey(field, backspaceKey), backspaceKey);
    // Letters other than x, space, punctuation, control keys and umlauts are all dropped.
    for (const char32_t other : {U'a', U'y', U' ', U'-', U'\r', U'ä', U'/', U':'}) {
      EXPECT_FALSE(acceptedTimerKey(field, other).has_value()) << static_cast<int>(other);
    }
  }
}

// Text memory takes no wildcard, so both cases of x are refused here, unlike in the calendar
// fields.
TEST(AcceptedTimerKey, TextMemoryTakesDigitsAndBackspaceOnly) {
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) EXPECT_EQ(acceptedTimerKey(TimerField::TextMemory, digit), digit);
  EXPECT_EQ(acceptedTimerKey(TimerField::TextMemory, backspaceKey), backspaceKey);
  for (const char32_t other : {U'x', U'X', U'a', U' '}) {
    EXPECT_FALSE(acceptedTimerKey(TimerField::TextMemory, other).has_value()) << static_cast<int>(other);
  }
}

// The weekday is not typed, so every key is refused, including backspace.
TEST(AcceptedTimerKey, WeekdayFieldIsNeverTypedInto) {
  for (const char32_t key : {U'1', U'x', U'M', backspaceKey}) {
    EXPECT_FALSE(acceptedTimerKey(TimerField::Weekday, key).has_value());
  }
}

// One leave case: the field, the text in it, the text expected after leaving, the expected
// message, and the expected focus.
struct LeaveCase {
  const char* name;
  TimerField field;
  std::string text;
  std::string after;
  std::string message;  // empty: none
  FocusAfterLeaving focus;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeaveTimerField : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveTimerField, CompletesOrRefuses) {
  const auto& c = GetParam();
  const FieldLeave leave = leaveTimerField(c.field, c.text);
  EXPECT_EQ(leave.text, c.after);
  EXPECT_EQ(leave.focus, c.focus);
  // An empty expected message stands for "no message"; otherwise the message text, title and icon
  // are all checked.
  if (c.message.empty()) {
    EXPECT_FALSE(leave.message.has_value());
  } else {
    ASSERT_TRUE(leave.message.has_value());
    EXPECT_EQ(leave.message->text, c.message);
    // Every field shares this title, leading spaces included.
    EXPECT_EQ(leave.message->title, "   Fehleingabe !");
    EXPECT_EQ(leave.message->icon, MessageIcon::Critical);
  }
}

const std::string monthMessage = "Der Wert muß zwischen 1 und 12 liegen, 'xx' für jeden Monat oder 'LEER' sein";
const std::string dayMessage = "Der Wert muß zwischen 1 und 31 liegen,'xx' für jeden Tag oder 'LEER' sein";
const std::string hourMessage = "Der Wert muß zwischen 0 und 23 liegen, 'xx' für jede Stunde oder 'LEER' sein";
const std::string minuteMessage = "Der Wert muß zwischen 0 und 59 liegen, 'x'*Min., Min*'x' oder 'LEER' sein";
// Text memory allows 0 to 50 plus the two values 61 and 62; anything else is refused.
const std::string textMemoryMessage = "Der Wert muß zwischen 0 und 50 liegen 61, 62 oder 'LEER' sein";

// Short names for the three focus outcomes, to keep the case table readable.
constexpr auto asMoved = FocusAfterLeaving::AsMoved;
constexpr auto back = FocusAfterLeaving::BackToField;
constexpr auto toTextMemory = FocusAfterLeaving::ToTextMemory;

// The cases show these rules. A value in range is padded to two digits ("5" becomes "05"), and an
// empty field becomes "00". A value out of range becomes "00", raises the field's message and
// sends focus back. In month, day and hour, any x turns the field into "xx" ("x3" becomes "xx").
// Minute keeps a single wildcard where it stands, pads a lone "x" to "0x", and moves on to text
// memory only when the result holds at most one x. A twenty-digit text memory is refused rather
// than wrapped.
INSTANTIATE_TEST_SUITE_P(
    FieldRules, LeaveTimerField,
    ::testing::Values(LeaveCase{"MonthTwelve", TimerField::Month, "12", "12", "", asMoved},
                      LeaveCase{"MonthPadded", TimerField::Month, "5", "05", "", asMoved},
                      LeaveCase{"MonthEmptyIsNotSet", TimerField::Month, "", "00", "", asMoved},
                      LeaveCase{"MonthThirteen", TimerField::Month, "13", "00", monthMessage, back},
                      LeaveCase{"MonthNinetyNine", TimerField::Month, "99", "00", monthMessage, back},
                      LeaveCase{"MonthWildcard", TimerField::Month, "xx", "xx", "", asMoved},
                      LeaveCase{"MonthSingleX", TimerField::Month, "x", "xx", "", asMoved},
                      LeaveCase{"MonthLeadingX", TimerField::Month, "x3", "xx", "", asMoved},
                      LeaveCase{"MonthTrailingX", TimerField::Month, "1x", "xx", "", asMoved},
                      LeaveCase{"DayThirtyOne", TimerField::Day, "31", "31", "", asMoved},
                      LeaveCase{"DayThirtyTwo", TimerField::Day, "32", "00", dayMessage, back},
                      LeaveCase{"DayPadded", TimerField::Day, "9", "09", "", asMoved},
                      LeaveCase{"DayTrailingX", TimerField::Day, "4x", "xx", "", asMoved},
                      LeaveCase{"HourZero", TimerField::Hour, "0", "00", "", asMoved},
                      LeaveCase{"HourTwentyThree", TimerField::Hour, "23", "23", "", asMoved},
                      LeaveCase{"HourTwentyFour", TimerField::Hour, "24", "00", hourMessage, back},
                      LeaveCase{"HourWildcard", TimerField::Hour, "xx", "xx", "", asMoved},
                      LeaveCase{"HourTrailingX", TimerField::Hour, "2x", "xx", "", asMoved},
                      LeaveCase{"MinuteFiftyNine", TimerField::Minute, "59", "59", "", asMoved},
                      LeaveCase{"MinuteSixty", TimerField::Minute, "60", "00", minuteMessage, back},
                      LeaveCase{"MinutePaddedMovesOn", TimerField::Minute, "7", "07", "", toTextMemory},
                      LeaveCase{"MinuteEmptyMovesOn", TimerField::Minute, "", "00", "", toTextMemory},
                      LeaveCase{"MinuteLeadingWildcardStays", TimerField::Minute, "x5", "x5", "", asMoved},
                      LeaveCase{"MinuteTrailingWildcardStays", TimerField::Minute, "3x", "3x", "", asMoved},
                      LeaveCase{"MinuteBothWildcards", TimerField::Minute, "xx", "xx", "", asMoved},
                      LeaveCase{"MinuteSingleX", TimerField::Minute, "x", "0x", "", toTextMemory},
                      LeaveCase{"MinuteWildcardTakesTheValueOfItsDigit", TimerField::Minute, "6x", "6x", "", asMoved},
                      LeaveCase{"TextMemoryFifty", TimerField::TextMemory, "50", "50", "", asMoved},
                      LeaveCase{"TextMemoryPadded", TimerField::TextMemory, "3", "03", "", asMoved},
                      LeaveCase{"TextMemoryEmpty", TimerField::TextMemory, "", "00", "", asMoved},
                      LeaveCase{"TextMemoryFiftyOne", TimerField::TextMemory, "51", "00", textMemoryMessage, back},
                      LeaveCase{"TextMemorySixty", TimerField::TextMemory, "60", "00", textMemoryMessage, back},
                      LeaveCase{"TextMemorySixtyOne", TimerField::TextMemory, "61", "61", "", asMoved},
                      LeaveCase{"TextMemorySixtyTwo", TimerField::TextMemory, "62", "62", "", asMoved},
                      LeaveCase{"TextMemorySixtyThree", TimerField::TextMemory, "63", "00", textMemoryMessage, back},
                      LeaveCase{"TextMemoryHuge", TimerField::TextMemory, "99999999999999999999", "00",
                                textMemoryMessage, back},
                      LeaveCase{"WeekdayUntouched", TimerField::Weekday, "Mo.", "Mo.", "", asMoved}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumivox
