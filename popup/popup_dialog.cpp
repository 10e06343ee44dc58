#include "popup_dialog.h"

#include "view/settings_event.h"
#include "key_capture.h"
#include "platform/shell.h"
#include "platform/shell_meeting.h"
#include "plugin/launch_config.h"
#include "popup_rules.h"
#include "popup_state.h"
#include "resource.h"
#include "ui/menu_bar_source.h"

namespace {

const UINT_PTR kTimerId = 500;
const UINT kTimerPeriodMs = 500;
const DWORD kCountdownSuspended = 0xFFFFFFFF;

// The bottom of the shell's taskbar: the first row a window can be seen in.
// Also while the bar is hidden: the shell hides it for a full-screen window
// in front before the popup (and for a moment as the front window changes),
// and shows it again over the popup, which does not hide it.
int TaskbarBottom() {
  HWND taskbar = FindWindowW(shell_meeting::kTaskBarClass, nullptr);
  RECT r;
  if (!taskbar || !GetWindowRect(taskbar, &r) || r.bottom < 0) return 0;
  return r.bottom;
}

}  // namespace

// Replacing the window's timer drops a tick already due.
void RestartTicks() {
  if (Popup.window) SetTimer(Popup.window, kTimerId, kTimerPeriodMs, nullptr);
}

PopupDialog::PopupDialog(LanguageResources* language, HINSTANCE module)
    : DialogBase(language), bar(&Popup.profile, &Popup.settings, module), menuBar_(nullptr) {}

void PopupDialog::ReloadPopup() {
  NoteSettingsLoad(&Popup.settingsChange);
  Popup.profile.Load();
  Popup.settings.Load();
  language->Load(static_cast<int>(Popup.settings.language));
  bar.Layout(10, Popup.settings.fontSize + 10, 0);
  picture_.Forget();
  PlaceWindow();
  RestartCloseCountdown();
}

// Centred on the screen; a window too large for it keeps its top left in
// sight below the taskbar (and above the menu bar), where title, bar and OK
// button begin.
void PopupDialog::PlaceWindow() {
  PopupSize size = PopupSizeFor(bar.barLeft, bar.barWidth, bar.barBottom,
                                Popup.settings.showOkButton != 0, LargeScreen);
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  int freeBottom = screenHeight;
  RECT menu;
  if (menuBar_ && GetWindowRect(menuBar_, &menu) && menu.top > 0) freeBottom = menu.top;
  int x = PlaceOnAxis(screenWidth, size.width, 0, screenWidth);
  int y = PlaceOnAxis(screenHeight, size.height, TaskbarBottom(), freeBottom);
  // On top, but a reload leaves the activation with the program in use (Cfg
  // applying): only the first showing makes the popup the window in front.
  UINT activation = IsWindowVisible(hwnd) ? SWP_NOACTIVATE : 0;
  SetWindowPos(hwnd, HWND_TOP, x, y, size.width, size.height, SWP_SHOWWINDOW | activation);
  // Without the OK button shown it lies below the window's visible part.
  HWND ok = GetDlgItem(hwnd, IDOK);
  if (ok) MoveWindow(ok, bar.barLeft, bar.barBottom + 10, bar.barWidth, size.buttonHeight, TRUE);
}

void PopupDialog::CreateMenuBar() {
  SHMENUBARINFO info = {};
  info.cbSize = kDeviceMenuBarInfoSize;
  info.hwndParent = hwnd;
  info.nToolBarId = IDR_POPUP_MENU_BAR;
  info.hInstRes = MenuBarResources(*language, IDR_POPUP_MENU_BAR);
  // A program without the bar's resource: no menu bar.
  if (!SHCreateMenuBar(&info)) return;
  menuBar_ = info.hwndMB;
  PlaceWindow();  // a large window now ends above the bar
}

int PopupDialog::OnInitDialog(HWND window, WPARAM, LPARAM) {
  hwnd = window;
  Popup.window = window;
  // Opened before the first load, so an apply signalled before it is not
  // reloaded a second time, and none after it is missed.
  OpenSettingsEvent(&Popup.settingsChange);
  ReloadPopup();
  if (Popup.settings.showMenuBar) CreateMenuBar();
  if (Popup.settings.captureKeys) InstallKeyCapture(language->module);
  Popup.profile.GetLevel(&CurrentLevel);
  RestartTicks();
  return 1;
}

int PopupDialog::OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (LOWORD(wParam) == IDM_SETTINGS) {
    LaunchConfig(language->module);
    // Held open while the configuration program runs; a tap, a key or the
    // next reload starts the count again.
    Popup.closeCountdown = kCountdownSuspended;
    return 0;
  }
  return DialogBase::OnCommand(window, wParam, lParam);
}

int PopupDialog::OnDestroy() {
  RemoveKeyCapture();
  KillTimer(hwnd, kTimerId);
  CloseSettingsEvent(&Popup.settingsChange);
  Popup.window = nullptr;
  picture_.Release();
  return 1;
}

int PopupDialog::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      return PaintWindow();
    case WM_QUIT:  // a second start of the program
      EndDialog(hwnd, IDCANCEL);
      break;
    case WM_TIMER:
      OnTimer();
      break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      OnStylus(message, lParam);
      break;
  }
  return DialogBase::HandleMessage(window, message, wParam, lParam);
}

void PopupDialog::OnTimer() {
  if (TakeSettingsChange(&Popup.settingsChange)) {
    ReloadPopup();
    Repaint();
  }
  FollowLevel();
  if (Popup.heldKey) StepLevel(Popup.heldKey);
  CountDown();
}

void PopupDialog::FollowLevel() {
  DWORD level = 0;
  Popup.profile.GetLevel(&level);
  if (level == CurrentLevel) return;
  CurrentLevel = level;
  Repaint();
}

// Closes on the tick after the count reached 0, once the seconds have
// passed since the count started again.
void PopupDialog::CountDown() {
  if (!Popup.settings.autoCloseSeconds) return;
  if (Popup.closeCountdown != 0)
    --Popup.closeCountdown;
  else if (CloseWaitOver(GetTickCount() - Popup.countdownStart, Popup.settings.autoCloseSeconds))
    EndDialog(hwnd, IDCANCEL);
}

void PopupDialog::OnStylus(UINT message, LPARAM lParam) {
  RestartCloseCountdown();
  bar.OnMouse(message, lParam);
  Repaint();
}

void PopupDialog::Repaint() { InvalidateRect(hwnd, nullptr, FALSE); }
