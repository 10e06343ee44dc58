// The pure rules of the shell's bars: the menu-bar resource, button spans,
// the taskbar's parts, the names both sides of the shell meet by.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <vector>

#include "platform/menu_bar_template.h"
#include "platform/shell.h"
#include "platform/shell_bars.h"
#include "platform/shell_meeting.h"
#include "simulator/input_panel.h"
#include "simulator/input_panel_keys.h"
#include "simulator/taskbar.h"
#include "simulator/taskbar_layout.h"

namespace {

// Feeds fixed numbers to the parsing and layout functions of the shell's bars and input panel and
// compares the results, without making a window. Bar templates are written as lists of 16-bit
// words but parsed with a length in bytes, which is why sizes are doubled. The button and key
// tests go both ways, from an index to its edges and from the first and last pixel inside them
// back to the index, so that a gap or overlap of one pixel shows.
std::vector<uint16_t> Words(std::initializer_list<uint16_t> words) { return words; }

TEST(MenuBarTemplate, ReadsTheButtonsAndRefusesShortOrOversizedData) {
  // Two header words, the menu id and the count, then seven words for each button: 2 + 2 * 7 = 16
  // words, or 32 bytes. Within a button the command is the second word and the string id the
  // fifth.
  std::vector<uint16_t> two = Words({51020, 2, 0xFFFE, 60000, 4, 0x10, 5501, 0, 0xFFFF, 0xFFFE, 2, 4,
                                     0x10, 5503, 0, 0xFFFF});
  menu_bar::Template t;
  ASSERT_TRUE(menu_bar::Parse(two.data(), two.size() * 2, &t));
  EXPECT_EQ(t.menuId, 51020);
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t.buttons[0].command, 60000);
  EXPECT_EQ(t.buttons[0].stringId, 5501);
  EXPECT_EQ(t.buttons[0].image, menu_bar::kNoImage);
  EXPECT_EQ(t.buttons[1].command, 2);
  EXPECT_EQ(t.buttons[1].subMenu, menu_bar::kNoMenu);
  EXPECT_EQ(t.buttons[1].state, menu_bar::kEnabled);
  // Extra words after the buttons are left alone; one byte short is refused.
  std::vector<uint16_t> longer = two;
  longer.push_back(7);
  EXPECT_TRUE(menu_bar::Parse(longer.data(), longer.size() * 2, &t));
  EXPECT_FALSE(menu_bar::Parse(two.data(), two.size() * 2 - 1, &t));
  // The earlier parse left two buttons in t; a refused one must clear the count, so that a caller
  // cannot go on with old buttons.
  EXPECT_EQ(t.count, 0);
  // Two bytes hold the menu id but not the count.
  EXPECT_FALSE(menu_bar::Parse(two.data(), 2, &t));
  EXPECT_FALSE(menu_bar::Parse(nullptr, 32, &t));
  // No buttons is a bar; a count past the bar's room is not.
  std::vector<uint16_t> none = Words({7, 0});
  EXPECT_TRUE(menu_bar::Parse(none.data(), 4, &t));
  EXPECT_EQ(t.count, 0);
  // Room for nine whole buttons, so that nine is refused for the count itself and not for missing
  // data. With eight the same words pass, the last seven being extra.
  std::vector<uint16_t> many(2 + 7 * 9, 0);
  many[1] = 9;
  EXPECT_FALSE(menu_bar::Parse(many.data(), many.size() * 2, &t));
  many[1] = 8;
  EXPECT_TRUE(menu_bar::Parse(many.data(), many.size() * 2, &t));
  // Data at an odd address is read as well.
  std::vector<unsigned char> odd(two.size() * 2 + 1);
  memcpy(odd.data() + 1, two.data(), two.size() * 2);
  ASSERT_TRUE(menu_bar::Parse(odd.data() + 1, two.size() * 2, &t));
  EXPECT_EQ(t.buttons[1].stringId, 5503);
}

TEST(MenuBarTemplate, SpreadsButtonsAcrossTheBar) {
  struct Case {
    int count, width;
    // Holds count + 1 edges, button i reaching from edges[i] up to but not including edges[i + 1].
    // Shares are rounded down: three buttons on 100 pixels start at 0, 33 and 66, and the last
    // takes the pixel left over.
    std::vector<int> edges;
  } cases[] = {{1, 240, {0, 240}}, {2, 240, {0, 120, 240}}, {3, 240, {0, 80, 160, 240}},
               {3, 480, {0, 160, 320, 480}}, {3, 100, {0, 33, 66, 100}}};
  for (const Case& c : cases)
    for (int i = 0; i < c.count; ++i) {
      int left, right;
      menu_bar::ButtonSpan(i, c.count, c.width, &left, &right);
      EXPECT_EQ(left, c.edges[i]) << c.count << " " << i;
      EXPECT_EQ(right, c.edges[i + 1]) << c.count << " " << i;
      EXPECT_EQ(menu_bar::ButtonAt(left, c.count, c.width), i);
      EXPECT_EQ(menu_bar::ButtonAt(right - 1, c.count, c.width), i);
    }
  // Valid positions run from 0 to 239, so both neighbours of that range miss. A bar without
  // buttons has nothing to hit at any position.
  EXPECT_EQ(menu_bar::ButtonAt(-1, 2, 240), -1);
  EXPECT_EQ(menu_bar::ButtonAt(240, 2, 240), -1);
  EXPECT_EQ(menu_bar::ButtonAt(10, 0, 240), -1);
}

TEST(ShellBars, AreTwentySixPixelsAndTwiceThatOnLargeScreens) {
  EXPECT_EQ(shell_bars::BarHeight(240), 26);
  // The last width that counts as small; one pixel more doubles the bar.
  EXPECT_EQ(shell_bars::BarHeight(320), 26);
  EXPECT_EQ(shell_bars::BarHeight(321), 52);
  shell_bars::Box dialog = shell_bars::DialogArea(480, 640, true);
  EXPECT_EQ(dialog.top, 52);
  // 640 less the 52 pixels of the menu bar. Without a menu bar, as below, the area runs to the
  // screen's bottom edge.
  EXPECT_EQ(dialog.bottom, 588);
  EXPECT_EQ(shell_bars::DialogArea(240, 320, false).bottom, 320);
  EXPECT_EQ(shell_bars::MenuBarArea(240, 320).top, 294);
  // 40 - 26 = 14 would lie above the top at 26, so the bottom is held at 26 and the area is empty.
  EXPECT_EQ(shell_bars::DialogArea(240, 40, true).bottom, 26);  // never upside down
}

TEST(TaskBarLayout, PutsStartTitleInputPanelAndOkFromLeftToRight) {
  taskbar::Parts all = taskbar::Layout(240, 26, true, true, true);
  EXPECT_EQ(all.start.left, 0);
  EXPECT_EQ(all.start.right, 26);
  EXPECT_EQ(all.done.right, 240);
  // 39 is one and a half times the bar's height of 26.
  EXPECT_EQ(all.done.left, 240 - 39);
  EXPECT_EQ(all.sip.right, all.done.left);
  // The title keeps a gap after the start button, yet on its right it meets the input panel's
  // button exactly.
  EXPECT_GT(all.title.left, all.start.right);
  EXPECT_EQ(all.title.right, all.sip.left);
  EXPECT_EQ(taskbar::PartAt(all, 5, 5), taskbar::kStartPart);
  EXPECT_EQ(taskbar::PartAt(all, 100, 5), taskbar::kTitlePart);
  // Row 25 is the last of a bar 26 high; row 26, tried below, already belongs to no part.
  EXPECT_EQ(taskbar::PartAt(all, all.sip.left, 25), taskbar::kSipPart);
  EXPECT_EQ(taskbar::PartAt(all, 239, 0), taskbar::kDonePart);
  EXPECT_EQ(taskbar::PartAt(all, 239, 26), taskbar::kNoPart);
  // Parts not shown give their room to the title.
  taskbar::Parts bare = taskbar::Layout(480, 52, false, false, false);
  EXPECT_TRUE(bare.start.Empty() && bare.sip.Empty() && bare.done.Empty());
  EXPECT_EQ(bare.title.right, 480);
  // Even with the start button gone the title keeps a margin on the left, so this point hits
  // nothing.
  EXPECT_EQ(taskbar::PartAt(bare, 5, 5), taskbar::kNoPart);
  EXPECT_EQ(taskbar::PartAt(bare, 470, 5), taskbar::kTitlePart);
  // Everything doubles on a large screen.
  taskbar::Parts large = taskbar::Layout(480, 52, true, true, true);
  EXPECT_EQ(large.done.right - large.done.left, 2 * (all.done.right - all.done.left));
  // Twice a whole number plus one is odd: the small button's width is half the large one's,
  // rounded down.
  EXPECT_EQ(large.sip.right - large.sip.left, 2 * (all.sip.right - all.sip.left) + 1);
}

TEST(InputPanelPlace, AboveTheMenuBarEightyPixelsHighTwiceThatOnLargeScreens) {
  // On 240x320 the menu bar starts at 320 - 26 = 294 and the panel 80 pixels above it, at 214. The
  // visible desktop ends at 214 with the panel up and at 294 with it down. On the 100-pixel screen
  // the panel would start at 74 - 80 = -6; its top is held at 26, which leaves no desktop when it
  // is up.
  const struct {
    int width, height;
    shell_bars::Box sip, visibleUp, visibleDown;
  } cases[] = {
      {240, 320, {0, 214, 240, 294}, {0, 26, 240, 214}, {0, 26, 240, 294}},
      {480, 640, {0, 428, 480, 588}, {0, 52, 480, 428}, {0, 52, 480, 588}},
      {320, 240, {0, 134, 320, 214}, {0, 26, 320, 134}, {0, 26, 320, 214}},
      // A screen too short for it: the panel keeps below the taskbar.
      {240, 100, {0, 26, 240, 74}, {0, 26, 240, 26}, {0, 26, 240, 74}},
  };
  for (const auto& c : cases) {
    shell_bars::Box sip = shell_bars::SipArea(c.width, c.height);
    shell_bars::Box up = shell_bars::VisibleDesktop(c.width, c.height, true);
    shell_bars::Box down = shell_bars::VisibleDesktop(c.width, c.height, false);
    EXPECT_EQ(memcmp(&sip, &c.sip, sizeof(sip)), 0) << c.width << "x" << c.height << " top " << sip.top;
    EXPECT_EQ(memcmp(&up, &c.visibleUp, sizeof(up)), 0) << c.width << "x" << c.height << " bottom " << up.bottom;
    EXPECT_EQ(memcmp(&down, &c.visibleDown, sizeof(down)), 0) << c.width << "x" << c.height;
  }
}

TEST(InputPanelKeys, FourRowsFillThePanelWithoutGapsAndEveryPixelFindsItsKey) {
  for (int width : {240, 480, 320, 100}) {
    int height = width > 320 ? 160 : 80;
    // The right edge reached so far in each row. Keys come in order from left to right, so each
    // must start where the one before it in its row ended, and after the last key each row must
    // have reached the full width.
    int rowEnd[4] = {0, 0, 0, 0};
    input_panel::Key key;
    for (int i = 0; i < input_panel::KeyCount(); ++i) {
      ASSERT_TRUE(input_panel::KeyAt(i, width, height, &key));
      // The row follows from the key's top: 20 in a panel 80 high gives 20 * 4 / 80 = 1, the
      // second row.
      int row = key.top * 4 / height;
      ASSERT_GE(row, 0);
      ASSERT_LT(row, 4);
      EXPECT_EQ(key.left, rowEnd[row]) << "key " << i << " at " << width;
      EXPECT_GT(key.right, key.left);
      rowEnd[row] = key.right;
      EXPECT_EQ(input_panel::KeyIndexAt(key.left, key.top, width, height), i);
      EXPECT_EQ(input_panel::KeyIndexAt(key.right - 1, key.bottom - 1, width, height), i);
    }
    for (int row = 0; row < 4; ++row) EXPECT_EQ(rowEnd[row], width) << "row " << row;
    // Indexes run from 0 to KeyCount() - 1; the neighbour on either side is refused.
    EXPECT_FALSE(input_panel::KeyAt(input_panel::KeyCount(), width, height, &key));
    EXPECT_FALSE(input_panel::KeyAt(-1, width, height, &key));
    EXPECT_EQ(input_panel::KeyIndexAt(-1, 0, width, height), -1);
    EXPECT_EQ(input_panel::KeyIndexAt(width, 0, width, height), -1);
    EXPECT_EQ(input_panel::KeyIndexAt(0, height, width, height), -1);
  }
  // On the small screen's panel a letter is 20 pixels square; q starts the
  // second row, Backspace ends the last.
  input_panel::Key q, back;
  // Index 12 opens the second row, so the first row holds the keys 0 to 11.
  ASSERT_TRUE(input_panel::KeyAt(12, 240, 80, &q));
  EXPECT_EQ(q.ch, L'q');
  EXPECT_EQ(q.left, 0);
  EXPECT_EQ(q.top, 20);
  EXPECT_EQ(q.right, 20);
  EXPECT_EQ(q.bottom, 40);
  ASSERT_TRUE(input_panel::KeyAt(input_panel::KeyCount() - 1, 240, 80, &back));
  EXPECT_EQ(back.kind, input_panel::kBackKey);
  EXPECT_EQ(back.right, 240);
  EXPECT_EQ(back.bottom, 80);
}

}  // namespace
