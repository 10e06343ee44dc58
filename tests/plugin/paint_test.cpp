// What the user sees of the item, with and without skin, on the small
// screen and (in a 480 × 640 desktop of its own) on the large one. Each
// picture is saved under shots\ next to the test program.
#include <stdio.h>

#include "plugin_fixture.h"

using namespace itemtest;

namespace {

struct Geometry {
  const wchar_t* name;
  int screenWidth;
  // Without skin, origin (0, 0), with icon.
  int barLeft, barWidth, travel, barTop, barBottom, iconSize;
  int itemHeight;
  const wchar_t* skin;  // the skin made for this screen size
};

const Geometry kSmall = {L"small", 240, 25, 210, 202, 4, 16, 16, 20, L"small"};
const Geometry kLarge = {L"large", 480, 50, 420, 404, 8, 32, 36, 40, L"large"};

int EvenUp(int p) { return p + (p & 1); }

// A 32-bit skin bitmap as the test reads it for comparison.
struct SkinFile {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // top row first
  uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

SkinFile ReadSkin(const std::wstring& path) {
  SkinFile s;
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return s;
  std::vector<uint8_t> b(1 << 20);
  size_t n = fread(b.data(), 1, b.size(), f);
  fclose(f);
  if (n < 54) return s;
  int32_t w, h;
  uint32_t offset;
  memcpy(&offset, &b[10], 4);
  memcpy(&w, &b[18], 4);
  memcpy(&h, &b[22], 4);
  if (w <= 0 || h <= 0 || w > 1024 || h > 1024 || b[28] != 32 ||
      offset + static_cast<size_t>(w) * h * 4 > n)
    return s;
  s.width = w;
  s.height = h;
  s.argb.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    memcpy(&s.argb[static_cast<size_t>(y) * w], &b[offset + static_cast<size_t>(h - 1 - y) * w * 4],
           static_cast<size_t>(w) * 4);
  return s;
}

// A skin pixel (straight alpha) over the watermark, as shown within two
// steps of the 5 bits per colour that the blend keeps.
bool Near(COLORREF shown, uint32_t argb) {
  int a = static_cast<int>(argb >> 24);
  auto over = [a](int s, int b) { return (s * a + b * (255 - a)) / 255; };
  int d[3] = {GetRValue(shown) - over((argb >> 16) & 0xFF, GetRValue(kWatermark)),
              GetGValue(shown) - over((argb >> 8) & 0xFF, GetGValue(kWatermark)),
              GetBValue(shown) - over(argb & 0xFF, GetBValue(kWatermark))};
  for (int v : d)
    if (v < -16 || v > 16) return false;
  return true;
}

// The first and last column of row y in the given colour, or -1.
std::pair<int, int> Span(const Shot& shot, int y, COLORREF colour) {
  int first = -1, last = -1;
  for (int x = 0; x < shot.width; ++x)
    if (shot.At(x, y) == colour) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

std::wstring ShotName(const Geometry& g, const wchar_t* what) {
  return std::wstring(L"item_") + g.name + L"_" + what;
}

// The item drawn without skin at the ends of the range and beyond them:
// the thumb sits where the level puts it, the parts of the bar show their
// colour slots, the shell's watermark shows around them.
void CheckDrawingWithoutSkin(const Geometry& g) {
  ASSERT_EQ(g.screenWidth, GetSystemMetrics(SM_CXSCREEN));
  const int minAt = EvenUp(g.barLeft), maxAt = EvenUp(g.barLeft + g.travel);
  struct Case {
    DWORD level;
    int thumb;
    const wchar_t* name;
  } const cases[] = {{1, minAt, L"min"}, {7, maxAt, L"max"}, {0, minAt, L"below"},
                     {9, maxAt, L"above"}, {4, EvenUp(g.barLeft + g.travel / 2), L"middle"}};
  const int middle = (g.barTop + g.barBottom) / 2;
  for (const Case& c : cases) {
    SetStoredLevel(c.level);
    ItemHost host;
    ASSERT_TRUE(host.Ready());
    host.Query();
    Shot shot = host.Grab();
    ASSERT_EQ(g.itemHeight, shot.height);
    shot.Save(ShotName(g, c.name).c_str());
    // The thumb reaches 2 pixels above the bar: its frame alone shows there.
    EXPECT_EQ(std::make_pair(c.thumb - 3, c.thumb + 2), Span(shot, g.barTop - 2, kThumbFrame))
        << c.name;
    EXPECT_EQ(kThumb, shot.At(c.thumb, middle)) << c.name;
    EXPECT_EQ(kBarFrame, shot.At(g.barLeft + g.barWidth - 1, middle)) << c.name;
    EXPECT_EQ(kWatermark, shot.At(g.barLeft + g.barWidth + 2, middle)) << c.name;
    EXPECT_EQ(kWatermark, shot.At(g.barLeft + 10, g.barTop - 2)) << c.name;
    // Left of the thumb the bar's left colour, right of it the right one.
    COLORREF part = c.thumb == minAt ? kBarRight : c.thumb == maxAt ? kBarLeft : 0;
    if (part) {
      EXPECT_EQ(part, shot.At(g.barLeft + 20, middle)) << c.name;
    }
    // The icon in its size at (3, 2).
    int marked = 0;
    for (int y = 2; y < 2 + g.iconSize; ++y)
      for (int x = 3; x < 3 + g.iconSize; ++x) marked += shot.At(x, y) != kWatermark;
    EXPECT_GT(marked, g.iconSize * g.iconSize / 4) << c.name;
    EXPECT_EQ(kWatermark, shot.At(3 + g.iconSize + 1, 2 + g.iconSize / 2)) << c.name;
    EXPECT_EQ(host.item(), host.watermarkWindow);
    EXPECT_EQ(shot.width, host.watermarkRect.right);
    EXPECT_EQ(shot.height, host.watermarkRect.bottom);
  }
}

void CheckSelectedHighlight(const Geometry& g) {
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  host.Query();
  EXPECT_EQ(1, host.Send(kSelected));
  Shot shot = host.Grab();
  shot.Save(ShotName(g, L"selected").c_str());
  const int middle = (g.barTop + g.barBottom) / 2;
  EXPECT_EQ(kHighlight, shot.At(g.barLeft + g.barWidth + 2, middle));
  EXPECT_EQ(kBarFrame, shot.At(g.barLeft + g.barWidth - 1, middle));
  host.Send(kUnselected);
  shot = host.Grab();
  EXPECT_EQ(kWatermark, shot.At(g.barLeft + g.barWidth + 2, middle));
}

// The skin's pictures where the layout puts them: icon at (2, 0), bar from
// the icon's right edge, the thumb's image at the level's place.
void CheckSkin(const Geometry& g) {
  ASSERT_EQ(g.screenWidth, GetSystemMetrics(SM_CXSCREEN));
  SetSettingText(L"Skn", g.skin);
  std::wstring folder = std::wstring(kInstall) + g.skin + L"\\";
  SkinFile icon = ReadSkin(folder + L"icon.bmp"), thumb = ReadSkin(folder + L"sldr.bmp"),
           left = ReadSkin(folder + L"left.bmp"), right = ReadSkin(folder + L"right.bmp");
  ASSERT_GT(icon.width, 0);
  ASSERT_GT(thumb.width, 0);
  ASSERT_GT(left.width, 40);
  ASSERT_EQ(left.width, right.width);
  const int skinBar = left.width, skinThumb = thumb.width;
  int tx = thumb.width / 2, ty = thumb.height / 2;
  const int barLeft = icon.width, travel = skinBar - skinThumb;
  int probe = 12;  // a column of the bar left of any thumb but the minimum's
  struct Case {
    DWORD level;
    int thumb;
    const wchar_t* name;
  } const cases[] = {{1, EvenUp(barLeft), L"skin_min"},
                     {7, EvenUp(barLeft + travel), L"skin_max"}};
  for (const Case& c : cases) {
    SetStoredLevel(c.level);
    ItemHost host;
    ASSERT_TRUE(host.Ready());
    host.Query();
    ASSERT_EQ(static_cast<DWORD>(left.height), host.RecordHeight());
    Shot shot = host.Grab();
    shot.Save(ShotName(g, c.name).c_str());
    EXPECT_TRUE(Near(shot.At(c.thumb + tx, ty), thumb.At(tx, ty)))
        << c.name << std::hex << " shown " << shot.At(c.thumb + tx, ty) << " picture "
        << thumb.At(tx, ty);
    // Left of the thumb the left picture shows, right of it the right one,
    // each column at its own place along the bar.
    int y = left.height / 2;
    const SkinFile& part = c.level == 7 ? left : right;
    int k = c.level == 7 ? probe : c.thumb - barLeft + skinThumb + probe;
    ASSERT_GT(part.At(k, y) >> 24, 0x80u) << "a pixel that shows";
    EXPECT_TRUE(Near(shot.At(barLeft + k, y), part.At(k, y)))
        << c.name << std::hex << " shown " << shot.At(barLeft + k, y) << " picture "
        << part.At(k, y);
    EXPECT_EQ(kWatermark, shot.At(barLeft + skinBar + 2, y)) << c.name;
  }
}

}  // namespace

// Run in a 240 × 320 desktop.
class SmallScreenItem : public PluginTest {};

TEST_F(SmallScreenItem, DrawingWithoutSkin) { CheckDrawingWithoutSkin(kSmall); }
TEST_F(SmallScreenItem, SelectionHighlight) { CheckSelectedHighlight(kSmall); }
TEST_F(SmallScreenItem, Skin) { CheckSkin(kSmall); }

// Run in a 480 × 640 desktop of their own.
class LargeScreenItem : public PluginTest {};

TEST_F(LargeScreenItem, DrawingWithoutSkin) { CheckDrawingWithoutSkin(kLarge); }
TEST_F(LargeScreenItem, SelectionHighlight) { CheckSelectedHighlight(kLarge); }
TEST_F(LargeScreenItem, Skin) { CheckSkin(kLarge); }
