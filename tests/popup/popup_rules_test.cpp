// The popup's size, place and auto-close count as arithmetic.
#include <gtest/gtest.h>

#include "popup/popup_rules.h"

namespace {

TEST(PopupSize, TenPixelsAroundTheBarAndTheOkButtonBelowIt) {
  struct Case {
    uint16_t barLeft, barWidth, barBottom;
    bool ok, large;
    int32_t width, height, button;
  } cases[] = {
      {10, 210, 37, false, false, 230, 47, 60},   // no skin, small screen, font 11
      {10, 420, 53, false, true, 440, 63, 120},   // no skin, large screen
      {10, 420, 53, true, true, 440, 193, 120},   // barBottom + 140
      {10, 210, 37, true, false, 230, 117, 60},   // barBottom + 80
      {10, 0, 21, false, false, 20, 31, 60},      // a skin without left.bmp: no bar
      {65535, 65535, 65535, true, true, 131080, 65675, 120},  // no 16-bit wrap
  };
  for (const Case& c : cases) {
    PopupSize s = PopupSizeFor(c.barLeft, c.barWidth, c.barBottom, c.ok, c.large);
    EXPECT_EQ(c.width, s.width) << c.barWidth;
    EXPECT_EQ(c.height, s.height) << c.barBottom << " ok " << c.ok;
    EXPECT_EQ(c.button, s.buttonHeight);
  }
}

TEST(PopupPlace, CentredWhereItFitsAndTopLeftInTheFreePartWhereNot) {
  struct Case {
    int32_t screen, size, freeStart, freeEnd, at;
  } cases[] = {
      {320, 47, 26, 320, 136},   // centred, as (320 - 47) / 2
      {240, 230, 0, 240, 5},     // across
      {240, 231, 0, 240, 4},     // truncated toward zero
      {640, 193, 52, 640, 223},
      {240, 620, 0, 240, 0},     // wider than the screen: left edge in sight
      {320, 400, 26, 320, 26},   // taller: its top just below the taskbar
      {320, 300, 26, 320, 26},   // fits the screen, but centred it would lie under the taskbar
      {320, 280, 26, 294, 26},   // too tall for the room above the menu bar
      {320, 230, 26, 270, 40},   // centred it would reach under the menu bar: moved up
      {320, 0, 26, 320, 160},
      {320, 47, 0, 320, 136},    // no taskbar
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.at, PlaceOnAxis(c.screen, c.size, c.freeStart, c.freeEnd))
        << c.screen << " " << c.size << " [" << c.freeStart << ", " << c.freeEnd << ")";
}

TEST(PopupCloseTicks, TwoTicksASecondWithoutWrappingRound) {
  EXPECT_EQ(0u, CloseTicksFor(0));
  EXPECT_EQ(2u, CloseTicksFor(1));
  EXPECT_EQ(10u, CloseTicksFor(5));
  EXPECT_EQ(0xFFFFFFFEu, CloseTicksFor(0x7FFFFFFF));
  // Doubled these would wrap round to 0 or a handful of ticks: closing at
  // once instead of after a very long time.
  EXPECT_EQ(0xFFFFFFFFu, CloseTicksFor(0x80000000u));
  EXPECT_EQ(0xFFFFFFFFu, CloseTicksFor(0x80000001u));
  EXPECT_EQ(0xFFFFFFFFu, CloseTicksFor(0xFFFFFFFFu));
}

TEST(PopupCloseTicks, AClosingTickComesOnlyOnceTheSecondsHavePassedSinceTheReset) {
  const struct {
    uint32_t sinceResetMs, seconds;
    bool over;
  } cases[] = {
      {0, 1, false},     {700, 1, false},   // a tick due before the tap, taken after it
      {999, 1, false},   {1000, 1, true},  {1499, 1, true},
      {4999, 5, false},  {5000, 5, true},
      // Seconds too many to count in milliseconds: a long time, not a wrap.
      {0xFFFFFFFFu, 0x80000000u, false}, {0xFFFFFFFFu, 4294968u, false},
      {0xFFFFFFFFu, 4294967u, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.over, CloseWaitOver(c.sinceResetMs, c.seconds)) << c.sinceResetMs << " ms, " << c.seconds << " s";
}

}  // namespace
