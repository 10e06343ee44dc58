#include "view_settings.h"

#include "engine/bounded_text.h"
#include "engine/registry_values.h"
#include "engine/settings_key.h"

bool LargeScreen = false;

bool ComputeLargeScreen() { return GetSystemMetrics(SM_CXSCREEN) > 320; }

namespace {

const wchar_t* const kColorNames[ColorSlotCount] = {L"Cl0", L"Cl1", L"Cl2", L"Cl3",
                                                    L"Cl4", L"Cl5", L"Cl6", L"Cl7"};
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
  LargeScreen = ComputeLargeScreen();
}

int ViewSettings::Load() {
  HKEY key;
  if (!OpenSettingsKey(false, &key)) return 0;
  ReadTextValue(key, L"Skn", skinFolder, kSkinFolderWidth, ListedType);
  ReadTextValue(key, L"FnN", fontName, kFontNameWidth, ListedType);
  DWORD font;
  if (ReadDwordValue(key, L"Fnt", &font, ListedType)) {
    fontSize = static_cast<BYTE>(font);
    fontBold = static_cast<BYTE>(font >> 8);
    fontItalic = static_cast<BYTE>(font >> 16);
    fontSmoothed = static_cast<BYTE>(font >> 24);
  }
  ReadDwordValue(key, L"STr", &skinOpacity, ListedType);
  ReadDwordValue(key, L"Sld", &thumbShape, ListedType);
  ReadDwordValue(key, L"Uns", &unitsMode, ListedType);
  ReadDwordValue(key, L"UAl", &unitsAlign, ListedType);
  ReadDwordValue(key, L"MHg", &tapMode, ListedType);
  for (int i = 0; i < ColorSlotCount; ++i)
    ReadDwordValue(key, kColorNames[i], &colors[i], ListedType);
  ReadDwordValue(key, L"Page", &lastPage, ListedType);
  ReadDwordValue(key, L"Device", &deviceMode, ListedType);
  ReadDwordValue(key, L"Lng", &language, ListedType);
  ReadDwordValue(key, L"Pop_Menu", &showMenuBar, ListedType);
  ReadDwordValue(key, L"ShowOK", &showOkButton, ListedType);
  ReadDwordValue(key, L"Pop_Keys", &captureKeys, ListedType);
  ReadDwordValue(key, L"Pop_Hide", &autoCloseSeconds, ListedType);
  RegCloseKey(key);
  return 1;
}

int ViewSettings::Save() {
  HKEY key;
  if (!OpenSettingsKey(true, &key)) return 0;
  WriteTextValue(key, L"Skn", skinFolder, kSkinFolderWidth);
  WriteTextValue(key, L"FnN", fontName, kFontNameWidth);
  WriteDwordValue(key, L"Fnt", fontSize | static_cast<DWORD>(fontBold) << 8 |
                                   static_cast<DWORD>(fontItalic) << 16 |
                                   static_cast<DWORD>(fontSmoothed) << 24);
  WriteDwordValue(key, L"STr", skinOpacity);
  WriteDwordValue(key, L"Sld", thumbShape);
  WriteDwordValue(key, L"Uns", unitsMode);
  WriteDwordValue(key, L"UAl", unitsAlign);
  WriteDwordValue(key, L"MHg", tapMode);
  for (int i = 0; i < ColorSlotCount; ++i) WriteDwordValue(key, kColorNames[i], colors[i]);
  WriteDwordValue(key, L"Page", lastPage);
  WriteDwordValue(key, L"Device", deviceMode);
  WriteDwordValue(key, L"Lng", language);
  WriteDwordValue(key, L"Pop_Menu", showMenuBar);
  WriteDwordValue(key, L"ShowOK", showOkButton);
  WriteDwordValue(key, L"Pop_Keys", captureKeys);
  WriteDwordValue(key, L"Pop_Hide", autoCloseSeconds);
  RegCloseKey(key);
  return 1;
}
