/*
 * Gives the view settings their defaults and moves them to and from the registry as one record. A
 * single table pairs each value name with the member it fills, and both Load and Save build it
 * afresh from the object, so they agree on names and order. Construction also sets the global
 * LargeScreen, which is not part of the record.
 */
#include "view_settings.h"

#include "engine/bounded_text.h"
#include "engine/stored_fields.h"

bool LargeScreen = false;

bool ComputeLargeScreen() { return GetSystemMetrics(SM_CXSCREEN) > 320; }

namespace {

// Indexed by ColorSlot, so the order must follow that enum. COLORREF is 0x00BBGGRR: 0xFF8C78 is
// red 120, green 140, blue 255.
const COLORREF kDefaultColors[ColorSlotCount] = {0xFF8C78, 0x962828, 0xFFFFFF, 0xFF8C78,
                                                 0xFFFFFF, 0x960000, 0xFFDCC8, 0x960000};

}  // namespace

ViewSettings::ViewSettings() {
  CopyBoundedText(skinFolder, kSkinFolderWidth, L"small", kSkinFolderWidth);
  CopyBoundedText(fontName, kFontNameWidth, L"Tahoma", kFontNameWidth);
  fontSize = 11;
  fontBold = 1;
  fontItalic = 0;
  fontSmoothed = 1;
  thumbShape = ThumbRoundedRectangle;
  unitsMode = UnitsPercent;
  unitsAlign = AlignLeft;
  for (int i = 0; i < ColorSlotCount; ++i) colors[i] = kDefaultColors[i];
  tapMode = TapJump;
  skinOpacity = 255;
  deviceMode = 0;
  // lastPage keeps the zero of the zero-filled static instance.
  showOkButton = 0;
  showMenuBar = 0;
  captureKeys = 1;
  autoCloseSeconds = 5;
  language = 0;
  // Measured again at each construction; Load leaves it alone.
  LargeScreen = ComputeLargeScreen();
}

namespace {

// The stored record, in the order its values are read and written. Every
// read takes only the type listed: REG_SZ texts, REG_DWORD numbers.
struct SettingsFields {
  // Must match the entry count in FieldsOf: one entry too many does not compile.
  StoredField at[23];
};

// The entries point into s, so the table must not outlive it. The four font bytes share the single
// value Fnt.
SettingsFields FieldsOf(ViewSettings& s) {
  return {{
      Text(L"Skn", s.skinFolder, ListedType),
      Text(L"FnN", s.fontName, ListedType),
      Bytes(L"Fnt", &s.fontSize, &s.fontBold, &s.fontItalic, &s.fontSmoothed, ListedType),
      Number(L"STr", &s.skinOpacity, ListedType),
      Number(L"Sld", &s.thumbShape, ListedType),
      Number(L"Uns", &s.unitsMode, ListedType),
      Number(L"UAl", &s.unitsAlign, ListedType),
      Number(L"MHg", &s.tapMode, ListedType),
      Number(L"Cl0", &s.colors[BarLeft], ListedType),
      Number(L"Cl1", &s.colors[BarRight], ListedType),
      Number(L"Cl2", &s.colors[BarFrame], ListedType),
      Number(L"Cl3", &s.colors[Thumb], ListedType),
      Number(L"Cl4", &s.colors[ThumbFrame], ListedType),
      Number(L"Cl5", &s.colors[BarText], ListedType),
      Number(L"Cl6", &s.colors[PopupBackground], ListedType),
      Number(L"Cl7", &s.colors[PopupText], ListedType),
      Number(L"Page", &s.lastPage, ListedType),
      Number(L"Device", &s.deviceMode, ListedType),
      Number(L"Lng", &s.language, ListedType),
      Number(L"Pop_Menu", &s.showMenuBar, ListedType),
      Number(L"ShowOK", &s.showOkButton, ListedType),
      Number(L"Pop_Keys", &s.captureKeys, ListedType),
      Number(L"Pop_Hide", &s.autoCloseSeconds, ListedType),
  }};
}

}  // namespace

// The temporary table lasts until the call returns.
int ViewSettings::Load() { return LoadSettingsRecord(FieldsOf(*this).at); }

int ViewSettings::Save() { return SaveSettingsRecord(FieldsOf(*this).at); }
