#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "sim/trickle_effect.h"
#include "sim/trickle_random.h"
#include "tests/support/effects_fixture.h"

namespace lumivox::testing {
namespace {

using Led = std::pair<int, int>;  // column, row

// Follows a trickle over an old picture that is the inverse of the new one, so every LED changes when it is
// drawn: each step must turn exactly one LED not yet turned, and nothing else, from old to new.
class TrickleOracle {
 public:
  TrickleOracle(SimRig& rig, const LedPattern& newPicture) {
    rig.show(inverse(newPicture));
    shown_ = pictureOf(rig.canvas, inverse(newPicture));
    final_ = pictureOf(rig.canvas, newPicture);
    turned_.assign(static_cast<std::size_t>(7 * rig.canvas.columnCount()), false);
    rig.onStep = [this](int, const SimCanvas& canvas) { check(canvas); };
  }

  const std::vector<Led>& order() const { return order_; }
  int faults() const { return faults_; }

 private:
  void check(const SimCanvas& canvas) {
    const auto picture = canvas.pic2.pixels();
    const auto differing = std::mismatch(shown_.begin(), shown_.end(), picture.begin()).first;
    if (differing == shown_.end()) {
      if (order_.size() < turned_.size()) ++faults_;  // a step that turned nothing; only the last yield may
      return;
    }
    const auto index = static_cast<int>(differing - shown_.begin());
    const int pitch = canvas.ledPitch();
    const Led led{index % canvas.pic2.width() / pitch, index / canvas.pic2.width() / pitch};
    const auto flag = static_cast<std::size_t>(led.second * canvas.columnCount() + led.first);
    if (turned_[flag]) ++faults_;
    turned_[flag] = true;
    order_.push_back(led);
    // The LED's cell takes the new picture's pixels; then the whole picture must match.
    const int width = canvas.pic2.width();
    for (int y = pitch * led.second; y < std::min(pitch * (led.second + 1), canvas.pic2.height()); ++y) {
      for (int x = pitch * led.first; x < pitch * (led.first + 1); ++x) {
        shown_[static_cast<std::size_t>(y * width + x)] = final_[static_cast<std::size_t>(y * width + x)];
      }
    }
    if (!std::equal(shown_.begin(), shown_.end(), picture.begin())) ++faults_;
  }

  std::vector<std::uint32_t> shown_, final_;
  std::vector<bool> turned_;
  std::vector<Led> order_;
  int faults_ = 0;
};

class TrickleColumns : public ::testing::TestWithParam<int> {};

TEST_P(TrickleColumns, EveryLedOfTheDisplayIsDrawnExactlyOnceInARandomOrder) {
  // 200 columns lie beyond the 197 the system's flag table was made for.
  const int columns = GetParam();
  SimRig rig(Record::Steps, columns, 0, digitFont());
  const int width = columns - 3;
  const Bytes text = textMeasuring(width);
  const LedPattern newPicture = textPattern(rig.canvas, text, (columns - width) / 2 + 1);
  TrickleOracle oracle(rig, newPicture);

  riesel_doppelt(rig.context, text);

  EXPECT_EQ(oracle.faults(), 0);
  EXPECT_EQ(static_cast<int>(oracle.order().size()), 7 * columns);
  EXPECT_EQ(rig.steps(), 7 * columns + 1) << "one step per LED, then the closing yield";
  EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, newPicture)));
  EXPECT_TRUE(rig.modelIs(newPicture));
  EXPECT_EQ(rig.state.currentEffect, 'L');
  EXPECT_EQ(rig.state.renderCursor, (columns - width) / 2 + 1 + width);
}

INSTANTIATE_TEST_SUITE_P(ColumnCounts, TrickleColumns, ::testing::Values(80, 8, 200));

TEST(Trickle, TheOrderIsScatteredOverTheWholeDisplay) {
  SimRig rig(Record::Steps, 80, 0, digitFont());
  const Bytes text = textMeasuring(30);
  TrickleOracle oracle(rig, textPattern(rig.canvas, text, 26));
  TrickleRandom random;
  playTrickle(rig.context, text, random);
  ASSERT_EQ(oracle.order().size(), 560u);
  // Of the first half of the steps, about half fall on the left half of the display and about half on the
  // upper three and a half rows; a sweep in any fixed direction would put nearly all or none there.
  const auto firstHalf = std::vector<Led>(oracle.order().begin(), oracle.order().begin() + 280);
  const auto left = std::count_if(firstHalf.begin(), firstHalf.end(), [](const Led& led) { return led.first < 40; });
  const auto upper = std::count_if(firstHalf.begin(), firstHalf.end(), [](const Led& led) { return led.second < 3; });
  EXPECT_GT(left, 100);
  EXPECT_LT(left, 180);
  EXPECT_GT(upper, 70);  // 3 of 7 rows: about 120
  EXPECT_LT(upper, 170);
}

TEST(Trickle, TheSameOrderComesAfterEveryStartAndEachTrickleContinuesTheSequence) {
  const auto orderOf = [](auto play) {
    SimRig rig(Record::Steps, 20, 0, digitFont());
    const Bytes text = textMeasuring(12);
    TrickleOracle oracle(rig, textPattern(rig.canvas, text, 5));
    play(rig.context, text);
    return oracle.order();
  };
  // Two program starts: two generators fresh from the fixed seed.
  TrickleRandom firstStart;
  TrickleRandom secondStart;
  const auto first = orderOf([&](EffectContext& c, const Bytes& t) { playTrickle(c, t, firstStart); });
  EXPECT_EQ(orderOf([&](EffectContext& c, const Bytes& t) { playTrickle(c, t, secondStart); }), first);
  EXPECT_NE(orderOf([&](EffectContext& c, const Bytes& t) { playTrickle(c, t, firstStart); }), first)
      << "the second trickle continues the sequence; the generator is never seeded again";

  // The routine the interpreter calls draws from the program's one generator.
  TrickleRandom programState = programTrickleRandom();
  const auto byRoutine = orderOf([](EffectContext& c, const Bytes& t) { riesel_doppelt(c, t); });
  EXPECT_EQ(orderOf([&](EffectContext& c, const Bytes& t) { playTrickle(c, t, programState); }), byRoutine);
}

TEST(Trickle, TheGeneratorGivesValuesFromZeroUpToButNotIncludingOne) {
  TrickleRandom random;
  TrickleRandom again;
  double smallest = 1;
  double largest = 0;
  for (int i = 0; i < 100000; ++i) {
    const double value = random.next();
    ASSERT_EQ(value, again.next());
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  EXPECT_LT(smallest, 0.001);
  EXPECT_GT(largest, 0.999);
}

TEST(Trickle, AStopDuringTheTrickleTakesEffectWhenTheLastLedIsDrawn) {
  SimRig rig(Record::Steps, 20, 1, digitFont());
  const Bytes text = textMeasuring(10);
  const LedPattern newPicture = textPattern(rig.canvas, text, 6);
  TrickleOracle oracle(rig, newPicture);
  const auto check = rig.onStep;
  rig.onStep = [&](int step, const SimCanvas& canvas) {
    check(step, canvas);
    if (step == 3) rig.state.stopRequested = true;
  };
  riesel_doppelt(rig.context, text);
  EXPECT_EQ(oracle.order().size(), 140u);
  EXPECT_EQ(oracle.faults(), 0);
  EXPECT_TRUE(rig.state.stopRequested);
  EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, newPicture)));
}

TEST(Trickle, GlyphBitsBeyondTheGlyphWidthStayDarkAsEverywhereElse) {
  // A glyph of width 3 whose row bytes light all eight columns: its gap column and the columns after the text
  // stay dark, as the shared renderer draws it.
  const std::map<int, TestGlyph> font = {{'x', {3, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}}};
  SimRig rig(Record::Steps, 20, 2, font);
  rig.show([](int, int) { return true; });
  riesel_doppelt(rig.context, bytesOf("xx"));  // 8 columns at 7: lit 7 to 9 and 11 to 13
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(modelRow(rig.canvas.ledArray, row, 0, 19), ".......###.###......");
  }
}

TEST(Trickle, AnEmptyTextAsksWhetherToGoOn) {
  for (const bool goOn : {true, false}) {
    SCOPED_TRACE(goOn);
    SimRig rig(Record::Steps, 20, 2, digitFont());
    rig.show([](int column, int row) { return column == row; });
    rig.state.renderCursor = 55;
    rig.state.currentEffect = 'l';
    rig.host.answers = {goOn};

    riesel_doppelt(rig.context, {});

    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0].text, "Keinen Text zum Rieseleffekt zugeordnet!\r\nFortfahren ?");
    EXPECT_EQ(rig.host.messages[0].title, " F e h l e r !");
    EXPECT_EQ(rig.host.messages[0].icon, MessageIcon::Question);
    EXPECT_TRUE(rig.host.messages[0].question);
    EXPECT_EQ(rig.state.stopRequested, !goOn);
    EXPECT_EQ(rig.state.renderCursor, 0);
    EXPECT_EQ(rig.state.currentEffect, 'L');
    EXPECT_EQ(rig.steps(), 0);
    EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, [](int column, int row) { return column == row; })));
  }
}

}  // namespace
}  // namespace lumivox::testing
