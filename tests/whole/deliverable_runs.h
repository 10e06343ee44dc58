// The deliverables started on the handheld's screen the way a user starts
// them, and judged by how they end: on their own or by their user's way out
// (a second start closes the popup, a tap ends the torch), crashed, or hung.
#pragma once
#include <windows.h>

#include <string>

namespace whole {

enum class Outcome { Ended, Crashed, Hung, NotStarted };

struct Ending {
  Outcome outcome = Outcome::NotStarted;
  DWORD code = 0;  // exit code of the process that ended worst
  bool shown = false;  // its window was seen on the screen
};

const char* Describe(Outcome outcome);
// Exit codes of an unhandled exception or an abort.
bool IsCrashCode(DWORD code);

// levelcmd with the arguments, on the screen; its exit code is a level.
Ending RunLevelcmd(const std::wstring& args, DWORD timeoutMs = 15000);
// The popup started; once it shows (or ended by itself), started again to
// close it, as often as a popup is left showing. Every process ends with 0.
Ending PopupOnAndOff();
// The torch started; once it shows, tapped; it ends with 0.
Ending TorchOnAndOff();

// True when the deliverable is installed on the handheld.
bool Installed(const wchar_t* file);

// A top-level window of that class on the handheld's screen (a visible one
// unless visibleOnly is false), or 0.
HWND FindOnScreen(const wchar_t* windowClass, bool visibleOnly = true);

// The popup started as its button starts it, once its start is through
// (it shows before its key capture is in place), one key pressed, the popup
// closed. Answers the panel once it shows the expected level, or at the end
// of the wait.
DWORD PopupKey(const wchar_t* key, DWORD expected);

}  // namespace whole
