// The Windows CE calls the product needs. On a CE build they are the system's
// own; on the desktop build this layer supplies the CE behaviour, and the
// calls that reach device hardware go to the simulated handheld unchanged.
#pragma once
#include <windows.h>

#ifdef _WIN32_WCE
namespace ce {
using ::CloseHandle;
using ::CreateFileW;
using ::CreateProcessW;
using ::DeviceIoControl;
using ::ExtEscape;
using ::GetDC;
using ::GetProcAddressW;
using ::ReleaseDC;
using ::SystemParametersInfoW;
using ::GetWindowLongW;
using ::SetWindowLongW;
using ::SetWindowsHookExW;
using ::DefDlgProcW;
using ::GetStockObject;
using ::SetForegroundWindow;
// The library of the common file dialog.
const wchar_t kFileDialogLibrary[] = L"commdlg.dll";
// With a null buffer and length 0 the core library answers a pointer to the
// zero-terminated text in the module's string table (as an int: 32-bit).
inline LPCWSTR LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
  return reinterpret_cast<LPCWSTR>(
      static_cast<INT_PTR>(::LoadStringW(instance, id, buffer, bufferMax)));
}
}  // namespace ce
#else

// EventModify function codes.
#ifndef EVENT_PULSE
#define EVENT_PULSE 1
#define EVENT_RESET 2
#define EVENT_SET 3
#endif

#ifndef SPI_GETOEMINFO
#define SPI_GETOEMINFO 258
#endif

// The CE power status record: only the AC line byte is used by the product.
typedef struct _SYSTEM_POWER_STATUS_EX {
  BYTE ACLineStatus;
  BYTE BatteryFlag;
  BYTE BatteryLifePercent;
  BYTE Reserved1;
  DWORD BatteryLifeTime;
  DWORD BatteryFullLifeTime;
  BYTE Reserved2;
  BYTE BackupBatteryFlag;
  BYTE BackupBatteryLifePercent;
  BYTE Reserved3;
  DWORD BackupBatteryLifeTime;
  DWORD BackupBatteryFullLifeTime;
} SYSTEM_POWER_STATUS_EX, *PSYSTEM_POWER_STATUS_EX;

BOOL EventModify(HANDLE event, DWORD func);
BOOL GetSystemPowerStatusEx(PSYSTEM_POWER_STATUS_EX status, BOOL update);

namespace ce {
// The library of the common file dialog.
const wchar_t kFileDialogLibrary[] = L"comdlg32.dll";
// Stream driver names ("BKL1:") are opened on the handheld's device manager;
// every other name is an ordinary file.
HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD share,
                   LPSECURITY_ATTRIBUTES security, DWORD creation,
                   DWORD flags, HANDLE templateFile);
BOOL DeviceIoControl(HANDLE device, DWORD code, LPVOID in, DWORD inSize,
                     LPVOID out, DWORD outSize, LPDWORD returned,
                     LPOVERLAPPED overlapped);
BOOL CloseHandle(HANDLE handle);
// Escapes of the display driver (kBacklightEscape) reach the handheld's panel.
int ExtEscape(HDC dc, int escape, int inSize, LPCSTR in, int outSize,
              LPSTR out);
// The screen's device context. On the device these live in the core library
// every process has loaded; here the window libraries load only when a
// program first asks, so window-less programs start as cheaply as there.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// CE looks exported functions up by a UTF-16 name.
FARPROC GetProcAddressW(HMODULE module, LPCWSTR name);
// SPI_GETOEMINFO answers the device's OEM name; other actions pass through.
BOOL SystemParametersInfoW(UINT action, UINT param, PVOID data, UINT winIni);
// As on CE: commandLine holds only the arguments (the program gets them
// exactly), a path from the root ("\Windows\ctlpnl.exe") lies on the system
// drive, and the start-up record may be null.
BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine,
                    LPSECURITY_ATTRIBUTES processSecurity,
                    LPSECURITY_ATTRIBUTES threadSecurity, BOOL inherit,
                    DWORD flags, LPVOID environment, LPCWSTR directory,
                    LPSTARTUPINFOW startup, LPPROCESS_INFORMATION info);
// The pointer form of CE's string loader: with a null buffer and length 0,
// a read-only pointer to the text of `id` in the module's string table, which
// must carry its own terminator (the tables are built with "\0"); null when
// the module has no such text or the entry is not terminated, so no caller
// reads past the resource. With a buffer, the text is copied as usual and
// the buffer answered, or null when nothing was copied.
LPCWSTR LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);
// The window's user-data word (GWL_USERDATA) and its window procedure
// (GWL_WNDPROC) keep a whole pointer, as they do on the 32-bit device;
// other indexes pass through.
LONG_PTR GetWindowLongW(HWND window, int index);
LONG_PTR SetWindowLongW(HWND window, int index, LONG_PTR value);
// CE numbers the low-level keyboard hook 20; other hook types pass through.
HHOOK SetWindowsHookExW(int type, HOOKPROC procedure, HINSTANCE module, DWORD thread);
// The default dialog procedure of a dialog class of the program's own, as
// CE's dialog manager does it: the dialog is painted with its class's
// background brush unless its dialog procedure chooses one
// (WM_CTLCOLORDLG); the desktop's would paint the 3-D face colour.
LRESULT CALLBACK DefDlgProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The system font is the device's at the screen's resolution: on a 192-dpi
// screen twice as high and twice as wide as on a 96-dpi one (the desktop's
// stock font keeps its 96-dpi width). Other stock objects pass through; none
// of them is deleted.
HGDIOBJ GetStockObject(int object);
// CE's foreground call: a handle with its low bit set (WithOwnedWindows)
// brings the window forward with the window it owns that was last active,
// a modal dialog over it say, which then takes the activation; the desktop
// would activate the owner alone.
BOOL SetForegroundWindow(HWND window);
}  // namespace ce

#endif

#ifndef GWL_USERDATA
#define GWL_USERDATA (-21)
#endif
#ifndef GWL_WNDPROC
#define GWL_WNDPROC (-4)
#endif
// Asked of a dialog by the desktop's dialog manager only.
#ifndef WM_QUERYUISTATE
#define WM_QUERYUISTATE 0x0129
#endif
namespace ce {
// The window's handle as SetForegroundWindow takes it to bring the window's
// last active owned window forward as well.
inline HWND WithOwnedWindows(HWND window) {
  return reinterpret_cast<HWND>(reinterpret_cast<ULONG_PTR>(window) | 0x01);
}
}  // namespace ce

// The low-level keyboard hook as CE numbers it.
const int kCeKeyboardLowLevelHook = 20;
// The display driver's backlight escape (ExtEscape), as the device's
// display drivers number it.
const int kBacklightEscape = 10000;
