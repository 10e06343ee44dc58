/*
 * Checks how ViewSettings takes its defaults, loads from and saves to one key under
 * HKEY_LOCAL_MACHINE, and how two things outside the record behave: the blend at a stored opacity,
 * and the wide-screen test on desktops of several sizes. Most tests put values into the key with
 * the helpers, build a Record, call Load or Save, and then judge fields, stored bytes or the
 * recorded registry calls. The key is state shared by these tests, so the fixture clears it on
 * both sides of each one. The opacity test goes on from Load to drawing a LevelBar into memory,
 * while the screen test starts a separate probe process and reads its exit code.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <new>
#include <string>
#include <vector>

#include "engine/device_profile.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/registry_traffic.h"
#include "view/level_bar.h"
#include "view/view_settings.h"

namespace {

using handheld::kSettings;

// A record as the deliverables hold it: a static, zero-filled instance
// built with the defaults. Built here in storage we can fill beforehand.
class Record {
 public:
  // The fill must come before the placement new: whatever the constructor leaves alone keeps these
  // bytes, which is how a test tells a field set to 0 from one never set. The object lives inside
  // storage_, so it needs no delete.
  explicit Record(BYTE fill = 0) {
    memset(storage_, fill, sizeof(storage_));
    settings_ = new (storage_) ViewSettings;
  }
  ViewSettings* operator->() { return settings_; }
  ViewSettings& operator*() { return *settings_; }

 private:
  // A plain byte array has no alignment of its own to rely on; alignas makes it fit for a
  // ViewSettings built in place.
  alignas(ViewSettings) unsigned char storage_[sizeof(ViewSettings)];
  ViewSettings* settings_;
};

// Compares raw bytes, padding included, so it is meaningful only for records that began with the
// same fill. Two default Records both start from zero and agree even in bytes no field covers.
// Units left behind a text's terminator count as a difference too.
bool Same(const ViewSettings& a, const ViewSettings& b) { return memcmp(&a, &b, sizeof(a)) == 0; }

void SetDword(const wchar_t* name, DWORD value) {
  handheld::SetDword(HKEY_LOCAL_MACHINE, kSettings, name, value);
}
void SetText(const wchar_t* name, const std::wstring& text) {
  handheld::SetText(HKEY_LOCAL_MACHINE, kSettings, name, text);
}

// Stored values outlast the test that wrote them. Clearing first lets a test count on an absent
// key, even after a run that broke off; clearing last leaves nothing for tests outside this
// fixture.
class ViewSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { handheld::ClearSettings(); }
  void TearDown() override { handheld::ClearSettings(); }
};

TEST_F(ViewSettingsTest, DefaultsLeaveTheLastPageAsTheInstanceHeldIt) {
  Record r;
  EXPECT_STREQ(L"small", r->skinFolder);
  EXPECT_STREQ(L"Tahoma", r->fontName);
  EXPECT_EQ(11, r->fontSize);
  EXPECT_EQ(1, r->fontBold);
  EXPECT_EQ(0, r->fontItalic);
  EXPECT_EQ(1, r->fontSmoothed);
  EXPECT_EQ(static_cast<DWORD>(ThumbRoundedRectangle), r->thumbShape);
  EXPECT_EQ(static_cast<DWORD>(UnitsPercent), r->unitsMode);
  EXPECT_EQ(static_cast<DWORD>(AlignLeft), r->unitsAlign);
  // A COLORREF keeps red in its low byte: 0xFF8C78 is red 0x78, green 0x8C, blue 0xFF.
  const COLORREF colors[ColorSlotCount] = {0xFF8C78, 0x962828, 0xFFFFFF, 0xFF8C78,
                                           0xFFFFFF, 0x960000, 0xFFDCC8, 0x960000};
  for (int i = 0; i < ColorSlotCount; ++i) EXPECT_EQ(colors[i], r->colors[i]) << "Cl" << i;
  EXPECT_EQ(static_cast<DWORD>(TapJump), r->tapMode);
  EXPECT_EQ(255u, r->skinOpacity);
  EXPECT_EQ(0u, r->deviceMode);
  EXPECT_EQ(0u, r->lastPage);
  EXPECT_EQ(0u, r->showOkButton);
  EXPECT_EQ(0u, r->showMenuBar);
  EXPECT_EQ(1u, r->captureKeys);
  EXPECT_EQ(5u, r->autoCloseSeconds);
  EXPECT_EQ(0u, r->language);
  // The defaults do not touch it: whatever the storage held stays.
  Record filled(0xAB);
  // Four fill bytes of 0xAB read as one DWORD. The 0 expected for this field above comes from the
  // zero fill in the same way.
  EXPECT_EQ(0xABABABABu, filled->lastPage);
  EXPECT_EQ(5u, filled->autoCloseSeconds);
}

TEST_F(ViewSettingsTest, MissingKeyChangesNothing) {
  Record r, before;
  EXPECT_EQ(0, r->Load());
  EXPECT_TRUE(Same(*before, *r));
  // A key without values opens: 1, and still the defaults.
  handheld::SetDword(HKEY_LOCAL_MACHINE, kSettings, L"Unrelated", 7);
  EXPECT_EQ(1, r->Load());
  EXPECT_TRUE(Same(*before, *r));
}

// Nearly every value differs from its default, so one that was not read shows up. Pop_Keys and
// Pop_Hide are stored as 0 over defaults of 1 and 5: a stored zero counts as a value and not as a
// missing one.
TEST_F(ViewSettingsTest, LoadTakesEveryValueIntoItsField) {
  SetText(L"Skn", L"large");
  SetText(L"FnN", L"Courier New");
  SetDword(L"Fnt", 0x01000010);  // 16 px, not bold, not italic, smoothed
  SetDword(L"Sld", ThumbEllipse);
  SetDword(L"Uns", UnitsValue);
  SetDword(L"UAl", AlignRight);
  // Each slot gets its own colour, 0x010101 for Cl0 up to 0x080808 for Cl7, so slots read in the
  // wrong order would be noticed.
  for (int i = 0; i < ColorSlotCount; ++i)
    SetDword((L"Cl" + std::to_wstring(i)).c_str(), 0x010101u * static_cast<DWORD>(i + 1));
  SetDword(L"MHg", TapSlider);
  SetDword(L"STr", 128);
  SetDword(L"Device", 1);
  SetDword(L"Page", 3);
  SetDword(L"ShowOK", 1);
  SetDword(L"Pop_Menu", 1);
  SetDword(L"Pop_Keys", 0);
  SetDword(L"Pop_Hide", 0);
  SetDword(L"Lng", 1);
  Record r;
  ASSERT_EQ(1, r->Load());
  EXPECT_STREQ(L"large", r->skinFolder);
  EXPECT_STREQ(L"Courier New", r->fontName);
  EXPECT_EQ(16, r->fontSize);
  EXPECT_EQ(0, r->fontBold);
  EXPECT_EQ(0, r->fontItalic);
  EXPECT_EQ(1, r->fontSmoothed);
  EXPECT_EQ(static_cast<DWORD>(ThumbEllipse), r->thumbShape);
  EXPECT_EQ(static_cast<DWORD>(UnitsValue), r->unitsMode);
  EXPECT_EQ(static_cast<DWORD>(AlignRight), r->unitsAlign);
  for (int i = 0; i < ColorSlotCount; ++i) EXPECT_EQ(0x010101u * (i + 1), r->colors[i]);
  EXPECT_EQ(static_cast<DWORD>(TapSlider), r->tapMode);
  EXPECT_EQ(128u, r->skinOpacity);
  EXPECT_EQ(1u, r->deviceMode);
  EXPECT_EQ(3u, r->lastPage);
  EXPECT_EQ(1u, r->showOkButton);
  EXPECT_EQ(1u, r->showMenuBar);
  EXPECT_EQ(0u, r->captureKeys);
  EXPECT_EQ(0u, r->autoCloseSeconds);
  EXPECT_EQ(1u, r->language);
}

TEST_F(ViewSettingsTest, FontBytesAreTakenLeastSignificantFirst) {
  // One DWORD carries four fields: 0x44332211 gives size 0x11, bold 0x22, italic 0x33 and smoothed
  // 0x44. The flags are kept as whole bytes and not reduced to 0 or 1, as the 255 row shows. A
  // bare 14 sets the size and turns all three flags off, replacing the defaults for bold and
  // smoothed.
  const struct { DWORD stored; BYTE size, bold, italic, smoothed; } cases[] = {
      {14, 14, 0, 0, 0},
      {0x01000000, 0, 0, 0, 1},
      {0x44332211, 0x11, 0x22, 0x33, 0x44},
      {0xFFFFFFFF, 255, 255, 255, 255},
  };
  for (const auto& c : cases) {
    SetDword(L"Fnt", c.stored);
    Record r;
    ASSERT_EQ(1, r->Load());
    EXPECT_EQ(c.size, r->fontSize) << std::hex << c.stored;
    EXPECT_EQ(c.bold, r->fontBold) << std::hex << c.stored;
    EXPECT_EQ(c.italic, r->fontItalic) << std::hex << c.stored;
    EXPECT_EQ(c.smoothed, r->fontSmoothed) << std::hex << c.stored;
  }
}

// The terminator needs room as well: 23 characters plus one fill the 24 units of skinFolder, and
// 31 plus one fill the 32 of fontName. One character more and the field keeps its default whole;
// nothing is cut to fit. Load still answers 1, since the key itself opened.
TEST_F(ViewSettingsTest, TextsThatDoNotFitTheirFieldAreNotTaken) {
  const struct { const wchar_t* name; size_t chars; bool taken; } cases[] = {
      {L"Skn", 23, true}, {L"Skn", 24, false}, {L"Skn", 100, false},
      {L"FnN", 31, true}, {L"FnN", 32, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chars << " chars");
    std::wstring text(c.chars, L'x');
    SetText(c.name, text);
    Record r, before;
    ASSERT_EQ(1, r->Load());
    // The first letter is enough to pick the field, as the table holds only Skn and FnN.
    const wchar_t* field = c.name[0] == L'S' ? r->skinFolder : r->fontName;
    const wchar_t* old = c.name[0] == L'S' ? before->skinFolder : before->fontName;
    EXPECT_STREQ(c.taken ? text.c_str() : old, field);
  }
  // Stored without a terminator, 24 units fill the field: not taken either.
  std::wstring full(24, L'y');
  // The size is in bytes: 24 units of 2 bytes make 48, exactly the width of the field, which
  // leaves no place for a terminator.
  handheld::SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"Skn", REG_SZ, full.data(), 48);
  Record r;
  r->Load();
  EXPECT_STREQ(L"small", r->skinFolder);
  // The empty text is a text: no skin.
  SetText(L"Skn", L"");
  r->Load();
  EXPECT_STREQ(L"", r->skinFolder);
}

// Decision: a value of another type than the one listed is not taken, even
// when its size fits; the field keeps what it held.
TEST_F(ViewSettingsTest, ValuesOfAnotherTypeOrSizeAreNotTaken) {
  const DWORD one = 1;
  const DWORD eight[2] = {1, 0};
  handheld::SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"Sld", REG_BINARY, &one, 4);
  // The digit and its terminator take 4 bytes, the size of a DWORD, so only the type can rule this
  // value out. The two REG_DWORD values below are the reverse: right type, but 8 and 2 bytes long.
  handheld::SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"Uns", REG_SZ, L"2", 4);
  handheld::SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"Pop_Hide", REG_DWORD, eight, 8);
  handheld::SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"Page", REG_DWORD, &one, 2);
  handheld::SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"Skn", REG_EXPAND_SZ, L"big", 8);
  handheld::SetRaw(HKEY_LOCAL_MACHINE, kSettings, L"FnN", REG_BINARY, L"Arial", 12);
  SetDword(L"Lng", 1);  // and the reads after them go on
  Record r;
  ASSERT_EQ(1, r->Load());
  EXPECT_EQ(static_cast<DWORD>(ThumbRoundedRectangle), r->thumbShape);
  EXPECT_EQ(static_cast<DWORD>(UnitsPercent), r->unitsMode);
  EXPECT_EQ(5u, r->autoCloseSeconds);
  EXPECT_EQ(0u, r->lastPage);
  EXPECT_STREQ(L"small", r->skinFolder);
  EXPECT_STREQ(L"Tahoma", r->fontName);
  EXPECT_EQ(1u, r->language);
}

// The four font bytes are all different, so the packed value also proves their order. The key is
// then opened directly, to see types and sizes without going through Load.
TEST_F(ViewSettingsTest, SaveWritesTextsWithTerminatorAndDwords) {
  Record r;
  r->fontSize = 0x11;
  r->fontBold = 0x22;
  r->fontItalic = 0x33;
  r->fontSmoothed = 0x44;
  ASSERT_EQ(1, r->Save());
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSettings, 0, KEY_READ, &key));
  // Sizes in bytes with the terminator counted: "small" is 6 units or 12 bytes, "Tahoma" 7 units
  // or 14 bytes.
  const struct { const wchar_t* name; DWORD bytes; } texts[] = {{L"Skn", 12}, {L"FnN", 14}};
  for (const auto& t : texts) {
    DWORD type = 0, bytes = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, t.name, nullptr, &type, nullptr, &bytes));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type) << t.name;
    EXPECT_EQ(t.bytes, bytes) << t.name;
  }
  const wchar_t* dwords[] = {L"Fnt", L"STr", L"Sld", L"Uns", L"UAl", L"MHg", L"Cl0", L"Cl1",
                             L"Cl2", L"Cl3", L"Cl4", L"Cl5", L"Cl6", L"Cl7", L"Page", L"Device",
                             L"Lng", L"Pop_Menu", L"ShowOK", L"Pop_Keys", L"Pop_Hide"};
  for (const wchar_t* name : dwords) {
    DWORD type = 0, bytes = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, name, nullptr, &type, nullptr, &bytes));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type) << name;
    EXPECT_EQ(4u, bytes) << name;
  }
  DWORD count = 0;
  RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                   nullptr, nullptr, nullptr);
  // Two texts and 21 DWORDs. The total catches a value that Save writes but the lists above do not
  // name.
  EXPECT_EQ(23u, count);
  RegCloseKey(key);
  DWORD fnt = 0;
  EXPECT_TRUE(handheld::GetDword(HKEY_LOCAL_MACHINE, kSettings, L"Fnt", &fnt));
  EXPECT_EQ(0x44332211u, fnt);
}

// The stored record call by call: every value's name, type, bytes and room
// in the order they are written and read.
TEST_F(ViewSettingsTest, SaveAndLoadCallByCall) {
  using namespace handheld;
  Record r;
  wcscpy(r->skinFolder, L"large");
  wcscpy(r->fontName, L"Courier");
  r->fontSize = 9;
  r->fontBold = 0;
  r->fontItalic = 1;
  // Not a plain 0 or 1, to show that the byte is stored unchanged: size 9, bold 0, italic 1 and
  // smoothed 2 pack into 0x02010009.
  r->fontSmoothed = 2;
  r->skinOpacity = 0x1FF;
  r->thumbShape = ThumbEllipse;
  r->unitsMode = UnitsValue;
  r->unitsAlign = AlignRight;
  r->tapMode = TapSlider;
  for (int i = 0; i < ColorSlotCount; ++i) r->colors[i] = 0x00102030u + static_cast<DWORD>(i);
  r->lastPage = 4;
  r->deviceMode = 1;
  r->language = 7;
  r->showMenuBar = 1;
  r->showOkButton = 1;
  r->captureKeys = 0;
  r->autoCloseSeconds = 9;
  std::vector<RegistryCall> want = {
      WroteText(L"Skn", L"large"), WroteText(L"FnN", L"Courier"), WroteDword(L"Fnt", 0x02010009),
      WroteDword(L"STr", 0x1FF),   WroteDword(L"Sld", 3),         WroteDword(L"Uns", 2),
      WroteDword(L"UAl", 2),       WroteDword(L"MHg", 1),
  };
  const wchar_t* colors[] = {L"Cl0", L"Cl1", L"Cl2", L"Cl3", L"Cl4", L"Cl5", L"Cl6", L"Cl7"};
  for (int i = 0; i < ColorSlotCount; ++i) want.push_back(WroteDword(colors[i], 0x00102030u + i));
  for (const RegistryCall& c : {WroteDword(L"Page", 4), WroteDword(L"Device", 1),
                                WroteDword(L"Lng", 7), WroteDword(L"Pop_Menu", 1),
                                WroteDword(L"ShowOK", 1), WroteDword(L"Pop_Keys", 0),
                                WroteDword(L"Pop_Hide", 9)})
    want.push_back(c);
  std::vector<RegistryCall> got;
  {
    // Recording is limited to this block, so that the calls taken are those of Save alone. Load
    // gets a recorder of its own below.
    RegistryTraffic traffic;
    ASSERT_TRUE(traffic.active());
    ASSERT_EQ(1, r->Save());
    got = traffic.Taken();
  }
  ExpectSameCalls(want, got);

  // Each text read offers the full width of its field in bytes, 48 for the 24 units of skinFolder.
  want = {Read(L"Skn", ViewSettings::kSkinFolderWidth * sizeof(wchar_t)),
          Read(L"FnN", ViewSettings::kFontNameWidth * sizeof(wchar_t))};
  // Starts after the two texts and takes the DWORD names in the order they were written. It has to
  // run before got is overwritten with the calls of Load.
  for (size_t i = 2; i < got.size(); ++i) want.push_back(Read(got[i].name.c_str(), sizeof(DWORD)));
  Record back;
  {
    RegistryTraffic traffic;
    ASSERT_TRUE(traffic.active());
    ASSERT_EQ(1, back->Load());
    got = traffic.Taken();
  }
  ExpectSameCalls(want, got);
}

TEST_F(ViewSettingsTest, RoundTripGivesBackEveryField) {
  Record r;
  // Both texts are as long as their fields allow. No units are left behind a terminator, which
  // could otherwise differ between the two records and upset the byte comparison below.
  wcscpy(r->skinFolder, L"abcdefghijklmnopqrstuvw");  // 23: the most that fits
  wcscpy(r->fontName, L"Font name of thirty-one letters");
  r->fontSize = 9;
  r->fontBold = 0;
  r->fontItalic = 1;
  r->fontSmoothed = 0;
  r->thumbShape = ThumbNone;
  r->unitsMode = UnitsNone;
  r->unitsAlign = AlignCenter;
  for (int i = 0; i < ColorSlotCount; ++i) r->colors[i] = 0x00102030u + static_cast<DWORD>(i);
  r->tapMode = TapSlider;
  r->skinOpacity = 0x1FF;
  r->deviceMode = 1;
  r->lastPage = 4;
  r->showOkButton = 1;
  r->showMenuBar = 1;
  r->captureKeys = 0;
  r->autoCloseSeconds = 0;
  r->language = 7;
  ASSERT_EQ(1, r->Save());
  Record back;
  ASSERT_EQ(1, back->Load());
  EXPECT_TRUE(Same(*r, *back));
  EXPECT_EQ(4u, back->lastPage);
  EXPECT_EQ(1u, back->deviceMode);
  EXPECT_EQ(0x1FFu, back->skinOpacity);  // kept as stored
}

// A field edited in place may have lost its terminator: only what fits the
// field with one is stored, and it reads back.
TEST_F(ViewSettingsTest, SaveOfAFullFieldStoresWhatFits) {
  Record r;
  // Overwrites all 24 units, the terminator included. Save must stop at the field's width by
  // itself; the text read back has 23 characters.
  wmemset(r->skinFolder, L'z', ViewSettings::kSkinFolderWidth);
  ASSERT_EQ(1, r->Save());
  Record back;
  back->Load();
  EXPECT_EQ(std::wstring(23, L'z'), back->skinFolder);
}

TEST_F(ViewSettingsTest, KeyThatCannotBeCreatedSavesNothing) {
  // Under a volatile parent the registry refuses a lasting key.
  HKEY key;
  // The volatile option counts only when this call creates the key. A lasting key already there
  // would simply be opened and Save could succeed, so the clearing in SetUp matters here. Closing
  // the handle does not remove the key.
  ASSERT_EQ(ERROR_SUCCESS,
            RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Today\\Items\\Lumora", 0,
                            nullptr, REG_OPTION_VOLATILE, KEY_WRITE, nullptr, &key, nullptr));
  RegCloseKey(key);
  Record r;
  EXPECT_EQ(0, r->Save());
  EXPECT_FALSE(handheld::ValueExists(HKEY_LOCAL_MACHINE, kSettings, L"Skn"));
}

// --- Skin opacity: only the low byte reaches the blend ----------------------

struct Screen {
  // Builds a 32-bit memory bitmap whose pixels can be read directly through bits. The negative
  // height stores the rows top-down.
  Screen() {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = kWidth;
    bi.bmiHeader.biHeight = -kHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    old = SelectObject(dc, bitmap);
    // Channels of 0 and 255 come back unchanged through the 5-5-5 blend.
    for (int i = 0; i < kWidth * kHeight; ++i) bits[i] = 0x0000FF00;
  }
  ~Screen() {
    // The old object goes back first, because a bitmap still selected into a device context cannot
    // be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  std::vector<DWORD> Pixels() const {
    // GDI may hold drawing calls back in a batch; flushing makes them reach the bitmap before its
    // memory is read. The result is a copy, so it outlives the Screen it came from.
    GdiFlush();
    return std::vector<DWORD>(bits, bits + kWidth * kHeight);
  }
  static const int kWidth = 240, kHeight = 40;
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
  DWORD* bits = nullptr;
};

// The bar drawn with the shipped "small" skin at the opacity loaded from
// the settings key.
std::vector<DWORD> DrawWithStoredOpacity(DWORD stored) {
  SetDword(L"STr", stored);
  Record settings;
  settings->Load();
  // Keeps the units from adding pixels of their own, so that the pictures differ by the skin's
  // opacity alone.
  settings->unitsMode = UnitsNone;
  DeviceProfile profile;
  LevelBar bar(&profile, &*settings, GetModuleHandleW(nullptr));
  bar.Layout(0, 0, 0);
  // CurrentLevel is a global that other tests also change. Setting it to the middle of the range
  // gives each call the same picture apart from the opacity.
  CurrentLevel = (profile.minLevel + profile.maxLevel) / 2;
  Screen screen;
  bar.Draw(screen.dc);
  return screen.Pixels();
}

// The low byte decides: 0x1FF draws like 255, 0x380 like 0x80 or 128, and 0x100 like 0, which
// leaves the screen untouched.
TEST_F(ViewSettingsTest, OpacityAboveByteRangeIsUsedModulo256) {
  const std::vector<DWORD> untouched = Screen().Pixels();
  const std::vector<DWORD> opaque = DrawWithStoredOpacity(255);
  const std::vector<DWORD> half = DrawWithStoredOpacity(128);
  // Has to hold before the rest means anything: if no skin were drawn, all pictures would be the
  // blank screen and the equalities below would pass for nothing.
  ASSERT_NE(untouched, opaque) << "the skin must show at all";
  EXPECT_NE(opaque, half);
  EXPECT_EQ(opaque, DrawWithStoredOpacity(0x1FF));
  EXPECT_EQ(half, DrawWithStoredOpacity(0x380));
  EXPECT_EQ(untouched, DrawWithStoredOpacity(0x100));
}

// --- LargeScreen on handheld screens ---------------------------------------

// Starts the probe on a Wine desktop of the given size: a desktop named in
// Wine's explorer settings gets that size when a process first opens it.
DWORD ProbeOnDesktop(int width, int height) {
  // The size is part of the name, so each size gets a desktop of its own. The registry entry must
  // exist before the process starts, as the size is taken when the desktop is first opened.
  std::wstring name = L"LumoraScreen" + std::to_wstring(width) + L"x" + std::to_wstring(height);
  std::wstring size = std::to_wstring(width) + L"x" + std::to_wstring(height);
  handheld::SetText(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", name.c_str(), size);
  std::wstring probe = handheld::TestFolder() + L"large_screen_probe.exe";
  // CreateProcessW may write into its command line, so it gets a modifiable, terminated copy.
  std::vector<wchar_t> line(probe.begin(), probe.end());
  line.push_back(0);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  si.lpDesktop = &name[0];
  PROCESS_INFORMATION pi = {};
  // Stays the answer when the probe cannot be started or does not end within 20 seconds; none of
  // the expected codes equals it.
  DWORD code = 0xFFFFFFFF;
  if (CreateProcessW(probe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &si, &pi)) {
    if (WaitForSingleObject(pi.hProcess, 20000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", name.c_str());
  return code;
}

// The probe's exit code is ten times the screen width plus 1 if the screen counts as large. 3200
// therefore means 320 wide and not large, 3211 means 321 wide and large. With the width in the
// code, a desktop that did not get its size fails as well. Height plays no part: 320 by 240 is
// wider than it is high and still not large.
TEST(LargeScreen, WiderThan320PixelsOnly) {
  // On Wine a new desktop's size becomes every process's screen size until
  // another desktop starts; the last probe runs at the size found here, so
  // the tests after this one see the screen they started with.
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(2400u, ProbeOnDesktop(240, 320));
  EXPECT_EQ(3200u, ProbeOnDesktop(320, 240));
  EXPECT_EQ(4801u, ProbeOnDesktop(480, 640));
  EXPECT_EQ(3211u, ProbeOnDesktop(321, 480));
  EXPECT_EQ(static_cast<DWORD>(width * 10 + (width > 320)), ProbeOnDesktop(width, height));
  EXPECT_EQ(width, GetSystemMetrics(SM_CXSCREEN));
  // The same rule asked in this process, at whatever width its own screen has.
  EXPECT_EQ(width > 320, ComputeLargeScreen());
}

}  // namespace
