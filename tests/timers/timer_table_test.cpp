/*
 * Unit tests for the timer table model. A new row is the cleared row. Editing a field stores its
 * text and drops the row's active flag unless the text is unchanged. Rows are addressed from 1 to
 * 32, and at most one row carries the AL mark. Clearing all timers waits for the operator's yes to
 * the host's question.
 */
#include "timers/timer_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/virtual_host.h"

namespace lumivox {
namespace {

// Every field of a row, so the loops can cover each one; Weekday is the only one whose cleared
// text is not "00".
constexpr TimerField allFields[] = {TimerField::Weekday, TimerField::Month,  TimerField::Day,
                                    TimerField::Hour,    TimerField::Minute, TimerField::TextMemory};

TEST(TimerEntry, NewRowIsTheClearedRow) {
  const TimerEntry entry;
  EXPECT_FALSE(entry.active);
  EXPECT_EQ(entry.weekday, "tägl.");
  for (const TimerField field : allFields) {
    if (field != TimerField::Weekday) {
      EXPECT_EQ(fieldText(entry, field), "00");
    }
  }
}

TEST(EditField, ChangingAnyFieldMakesTheRowPassive) {
  for (const TimerField field : allFields) {
    SCOPED_TRACE(static_cast<int>(field));
    TimerEntry entry;
    entry.active = true;
    // "Mo." differs from every field's cleared text, so each edit is a real change.
    editField(entry, field, "Mo.");
    EXPECT_EQ(fieldText(entry, field), "Mo.");
    EXPECT_FALSE(entry.active);
  }
}

TEST(EditField, EachFieldIsItsOwn) {
  TimerEntry entry;
  editField(entry, TimerField::Weekday, "Fr.");
  editField(entry, TimerField::Month, "01");
  editField(entry, TimerField::Day, "02");
  editField(entry, TimerField::Hour, "03");
  editField(entry, TimerField::Minute, "04");
  editField(entry, TimerField::TextMemory, "05");
  // The aggregate order is active, weekday, month, day, hour, minute, text memory, which the six
  // distinct texts above pin down.
  EXPECT_EQ(entry, (TimerEntry{false, "Fr.", "01", "02", "03", "04", "05"}));
}

TEST(EditField, SameTextIsNoChange) {
  TimerEntry entry;
  entry.active = true;
  editField(entry, TimerField::Hour, "00");
  EXPECT_TRUE(entry.active);
}

TEST(TimerTable, RowsAreNumberedFromOne) {
  TimerTable table;
  // row(n) is rows[n-1], so only 1 to 32 are valid.
  table.row(1).hour = "01";
  table.row(32).hour = "32";
  EXPECT_EQ(table.rows.front().hour, "01");
  EXPECT_EQ(table.rows.back().hour, "32");
  EXPECT_THROW(table.row(0), std::out_of_range);
  EXPECT_THROW(table.row(33), std::out_of_range);
}

// alRow holds at most one row. Ticking 7 after 3 moves the mark to 7, unticking 3 leaves it, and
// unticking 7 empties it. Numbers outside 1 to 32 are ignored here, not thrown as row() does.
TEST(TimerTable, TickingAnAlBoxClearsEveryOther) {
  TimerTable table;
  table.setAl(3, true);
  table.setAl(7, true);
  EXPECT_EQ(table.alRow, 7);
  table.setAl(3, false);
  EXPECT_EQ(table.alRow, 7) << "clearing another row's box changes nothing";
  table.setAl(7, false);
  EXPECT_FALSE(table.alRow.has_value());
  table.setAl(0, true);
  table.setAl(33, true);
  EXPECT_FALSE(table.alRow.has_value());
}

TEST(RowLabel, NumberWithALeadingBlank) {
  EXPECT_EQ(rowLabel(1), "Timer 1");
  EXPECT_EQ(rowLabel(32), "Timer 32");
}

class ClearAllTimers : public ::testing::Test {
 protected:
  // The starting table differs from the cleared one in the switch, row 5 and the AL mark, so both
  // answers have something to keep or reset.
  ClearAllTimers() {
    table.blockOn = true;
    table.row(5) = {true, "Mo.-Fr.", "xx", "xx", "07", "30", "12"};
    table.alRow = 5;
  }
  void expectQuestionAsked() {
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Sollen wirklich alle Timer gelöscht werden ");
    EXPECT_EQ(host.messages[0].title, "");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Question);
    EXPECT_TRUE(host.messages[0].question);
  }

  testing::VirtualHost host;
  TimerTable table;
};

TEST_F(ClearAllTimers, NoChangesNothing) {
  host.answers = {false};
  const TimerTable before = table;
  EXPECT_FALSE(askToClearAllTimers(host, table));
  expectQuestionAsked();
  EXPECT_EQ(table, before);
}

TEST_F(ClearAllTimers, YesClearsRowsMarkAndSwitch) {
  host.answers = {true};
  EXPECT_TRUE(askToClearAllTimers(host, table));
  expectQuestionAsked();
  EXPECT_FALSE(table.blockOn);
  EXPECT_FALSE(table.alRow.has_value());
  for (const auto& row : table.rows) EXPECT_EQ(row, (TimerEntry{false, "tägl.", "00", "00", "00", "00", "00"}));
}

}  // namespace
}  // namespace lumivox
