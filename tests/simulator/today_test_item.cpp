// A Today item for testing the Today screen. Every item created from it is
// named by its record; it writes each shell message it gets as one line
// "NAME message wParam" to the log (today_test_item.h), and takes its wishes
// from values under its own item key, read at every query:
//   TestHeight (DWORD, default 20)  the height it writes into cyp
//   TestAnswer 1                    answer every refresh query with 1
//   TestTakeKeys 1                  take up/down itself (answer 1)
//   TestRefuse 1                    refuse the selection
//   TestNoticeInOptions 1           send the shell the reload notice from
//                                   inside its options dialog
// It paints the shell's watermark, the highlight when selected, and a black
// 6 x 6 mark at (2, 2).
#include "tests/simulator/today_test_item.h"

#include <stdio.h>
#include <wchar.h>

#include "simulator/today_item_record.h"
#include "simulator/today_shell.h"

namespace {

HINSTANCE g_instance = nullptr;
const wchar_t kClass[] = L"TodayTestItem";

void Log(const wchar_t* name, const wchar_t* what, unsigned long long value) {
  FILE* f = _wfopen(kTodayTestItemLog, L"at, ccs=UTF-8");
  if (!f) return;
  fwprintf(f, L"%ls %ls %llu\n", name, what, value);
  fclose(f);
}

DWORD Wish(const wchar_t* name, const wchar_t* value, DWORD fallback) {
  wchar_t path[160];
  _snwprintf(path, 160, L"%ls\\%ls", today::kItemsKey, name);
  path[159] = 0;
  DWORD v = 0, size = sizeof(v), type = 0;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, path, value, RRF_RT_DWORD, &type, &v, &size) !=
      ERROR_SUCCESS)
    return fallback;
  return v;
}

struct ItemState {
  today::ItemRecord* record;
  wchar_t name[today::kMaxItemName];
  bool selected;
};

ItemState* StateOf(HWND w) { return reinterpret_cast<ItemState*>(GetWindowLongPtrW(w, GWLP_USERDATA)); }

void Paint(HWND w, ItemState* s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w, &ps);
  RECT client;
  GetClientRect(w, &client);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right > 0 ? client.right : 1,
                                          client.bottom > 0 ? client.bottom : 1);
  HGDIOBJ old = SelectObject(memory, bitmap);
  today::DrawWatermarkInfo info = {memory, client, w};
  SendMessageW(GetParent(w), today::kDrawWatermark, 0, reinterpret_cast<LPARAM>(&info));
  if (s->selected) {
    COLORREF c = static_cast<COLORREF>(
        SendMessageW(GetParent(w), today::kGetColor, today::kColorHighlight, 0));
    HBRUSH brush = CreateSolidBrush(c);
    FillRect(memory, &client, brush);
    DeleteObject(brush);
  }
  RECT mark = {2, 2, 8, 8};
  FillRect(memory, &mark, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(w, &ps);
  Log(s->name, L"paint", 0);
}

LRESULT CALLBACK ItemProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* s = new ItemState();
    s->record = static_cast<today::ItemRecord*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    wcsncpy(s->name, s->record->szName, today::kMaxItemName - 1);
    SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(s));
  }
  ItemState* s = StateOf(w);
  if (!s) return DefWindowProcW(w, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(w, s);
      return 0;
    case today::kQueryRefreshCache: {
      auto* record = reinterpret_cast<today::ItemRecord*>(wParam);
      Log(s->name, L"query", record == s->record);
      LRESULT result = Wish(s->name, L"TestAnswer", 0) == 1;
      DWORD height = Wish(s->name, L"TestHeight", 20);
      if (record && record->cyp != height) {
        record->cyp = height;
        result = 1;
      }
      return result;
    }
    case today::kReceivedSelection:
      Log(s->name, L"selected", wParam);
      if (Wish(s->name, L"TestRefuse", 0) == 1) return 0;
      s->selected = true;
      return 1;
    case today::kLostSelection:
      Log(s->name, L"lost", wParam);
      s->selected = false;
      return 0;
    case today::kUserNavigation:
      Log(s->name, L"navigate", wParam);
      if (wParam == VK_UP || wParam == VK_DOWN) return Wish(s->name, L"TestTakeKeys", 0) == 1;
      return 1;
    case today::kAction:
      Log(s->name, L"action", wParam);
      return 0;
    case WM_LBUTTONDOWN:
      Log(s->name, L"press", static_cast<unsigned long long>(lParam));
      break;
    case WM_LBUTTONUP:
      Log(s->name, L"lift", static_cast<unsigned long long>(lParam));
      break;
    case WM_NCDESTROY:
      Log(s->name, L"destroy", 0);
      SetWindowLongPtrW(w, GWLP_USERDATA, 0);
      delete s;
      break;
  }
  return DefWindowProcW(w, message, wParam, lParam);
}

}  // namespace

extern "C" HWND WINAPI InitializeCustomItem(today::ItemRecord* record, HWND parent) {
  Log(record->szName, L"create", reinterpret_cast<unsigned long long>(parent));
  // The resolution the shell's process runs at, where the items live.
  HDC screen = GetDC(nullptr);
  Log(record->szName, L"dpi", screen ? static_cast<unsigned long long>(GetDeviceCaps(screen, LOGPIXELSY)) : 0);
  if (screen) ReleaseDC(nullptr, screen);
  return CreateWindowExW(0, kClass, record->szName, WS_CHILD | WS_VISIBLE, CW_USEDEFAULT,
                         CW_USEDEFAULT, 240, 0, parent, nullptr, g_instance, record);
}

// The record comes as the dialog's parameter; the dialog closes itself.
extern "C" INT_PTR CALLBACK CustomItemOptionsDlgProc(HWND dialog, UINT message, WPARAM,
                                                     LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  auto* record = reinterpret_cast<today::ItemRecord*>(lParam);
  HWND item = record ? record->hwndCustom : nullptr;
  ItemState* s = item && IsWindow(item) ? StateOf(item) : nullptr;
  if (s && Wish(s->name, L"TestNoticeInOptions", 0) == 1)
    SendMessageW(GetWindow(dialog, GW_OWNER), WM_WININICHANGE, today::kReloadItems, 0);
  Log(record ? record->szName : L"?", L"options", s && s->record == record);
  EndDialog(dialog, IDOK);
  return TRUE;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_instance = instance;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ItemProc;
    wc.hInstance = instance;
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
    Log(L"library", L"load", 0);
  } else if (reason == DLL_PROCESS_DETACH) {
    UnregisterClassW(kClass, instance);
    Log(L"library", L"unload", 0);
  }
  return TRUE;
}
