// The handheld's application buttons: pressing one starts the program
// registered for it under HKLM\Software\Microsoft\Shell\Keys\40C1 ... 40C4
// (default value), as the shell of a Windows Mobile handheld does.
#pragma once
#include <windows.h>

namespace today {

const wchar_t kButtonKeys[] = L"Software\\Microsoft\\Shell\\Keys";
const UINT kFirstAppButton = 0xC1;  // VK_APP1
const UINT kLastAppButton = 0xC4;   // VK_APP4

// Watches the buttons from the thread that makes it, which must run a
// message loop; stops when destroyed.
class AppButtons {
 public:
  explicit AppButtons(HINSTANCE instance);
  ~AppButtons();
  AppButtons(const AppButtons&) = delete;
  AppButtons& operator=(const AppButtons&) = delete;

 private:
  HWND window_ = nullptr;
  HHOOK hook_ = nullptr;
};

}  // namespace today
