// How the brightness bar looks and behaves, and the popup's options.
#pragma once
#include <windows.h>

enum ThumbShape : DWORD { ThumbNone = 0, ThumbRectangle = 1, ThumbRoundedRectangle = 2, ThumbEllipse = 3 };
enum UnitsMode : DWORD { UnitsNone = 0, UnitsPercent = 1, UnitsValue = 2 };
enum UnitsAlign : DWORD { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };
enum TapMode : DWORD { TapJump = 0, TapSlider = 1 };
enum ColorSlot {
  BarLeft = 0, BarRight = 1, BarFrame = 2, Thumb = 3, ThumbFrame = 4, BarText = 5,
  PopupBackground = 6, PopupText = 7, ColorSlotCount = 8
};

// True when the screen is wider than 320 pixels: layouts double their sizes.
extern bool LargeScreen;
bool ComputeLargeScreen();

struct ViewSettings {
  static const int kSkinFolderWidth = 24;  // UTF-16 units with terminator
  static const int kFontNameWidth = 32;

  ViewSettings();  // the defaults; sets LargeScreen
  int Load();
  int Save();

  wchar_t skinFolder[kSkinFolderWidth];
  wchar_t fontName[kFontNameWidth];
  BYTE fontSize, fontBold, fontItalic, fontSmoothed;
  DWORD thumbShape;
  DWORD unitsMode;
  DWORD unitsAlign;
  COLORREF colors[ColorSlotCount];
  DWORD tapMode;
  DWORD skinOpacity;  // only the low byte is used
  DWORD deviceMode;
  DWORD lastPage;
  DWORD showOkButton;
  DWORD showMenuBar;
  DWORD captureKeys;
  DWORD autoCloseSeconds;
  DWORD language;
};
