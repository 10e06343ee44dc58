// Skin images read from bitmap files written here and blended onto a 5-5-5
// device context whose every pixel is known; each pixel is judged against the
// blend formula written out below, independently of the product's tables.
#include <windows.h>

#include <gtest/gtest.h>
#include <stdint.h>
#include <malloc.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>
#include <vector>

#include "tests/support/solid_bitmap.h"
#include "view/bitmap_layout.h"
#include "view/skin_image.h"

// Array deletes are recorded, so a test can tell how often a block was freed.
// Blocks are filled before they go, which makes a later read show.
namespace {
void* freedBlocks[4096];
int freedCount = 0;
}  // namespace

void* operator new[](size_t bytes) {
  void* p = malloc(bytes ? bytes : 1);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
// The largest block asked for, so a test can tell what a load allocated.
size_t largestRequest = 0;
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept {
  if (bytes > largestRequest) largestRequest = bytes;
  return malloc(bytes ? bytes : 1);
}
void operator delete[](void* p) noexcept {
  if (p == nullptr) return;
  freedBlocks[freedCount++ % 4096] = p;
  memset(p, 0xDD, _msize(p));
  free(p);
}
void operator delete[](void* p, size_t) noexcept { operator delete[](p); }

namespace {

int TimesFreed(const void* p) {
  int n = 0;
  for (int i = 0; i < freedCount && i < 4096; ++i) n += freedBlocks[i] == p;
  return n;
}

// --- Bitmap files -----------------------------------------------------------

typedef std::vector<uint8_t> Bytes;

void Put16(Bytes& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// A 40-byte info header.
Bytes InfoHeader(int32_t width, int32_t height, uint16_t bits, uint32_t compression = 0,
                 uint32_t coloursUsed = 0) {
  Bytes h(40, 0);
  Put32(h, 0, 40);
  Put32(h, 4, uint32_t(width));
  Put32(h, 8, uint32_t(height));
  Put16(h, 12, 1);
  Put16(h, 14, bits);
  Put32(h, 16, compression);
  Put32(h, 32, coloursUsed);
  return h;
}

Bytes CoreHeader(uint16_t width, uint16_t height, uint16_t bits) {
  Bytes h(12, 0);
  Put32(h, 0, 12);
  Put16(h, 4, width);
  Put16(h, 6, height);
  Put16(h, 8, 1);
  Put16(h, 10, bits);
  return h;
}

// The 14-byte file header in front of body; storedSize 0 means the true size.
Bytes File(const Bytes& body, uint32_t storedSize = 0) {
  Bytes f(14 + body.size(), 0);
  f[0] = 'B';
  f[1] = 'M';
  Put32(f, 2, storedSize ? storedSize : uint32_t(14 + body.size()));
  Put32(f, 10, 14 + 40);  // pixel offset: never consulted
  if (!body.empty()) memcpy(&f[14], body.data(), body.size());
  return f;
}

Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Pixel rows in memory order, 4 bytes each: blue, green, red, alpha.
enum class Alpha { Mixed, Opaque, Clear };
Bytes Pixels(int width, int rows, Alpha alpha, uint32_t seed) {
  Bytes p(size_t(width) * rows * 4);
  uint32_t s = seed;
  for (size_t i = 0; i < p.size(); ++i) {
    s = s * 1103515245u + 12345u;
    p[i] = uint8_t(s >> 16);
  }
  for (size_t i = 3; i < p.size(); i += 4) {
    if (alpha == Alpha::Opaque) p[i] = 255;
    if (alpha == Alpha::Clear) p[i] = 0;
  }
  // A few exact corner values of the alpha range.
  if (alpha == Alpha::Mixed && p.size() >= 16) {
    p[3] = 0;
    p[7] = 255;
    p[11] = 1;
    p[15] = 254;
  }
  return p;
}

std::wstring TempFile(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + L"lumora_skin_" + name + L".bmp";
}

std::wstring Write(const wchar_t* name, const Bytes& bytes) {
  std::wstring path = TempFile(name);
  HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(INVALID_HANDLE_VALUE, f);
  DWORD done = 0;
  WriteFile(f, bytes.data(), DWORD(bytes.size()), &done, nullptr);
  CloseHandle(f);
  return path;
}

// --- The formula, as stated ---------------------------------------------------

uint16_t Formula(uint16_t screen, const uint8_t* px, uint8_t opacity) {
  int a = px[3];
  int o = opacity;
  int k = 255 - (o * a) / 255;
  int out = screen & 0x8000;
  const int shifts[3] = {0, 5, 10};  // blue, green, red
  for (int ch = 0; ch < 3; ++ch) {
    int c = px[ch];
    int d = (screen >> shifts[ch]) & 31;
    int s5 = (c * 31) / 255;
    int s = ((s5 * a) / 255 * o) / 255;
    out |= ((s + (d * k) / 255) & 31) << shifts[ch];
  }
  return uint16_t(out);
}

// --- A 5-5-5 screen of known pixels -------------------------------------------

class Screen {
 public:
  static const int kWidth = 17;
  static const int kHeight = 9;
  Screen() {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;  // top-down: row y at y * stride
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 16;
    info.bmiHeader.biCompression = BI_RGB;
    dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<uint16_t*>(bits);
    previous = SelectObject(dc, bitmap);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        At(x, y) = uint16_t(((x * 7 + y * 3) & 31) << 10 | ((x * 5 + 11) & 31) << 5 |
                            ((y * 13 + x) & 31));
    before = Snapshot();
  }
  ~Screen() {
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  uint16_t& At(int x, int y) { return pixels[y * Stride() + x]; }
  static int Stride() { return (kWidth * 2 + 3) / 4 * 2; }
  std::vector<uint16_t> Snapshot() const {
    return std::vector<uint16_t>(pixels, pixels + Stride() * kHeight);
  }

  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previous;
  uint16_t* pixels;
  std::vector<uint16_t> before;
};

// What the screen must show after drawing rows (memory order, bottom-up when
// storedHeight > 0) of the given width at (x, y), leaving out srcX columns and
// copying back `copied` columns.
void ExpectBlend(Screen& screen, const Bytes& rows, int width, int storedHeight, int x, int y,
                 uint8_t opacity, int srcX, int copied) {
  int height = storedHeight < 0 ? -storedHeight : storedHeight;
  int stride = width * 4;
  int wrong = 0;
  for (int sy = 0; sy < Screen::kHeight; ++sy) {
    for (int sx = 0; sx < Screen::kWidth; ++sx) {
      uint16_t old = screen.before[sy * Screen::Stride() + sx];
      uint16_t want = old;
      int dy = sy - y, dx = sx - x;
      if (dy >= 0 && dy < height && dx >= 0 && dx < copied) {
        int row = storedHeight > 0 ? height - 1 - dy : dy;
        want = Formula(old, &rows[size_t(row) * stride + size_t(srcX + dx) * 4], opacity);
      }
      // The screen has no bit 15; only the 15 colour bits are compared.
      if ((screen.At(sx, sy) & 0x7FFF) != (want & 0x7FFF) && wrong++ < 5)
        ADD_FAILURE() << "pixel (" << sx << ", " << sy << "): " << std::hex << screen.At(sx, sy)
                      << ", formula " << want;
    }
  }
  EXPECT_EQ(0, wrong);
}

// --- Blending ---------------------------------------------------------------

struct BlendCase {
  const char* name;
  int width, storedHeight;
  Alpha alpha;
  uint8_t opacity;
  int x, y, srcX, destWidth;
};

TEST(SkinImage, BlendsEveryPixelByTheFormula) {
  const BlendCase cases[] = {
      {"odd width, mixed alpha", 5, 3, Alpha::Mixed, 200, 2, 1, 0, -1},
      {"even width", 8, 4, Alpha::Mixed, 255, 0, 0, 0, -1},
      {"width 1", 1, 5, Alpha::Mixed, 128, 16, 4, 0, -1},
      {"left out columns", 7, 3, Alpha::Mixed, 190, 3, 2, 2, -1},
      {"last column only", 7, 3, Alpha::Mixed, 190, 3, 2, 6, -1},
      {"copied columns limited", 9, 4, Alpha::Mixed, 170, 1, 3, 1, 3},
      {"copied columns limited to none", 9, 4, Alpha::Mixed, 170, 1, 3, 0, 0},
      {"copied columns wider than drawn", 6, 2, Alpha::Mixed, 170, 4, 4, 2, 50},
      {"opacity 0", 6, 3, Alpha::Mixed, 0, 1, 1, 0, -1},
      {"opacity 255, alpha 255", 6, 3, Alpha::Opaque, 255, 1, 1, 0, -1},
      {"alpha 255, half opacity", 6, 3, Alpha::Opaque, 127, 1, 1, 0, -1},
      {"alpha 0", 6, 3, Alpha::Clear, 255, 1, 1, 0, -1},
      {"top-down rows", 5, -3, Alpha::Mixed, 220, 2, 2, 1, -1},
      {"partly off the screen", 6, 4, Alpha::Mixed, 230, 14, 7, 0, -1},
  };
  uint32_t seed = 1;
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    int rowsCount = c.storedHeight < 0 ? -c.storedHeight : c.storedHeight;
    Bytes rows = Pixels(c.width, rowsCount, c.alpha, seed++);
    std::wstring path =
        Write(L"blend", File(Cat(InfoHeader(c.width, c.storedHeight, 32), rows)));
    SkinImage image;
    ASSERT_EQ(1, image.LoadFile(path.c_str()));
    EXPECT_EQ(c.width, image.width);
    EXPECT_EQ(rowsCount, image.height);
    Screen screen;
    int drawn = c.width - c.srcX;
    int copied = c.destWidth >= 0 && c.destWidth < drawn ? c.destWidth : drawn;
    int result = image.BlendOnto(screen.dc, c.x, c.y, c.opacity, c.srcX, c.destWidth);
    if (copied > 0) {
      EXPECT_NE(0, result);
    }
    ExpectBlend(screen, rows, c.width, c.storedHeight, c.x, c.y, c.opacity, c.srcX, copied);
    DeleteFileW(path.c_str());
  }
}

// Beside the formula: opaque pixels at full opacity give their own colours at
// 5 bits; fully clear pixels, or opacity 0, give the screen back.
TEST(SkinImage, OpaqueAndClearPixelsByMeaning) {
  Bytes rows = Pixels(4, 2, Alpha::Opaque, 99);
  std::wstring path = Write(L"opaque", File(Cat(InfoHeader(4, 2, 32), rows)));
  SkinImage image;
  ASSERT_EQ(1, image.LoadFile(path.c_str()));
  Screen screen;
  image.BlendOnto(screen.dc, 0, 0, 255, 0, -1);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const uint8_t* p = &rows[size_t((1 - y) * 4 + x) * 4];
      uint16_t want = uint16_t((p[2] * 31 / 255) << 10 | (p[1] * 31 / 255) << 5 | p[0] * 31 / 255);
      EXPECT_EQ(want, screen.At(x, y) & 0x7FFF) << x << "," << y;
    }
  }
  Screen second;
  image.BlendOnto(second.dc, 0, 0, 0, 0, -1);
  EXPECT_EQ(second.before, second.Snapshot());

  Bytes clear = Pixels(4, 2, Alpha::Clear, 5);
  path = Write(L"clear", File(Cat(InfoHeader(4, 2, 32), clear)));
  ASSERT_EQ(1, image.LoadFile(path.c_str()));
  Screen third;
  image.BlendOnto(third.dc, 3, 3, 255, 0, -1);
  EXPECT_EQ(third.before, third.Snapshot());
  DeleteFileW(path.c_str());
}

TEST(SkinImage, ColumnsThatDoNotExistDrawNothing) {
  Bytes rows = Pixels(5, 2, Alpha::Opaque, 7);
  std::wstring path = Write(L"srcx", File(Cat(InfoHeader(5, 2, 32), rows)));
  SkinImage image;
  ASSERT_EQ(1, image.LoadFile(path.c_str()));
  for (int srcX : {5, 6, 1000000, -1, -100}) {
    Screen screen;
    EXPECT_EQ(0, image.BlendOnto(screen.dc, 1, 1, 255, srcX, -1)) << srcX;
    EXPECT_EQ(screen.before, screen.Snapshot()) << srcX;
  }
  DeleteFileW(path.c_str());
}

// --- What loads, what is described, what is drawn ---------------------------

struct LoadCase {
  const char* name;
  Bytes file;
  int loaded;        // LoadFile's answer
  LONG width, height;
  long rowsAt;       // offset of bits in the buffer; -1: no bits
  bool drawn;
};

TEST(SkinImage, HeadersTablesAndMasks) {
  Bytes px32 = Pixels(3, 2, Alpha::Opaque, 3);
  Bytes table8(1024, 0x40);
  Bytes rows8(4 * 2, 0x01);
  Bytes header124 = InfoHeader(3, 2, 32);
  Put32(header124, 0, 124);
  header124.resize(124, 0);
  Bytes header30 = InfoHeader(3, 2, 32);
  const LoadCase cases[] = {
      {"32-bit info header", File(Cat(InfoHeader(3, 2, 32), px32)), 1, 3, 2, 40, true},
      {"24-bit loads, draws nothing", File(Cat(InfoHeader(3, 2, 24), Bytes(24, 0x55))), 1, 3, 2,
       40, false},
      {"124-byte header is not described", File(Cat(header124, px32)), 0, 0, 0, -1, false},
      {"8-bit with its implied colour table", File(Cat(Cat(InfoHeader(4, 2, 8), table8), rows8)),
       1, 4, 2, 40 + 1024, false},
      {"colours used gives the table size",
       File(Cat(Cat(InfoHeader(4, 2, 8, 0, 3), Bytes(12, 0x40)), rows8)), 1, 4, 2, 52, false},
      {"32-bit with a colour table before its rows",
       File(Cat(Cat(InfoHeader(3, 2, 32, 0, 2), Bytes(8, 0x7F)), px32)), 1, 3, 2, 48, true},
      {"bit-field masks after the header",
       File(Cat(Cat(InfoHeader(3, 2, 32, 3), Bytes(12, 0xFF)), px32)), 1, 3, 2, 52, false},
      {"core header, 32-bit", File(Cat(CoreHeader(3, 2, 32), px32)), 1, 3, 2, 12, true},
      {"core header, 8-bit with 3-byte colours",
       File(Cat(Cat(CoreHeader(4, 2, 8), Bytes(768, 0x20)), rows8)), 1, 4, 2, 12 + 768, false},
      {"core header, 24-bit", File(Cat(CoreHeader(2, 2, 24), Bytes(16, 0x33))), 1, 2, 2, 12,
       false},
      {"bit count 7 is described but refused",
       File(Cat(InfoHeader(8, 1, 7), Bytes(512 + 8, 0))), 0, 8, 1, 40 + 512, false},
      {"bit count 0 with PNG data", File(Cat(InfoHeader(8, 8, 0, 5), Bytes(30, 0x89))), 1, 8, 8,
       44, false},
      {"rows announced beyond the file",
       File(Cat(InfoHeader(3, 2, 32), Bytes(px32.begin(), px32.end() - 1))), 0, 0, 0, -1, false},
      {"colour table beyond the file", File(Cat(InfoHeader(4, 2, 8), Bytes(1000, 0))), 0, 0, 0,
       -1, false},
      {"masks beyond the file", File(Cat(InfoHeader(1, 1, 32, 3), Bytes(8, 0))), 0, 0, 0, -1,
       false},
      {"header beyond the file", File(Bytes(header30.begin(), header30.begin() + 30)), 0, 0, 0,
       -1, false},
      {"negative width", File(Cat(InfoHeader(-3, 2, 32), px32)), 0, 0, 0, -1, false},
      {"height INT32_MIN", File(Cat(InfoHeader(3, INT32_MIN, 32), px32)), 0, 0, 0, -1, false},
      {"width too large for its rows", File(Cat(InfoHeader(0x7FFFFFFF, 2, 32), px32)), 0, 0, 0,
       -1, false},
      {"rows of 2^31 pixels x 2^31 rows",
       File(Cat(InfoHeader(0x3FFFFFFF, 0x7FFFFFFF, 32), px32)), 0, 0, 0, -1, false},
      {"stored size below the file header", File(Cat(InfoHeader(3, 2, 32), px32), 4), 0, 0, 0,
       -1, false},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring path = Write(L"load", c.file);
    SkinImage image;
    EXPECT_EQ(c.loaded, image.LoadFile(path.c_str()));
    EXPECT_EQ(c.width, image.width);
    EXPECT_EQ(c.height, image.height);
    if (c.rowsAt < 0) {
      EXPECT_EQ(nullptr, image.bits);
    } else {
      ASSERT_NE(nullptr, image.bits);
      EXPECT_EQ(c.rowsAt, image.bits - image.buffer);
    }
    Screen screen;
    EXPECT_EQ(c.drawn, image.BlendOnto(screen.dc, 0, 0, 255, 0, -1) != 0);
    if (c.drawn) {
      ExpectBlend(screen, Bytes(image.bits, image.bits + 3 * 2 * 4), 3, 2, 0, 0, 255, 0, 3);
    } else {
      EXPECT_EQ(screen.before, screen.Snapshot());
    }
    DeleteFileW(path.c_str());
  }
}

TEST(SkinImage, FailedLoadKeepsTheImageLoadedBefore) {
  Bytes rows = Pixels(3, 2, Alpha::Mixed, 11);
  std::wstring good = Write(L"good", File(Cat(InfoHeader(3, 2, 32), rows)));
  Bytes body = Cat(InfoHeader(6, 6, 32), Pixels(6, 6, Alpha::Opaque, 1));
  Bytes wrongSignature = File(body);
  wrongSignature[1] = 'N';
  const std::pair<const wchar_t*, Bytes> failing[] = {
      {L"short", File(body, uint32_t(14 + body.size() + 1))},  // stored size past the end
      {L"signature", wrongSignature},
      {L"header", Bytes{'B', 'M', 20, 0, 0, 0, 0, 0}},  // shorter than a file header
      {L"empty", Bytes()},
  };
  SkinImage image;
  ASSERT_EQ(1, image.LoadFile(good.c_str()));
  BYTE* buffer = image.buffer;
  for (const auto& f : failing) {
    SCOPED_TRACE(f.first);
    std::wstring path = Write(f.first, f.second);
    EXPECT_EQ(0, image.LoadFile(path.c_str()));
    DeleteFileW(path.c_str());
  }
  EXPECT_EQ(0, image.LoadFile(TempFile(L"missing").c_str()));
  EXPECT_EQ(0, image.LoadFile(nullptr));
  EXPECT_EQ(buffer, image.buffer);
  EXPECT_EQ(3, image.width);
  EXPECT_EQ(2, image.height);
  Screen screen;
  EXPECT_NE(0, image.BlendOnto(screen.dc, 4, 4, 180, 0, -1));
  ExpectBlend(screen, rows, 3, 2, 4, 4, 180, 0, 3);

  // Images no bar can use, and files larger than such an image takes, are
  // refused too.
  Bytes wide = File(Cat(InfoHeader(kMaxSkinSide + 1, 1, 32), Pixels(kMaxSkinSide + 1, 1, Alpha::Opaque, 2)));
  Bytes tall = File(Cat(InfoHeader(1, kMaxSkinSide + 1, 32), Pixels(1, kMaxSkinSide + 1, Alpha::Opaque, 3)));
  Bytes topDown = File(Cat(InfoHeader(1, -kMaxSkinSide - 1, 32), Pixels(1, kMaxSkinSide + 1, Alpha::Opaque, 4)));
  Bytes core = File(Cat(CoreHeader(kMaxSkinSide + 1, 1, 32), Pixels(kMaxSkinSide + 1, 1, Alpha::Opaque, 5)));
  Bytes jpeg = File(Cat(InfoHeader(kMaxSkinSide + 1, 10, 0, 4), Bytes(64, 0)));
  const std::pair<const wchar_t*, Bytes> tooLarge[] = {
      {L"wide", wide}, {L"tall", tall}, {L"top-down", topDown}, {L"core", core}, {L"jpeg", jpeg}};
  for (const auto& f : tooLarge) {
    SCOPED_TRACE(f.first);
    std::wstring path = Write(f.first, f.second);
    EXPECT_EQ(0, image.LoadFile(path.c_str()));
    EXPECT_EQ(buffer, image.buffer);
    DeleteFileW(path.c_str());
  }
  std::wstring padded = TempFile(L"padded");
  ASSERT_TRUE(handheld::WriteAnnouncingBitmap(padded, 3, 2, 32, kMaxSkinFileBytes + 1));
  EXPECT_EQ(0, image.LoadFile(padded.c_str()));
  EXPECT_EQ(buffer, image.buffer);
  DeleteFileW(padded.c_str());

  // A file that opens and reads but is not understood does replace it.
  std::wstring unknown = Write(L"unknown", File(Cat(InfoHeader(3, 2, 32), Bytes(3, 0))));
  EXPECT_EQ(0, image.LoadFile(unknown.c_str()));
  EXPECT_EQ(0, image.width);
  EXPECT_EQ(nullptr, image.bits);
  DeleteFileW(unknown.c_str());
  DeleteFileW(good.c_str());
}

// Bitmaps that announce more than any bar can use, in files as large as
// they say (sparse: 1 GiB at next to no cost), are refused before a block
// of their size is allocated or read; the largest that a bar can use loads.
TEST(SkinImage, ImagesNoBarCanUseAreRefusedBeforeReading) {
  const uint32_t kGiB = 1u << 30;
  struct {
    const wchar_t* name;
    int32_t width, height;
    uint16_t bits;
    uint32_t fileBytes;
    int loaded;
  } cases[] = {
      {L"huge", 16384, 16384, 32, 54 + kGiB, 0},
      {L"huge top-down", 16384, -16384, 32, 54 + kGiB, 0},
      {L"wide strip", 1 << 20, 1, 32, 54 + (4u << 20), 0},
      {L"largest", kMaxSkinSide, kMaxSkinSide, 32, 54 + uint32_t(kMaxSkinSide) * kMaxSkinSide * 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring path = TempFile(L"announcing");
    ASSERT_TRUE(handheld::WriteAnnouncingBitmap(path, c.width, c.height, c.bits, c.fileBytes));
    SkinImage image;
    largestRequest = 0;
    EXPECT_EQ(c.loaded, image.LoadFile(path.c_str()));
    EXPECT_LE(largestRequest, size_t(kMaxSkinFileBytes));
    EXPECT_EQ(c.loaded ? c.width : 0, image.width);
    DeleteFileW(path.c_str());
  }
}

TEST(SkinImage, AttachReleaseAndCallerRows) {
  Bytes block = Cat(InfoHeader(2, 2, 32), Pixels(2, 2, Alpha::Opaque, 4));
  block.resize(block.size() + 16, 0xAB);  // room for rows placed later
  SkinImage image;
  // Rows given inside the block replace the computed start.
  EXPECT_EQ(1, image.Attach(block.data(), DWORD(block.size()), block.data() + 56, 0));
  EXPECT_EQ(block.data() + 56, image.bits);
  // Rows that would run past the block, or that lie outside it, are refused.
  EXPECT_EQ(0, image.Attach(block.data(), DWORD(block.size()), block.data() + 60, 0));
  EXPECT_EQ(nullptr, image.bits);
  Bytes elsewhere(16, 0);
  EXPECT_EQ(0, image.Attach(block.data(), DWORD(block.size()), elsewhere.data(), 0));
  EXPECT_EQ(nullptr, image.bits);
  // The size given bounds what is read, whatever the header says.
  EXPECT_EQ(0, image.Attach(block.data(), 40 + 15, nullptr, 0));
  EXPECT_EQ(0, image.Attach(block.data(), 3, nullptr, 0));
  EXPECT_EQ(0, image.Attach(nullptr, 100, nullptr, 0));

  Screen screen;
  EXPECT_EQ(0, image.BlendOnto(screen.dc, 0, 0, 255, 0, -1));
  // Blocks not owned are never freed.
  freedCount = 0;
  image.Attach(block.data(), DWORD(block.size()), nullptr, 0);
  image.Release();
  EXPECT_EQ(0, TimesFreed(block.data()));
}

// An owned block is freed exactly once: not when it is handed in again, not
// by a second Release or the destructor; a loaded buffer is freed when the
// next load replaces it.
TEST(SkinImage, OwnedBlockFreedOnce) {
  Bytes block = Cat(InfoHeader(2, 2, 32), Pixels(2, 2, Alpha::Opaque, 4));
  BYTE* owned = new BYTE[block.size()];
  memcpy(owned, block.data(), block.size());
  freedCount = 0;  // addresses freed before may be this one
  {
    SkinImage image;
    EXPECT_EQ(1, image.Attach(owned, DWORD(block.size()), nullptr, 1));
    EXPECT_EQ(owned + 40, image.bits);
    EXPECT_EQ(1, image.Attach(owned, DWORD(block.size()), nullptr, 1));
    EXPECT_EQ(2, image.width);
    EXPECT_EQ(0, TimesFreed(owned));
    image.Release();
    EXPECT_EQ(1, TimesFreed(owned));
    EXPECT_EQ(nullptr, image.buffer);
    EXPECT_EQ(0u, image.bufferBytes);
    EXPECT_EQ(nullptr, image.bits);
    EXPECT_EQ(0, image.width);
    EXPECT_EQ(0, image.height);
    image.Release();
  }
  EXPECT_EQ(1, TimesFreed(owned));

  // Addresses come back into use: count from here afresh.
  freedCount = 0;
  std::wstring path = Write(L"twice", File(block));
  BYTE* first = nullptr;
  {
    SkinImage image;
    ASSERT_EQ(1, image.LoadFile(path.c_str()));
    first = image.buffer;
    ASSERT_EQ(1, image.LoadFile(path.c_str()));
    EXPECT_EQ(1, TimesFreed(first));
    BYTE* second = image.buffer;
    image.Release();
    EXPECT_EQ(1, TimesFreed(second));
  }
  EXPECT_EQ(1, TimesFreed(first));
  DeleteFileW(path.c_str());
}

// Skins are opened for reading with read sharing: another reader that shares
// only reading does not stop the load.
TEST(SkinImage, LoadsBesideAnotherReader) {
  std::wstring path = Write(L"shared", File(Cat(InfoHeader(2, 1, 32), Bytes(8, 0x80))));
  HANDLE reader = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, reader);
  SkinImage image;
  EXPECT_EQ(1, image.LoadFile(path.c_str()));
  EXPECT_EQ(2, image.width);
  CloseHandle(reader);
  DeleteFileW(path.c_str());
}

// The skins that ship load and draw.
TEST(SkinImage, ShippedSkinDraws) {
  std::wstring path = L"C:\\Program Files\\Orvane\\Lumora\\small\\left.bmp";
  SkinImage image;
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "no skin";
  ASSERT_EQ(1, image.LoadFile(path.c_str()));
  EXPECT_GT(image.width, 0);
  EXPECT_GT(image.height, 0);
  Screen screen;
  EXPECT_NE(0, image.BlendOnto(screen.dc, 0, 0, 255, 0, -1));
}

}  // namespace
