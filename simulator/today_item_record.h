// What the Today screen hands a custom item: the item record, laid out as the
// Windows Mobile Today item interface documents it, and the record of the
// watermark request. Items get a pointer to their record with ordinal 240,
// with every refresh query and as lParam of their options dialog's
// WM_INITDIALOG; they write the height they want into cyp.
#pragma once
#include <windows.h>

#include <stddef.h>

namespace today {

const int kMaxItemName = 32;  // UTF-16 units with the terminator

// The interface's item types; registered plug-ins are custom items.
enum ItemType : DWORD {
  kOwnerInfo = 0,
  kAppointments = 1,
  kMail = 2,
  kTasks = 3,
  kCustom = 4,
};

struct ItemRecord {
  wchar_t szName[kMaxItemName];  // the item's key name
  DWORD tlit;                    // ItemType
  DWORD dwOrder;                 // position on the screen, from 0
  DWORD cyp;                     // height in pixels, written by the item
  BOOL fEnabled;
  BOOL fOptions;                 // the item has an options dialog
  DWORD grfFlags;                // the registration's "Flags"
  wchar_t szDLLPath[MAX_PATH];
  HINSTANCE hinstDLL;
  HWND hwndCustom;               // the window ordinal 240 answered
  BOOL fSizeOnDraw;
  BYTE* prgbCachedData;
  DWORD cbCachedData;
  // The simulator's own, after the documented fields.
  DWORD dwSelectability;  // 0 not selectable, 1 by the shell, 2 by the item
};

// Items rely on the height field's place; keep it where the interface has it.
static_assert(offsetof(ItemRecord, cyp) == 72, "cyp moved");

// lParam of TODAYM_DRAWWATERMARK.
struct DrawWatermarkInfo {
  HDC hdc;
  RECT rc;    // in the item's client coordinates
  HWND hwnd;  // the item window
};

}  // namespace today
