// The value editors' captions as a device draws them: no program icon at
// the left, and the close box a box with its cross, on both screen sizes.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/ui/editor_fixture.h"

namespace {

class EditorCaptionTest : public EditorTest {
 protected:
  // The caption strip in screen pixels: inside the frame, above the client.
  RECT Caption() const {
    RECT outer = {};
    GetWindowRect(dialog_, &outer);
    POINT client = {0, 0};
    ClientToScreen(dialog_, &client);
    int frame = client.x - outer.left;
    return {outer.left + frame, outer.top + frame, outer.right - frame, client.y - 1};
  }
};

bool Reddish(COLORREF c) { return GetRValue(c) > GetGValue(c) + 60 && GetRValue(c) > GetBValue(c) + 60; }
bool Ink(COLORREF c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90; }

int Count(const today_screen::Image& shot, int left, int top, int right, int bottom, bool (*test)(COLORREF)) {
  int n = 0;
  for (int y = top; y < bottom && y < shot.height; ++y)
    for (int x = left; x < right && x < shot.width; ++x) n += test(shot.At(x, y));
  return n;
}

TEST_P(EditorCaptionTest, NoProgramIconAndACloseBoxWithItsCross) {
  const struct {
    const wchar_t* args;
    const wchar_t* shot;
  } editors[] = {{L"color 0x0000FF", L"caption_color"}, {L"font 14 1 0 0 Tahoma", L"caption_font"},
                 {L"point 10 20", L"caption_point"}};
  for (const auto& e : editors) {
    SCOPED_TRACE(e.shot);
    ASSERT_TRUE(Open(e.args));
    today_screen::Image shot = Shot(e.shot);
    RECT c = Caption();
    int h = c.bottom - c.top;
    ASSERT_GT(h, 10);
    // Where a desktop puts the program icon (the wine glass is red).
    EXPECT_EQ(Count(shot, c.left, c.top, c.left + h, c.bottom, Reddish), 0);
    // The close box at the right: the cross reaches all four quarters of
    // the box (a letter in its place would leave some empty).
    int right = c.right - 2, left = right - h + 4, top = c.top + 2, bottom = c.bottom - 2;
    int midX = (left + right) / 2, midY = (top + bottom) / 2;
    EXPECT_GT(Count(shot, left, top, midX, midY, Ink), 0) << "upper left";
    EXPECT_GT(Count(shot, midX, top, right, midY, Ink), 0) << "upper right";
    EXPECT_GT(Count(shot, left, midY, midX, bottom, Ink), 0) << "lower left";
    EXPECT_GT(Count(shot, midX, midY, right, bottom, Ink), 0) << "lower right";
    TapControl(IDCANCEL);
    Finish();
  }
}

INSTANTIATE_EDITOR_TESTS(EditorCaptionTest);

}  // namespace
