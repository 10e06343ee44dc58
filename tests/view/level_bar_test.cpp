// The level bar on a real device context and a real device profile: layout
// from skins written next to this program, pixels of the drawing, and levels
// that taps write into the registry through the engine.
#include "view/level_bar.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gdi_watch.h"
#include "platform/ce.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/solid_bitmap.h"

namespace {

const wchar_t kBranch[] = L"Software\\LumoraTests\\LevelBar";
const wchar_t kLevelValue[] = L"Lvl";

// Colours that tell the slots apart.
const COLORREF kLeftColor = RGB(220, 40, 40);
const COLORREF kRightColor = RGB(40, 60, 200);
const COLORREF kFrameColor = RGB(255, 255, 255);
const COLORREF kThumbColor = RGB(40, 200, 60);
const COLORREF kThumbFrameColor = RGB(250, 230, 0);
const COLORREF kTextColor = RGB(0, 0, 0);
const COLORREF kBackground = RGB(90, 90, 90);

// --- Files ------------------------------------------------------------------

// A 32-bit bottom-up bitmap of one colour and alpha, as a skin tool writes it.
void WriteBmp(const std::wstring& path, int width, int height, COLORREF color,
              uint8_t alpha = 255) {
  uint32_t argb = uint32_t(alpha) << 24 | uint32_t(GetRValue(color)) << 16 |
                  uint32_t(GetGValue(color)) << 8 | GetBValue(color);
  ASSERT_TRUE(handheld::WriteBytes(path, handheld::SolidBitmap(width, height, argb)));
}

struct SkinFile {
  const wchar_t* name;
  int width, height;
  COLORREF color;
};

void WriteSkin(const wchar_t* folder, std::initializer_list<SkinFile> files) {
  std::wstring dir = handheld::TestFolder() + folder;
  CreateDirectoryW(dir.c_str(), nullptr);
  for (const wchar_t* name : {L"icon.bmp", L"left.bmp", L"right.bmp", L"sldr.bmp"})
    DeleteFileW((dir + L"\\" + name).c_str());
  for (const SkinFile& f : files) WriteBmp(dir + L"\\" + f.name, f.width, f.height, f.color);
}

// --- Screen -----------------------------------------------------------------

// A 32-bit top-down memory screen.
class Screen {
 public:
  Screen(int width, int height, COLORREF fill) : width_(width), height_(height) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    dc = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
    old_ = SelectObject(dc, bitmap_);
    RECT all = {0, 0, width, height};
    HBRUSH b = CreateSolidBrush(fill);
    FillRect(dc, &all, b);
    DeleteObject(b);
  }
  ~Screen() {
    SelectObject(dc, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  COLORREF At(int x, int y) const {
    GdiFlush();
    uint32_t v = bits_[size_t(y) * width_ + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  bool SameAs(const Screen& o) const {
    GdiFlush();
    return width_ == o.width_ && height_ == o.height_ &&
           memcmp(bits_, o.bits_, size_t(width_) * height_ * 4) == 0;
  }
  // Columns where this screen differs from o, or (-1, -1) when none.
  void DifferentColumns(const Screen& o, int* first, int* last) const {
    *first = *last = -1;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (At(x, y) != o.At(x, y)) {
          if (*first < 0 || x < *first) *first = x;
          if (x > *last) *last = x;
        }
  }
  // Saved as a bitmap in the working directory for a person to look at.
  void Save(const char* name) const {
    GdiFlush();
    std::vector<uint8_t> f(54, 0);
    auto put32 = [&](size_t at, uint32_t v) {
      for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, uint32_t(54 + size_t(width_) * height_ * 4));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width_));
    put32(22, uint32_t(-height_));
    f[26] = 1;
    f[28] = 32;
    FILE* out = fopen(name, "wb");
    if (!out) return;
    fwrite(f.data(), 1, f.size(), out);
    // GDI leaves the fourth byte 0; viewers would take that as transparent.
    for (size_t i = 0; i < size_t(width_) * height_; ++i) {
      uint32_t v = bits_[i] | 0xFF000000u;
      fwrite(&v, 4, 1, out);
    }
    fclose(out);
  }

  HDC dc;

 private:
  int width_, height_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  uint32_t* bits_;
};

// Channels within tolerance: skins come back at 5 bits per channel.
bool Near(COLORREF a, COLORREF b) {
  const int tolerance = 8;
  return abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string Hex(COLORREF c) {
  char s[16];
  snprintf(s, sizeof s, "%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return s;
}

#define EXPECT_COLOR(want, screen, x, y)                                              \
  EXPECT_PRED2(Near, want, (screen).At(x, y))                                         \
      << "at (" << (x) << ", " << (y) << ") want " << Hex(want) << " got "            \
      << Hex((screen).At(x, y))

// --- Fixture ----------------------------------------------------------------

class LevelBarTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Odd travel (201 - 12 = 189) shows the rounding of the thumb to even.
    WriteSkin(L"bt_full", {{L"icon.bmp", 22, 20, RGB(250, 250, 0)},
                           {L"left.bmp", 201, 20, kLeftColor},
                           {L"right.bmp", 201, 20, kRightColor},
                           {L"sldr.bmp", 12, 20, kThumbColor}});
    WriteSkin(L"bt_leftonly", {{L"left.bmp", 150, 14, kLeftColor}});
    WriteSkin(L"bt_narrow", {{L"left.bmp", 10, 20, kLeftColor},
                             {L"right.bmp", 10, 20, kRightColor},
                             {L"sldr.bmp", 30, 20, kThumbColor}});
  }

  void SetUp() override {
    savedLarge_ = LargeScreen;
    LargeScreen = false;
    handheld::DeleteTree(HKEY_CURRENT_USER, kBranch);
    profile.method = RegistryOnly;
    profile.rootKey = 0;  // HKEY_CURRENT_USER
    wcscpy(profile.keyPath, kBranch);
    wcscpy(profile.batteryValueName, kLevelValue);
    wcscpy(profile.powerValueName, kLevelValue);
    profile.minLevel = 1;
    profile.maxLevel = 7;
    profile.step = 1;
    settings.skinFolder[0] = 0;
    wcscpy(settings.fontName, L"Tahoma");
    settings.fontSize = 11;
    settings.fontBold = 1;
    settings.fontItalic = 0;
    settings.fontSmoothed = 0;
    settings.thumbShape = ThumbRectangle;
    settings.unitsMode = UnitsNone;
    settings.unitsAlign = AlignLeft;
    settings.colors[BarLeft] = kLeftColor;
    settings.colors[BarRight] = kRightColor;
    settings.colors[BarFrame] = kFrameColor;
    settings.colors[Thumb] = kThumbColor;
    settings.colors[ThumbFrame] = kThumbFrameColor;
    settings.colors[BarText] = kTextColor;
    settings.tapMode = TapJump;
    settings.skinOpacity = 255;
  }
  void TearDown() override {
    LargeScreen = savedLarge_;
    handheld::DeleteTree(HKEY_CURRENT_USER, kBranch);
    handheld::ClearSettings();  // the engine remembers levels set on battery
  }

  void UseSkin(const wchar_t* name) { wcscpy(settings.skinFolder, name); }

  // The level the last tap wrote, or 0 when none was written.
  DWORD Written() {
    DWORD v = 0;
    if (!handheld::GetDword(HKEY_CURRENT_USER, kBranch, kLevelValue, &v)) return 0;
    return v;
  }
  void Forget() { handheld::DeleteTree(HKEY_CURRENT_USER, kBranch); }

  DeviceProfile profile;
  ViewSettings settings;

 private:
  bool savedLarge_;
};

LPARAM At(int x, int y) { return LPARAM(uint32_t(x & 0xFFFF) | (uint32_t(y & 0xFFFF) << 16)); }

struct Geometry {
  int barLeft, barWidth, travel, barTop, barBottom, thumbHalf;
};

void ExpectGeometry(const LevelBar& bar, const Geometry& g) {
  EXPECT_EQ(g.barLeft, bar.barLeft);
  EXPECT_EQ(g.barWidth, bar.barWidth);
  EXPECT_EQ(g.travel, bar.travel);
  EXPECT_EQ(g.barTop, bar.barTop);
  EXPECT_EQ(g.barBottom, bar.barBottom);
  EXPECT_EQ(g.thumbHalf, bar.thumbHalf);
}

int IconSize(HICON icon) {
  ICONINFO info;
  if (!icon || !GetIconInfo(icon, &info)) return 0;
  BITMAP bm;
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return bm.bmWidth;
}

// --- Layout -----------------------------------------------------------------

TEST_F(LevelBarTest, LayoutWithoutSkinOnBothScreens) {
  LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
  CurrentLevel = 5;
  bar.Layout(0, 0, 1);
  ExpectGeometry(bar, {25, 210, 202, 4, 16, 4});
  EXPECT_EQ(profile.minLevel, CurrentLevel);  // every layout starts at Min
  EXPECT_EQ(16, IconSize(bar.icon));          // icon 51021 of this program

  LargeScreen = true;
  bar.Layout(0, 0, 1);
  ExpectGeometry(bar, {50, 420, 404, 8, 32, 8});
  EXPECT_EQ(36, IconSize(bar.icon));

  bar.Layout(10, 20, 0);  // the popup's bar: no icon
  ExpectGeometry(bar, {10, 420, 404, 28, 52, 8});
  EXPECT_EQ(nullptr, bar.icon);
}

TEST_F(LevelBarTest, LayoutFromSkinImages) {
  UseSkin(L"bt_full");
  for (bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    LargeScreen = large;
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    bar.Layout(0, 0, 1);
    ExpectGeometry(bar, {22, 201, 189, 0, 20, 6});
    EXPECT_EQ(nullptr, bar.icon);
    EXPECT_EQ(22, bar.iconImage.width);
    bar.Layout(4, 6, 0);
    ExpectGeometry(bar, {4, 201, 189, 6, 26, 6});
  }
  // Without "\sldr.bmp" the thumb half falls back to 4 or 8.
  UseSkin(L"bt_leftonly");
  LargeScreen = false;
  LevelBar small(&profile, &settings, GetModuleHandleW(nullptr));
  small.Layout(0, 0, 1);
  ExpectGeometry(small, {0, 150, 142, 0, 14, 4});
  LargeScreen = true;
  LevelBar large(&profile, &settings, GetModuleHandleW(nullptr));
  large.Layout(0, 0, 1);
  ExpectGeometry(large, {0, 150, 134, 0, 14, 8});
}

// The bar laid out for origin (0, 0) with icon on the small screen, as
// without skin.
const Geometry kWithoutSkin = {25, 210, 202, 4, 16, 4};

TEST_F(LevelBarTest, SkinFolderNameIsAppendedWithinThePathLimit) {
  // 23 characters: the widest name the field holds; no such folder, so the
  // bar is laid out as without skin.
  UseSkin(L"abcdefghijklmnopqrstuvw");
  LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
  bar.Layout(0, 0, 1);
  ExpectGeometry(bar, kWithoutSkin);
  // A name that lost its terminator names nothing; read on into the next
  // field it would name this folder.
  wcscpy(settings.fontName, L"Tahoma");
  WriteSkin(L"bbbbbbbbbbbbbbbbbbbbbbbbTahoma", {{L"left.bmp", 201, 20, kLeftColor},
                                               {L"right.bmp", 201, 20, kRightColor}});
  for (int i = 0; i < ViewSettings::kSkinFolderWidth; ++i) settings.skinFolder[i] = L'b';
  bar.Layout(0, 0, 1);
  ExpectGeometry(bar, kWithoutSkin);
  Screen screen(240, 30, kBackground);
  bar.Draw(screen.dc);
}

// --- Drawing ----------------------------------------------------------------

struct ThumbCase {
  const char* name;
  DWORD level;
  int p;  // thumb position after rounding to even
};

TEST_F(LevelBarTest, DrawsShapesWithTheColourSlots) {
  // Small fixed bar: barLeft 25, travel 202, bar 25..235 x 4..16.
  const ThumbCase cases[] = {
      {"min", 1, 25 + 1},    // barLeft 25, odd: drawn at 26
      {"max", 7, 228},       // 25 + 202 = 227, rounded up to even
      {"mid", 4, 126},       // 25 + 202 * 3 / 6
      {"below", 0, 26},
      {"above", 100, 228},
  };
  for (const ThumbCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    bar.Layout(0, 0, 1);
    CurrentLevel = c.level;
    Screen screen(240, 24, kBackground);
    bar.Draw(screen.dc);
    screen.Save((std::string("level_bar_shapes_") + c.name + ".bmp").c_str());
    // Thumb: Rectangle (p - 3, 2, p + 3, 18), outline in ThumbFrame.
    EXPECT_COLOR(kThumbFrameColor, screen, c.p - 3, 10);
    EXPECT_COLOR(kThumbFrameColor, screen, c.p + 2, 10);
    EXPECT_COLOR(kThumbFrameColor, screen, c.p, 2);
    EXPECT_COLOR(kThumbColor, screen, c.p, 10);
    EXPECT_COLOR(kBackground, screen, c.p, 1);
    if (c.p - 4 > 25) {
      EXPECT_COLOR(kLeftColor, screen, c.p - 4, 10);  // lit up to p
    }
    if (c.p + 4 < 234) {
      EXPECT_COLOR(kRightColor, screen, c.p + 4, 10);
    }
    EXPECT_COLOR(kFrameColor, screen, 200, 4);   // bar outline, top
    EXPECT_COLOR(kFrameColor, screen, 234, 10);  // bar outline, right end
    EXPECT_COLOR(kBackground, screen, 235, 10);
    EXPECT_COLOR(kBackground, screen, 21, 10);  // icon up to 18, thumb from 23 at least
  }
}

TEST_F(LevelBarTest, ThumbShapes) {
  // The thumb's outer corner (p + 2, barTop - 2) shows which shape it is.
  struct { DWORD shape; COLORREF corner, centre; const char* name; } cases[] = {
      {ThumbRectangle, kThumbFrameColor, kThumbColor, "rectangle"},
      {ThumbRoundedRectangle, kBackground, kThumbColor, "rounded"},
      {ThumbEllipse, kBackground, kThumbColor, "ellipse"},
      {ThumbNone, kBackground, kRightColor, "none"},
      {99, kBackground, kRightColor, "unknown"},
  };
  profile.minLevel = 0;
  profile.maxLevel = 202;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings.thumbShape = c.shape;
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    bar.Layout(0, 0, 1);
    Screen screen(240, 24, kBackground);
    CurrentLevel = 101;  // p = 25 + 101
    bar.Draw(screen.dc);
    screen.Save((std::string("level_bar_thumb_") + c.name + ".bmp").c_str());
    EXPECT_COLOR(c.corner, screen, 126 + 2, 2);
    EXPECT_COLOR(c.corner, screen, 126 - 3, 17);
    EXPECT_COLOR(c.centre, screen, 126, 10);
  }
}

TEST_F(LevelBarTest, DrawsTheIconOfTheModule) {
  LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
  bar.Layout(0, 0, 1);
  ASSERT_NE(nullptr, bar.icon);
  Screen screen(240, 24, kBackground);
  bar.Draw(screen.dc);
  screen.Save("level_bar_icon_small.bmp");
  // The sun's centre at (3 + 8, 2 + 8): warm yellow.
  COLORREF c = screen.At(11, 10);
  EXPECT_GT(GetRValue(c), 200) << Hex(c);
  EXPECT_GT(GetGValue(c), 150) << Hex(c);
  EXPECT_LT(GetBValue(c), 140) << Hex(c);
  EXPECT_COLOR(kBackground, screen, 1, 1);
}

TEST_F(LevelBarTest, DrawsSkinImagesInColumns) {
  UseSkin(L"bt_full");
  // barLeft 22, thumbHalf 6, travel 189: the lit part ends at p + 6.
  const ThumbCase cases[] = {
      {"min", 1, 22},
      {"max", 7, 212},  // 22 + 189 = 211, rounded up to even
      {"mid", 4, 116},  // 22 + 189 * 3 / 6 = 22 + 94
      {"below", 0, 22},
      {"above", 9, 212},
  };
  for (const ThumbCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    bar.Layout(0, 0, 1);
    CurrentLevel = c.level;
    Screen screen(240, 24, kBackground);
    bar.Draw(screen.dc);
    screen.Save((std::string("level_bar_skin_") + c.name + ".bmp").c_str());
    EXPECT_COLOR(RGB(250, 250, 0), screen, 2, 10);   // icon at originX + 2
    EXPECT_COLOR(kBackground, screen, 1, 10);
    EXPECT_COLOR(kThumbColor, screen, c.p, 10);       // thumb from p ...
    EXPECT_COLOR(kThumbColor, screen, c.p + 11, 19);  // ... 12 columns, 20 rows
    if (c.p > 22) {
      EXPECT_COLOR(kLeftColor, screen, c.p - 1, 10);
    }
    if (c.p + 12 < 223) {
      EXPECT_COLOR(kRightColor, screen, c.p + 12, 10);
      EXPECT_COLOR(kRightColor, screen, 222, 0);
      EXPECT_COLOR(kBackground, screen, 223, 10);  // bar ends at 22 + 201
    } else {
      EXPECT_COLOR(kBackground, screen, 224, 10);  // thumb 212..223
    }
    EXPECT_COLOR(kBackground, screen, 100, 20);
  }
}

TEST_F(LevelBarTest, SkinOpacityBlendsOverTheScreen) {
  UseSkin(L"bt_full");
  settings.skinOpacity = 0x100;  // only the low byte counts: invisible
  LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
  bar.Layout(0, 0, 1);
  CurrentLevel = 4;
  Screen screen(240, 24, kBackground);
  bar.Draw(screen.dc);
  EXPECT_COLOR(kBackground, screen, 60, 10);
  EXPECT_COLOR(kBackground, screen, 180, 10);
  EXPECT_COLOR(kBackground, screen, 120, 10);
}

TEST_F(LevelBarTest, LeftImageWithoutRightDrawsShapesAtTheSkinsSize) {
  UseSkin(L"bt_leftonly");
  LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
  bar.Layout(0, 0, 1);
  CurrentLevel = 4;
  Screen screen(240, 24, kBackground);
  bar.Draw(screen.dc);
  screen.Save("level_bar_leftonly.bmp");
  // Shapes on 0..150 x 0..14; p = 142 * 3 / 6 = 71, the thumb 68..74.
  EXPECT_COLOR(kFrameColor, screen, 40, 0);
  EXPECT_COLOR(kLeftColor, screen, 40, 7);
  EXPECT_COLOR(kThumbColor, screen, 71, 7);
  EXPECT_COLOR(kRightColor, screen, 100, 7);
  EXPECT_COLOR(kFrameColor, screen, 149, 7);
  EXPECT_COLOR(kBackground, screen, 150, 7);
  EXPECT_COLOR(kBackground, screen, 40, 14);
}

// A skin whose "\left.bmp" cannot be used leaves no bar of its own: the bar
// is laid out and drawn as without skin, icon and all, and takes taps.
TEST_F(LevelBarTest, ASkinGivingNoBarIsDrawnAsWithoutSkin) {
  const std::wstring folder = handheld::TestFolder() + L"bt_broken";
  auto full = [&] {
    WriteSkin(L"bt_broken", {{L"icon.bmp", 22, 20, RGB(250, 250, 0)},
                             {L"left.bmp", 201, 20, kLeftColor},
                             {L"right.bmp", 201, 20, kRightColor},
                             {L"sldr.bmp", 12, 20, kThumbColor}});
  };
  // 100 bytes whose header claims 1000 x 1000 at 32 bits.
  auto claiming = [&](const wchar_t* file) {
    std::vector<uint8_t> b = handheld::SolidBitmap(1000, 1000, 0xFF000000);
    b.resize(100);
    b[2] = 100, b[3] = b[4] = b[5] = 0;
    ASSERT_TRUE(handheld::WriteBytes(folder + L"\\" + file, b));
  };
  struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"no files", [&] { WriteSkin(L"bt_broken", {}); }},
      {"left.bmp claims more than it holds", [&] { full(); claiming(L"left.bmp"); }},
      {"every file claims more than it holds",
       [&] { for (const wchar_t* f : {L"icon.bmp", L"left.bmp", L"right.bmp", L"sldr.bmp"}) claiming(f); }},
      {"left.bmp larger than any bar (sparse 1 GiB)",
       [&] {
         full();
         ASSERT_TRUE(handheld::WriteAnnouncingBitmap(folder + L"\\left.bmp", 16384, 16384, 32, 54 + (1u << 30)));
       }},
  };
  LevelBar plain(&profile, &settings, GetModuleHandleW(nullptr));
  plain.Layout(0, 0, 1);
  CurrentLevel = 4;
  Screen want(240, 24, kBackground);
  plain.Draw(want.dc);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    UseSkin(L"bt_broken");
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    bar.Layout(0, 0, 1);
    ExpectGeometry(bar, kWithoutSkin);
    EXPECT_EQ(16, IconSize(bar.icon));
    CurrentLevel = 4;
    Screen got(240, 24, kBackground);
    bar.Draw(got.dc);
    EXPECT_TRUE(got.SameAs(want));
    bar.OnMouse(WM_LBUTTONDOWN, At(bar.barLeft + bar.barWidth - 1, 10));
    bar.OnMouse(WM_LBUTTONUP, At(bar.barLeft + bar.barWidth - 1, 10));
    EXPECT_EQ(7u, Written());
    Forget();
  }
  WriteSkin(L"bt_broken", {});
}

// A skin that loaded keeps its images when its files are later cut short or
// removed: the next layout draws it as before.
TEST_F(LevelBarTest, ASkinCutShortOrRemovedAfterLoadingKeepsItsImages) {
  const std::wstring folder = handheld::TestFolder() + L"bt_fading";
  const wchar_t* files[] = {L"icon.bmp", L"left.bmp", L"right.bmp", L"sldr.bmp"};
  for (bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "cut short");
    WriteSkin(L"bt_fading", {{L"icon.bmp", 22, 20, RGB(250, 250, 0)},
                             {L"left.bmp", 201, 20, kLeftColor},
                             {L"right.bmp", 201, 20, kRightColor},
                             {L"sldr.bmp", 12, 20, kThumbColor}});
    UseSkin(L"bt_fading");
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    bar.Layout(0, 0, 1);
    CurrentLevel = 4;
    Screen before(240, 24, kBackground);
    bar.Draw(before.dc);
    for (const wchar_t* f : files) {
      std::wstring path = folder + L"\\" + f;
      if (removed) {
        ASSERT_TRUE(DeleteFileW(path.c_str()));
      } else {
        std::vector<uint8_t> b = handheld::SolidBitmap(201, 20, 0xFF000000);
        b.resize(100);  // its header still tells the whole size
        ASSERT_TRUE(handheld::WriteBytes(path, b));
      }
    }
    bar.Layout(0, 0, 1);
    ExpectGeometry(bar, {22, 201, 189, 0, 20, 6});
    CurrentLevel = 4;
    Screen after(240, 24, kBackground);
    bar.Draw(after.dc);
    EXPECT_TRUE(after.SameAs(before));
    EXPECT_COLOR(kLeftColor, after, 40, 10);
  }
  WriteSkin(L"bt_fading", {});
}

// The shipped skins, drawn over a plain Today-like background for a look.
TEST_F(LevelBarTest, ShippedSkins) {
  struct { const wchar_t* folder; bool large; int width, height; const char* shot; } skins[] = {
      {L"small", false, 200, 20, "level_bar_shipped_small.bmp"},
      {L"large", true, 400, 40, "level_bar_shipped_large.bmp"},
  };
  settings.unitsMode = UnitsPercent;
  settings.unitsAlign = AlignCenter;
  settings.colors[BarText] = RGB(0, 0, 150);
  for (const auto& s : skins) {
    SCOPED_TRACE(s.shot);
    LargeScreen = s.large;
    UseSkin(s.folder);
    settings.fontSize = s.large ? 22 : 11;
    settings.fontSmoothed = 1;
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    const int rows = s.height + 8;
    Screen screen(s.width + 60, rows * 3, RGB(58, 110, 165));
    bar.Layout(2, 2, 1);
    ASSERT_EQ(s.width, bar.barWidth) << "skin not found next to the program";
    ASSERT_EQ(s.height + 2, bar.barBottom);
    DWORD levels[] = {1, 3, 7};
    for (int i = 0; i < 3; ++i) {
      bar.Layout(2, 2 + rows * i, 1);
      CurrentLevel = levels[i];
      bar.Draw(screen.dc);
    }
    screen.Save(s.shot);
    // Level 3: lit (warm) left of the thumb, dim (grey) right of it.
    int p = bar.LevelToX(3);
    int y = 2 + rows + s.height / 2;
    COLORREF lit = screen.At(bar.barLeft + (p - bar.barLeft) / 2, y);
    COLORREF dim = screen.At(bar.barLeft + bar.barWidth - 15, y + s.height / 4);
    EXPECT_GT(GetRValue(lit), GetBValue(lit) + 100) << Hex(lit);
    EXPECT_LT(abs(GetRValue(dim) - GetBValue(dim)), 40) << Hex(dim);
    EXPECT_GT(GetGValue(dim), 150) << Hex(dim);
  }
}

// --- Units text ----------------------------------------------------------------

// What the text must look like: the same font drawn by hand.
void DrawReferenceText(HDC dc, const ViewSettings& s, const wchar_t* text, const RECT& rc,
                       UINT align) {
  LOGFONTW lf;
  GetObjectW(ce::GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  wcscpy(lf.lfFaceName, s.fontName);
  lf.lfHeight = s.fontSize;
  lf.lfWeight = s.fontBold ? 700 : 400;
  lf.lfItalic = s.fontItalic;
  lf.lfQuality = s.fontSmoothed ? 5 : 0;
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, s.colors[BarText]);
  RECT r = rc;
  DrawTextW(dc, text, -1, &r, align | DT_SINGLELINE | DT_VCENTER);
  SelectObject(dc, old);
  DeleteObject(font);
}

TEST_F(LevelBarTest, UnitsTextFormatFontAndAlignment) {
  settings.colors[BarText] = RGB(255, 255, 255);
  struct { DWORD mode, align; BYTE size, bold, italic; DWORD level; const wchar_t* text; } cases[] = {
      {UnitsPercent, AlignLeft, 11, 1, 0, 4, L"50 %"},
      {UnitsPercent, AlignCenter, 11, 1, 0, 1, L"0 %"},
      {UnitsPercent, AlignRight, 14, 0, 1, 7, L"100 %"},
      {UnitsPercent, AlignRight, 11, 1, 0, 40, L"100 %"},  // outside the range
      {UnitsValue, AlignCenter, 11, 1, 0, 4, L"4"},
      {UnitsValue, AlignLeft, 16, 1, 1, 1234, L"1234"},
      {UnitsPercent, 0x400, 11, 1, 0, 4, L"50 %"},  // not an alignment: left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " align " << c.align << " level "
                                    << c.level);
    settings.unitsMode = UnitsNone;
    settings.fontSize = c.size;
    settings.fontBold = c.bold;
    settings.fontItalic = c.italic;
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    bar.Layout(0, 0, 1);
    const RECT rc = {bar.barLeft + 10, bar.barTop, bar.barLeft + bar.barWidth - 20,
                     bar.barBottom - 1};
    CurrentLevel = c.level;
    Screen plain(240, 24, kBackground), want(240, 24, kBackground), got(240, 24, kBackground);
    bar.Draw(plain.dc);
    bar.Draw(want.dc);
    DrawReferenceText(want.dc, settings, c.text, rc, c.align <= 2 ? c.align : 0);
    settings.unitsMode = c.mode;
    settings.unitsAlign = c.align;
    bar.Draw(got.dc);
    EXPECT_TRUE(got.SameAs(want));
    int first, last;
    got.DifferentColumns(plain, &first, &last);
    ASSERT_GE(first, 0) << "no text drawn";
    EXPECT_GE(first, rc.left);
    EXPECT_LT(last, rc.right);
    if (c.align == AlignRight) {
      EXPECT_GT(last, rc.right - 8);
    }
    if (c.align == AlignLeft || c.align > 2) {
      EXPECT_LT(first, rc.left + 4);
    }
    if (c.align == AlignCenter) {
      EXPECT_NEAR((first + last) / 2, (rc.left + rc.right) / 2, 4);
    }
    if (c.level == 4 && c.mode == UnitsPercent && c.align == AlignLeft)
      got.Save("level_bar_units_percent.bmp");
  }
}

TEST_F(LevelBarTest, NoUnitsDrawsNoTextAndCreatesNoFont) {
  ASSERT_TRUE(gdi_watch::Install());
  for (const wchar_t* skin : {L"", L"bt_full"}) {
    UseSkin(skin);
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    bar.Layout(0, 0, 1);
    CurrentLevel = 4;
    Screen shapes(240, 24, kBackground), none(240, 24, kBackground);
    bar.Draw(shapes.dc);
    gdi_watch::Reset();
    bar.Draw(none.dc);
    EXPECT_EQ(0, gdi_watch::FontsCreated());
    EXPECT_EQ(0, gdi_watch::Alive()) << "pens or brushes left behind";
    EXPECT_TRUE(none.SameAs(shapes));
    // With units: one font per draw, deleted again, the host's font back.
    settings.unitsMode = UnitsValue;
    HGDIOBJ hostFont = GetCurrentObject(none.dc, OBJ_FONT);
    gdi_watch::Reset();
    for (int i = 0; i < 3; ++i) bar.Draw(none.dc);
    EXPECT_EQ(3, gdi_watch::FontsCreated());
    EXPECT_EQ(0, gdi_watch::Alive());
    EXPECT_EQ(hostFont, GetCurrentObject(none.dc, OBJ_FONT));
    EXPECT_FALSE(none.SameAs(shapes));
    settings.unitsMode = UnitsNone;
  }
}

// --- Stylus -------------------------------------------------------------------

TEST_F(LevelBarTest, JumpModeTapsAndDrags) {
  LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
  bar.Layout(0, 0, 1);  // bar 25..235 x 4..16, thumbHalf 4, travel 202
  struct { int x, y; DWORD want; } taps[] = {
      {25, 4, 1}, {29, 10, 1},        // up to barLeft + thumbHalf: Min
      {130, 16, 4},                   // 1 + 101 * 6 / 202
      {231, 10, 7}, {235, 10, 7},     // from barLeft + barWidth - thumbHalf: Max
  };
  for (const auto& t : taps) {
    SCOPED_TRACE(testing::Message() << "tap at " << t.x << ", " << t.y);
    Forget();
    CurrentLevel = 3;
    bar.OnMouse(WM_LBUTTONDOWN, At(t.x, t.y));
    EXPECT_EQ(t.want, CurrentLevel);
    EXPECT_EQ(t.want, Written());
    EXPECT_EQ(1, bar.dragging);
    bar.OnMouse(WM_LBUTTONUP, At(t.x, t.y));
    EXPECT_EQ(0, bar.dragging);
  }
  // The level follows the stylus while it is held, and stops when lifted.
  bar.OnMouse(WM_LBUTTONDOWN, At(130, 10));
  bar.OnMouse(WM_MOUSEMOVE, At(180, 40));  // off the bar's height still follows
  EXPECT_EQ(5u, CurrentLevel);             // 1 + 151 * 6 / 202
  EXPECT_EQ(5u, Written());
  bar.OnMouse(WM_MOUSEMOVE, At(236, 10));  // beyond the end: nothing
  bar.OnMouse(WM_MOUSEMOVE, At(65535, 10));
  EXPECT_EQ(5u, Written());
  bar.OnMouse(WM_LBUTTONUP, At(180, 10));
  bar.OnMouse(WM_MOUSEMOVE, At(60, 10));
  EXPECT_EQ(5u, CurrentLevel);
  EXPECT_EQ(5u, Written());
}

// A tap on the centre of the thumb, in Jump mode, or a press there in Slider
// mode keeps the level, for every level of the presets' ranges on the
// shipped skins: at the thumb as LevelToX places it and, where levels lie at
// least 2 pixels apart, as Draw shows it (moved right to an even x; closer
// levels share the drawn places), wherever no other level lies between the
// thumb's left edge and the tap. Where a later level lies there (levels
// closer than half a thumb) the tap answers a later level placed under the
// tap: the later level's own position answers it, and a drag over the thumb
// must not go back. The picture shows levels 1 to 7, each drawn
// after the tap, with the tap's column marked below the bar.
TEST_F(LevelBarTest, TapOnTheThumbsCentreKeepsTheLevel) {
  struct { const wchar_t* folder; bool large; } skins[] = {{L"small", false}, {L"large", true}};
  {
    UseSkin(L"small");
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    Screen screen(240, 7 * 24, RGB(58, 110, 165));
    for (DWORD level = 1; level <= 7; ++level) {
      bar.Layout(0, 2 + 24 * (level - 1), 1);
      CurrentLevel = level;
      int p = bar.LevelToX(level);
      int x = p + (p & 1) + bar.thumbHalf;
      bar.OnMouse(WM_LBUTTONDOWN, At(x, bar.barTop + 1));
      bar.OnMouse(WM_LBUTTONUP, At(x, bar.barTop + 1));
      EXPECT_EQ(level, CurrentLevel);
      bar.Draw(screen.dc);
      SetPixel(screen.dc, x, bar.barBottom + 1, RGB(255, 0, 0));
      SetPixel(screen.dc, x, bar.barBottom + 2, RGB(255, 0, 0));
    }
    screen.Save("level_bar_tap_on_thumb.bmp");
  }
  struct { DWORD min, max; } ranges[] = {{1, 7}, {0, 10}, {0, 21}, {0, 60}, {0, 100}};
  for (const auto& skin : skins) {
    LargeScreen = skin.large;
    UseSkin(skin.folder);
    for (const auto& r : ranges) {
      profile.minLevel = r.min;
      profile.maxLevel = r.max;
      LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
      bar.Layout(0, 0, 1);
      ASSERT_LE(r.max - r.min, bar.travel) << "every level has a place of its own";
      for (DWORD mode : {TapJump, TapSlider}) {
        settings.tapMode = mode;
        for (DWORD level = r.min; level <= r.max; ++level) {
          int p = bar.LevelToX(level);
          bool apart = bar.travel >= 2 * (r.max - r.min);
          for (int x : {p + bar.thumbHalf, (apart ? p + (p & 1) : p) + bar.thumbHalf}) {
            SCOPED_TRACE(testing::Message() << skin.folder << " " << r.min << ".." << r.max
                                            << " mode " << mode << " level " << level << " x "
                                            << x);
            bool alone = level == r.max || bar.LevelToX(level + 1) > x;
            Forget();
            CurrentLevel = level;
            bar.OnMouse(WM_LBUTTONDOWN, At(x, bar.barTop + 1));
            if (alone) {
              EXPECT_EQ(level, CurrentLevel);
            } else {
              EXPECT_GT(CurrentLevel, level);
              EXPECT_LE(bar.LevelToX(CurrentLevel), x) << "placed under the tap";
            }
            EXPECT_EQ(CurrentLevel, Written());
            EXPECT_EQ(1, bar.dragging);
            bar.OnMouse(WM_LBUTTONUP, At(x, bar.barTop + 1));
          }
        }
      }
    }
  }
}

// A drag from the bar's left end to its right end, one pixel a move, in Jump
// mode: the written levels never fall (no flicker of the backlight), every
// level of a range that fits the travel is written on the way, and the drag
// ends at Max; with the GDI thumb and the shipped skins on both screens. The
// picture plots the written level (upwards) against x for 0..100 on the
// small screen: GDI thumb above, skin below.
TEST_F(LevelBarTest, DragToTheRightNeverGoesBack) {
  struct { DWORD min, max; } ranges[] = {{1, 7}, {0, 21}, {0, 60}, {0, 100}, {0, 255}};
  Screen plot(240, 2 * 104, RGB(255, 255, 255));
  int row = 0;
  for (bool large : {false, true}) {
    LargeScreen = large;
    for (const wchar_t* skin : {L"", large ? L"large" : L"small"}) {
      UseSkin(skin);
      for (const auto& r : ranges) {
        profile.minLevel = r.min;
        profile.maxLevel = r.max;
        LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
        bar.Layout(0, 0, 1);
        SCOPED_TRACE(testing::Message() << (large ? "large" : "small") << " skin '" << skin
                                        << "' " << r.min << ".." << r.max);
        CurrentLevel = r.max;
        Forget();
        std::vector<bool> seen(r.max - r.min + 1, false);
        DWORD before = r.min;
        int falls = 0;
        for (int x = bar.barLeft; x <= bar.barLeft + bar.barWidth; ++x) {
          bar.OnMouse(x == bar.barLeft ? WM_LBUTTONDOWN : WM_MOUSEMOVE, At(x, bar.barTop + 1));
          DWORD level = Written();
          ASSERT_EQ(CurrentLevel, level) << "x " << x;
          if (level < before) ++falls;
          before = level;
          seen[level - r.min] = true;
          if (!large && r.max == 100) SetPixel(plot.dc, x, row * 104 + 101 - level, RGB(0, 0, 0));
        }
        bar.OnMouse(WM_LBUTTONUP, At(bar.barLeft + bar.barWidth, bar.barTop + 1));
        EXPECT_EQ(0, falls);
        EXPECT_EQ(r.max, before);
        if (r.max - r.min <= bar.travel) {
          EXPECT_EQ(seen.size(), size_t(std::count(seen.begin(), seen.end(), true)));
        }
        if (!large && r.max == 100) ++row;
      }
    }
  }
  plot.Save("level_bar_drag_levels.bmp");
}

// The GDI thumb, 6 pixels wide, is drawn centred on LevelToX's position
// (moved right to an even x): that position is one of its two middle
// columns, found here in the drawing. A tap there or at the drawn
// rectangle's centre in Jump mode, or a press there in Slider mode, keeps
// the level for every level of the presets' ranges on both screens. The picture shows levels 1 to 7 of 1..7 on the
// small screen, each drawn after the tap, the tap's column marked below.
TEST_F(LevelBarTest, TapOnTheGdiThumbsDrawnCentreKeepsTheLevel) {
  struct { DWORD min, max; } ranges[] = {{1, 7}, {0, 4}, {0, 10}, {0, 21}, {0, 60}, {0, 100}};
  Screen picture(240, 7 * 28, kBackground);
  for (bool large : {false, true}) {
    LargeScreen = large;
    for (const auto& r : ranges) {
      profile.minLevel = r.min;
      profile.maxLevel = r.max;
      LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
      bar.Layout(0, 4, 1);
      for (DWORD mode : {TapJump, TapSlider}) {
        settings.tapMode = mode;
        for (DWORD level = r.min; level <= r.max; ++level) {
          SCOPED_TRACE(testing::Message() << (large ? "large " : "small ") << r.min << ".."
                                          << r.max << " mode " << mode << " level " << level);
          // The thumb alone reaches below the bar: its columns in that row.
          CurrentLevel = level;
          Screen screen(large ? 480 : 240, bar.barBottom + 4, kBackground);
          bar.Draw(screen.dc);
          int first = -1, last = -1;
          for (int x = bar.barLeft - 4; x < (large ? 480 : 240); ++x)  // right of the icon
            if (screen.At(x, bar.barBottom) != kBackground) {
              if (first < 0) first = x;
              last = x;
            }
          ASSERT_EQ(5, last - first) << "a thumb 6 pixels wide";
          int x = bar.LevelToX(level);
          ASSERT_TRUE(x == first + 2 || x == first + 3) << "x " << x << " thumb " << first;
          // At the position, and at the centre of the drawn rectangle
          // (first - 3 .. first + 3) when the thumb was moved right.
          for (int tap : {x, first + 3}) {
            SCOPED_TRACE(testing::Message() << "tap at " << tap);
            Forget();
            bar.OnMouse(WM_LBUTTONDOWN, At(tap, bar.barTop + 1));
            EXPECT_EQ(level, CurrentLevel);
            EXPECT_EQ(level, Written());
            EXPECT_EQ(1, bar.dragging);
            bar.OnMouse(WM_LBUTTONUP, At(tap, bar.barTop + 1));
          }
          if (!large && r.min == 1 && mode == TapJump) {
            bar.Layout(0, 4 + 28 * (level - 1), 1);
            CurrentLevel = level;
            bar.Draw(picture.dc);
            for (int y : {2, 3, 4})
              SetPixel(picture.dc, x, bar.barBottom + y, RGB(255, 0, 0));
            bar.Layout(0, 4, 1);
          }
        }
      }
    }
  }
  picture.Save("level_bar_tap_on_gdi_thumb.bmp");
}

TEST_F(LevelBarTest, PressOutsideTheBarStartsNoDrag) {
  LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
  for (DWORD mode : {TapJump, TapSlider}) {
    SCOPED_TRACE(mode);
    settings.tapMode = mode;
    bar.Layout(0, 0, 1);
    CurrentLevel = 3;
    Forget();
    LPARAM outside[] = {At(24, 10), At(236, 10), At(130, 3), At(130, 17), At(65535, 65535),
                        // a 64-bit lParam's upper half is not a coordinate
                        LPARAM(uint64_t(0x12345678) << 32 | 0x0011FFFF)};
    for (LPARAM l : outside) {
      bar.OnMouse(WM_LBUTTONDOWN, l);
      bar.OnMouse(WM_MOUSEMOVE, At(130, 10));  // moving into the bar changes nothing
    }
    EXPECT_EQ(0, bar.dragging);
    EXPECT_EQ(3u, CurrentLevel);
    EXPECT_FALSE(handheld::ValueExists(HKEY_CURRENT_USER, kBranch, kLevelValue));
  }
}

TEST_F(LevelBarTest, SliderModeStepsBesideTheThumbAndDragsOnIt) {
  settings.tapMode = TapSlider;
  LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
  bar.Layout(0, 0, 1);
  // Level 3 of 1..7: t = 25 + 202 * 2 / 6 = 92; the thumb takes 92..100.
  // At Max the thumb reaches the bar's end, so "right of it" is the thumb.
  struct { DWORD level; int x; DWORD want; int drags; } steps[] = {
      {3, 150, 4, 0}, {3, 101, 4, 0}, {3, 50, 2, 0}, {3, 91, 2, 0},
      {6, 234, 7, 0}, {2, 26, 1, 0}, {7, 234, 7, 1}, {1, 26, 1, 1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << "level " << s.level << " tap at " << s.x);
    Forget();
    CurrentLevel = s.level;
    bar.OnMouse(WM_LBUTTONDOWN, At(s.x, 10));
    EXPECT_EQ(s.want, CurrentLevel);
    EXPECT_EQ(s.want, Written());
    EXPECT_EQ(s.drags, bar.dragging);
    if (!s.drags) {
      bar.OnMouse(WM_MOUSEMOVE, At(200, 10));  // a step does not drag
      EXPECT_EQ(s.want, CurrentLevel);
    }
    bar.OnMouse(WM_LBUTTONUP, At(200, 10));
  }
  // A step wider than the range stops at the ends.
  profile.step = 100;
  CurrentLevel = 3;
  bar.OnMouse(WM_LBUTTONDOWN, At(150, 10));
  EXPECT_EQ(7u, CurrentLevel);
  bar.OnMouse(WM_LBUTTONUP, At(150, 10));
  bar.OnMouse(WM_LBUTTONDOWN, At(30, 10));
  EXPECT_EQ(1u, CurrentLevel);
  bar.OnMouse(WM_LBUTTONUP, At(30, 10));
  profile.step = 1;

  // On the thumb: the drag starts with the grab offset and follows.
  CurrentLevel = 3;
  bar.OnMouse(WM_LBUTTONDOWN, At(96, 10));
  EXPECT_EQ(1, bar.dragging);
  EXPECT_EQ(4, bar.grabOffset);
  bar.OnMouse(WM_MOUSEMOVE, At(235, 10));
  EXPECT_EQ(7u, CurrentLevel);
  EXPECT_EQ(7u, Written());
  bar.OnMouse(WM_MOUSEMOVE, At(27, 10));  // x - grabOffset left of the bar: nothing
  EXPECT_EQ(7u, CurrentLevel);
  bar.OnMouse(WM_MOUSEMOVE, At(29, 10));
  EXPECT_EQ(1u, CurrentLevel);
  bar.OnMouse(WM_LBUTTONUP, At(29, 10));
  EXPECT_EQ(0, bar.dragging);
  EXPECT_EQ(0, bar.grabOffset);
}

// Profiles and skins that the mapping cannot serve: no crash, no hang, and
// the bar rests at its left end on Min.
TEST_F(LevelBarTest, EmptyReversedRangeAndNarrowSkinStaySafe) {
  struct { DWORD min, max; const wchar_t* skin; DWORD jumpWant; const char* name; } cases[] = {
      {5, 5, L"", 5, "empty range"},
      {7, 1, L"", 7, "reversed range"},
      // The centre of the bar, 105, is where the GDI thumbs of the levels
      // from ceil(105 * (2^32 - 1) / 202) on lie.
      {0, 0xFFFFFFFFu, L"", 2232532505u, "full 32-bit range"},
      {1, 7, L"bt_narrow", 1, "skin narrower than its thumb"},
      {5, 5, L"bt_full", 5, "empty range with skin"},
  };
  settings.unitsMode = UnitsPercent;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    profile.minLevel = c.min;
    profile.maxLevel = c.max;
    UseSkin(c.skin);
    LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
    bar.Layout(0, 0, 0);
    if (c.max > c.min + 1000) {
      EXPECT_EQ(bar.barLeft + bar.travel / 2, bar.LevelToX(0x80000000u));
      EXPECT_EQ(bar.barLeft + bar.travel, bar.LevelToX(c.max));
    } else {
      for (DWORD level : {c.min, c.max, DWORD(0), DWORD(0xFFFFFFFFu)})
        EXPECT_EQ(bar.barLeft, bar.LevelToX(level));
    }
    for (DWORD level : {c.min, c.max, DWORD(0), DWORD(0xFFFFFFFFu)}) {
      CurrentLevel = level;
      Screen screen(240, 40, kBackground);
      bar.Draw(screen.dc);
    }
    for (DWORD mode : {TapJump, TapSlider}) {
      settings.tapMode = mode;
      CurrentLevel = c.min;
      for (int x = 0; x < 240; x += 7) {
        bar.OnMouse(WM_LBUTTONDOWN, At(x, 10));
        bar.OnMouse(WM_MOUSEMOVE, At(x + 3, 10));
        bar.OnMouse(WM_LBUTTONUP, At(x + 3, 10));
      }
    }
    settings.tapMode = TapJump;
    CurrentLevel = c.min;
    bar.OnMouse(WM_LBUTTONDOWN, At(bar.barLeft + bar.barWidth / 2, bar.barTop + 1));
    EXPECT_EQ(c.jumpWant, CurrentLevel);
    bar.OnMouse(WM_LBUTTONUP, 0);
  }
  // Empty range: the units text says 0 %.
  profile.minLevel = profile.maxLevel = 5;
  UseSkin(L"");
  LevelBar bar(&profile, &settings, GetModuleHandleW(nullptr));
  bar.Layout(0, 0, 0);
  CurrentLevel = 5;
  Screen want(240, 24, kBackground), got(240, 24, kBackground);
  settings.unitsMode = UnitsNone;
  bar.Draw(want.dc);
  DrawReferenceText(want.dc, settings, L"0 %", {10, 4, 190, 15}, AlignLeft);
  settings.unitsMode = UnitsPercent;
  bar.Draw(got.dc);
  EXPECT_TRUE(got.SameAs(want));
}

}  // namespace
