/*
 * Checks Teste_timer, which tests a row's weekday, month and day in that order and reports only
 * the first rule that fails, with a critical message and the field to focus. Also checks
 * clickRowLabel, which switches one row: an active row turns passive without a test, while a
 * passive row turns active only if the test passes.
 */
#include "timers/timer_check.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivox {
namespace {

// Sets only weekday, month and day, the fields the check looks at; the rest keep their defaults.
TimerEntry row(std::string weekday, std::string month, std::string day) {
  TimerEntry entry;
  entry.weekday = std::move(weekday);
  entry.month = std::move(month);
  entry.day = std::move(day);
  return entry;
}

struct CheckCase {
  const char* name;
  TimerEntry entry;
  std::string message;  // empty: the row passes
  CheckFocus focus;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class TesteTimer : public ::testing::TestWithParam<CheckCase> {};

// The order of checks is weekday, then month, then day, then the length of the named month.
TEST_P(TesteTimer, FirstFailingRuleWins) {
  const auto& c = GetParam();
  const TimerCheck check = Teste_timer(c.entry);
  // A row counts as valid exactly when no message is expected.
  EXPECT_EQ(check.valid, c.message.empty());
  EXPECT_EQ(check.focus, c.focus);
  if (c.message.empty()) {
    EXPECT_FALSE(check.message.has_value());
  } else {
    ASSERT_TRUE(check.message.has_value());
    EXPECT_EQ(check.message->text, c.message);
    EXPECT_EQ(check.message->title, "unlogischer Bezug !");
    EXPECT_EQ(check.message->icon, MessageIcon::Critical);
  }
}

const std::string noWeekday = "Im Feld 'Wochentag' steht kein gültiger Wert !";
const std::string noMonth = "Im Feld 'Monat' steht kein gültiger Wert !";
const std::string noDay = "Im Feld 'Tag' steht kein gültiger Wert !";
const std::string february = "Der Monat Februar hat max. 29 Tage !";

INSTANTIATE_TEST_SUITE_P(
    TimerRules, TesteTimer,
    ::testing::Values(
        CheckCase{"EmptyWeekday", row("", "xx", "xx"), noWeekday, CheckFocus::WeekdayList},
        CheckCase{"UnknownWeekday", row("Montag", "xx", "xx"), noWeekday, CheckFocus::WeekdayList},
        CheckCase{"WeekdayBeforeMonth", row("", "00", "00"), noWeekday, CheckFocus::WeekdayList},
        CheckCase{"MonthNotSet", row("Mo.-Fr.", "00", "15"), noMonth, CheckFocus::Month},
        CheckCase{"MonthBeforeDay", row("Mo.", "00", "00"), noMonth, CheckFocus::Month},
        CheckCase{"DayNotSet", row("Di.", "05", "00"), noDay, CheckFocus::Day},
        CheckCase{"FebruaryThirty", row("tägl.", "02", "30"), february, CheckFocus::Day},
        CheckCase{"FebruaryTwentyNine", row("tägl.", "02", "29"), "", CheckFocus::None},
        CheckCase{"FebruaryEveryDay", row("tägl.", "02", "xx"), "", CheckFocus::None},
        CheckCase{"EveryMonthThirtyOne", row("Sa./So.", "xx", "31"), "", CheckFocus::None},
        CheckCase{"AprilThirtyOne", row("Mi.", "04", "31"), "Der Monat April  hat nur 30 Tage !", CheckFocus::Day},
        CheckCase{"JuneThirtyOne", row("Mi.", "06", "31"), "Der Monat Juni  hat nur 30 Tage !", CheckFocus::Day},
        CheckCase{"SeptemberThirtyOne", row("Mi.", "09", "31"), "Der Monat September  hat nur 30 Tage !",
                  CheckFocus::Day},
        CheckCase{"NovemberThirtyOne", row("Mi.", "11", "31"), "Der Monat November  hat nur 30 Tage !",
                  CheckFocus::Day},
        CheckCase{"JuneThirty", row("Mi.", "06", "30"), "", CheckFocus::None},
        CheckCase{"JulyThirtyOne", row("So.", "07", "31"), "", CheckFocus::None},
        CheckCase{"DecemberThirtyOne", row("So.", "12", "31"), "", CheckFocus::None},
        CheckCase{"AllWildcards", row("tägl.", "xx", "xx"), "", CheckFocus::None}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// Hour, minute and text memory are not looked at, so even out-of-range or empty values pass.
TEST(TesteTimer, HourMinuteAndTextMemoryAreNotTested) {
  TimerEntry entry = row("Fr.", "01", "01");
  entry.hour = "99";
  entry.minute = "";
  entry.textMemory = "77";
  EXPECT_TRUE(Teste_timer(entry).valid);
}

TEST(ClickRowLabel, PassiveValidRowBecomesActive) {
  TimerTable table;
  table.row(4) = row("Mo.", "03", "15");
  // A passive row runs the check; passing makes it active and returns the check result.
  const auto check = clickRowLabel(table, 4);
  ASSERT_TRUE(check.has_value());
  EXPECT_TRUE(check->valid);
  EXPECT_TRUE(table.row(4).active);
}

TEST(ClickRowLabel, ActiveRowBecomesPassiveWithoutATest) {
  TimerTable table;
  table.row(4) = row("", "00", "00");
  table.row(4).active = true;
  // Turning a row passive returns no check and leaves even an invalid weekday as it was.
  EXPECT_FALSE(clickRowLabel(table, 4).has_value());
  EXPECT_FALSE(table.row(4).active);
  EXPECT_EQ(table.row(4).weekday, "");
}

TEST(ClickRowLabel, RefusedRowStaysPassiveWithItsFields) {
  TimerTable table;
  table.row(9) = row("Mo.-Fr.", "00", "12");
  const TimerTable before = table;
  const auto check = clickRowLabel(table, 9);
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(check->message->text, "Im Feld 'Monat' steht kein gültiger Wert !");
  // A refused row keeps all of its fields and stays passive.
  EXPECT_EQ(table, before);
}

TEST(ClickRowLabel, UnknownWeekdayIsEmptied) {
  TimerTable table;
  table.row(2) = row("Feiertag", "01", "01");
  const auto check = clickRowLabel(table, 2);
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(check->focus, CheckFocus::WeekdayList);
  // An unknown weekday is blanked, but the refusal still leaves the row passive.
  EXPECT_EQ(table.row(2).weekday, "");
  EXPECT_FALSE(table.row(2).active);
}

TEST(ClickRowLabel, OtherRowsUntouched) {
  TimerTable table;
  table.row(1) = row("Mo.", "01", "01");
  table.row(2) = row("Di.", "02", "02");
  table.row(2).active = true;
  // Only the clicked row changes; an active neighbour stays active.
  clickRowLabel(table, 1);
  EXPECT_TRUE(table.row(1).active);
  EXPECT_TRUE(table.row(2).active);
}

}  // namespace
}  // namespace lumivox
