#include "app_buttons.h"

#include <wchar.h>

#include <string>
#include <vector>

#include "app_button_command.h"
#include "today_shell.h"

namespace today {

namespace {

const wchar_t kButtonsClass[] = L"HandheldAppButtons";
const UINT kPressed = WM_APP + 1;  // wParam: the button's virtual key

HWND g_window = nullptr;

bool FileExists(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The button's registered line, or empty.
std::wstring Registered(UINT key) {
  wchar_t path[64];
  _snwprintf(path, 64, L"%ls\\40%02X", kButtonKeys, key);
  path[63] = 0;
  std::vector<wchar_t> text(kMaxCommandLine + 1);
  DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  // A REG_EXPAND_SZ line comes expanded.
  if (RegGetValueW(HKEY_LOCAL_MACHINE, path, nullptr, RRF_RT_REG_SZ,
                   nullptr, text.data(), &bytes) != ERROR_SUCCESS)
    return std::wstring();
  text.back() = 0;
  return text.data();
}

// Starts the program on the handheld's screen, in its own folder.
void Launch(UINT key) {
  std::wstring program, args;
  if (!SplitCommand(Registered(key), FileExists, &program, &args)) return;
  std::wstring line = L"\"" + program + L"\"" + (args.empty() ? L"" : L" " + args);
  std::wstring folder = program.substr(0, program.find_last_of(L'\\') + 1);
  std::wstring desktop = kDesktopName;
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  si.lpDesktop = &desktop[0];
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &si, &pi))
    return;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPressed) {
    Launch(static_cast<UINT>(wParam));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// One start per press: a button held down starts its program once. A
// low-level hook runs before the key's state changes, so a repeat finds the
// key down already. Remembering the presses here instead lost the button for
// good after a release this hook never saw: a newer hook whose program does
// not answer in time ends the chain before it. The key is passed on, so
// programs that watch the buttons see it too.
LRESULT CALLBACK KeyHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && lParam) {
    UINT key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->vkCode;
    bool pressed = wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN;
    if (key >= kFirstAppButton && key <= kLastAppButton && pressed &&
        !(GetAsyncKeyState(static_cast<int>(key)) & 0x8000))
      PostMessageW(g_window, kPressed, key, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

AppButtons::AppButtons(HINSTANCE instance) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = kButtonsClass;
  if (!RegisterClassW(&wc)) return;
  window_ = CreateWindowExW(0, kButtonsClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                            nullptr);
  if (!window_) return;
  g_window = window_;
  hook_ = SetWindowsHookExW(WH_KEYBOARD_LL, KeyHook, instance, 0);
}

AppButtons::~AppButtons() {
  if (hook_) UnhookWindowsHookEx(hook_);
  if (window_) DestroyWindow(window_);
  g_window = nullptr;
}

}  // namespace today
