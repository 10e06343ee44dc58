#include "today_screen_window.h"

#include <string.h>
#include <wchar.h>

#include "input_panel.h"
#include "process_objects.h"
#include "today_items.h"
#include "taskbar.h"
#include "today_layout.h"
#include "today_shell.h"
#include "today_windows.h"
#include "window_object.h"

namespace today {

namespace {

const int kMaxItems = 16;
const UINT_PTR kRefreshTimer = 1;

using CreateItem = HWND(WINAPI*)(ItemRecord*, HWND);

struct Item {
  ItemRecord record;  // items keep its address for the life of their window
  HMODULE library;
  int top, height;
};

COLORREF Colour(unsigned long bgr) { return static_cast<COLORREF>(bgr); }

class TodayScreen {
 public:
  int Run(HINSTANCE instance, DWORD refreshMs);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  bool PaintBackground();
  void LoadItems();
  void UnloadItems();
  void Reload();
  unsigned QueryRound();
  void Layout();
  void InvalidateItem(int index);
  void MoveSelection(int direction, WPARAM key);
  void TakeActionCharacter();
  LRESULT Send(int index, UINT message, WPARAM wParam, LPARAM lParam);

  void OnPaint();
  void OnKeyDown(WPARAM key);
  LRESULT OnGetColor(WPARAM which);
  LRESULT OnDrawWatermark(const DrawWatermarkInfo* info);
  LRESULT OnOpenOptions(WPARAM index);
  LRESULT OnCopyData(const COPYDATASTRUCT* data);
  void OnWinIniChange(WPARAM what);

  HWND window_ = nullptr;
  HANDLE ready_ = nullptr;
  HMODULE hookLibrary_ = nullptr;
  HHOOK hook_ = nullptr;
  int width_ = 240, height_ = 320, title_ = 26;
  HDC background_ = nullptr;
  HBITMAP backgroundBitmap_ = nullptr;
  HGDIOBJ backgroundOld_ = nullptr;
  Item items_[kMaxItems] = {};
  int count_ = 0;
  int selected_ = -1;
  bool reloadPending_ = false;
  LRESULT reloads_ = 0, optionsClosed_ = 0, mark_ = 0;
};

LRESULT CALLBACK TodayScreen::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return window_object::Dispatch(window, message, wParam, lParam, &TodayScreen::window_,
                                 &TodayScreen::HandleMessage);
}

LRESULT TodayScreen::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers everything
    case WM_PAINT:
      OnPaint();
      taskbar::TodayRepainted();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(window_);
      return 0;
    case WM_TIMER:
      if (wParam == kRefreshTimer) QueryRound();
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(wParam);
      return 0;
    case WM_WININICHANGE:
    case kDesktopNotice:
      OnWinIniChange(wParam);
      return 0;
    case kGetColor:
      return OnGetColor(wParam);
    case kDrawWatermark:
      return OnDrawWatermark(reinterpret_cast<const DrawWatermarkInfo*>(lParam));
    case kStepRefresh: {
      LRESULT answered = static_cast<LRESULT>(QueryRound());
      RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      return answered;
    }
    case kOpenOptions:
      return OnOpenOptions(wParam);
    case kItemWindow:
      return wParam < static_cast<WPARAM>(count_)
                 ? reinterpret_cast<LRESULT>(items_[wParam].record.hwndCustom)
                 : 0;
    case kSelection:
      return selected_;
    case kItemCount:
      return count_;
    case kReloadCount:
      return reloads_;
    case kOptionsCount:
      return optionsClosed_;
    case kMark:
      mark_ = static_cast<LRESULT>(wParam);
      return 0;
    case kLastMark:
      return mark_;
    case kFlush:
      RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      return 1;
    case kProcessObjects:
      return wParam == 0 ? CountGdiObjects() : CountKernelHandles();
    case kRepaintItems:
      for (WPARAM i = 0; i < wParam; ++i)
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      return 1;
    case WM_COPYDATA:
      return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_CLOSE:
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      KillTimer(window_, kRefreshTimer);
      UnloadItems();
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// The whole screen's background, painted once: items copy their part of it.
bool TodayScreen::PaintBackground() {
  void* bits = nullptr;
  backgroundBitmap_ = CreateTopDownDib(width_, height_, &bits);
  if (!backgroundBitmap_) return false;
  background_ = CreateCompatibleDC(nullptr);
  if (!background_) return false;
  backgroundOld_ = SelectObject(background_, backgroundBitmap_);
  auto* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      unsigned long c = WatermarkAt(x, y, height_);  // 0x00BBGGRR -> 0x00RRGGBB
      pixels[y * width_ + x] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
  RECT strip = {0, 0, width_, title_};
  HBRUSH brush = CreateSolidBrush(Colour(kTitleColour));
  FillRect(background_, &strip, brush);
  DeleteObject(brush);
  HFONT font = CreateFontW(-(title_ * 6 / 10), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                           0, 0, L"Tahoma");
  HGDIOBJ oldFont = SelectObject(background_, font);
  SetBkMode(background_, TRANSPARENT);
  SetTextColor(background_, RGB(255, 255, 255));
  RECT text = {title_ / 3, 0, width_, title_};
  DrawTextW(background_, L"Today", -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  SelectObject(background_, oldFont);
  DeleteObject(font);
  GdiFlush();
  return true;
}

void TodayScreen::LoadItems() {
  ItemRecord found[kMaxItems];
  int n = ReadEnabledItems(found, kMaxItems);
  for (int i = 0; i < n && count_ < kMaxItems; ++i) {
    Item& item = items_[count_];
    memset(&item, 0, sizeof(item));
    item.record = found[i];
    HMODULE library = LoadLibraryW(item.record.szDLLPath);
    if (!library) continue;
    auto create = reinterpret_cast<CreateItem>(
        reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(kCreateItemOrdinal))));
    item.record.hinstDLL = library;
    item.record.dwOrder = static_cast<DWORD>(count_);
    HWND window = create ? create(&item.record, window_) : nullptr;
    if (!window || !IsWindow(window)) {
      FreeLibrary(library);
      continue;
    }
    item.record.hwndCustom = window;
    item.library = library;
    ++count_;
  }
}

void TodayScreen::UnloadItems() {
  for (int i = 0; i < count_; ++i)
    if (IsWindow(items_[i].record.hwndCustom)) DestroyWindow(items_[i].record.hwndCustom);
  for (int i = 0; i < count_; ++i) FreeLibrary(items_[i].library);
  count_ = 0;
  selected_ = -1;
}

void TodayScreen::Reload() {
  reloadPending_ = false;
  UnloadItems();
  LoadItems();
  QueryRound();
  Layout();
  ++reloads_;
}

LRESULT TodayScreen::Send(int index, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(items_[index].record.hwndCustom, message, wParam, lParam);
}

// Asks every item whether it must repaint; answers bit i for item i that
// said so. An item that changed its height moves the ones below it.
unsigned TodayScreen::QueryRound() {
  unsigned answered = 0;
  bool resized = false;
  for (int i = 0; i < count_; ++i) {
    DWORD before = items_[i].record.cyp;
    if (Send(i, kQueryRefreshCache, reinterpret_cast<WPARAM>(&items_[i].record), 0)) {
      answered |= 1u << i;
      InvalidateItem(i);
    }
    if (items_[i].record.cyp != before) resized = true;
  }
  if (resized) Layout();
  return answered;
}

void TodayScreen::Layout() {
  unsigned long wanted[kMaxItems];
  int tops[kMaxItems], heights[kMaxItems];
  for (int i = 0; i < count_; ++i) wanted[i] = items_[i].record.cyp;
  StackItems(wanted, count_, title_, height_, tops, heights);
  for (int i = 0; i < count_; ++i) {
    items_[i].top = tops[i];
    items_[i].height = heights[i];
    SetWindowPos(items_[i].record.hwndCustom, nullptr, 0, tops[i], width_, heights[i],
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The watermark under every item moved with it.
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TodayScreen::InvalidateItem(int index) {
  if (index >= 0 && index < count_) InvalidateRect(items_[index].record.hwndCustom, nullptr, FALSE);
}

void TodayScreen::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  if (dc && background_) {
    const RECT& r = ps.rcPaint;
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, background_, r.left, r.top,
           SRCCOPY);
  }
  EndPaint(window_, &ps);
}

// Up and down go to the selected item first; when it does not take them,
// the selection moves. Left, right and the action key belong to the item.
void TodayScreen::OnKeyDown(WPARAM key) {
  bool hasSelection = selected_ >= 0 && selected_ < count_;
  switch (key) {
    case VK_UP:
    case VK_DOWN:
      if (hasSelection && Send(selected_, kUserNavigation, key, 0)) return;
      MoveSelection(key == VK_DOWN ? 1 : -1, key);
      return;
    case VK_LEFT:
    case VK_RIGHT:
      if (hasSelection) Send(selected_, kUserNavigation, key, 0);
      return;
    case VK_RETURN:
      if (!hasSelection) return;
      TakeActionCharacter();
      Send(selected_, kAction, key, 0);
      return;
  }
}

// The action key is the shell's: its character, already queued by the
// message loop's translation, would otherwise reach the item's menu as a
// choice of nothing and close it as soon as it opens.
void TodayScreen::TakeActionCharacter() {
  MSG typed;
  if (PeekMessageW(&typed, window_, WM_CHAR, WM_CHAR, PM_NOREMOVE) && typed.wParam == L'\r')
    PeekMessageW(&typed, window_, WM_CHAR, WM_CHAR, PM_REMOVE);
}

// Down past the last item keeps the selection; up past the first hands it
// back to the title strip. An item that refuses the selection is passed over.
void TodayScreen::MoveSelection(int direction, WPARAM key) {
  int selectable[kMaxItems];
  for (int i = 0; i < count_; ++i) selectable[i] = items_[i].record.dwSelectability != 0;
  int next = NextSelectable(selectable, count_, selected_, direction);
  if (next < 0 && direction > 0) return;
  if (selected_ >= 0) {
    Send(selected_, kLostSelection, key, 0);
    InvalidateItem(selected_);
  }
  selected_ = -1;
  for (int tries = 0; next >= 0 && tries < kMaxItems; ++tries) {
    if (Send(next, kReceivedSelection, key, 0)) {
      selected_ = next;
      InvalidateItem(next);
      return;
    }
    next = NextSelectable(selectable, count_, next, direction);
  }
}

LRESULT TodayScreen::OnGetColor(WPARAM which) {
  switch (which) {
    case kColorHighlight:
      return Colour(kHighlightColour);
    case kColorHighlightedText:
      return Colour(kHighlightedTextColour);
    case kColorText:
      return Colour(kTextColour);
  }
  return 0;
}

// Paints the screen background under an item's rectangle, lined up with the
// item's place on the screen.
LRESULT TodayScreen::OnDrawWatermark(const DrawWatermarkInfo* info) {
  if (!info || !info->hdc || !background_) return 0;
  POINT origin = {0, 0};
  if (info->hwnd && IsWindow(info->hwnd)) MapWindowPoints(info->hwnd, window_, &origin, 1);
  const RECT& r = info->rc;
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return 1;
  if (w > width_) w = width_;
  if (h > height_) h = height_;
  BitBlt(info->hdc, r.left, r.top, w, h, background_, r.left + origin.x, r.top + origin.y,
         SRCCOPY);
  return 1;
}

// The item's options dialog: its own template, its ordinal 241 as the dialog
// procedure and its record as the WM_INITDIALOG parameter.
LRESULT TodayScreen::OnOpenOptions(WPARAM index) {
  if (index >= static_cast<WPARAM>(count_)) return 0;
  Item& item = items_[index];
  if (!item.record.fOptions) return 0;  // registered without options
  auto procedure = reinterpret_cast<DLGPROC>(
      reinterpret_cast<void*>(GetProcAddress(item.library, MAKEINTRESOURCEA(kOptionsOrdinal))));
  if (!procedure || !FindResourceW(item.library, kOptionsDialog, RT_DIALOG))
    return 0;
  DialogBoxParamW(item.library, kOptionsDialog, window_, procedure,
                  reinterpret_cast<LPARAM>(&item.record));
  ++optionsClosed_;
  QueryRound();
  return 1;
}

// Only windows of this screen are grabbed, into a file the request names.
LRESULT TodayScreen::OnCopyData(const COPYDATASTRUCT* data) {
  if (!data || data->dwData != kGrabData || data->cbData != sizeof(GrabRequest) || !data->lpData)
    return 0;
  GrabRequest request;
  memcpy(&request, data->lpData, sizeof(request));
  request.path[MAX_PATH - 1] = 0;
  HWND target = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(request.window));
  if (!target) target = window_;
  if (target != window_ && !IsChild(window_, target)) return 0;
  return GrabWindow(target, request.path) ? 1 : 0;
}

// The reload runs from the outer message loop, never inside an item's own
// code (a menu or dialog of the item may be on the stack).
void TodayScreen::OnWinIniChange(WPARAM what) {
  if (what != kReloadItems) return;
  reloadPending_ = true;
  PostMessageW(window_, WM_NULL, 0, 0);  // a sent notice must still wake the loop
}

int TodayScreen::Run(HINSTANCE instance, DWORD refreshMs) {
  width_ = GetSystemMetrics(SM_CXSCREEN);
  height_ = GetSystemMetrics(SM_CYSCREEN);
  if (width_ <= 0 || height_ <= 0 || width_ > 2000 || height_ > 2000) return 1;
  title_ = TitleHeight(width_);
  // Not ready until the items are in; a leftover signal from an earlier
  // screen must not count.
  ready_ = CreateEventW(nullptr, TRUE, FALSE, kReadyEvent);
  if (ready_) ResetEvent(ready_);

  WNDCLASSW wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kWindowClass;
  if (!RegisterClassW(&wc) || !PaintBackground()) return 1;
  if (!CreateWindowExW(0, kWindowClass, L"Today", WS_POPUP | WS_CLIPCHILDREN, 0, 0, width_,
                       height_, nullptr, nullptr, instance, this))
    return 1;
  // Both end with the screen's process, whose loop ends with this window.
  taskbar::Create(instance, window_);  // over the title strip
  input_panel::Create(instance);       // above the menu bars

  // Reload notices posted to the desktop window reach us through this hook,
  // which also keeps the program icon off every caption (caption_style.h).
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  wchar_t* slash = n && n < MAX_PATH ? wcsrchr(path, L'\\') : nullptr;
  if (slash && static_cast<size_t>(slash - path) + 15 < MAX_PATH) {
    wcscpy(slash + 1, L"todayhook.dll");
    hookLibrary_ = LoadLibraryW(path);
  }
  if (hookLibrary_) {
    auto proc = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(hookLibrary_, "TodayGetMessageHook")));
    if (proc) hook_ = SetWindowsHookExW(WH_GETMESSAGE, proc, hookLibrary_, 0);
  }

  LoadItems();
  if (ready_) SetEvent(ready_);
  QueryRound();  // items learn the shell is up and give their heights
  Layout();
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetFocus(window_);
  UpdateWindow(window_);
  if (refreshMs) SetTimer(window_, kRefreshTimer, refreshMs, nullptr);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    if (reloadPending_ && IsWindow(window_)) Reload();
  }
  if (hook_) UnhookWindowsHookEx(hook_);
  if (hookLibrary_) FreeLibrary(hookLibrary_);
  if (ready_) {
    ResetEvent(ready_);
    CloseHandle(ready_);
  }
  SelectObject(background_, backgroundOld_);
  DeleteDC(background_);
  DeleteObject(backgroundBitmap_);
  return 0;
}

}  // namespace

int RunScreen(HINSTANCE instance, DWORD refreshMs) {
  static TodayScreen screen;
  return screen.Run(instance, refreshMs);
}

}  // namespace today
