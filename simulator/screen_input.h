// Real input on the handheld's screen: stylus and keys go through SendInput,
// so the window under the stylus gets its button and move messages and every
// low-level keyboard hook of the desktop sees the keys. Call from a thread on
// the handheld's desktop (hhinput.exe, or a test's own thread there).
#pragma once
#include <windows.h>

namespace screen_input {

// Each returns once the input has been taken by the program it went to.
bool Tap(int x, int y);
bool Drag(int x1, int y1, int x2, int y2, DWORD milliseconds);
// A key pressed, held for holdMs (no autorepeat while held), and released.
bool Key(WORD virtualKey, DWORD holdMs);

// Text typed into the window with the keyboard focus: every UTF-16 unit
// as a key of its own (KEYEVENTF_UNICODE), a line end ("\n", or "\r\n")
// as the Enter key, "\b" as Backspace. At most kMaxTyped units are typed.
const int kMaxTyped = 4096;
// waitTaken false: only sent, as the shell's own input panel does from
// inside the thread that is to take a tap.
bool Type(const wchar_t* text, bool waitTaken = true);

// The virtual key of a handheld key name (left, right, up, down, enter,
// app1 ... app4), or 0.
WORD KeyCode(const wchar_t* name);

// Moves the calling thread onto the handheld's desktop. It must own no
// windows yet.
bool JoinHandheld();
// Ends the watch the input calls above keep on the programs they reach.
// Required before the process ends: Wine keeps the low-level hooks of a
// thread that joined another desktop after the thread is gone, and the
// desktop's later hooks (the shell's application buttons) are then never
// called.
void Leave();

}  // namespace screen_input
