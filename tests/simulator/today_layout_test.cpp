// The Today screen's layout arithmetic and the screenshot encoder.
#include <gtest/gtest.h>

#include <vector>

#include "simulator/today_layout.h"
#include "tests/support/png_image.h"

namespace {

// Checks layout functions and the PNG encoder against values worked out by hand: the next item to
// select, the place of stacked items, the background's colour at a point and the bytes of a 2 x 2
// picture. The tests share no state and need no running screen.
TEST(TodayLayout, NextSelectableSkipsItemsThatCannotBeSelected) {
  const int selectable[] = {1, 0, 1, 0};
  struct Case {
    int from, direction, next;
  } cases[] = {{-1, 1, 0}, {0, 1, 2}, {2, 1, -1}, {3, -1, 2}, {2, -1, 0}, {0, -1, -1},
               {-1, -1, -1}, {4, -1, 2}, {-7, 1, 0}, {99, -1, 2}};
  // A start outside the list counts as just before or just after it: -7 going down finds 0 like
  // -1, and 99 going up finds 2 like 4. The answer -1 means nothing selectable lies that way.
  for (const Case& c : cases)
    EXPECT_EQ(today::NextSelectable(selectable, 4, c.from, c.direction), c.next)
        << c.from << " " << c.direction;
  EXPECT_EQ(today::NextSelectable(selectable, 0, -1, 1), -1);
}

TEST(TodayLayout, StacksItemsUnderTheTitleAndCutsHeightsToTheScreen) {
  const unsigned long wanted[] = {20, 0, 0xFFFFFFFFul, 7};
  int tops[4], heights[4];
  // From 26, a height of 20 puts the next top at 46; the empty item leaves it there; the huge one
  // is cut to 320, so the last starts at 46 + 320 = 366.
  today::StackItems(wanted, 4, 26, 320, tops, heights);
  EXPECT_EQ(std::vector<int>(tops, tops + 4), (std::vector<int>{26, 46, 46, 366}));
  EXPECT_EQ(std::vector<int>(heights, heights + 4), (std::vector<int>{20, 0, 320, 7}));
  EXPECT_EQ(today::TitleHeight(240), 26);
  EXPECT_EQ(today::TitleHeight(320), 26);
  EXPECT_EQ(today::TitleHeight(480), 52);
}

TEST(TodayLayout, WatermarkRunsFromSkyBlueToWhite) {
  // Colours are 0xBBGGRR: red CE, green E0, blue F7.
  EXPECT_EQ(today::WatermarkAt(0, 0, 320), 0xF7E0CEul);
  EXPECT_EQ(today::WatermarkAt(16, 320, 320), 0xFFFFFFul);
  EXPECT_EQ(today::WatermarkAt(16, 9999, 320), 0xFFFFFFul);  // kept on the screen
  EXPECT_NE(today::WatermarkAt(0, 100, 320), today::WatermarkAt(30, 100, 320));  // a band
  // A height of 0 gives the same colour as a height of 1.
  EXPECT_EQ(today::WatermarkAt(5, 5, 0), today::WatermarkAt(5, 1, 1));
}

TEST(PngImage, EncodesRgbRowsWithCheckedChunks) {
  std::vector<uint32_t> pixels = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456};
  std::vector<unsigned char> png = png_image::Encode(2, 2, pixels);
  // Signature 8, IHDR 25 (13 of data, 12 around it), then at least 12 each for IDAT and IEND.
  ASSERT_GT(png.size(), 8u + 25u + 12u + 12u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(std::vector<unsigned char>(png.begin() + 12, png.begin() + 16),
            (std::vector<unsigned char>{'I', 'H', 'D', 'R'}));
  // IDAT: zlib header, one final stored block of 2 rows x (1 + 2 x 3) bytes.
  const unsigned char* idat = png.data() + 8 + 25;
  EXPECT_EQ(idat[4], 'I');
  const unsigned char* z = idat + 8;
  // After two header bytes, 1 marks a final, stored block; its length follows low byte first, then
  // its complement, so the rows start at z + 7.
  EXPECT_EQ(z[2], 1);
  EXPECT_EQ(z[3] | (z[4] << 8), 14);
  EXPECT_EQ(std::vector<unsigned char>(z + 7, z + 14),
            (std::vector<unsigned char>{0, 0xFF, 0, 0, 0, 0xFF, 0}));
  EXPECT_EQ(z[7 + 7 + 4], 0x56);  // second row, second pixel: red of 0x123456 (BGR word)
  EXPECT_TRUE(png_image::Encode(2, 2, std::vector<uint32_t>(3)).empty());
  EXPECT_TRUE(png_image::Encode(0, 2, {}).empty());
}

}  // namespace
