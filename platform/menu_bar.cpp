// SHCreateMenuBar: the soft-key bar along the bottom of the screen, owned by
// the program's window (the shell shows it while that window or one it owns
// is in front), its buttons from the menu-bar resource and their labels from
// the resource module's strings. A tap on a button posts WM_COMMAND with its
// command to the owner; an owner held disabled by a modal dialog gets none.
#include <windows.h>
#include <commctrl.h>

#include <new>

#include "ce.h"
#include "menu_bar_window.h"
#include "shell.h"
#include "shell_bars.h"
#include "shell_meeting.h"

namespace {

using menu_bar::Window;

const wchar_t* const kClass = shell_meeting::kMenuBarClass;
const int kMaxOwners = 8;

HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

bool ReadTemplate(HINSTANCE resources, UINT id, menu_bar::Template* out) {
  HRSRC found = FindResourceW(resources, MAKEINTRESOURCEW(id), RT_RCDATA);
  if (!found) return false;
  DWORD bytes = SizeofResource(resources, found);
  HGLOBAL loaded = LoadResource(resources, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  return data && menu_bar::Parse(data, bytes, out);
}

void LoadTexts(Window* w) {
  for (int i = 0; i < w->layout.count; ++i)
    if (!ce::LoadStringW(w->resources, w->layout.buttons[i].stringId, w->texts[i], menu_bar::kTextWidth))
      w->texts[i][0] = 0;
}

int ButtonAt(const Window& w, LPARAM lParam) {
  RECT client;
  GetClientRect(w.bar, &client);
  POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  if (!PtInRect(&client, p)) return -1;
  return menu_bar::ButtonAt(p.x, w.layout.count, client.right);
}

int IndexOfCommand(const Window& w, WPARAM command) {
  for (int i = 0; i < w.layout.count; ++i)
    if (w.layout.buttons[i].command == command) return i;
  return -1;
}

// A button with a sub-menu opens that pop-up of the resource's menu above
// the bar; the chosen item reaches the owner as a command.
void OpenSubMenu(Window* w, int index) {
  HMENU menu = LoadMenuW(w->resources, MAKEINTRESOURCEW(w->layout.menuId));
  HMENU sub = menu ? GetSubMenu(menu, w->layout.buttons[index].subMenu) : nullptr;
  if (sub) {
    RECT bar;
    GetWindowRect(w->bar, &bar);
    int left, right;
    menu_bar::ButtonSpan(index, w->layout.count, bar.right - bar.left, &left, &right);
    UINT command = static_cast<UINT>(TrackPopupMenuEx(
        sub, TPM_RETURNCMD | TPM_BOTTOMALIGN | TPM_LEFTALIGN | TPM_NONOTIFY, bar.left + left,
        bar.top, w->owner, nullptr));
    if (command) PostMessageW(w->owner, WM_COMMAND, MAKEWPARAM(command, 0), reinterpret_cast<LPARAM>(w->bar));
  }
  if (menu) DestroyMenu(menu);
}

// As on a device, a disabled owner (a modal editor open over it) takes no
// command from its bar.
bool Takes(const Window& w, int index) {
  return index >= 0 && (w.layout.buttons[index].state & menu_bar::kEnabled) && IsWindowEnabled(w.owner);
}

void Press(Window* w, int index) {
  const menu_bar::Button& b = w->layout.buttons[index];
  if (!Takes(*w, index)) return;
  if (b.subMenu != menu_bar::kNoMenu) {
    OpenSubMenu(w, index);
    return;
  }
  PostMessageW(w->owner, WM_COMMAND, MAKEWPARAM(b.command, 0), reinterpret_cast<LPARAM>(w->bar));
}

void OnStylusDown(Window* w, LPARAM lParam) {
  int index = ButtonAt(*w, lParam);
  if (!Takes(*w, index)) return;
  w->pressed = index;
  w->inside = true;
  SetCapture(w->bar);
  InvalidateRect(w->bar, nullptr, FALSE);
}

void OnStylusMove(Window* w, LPARAM lParam) {
  if (w->pressed < 0) return;
  bool inside = ButtonAt(*w, lParam) == w->pressed;
  if (inside == w->inside) return;
  w->inside = inside;
  InvalidateRect(w->bar, nullptr, FALSE);
}

// The command goes on the lift, and only when the stylus is still on the
// button it went down on, as with any button.
void OnStylusUp(Window* w, LPARAM lParam) {
  int index = w->pressed;
  if (index < 0) return;
  bool hit = ButtonAt(*w, lParam) == index;
  w->pressed = -1;
  w->inside = false;
  if (GetCapture() == w->bar) ReleaseCapture();
  InvalidateRect(w->bar, nullptr, FALSE);
  if (hit) Press(w, index);
}

void OnPaint(Window* w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w->bar, &ps);
  RECT client;
  GetClientRect(w->bar, &client);
  if (dc) menu_bar::Paint(dc, client, *w);
  EndPaint(w->bar, &ps);
}

// The toolbar messages a program sends a device's menu bar.
LRESULT OnToolbarMessage(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
  int index = message == TB_BUTTONCOUNT || message == TB_GETBUTTON ? -1 : IndexOfCommand(*w, wParam);
  switch (message) {
    case TB_BUTTONCOUNT:
      return w->layout.count;
    case TB_GETBUTTON: {  // by position
      if (wParam >= static_cast<WPARAM>(w->layout.count) || !lParam) return FALSE;
      const menu_bar::Button& b = w->layout.buttons[wParam];
      TBBUTTON* out = reinterpret_cast<TBBUTTON*>(lParam);
      ZeroMemory(out, sizeof(*out));
      out->iBitmap = b.image == menu_bar::kNoImage ? I_IMAGENONE : b.image;
      out->idCommand = b.command;
      out->fsState = static_cast<BYTE>(b.state);
      out->fsStyle = static_cast<BYTE>(b.style);
      out->iString = reinterpret_cast<INT_PTR>(w->texts[wParam]);
      return TRUE;
    }
    case TB_GETBUTTONTEXTW: {
      if (index < 0) return -1;
      int length = lstrlenW(w->texts[index]);
      if (lParam) CopyMemory(reinterpret_cast<wchar_t*>(lParam), w->texts[index], (length + 1) * sizeof(wchar_t));
      return length;
    }
    case TB_GETRECT: {
      if (index < 0 || !lParam) return FALSE;
      RECT client;
      GetClientRect(w->bar, &client);
      int left, right;
      menu_bar::ButtonSpan(index, w->layout.count, client.right, &left, &right);
      RECT* r = reinterpret_cast<RECT*>(lParam);
      SetRect(r, left, 0, right, client.bottom);
      return TRUE;
    }
    case TB_ENABLEBUTTON: {
      if (index < 0) return FALSE;
      uint16_t& state = w->layout.buttons[index].state;
      state = LOWORD(lParam) ? (state | menu_bar::kEnabled) : (state & ~menu_bar::kEnabled);
      InvalidateRect(w->bar, nullptr, FALSE);
      return TRUE;
    }
  }
  return 0;
}

// The window owns its state from WM_NCCREATE on; until then its creator does.
struct Handover {
  Window* state;
  bool taken;
};

void Free(Window* w) {
  if (w->font) DeleteObject(w->font);
  delete w;
}

LRESULT CALLBACK BarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* handover = static_cast<Handover*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    handover->taken = true;
    handover->state->bar = bar;
    SetWindowLongPtrW(bar, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(handover->state));
  }
  auto* w = reinterpret_cast<Window*>(GetWindowLongPtrW(bar, GWLP_USERDATA));
  if (!w) return DefWindowProcW(bar, message, wParam, lParam);
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;  // the owner stays the active window
    case WM_LBUTTONDOWN:
      OnStylusDown(w, lParam);
      return 0;
    case WM_MOUSEMOVE:
      OnStylusMove(w, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnStylusUp(w, lParam);
      return 0;
    case WM_CAPTURECHANGED:
      if (w->pressed >= 0 && reinterpret_cast<HWND>(lParam) != bar) {
        w->pressed = -1;
        InvalidateRect(bar, nullptr, FALSE);
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      OnPaint(w);
      return 0;
    case TB_BUTTONCOUNT:
    case TB_GETBUTTON:
    case TB_GETBUTTONTEXTW:
    case TB_GETRECT:
    case TB_ENABLEBUTTON:
      return OnToolbarMessage(w, message, wParam, lParam);
    case WM_NCDESTROY:
      RemovePropW(bar, shell_meeting::kBarAsideProperty);
      SetWindowLongPtrW(bar, GWLP_USERDATA, 0);
      Free(w);
      return 0;
  }
  return DefWindowProcW(bar, message, wParam, lParam);
}

bool RegisterBarClass(HINSTANCE module) {
  WNDCLASSW wc = {};
  if (GetClassInfoW(module, kClass, &wc)) return true;
  wc.lpfnWndProc = BarProc;
  wc.hInstance = module;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kClass;
  return RegisterClassW(&wc) != 0;
}

HFONT BarFont(int height) {
  return CreateFontW(-(height * 46 / 100), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                     L"Tahoma");
}

// Whether the window in front is the owner or a window it owns.
bool InFront(HWND owner) {
  HWND window = GetForegroundWindow();
  for (int depth = 0; window && depth < kMaxOwners; ++depth, window = GetWindow(window, GW_OWNER))
    if (window == owner) return true;
  return false;
}

// A bar whose owner is not in front yet (a dialog still initialising) is
// left to the shell, which shows it once its owner comes forward: shown at
// once, it would be put away again a moment later.
void Show(HWND bar, HWND owner) {
  if (InFront(owner) || !FindWindowW(shell_meeting::kTaskBarClass, nullptr))
    ShowWindow(bar, SW_SHOWNOACTIVATE);
  else
    SetPropW(bar, shell_meeting::kBarAsideProperty, reinterpret_cast<HANDLE>(1));
}

}  // namespace

BOOL SHCreateMenuBar(PSHMENUBARINFO info) {
  if (!info || (info->cbSize != kDeviceMenuBarInfoSize && info->cbSize != sizeof(*info))) return FALSE;
  info->hwndMB = nullptr;
  if (!info->hwndParent || !IsWindow(info->hwndParent)) return FALSE;
  auto* w = new (std::nothrow) Window();
  if (!w) return FALSE;
  w->owner = info->hwndParent;
  w->resources = info->hInstRes;
  w->pressed = -1;
  if (!(info->dwFlags & SHCMBF_EMPTYBAR) && !ReadTemplate(info->hInstRes, info->nToolBarId, &w->layout)) {
    Free(w);
    return FALSE;
  }
  LoadTexts(w);
  HINSTANCE module = ThisModule();
  int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  shell_bars::Box area = shell_bars::MenuBarArea(width, height);
  w->font = BarFont(area.bottom - area.top);
  Handover handover = {w, false};
  HWND bar = RegisterBarClass(module)
                 ? CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kClass, L"", WS_POPUP, area.left,
                                   area.top, area.right - area.left, area.bottom - area.top,
                                   info->hwndParent, nullptr, module, &handover)
                 : nullptr;
  if (!bar) {
    if (!handover.taken) Free(w);
    return FALSE;
  }
  if (!(info->dwFlags & SHCMBF_HIDDEN)) Show(bar, info->hwndParent);
  // The input-panel button is the taskbar's here; the bar's wish reaches it.
  if (info->dwFlags & SHCMBF_HIDESIPBUTTON) SHFullScreen(info->hwndParent, SHFS_HIDESIPBUTTON);
  info->hwndMB = bar;
  return TRUE;
}
