// Test access to the handheld's whole screen as a person sees it: the shell
// (taskbar, Today screen, menu bars) and every program's windows on it, with
// real input delivered on it. Needs the screen up (today_screen::Start).
//
//   handheld_screen::Start(installed + L"popup.exe", L"");   // not waited for
//   HWND popup = handheld_screen::WaitFor(L"BrelPopup_cLass");
//   handheld_screen::Tap(120, 160);                          // screen pixels
//   handheld_screen::Key(L"right", 2000);                    // held 2 s
//   today_screen::Image shot;
//   handheld_screen::Grab(&shot);
#pragma once
#include <windows.h>

#include <string>

#include "today_screen.h"

namespace handheld_screen {

// Starts a program on the handheld's screen without waiting for it; its
// process handle, or 0. The caller closes it.
HANDLE Start(const std::wstring& program, const std::wstring& args);
// A visible top-level window of that class on the handheld's screen, or 0.
HWND Find(const wchar_t* windowClass);
// The same, of that process only.
HWND FindOf(DWORD process, const wchar_t* windowClass);
// The same shown or not.
HWND FindAny(const wchar_t* windowClass);
// A visible child of `parent` of that class (any class for 0), or 0. The
// children are looked at in one snapshot: a window that re-stacks its
// children meanwhile (a sheet laying out its pages) would make a walk from
// one child to the next skip some.
HWND ShownChild(HWND parent, const wchar_t* windowClass);
// Waits until such a window is visible (answers it) or the time is up (0);
// a program on a machine busy with other suites takes long to show.
HWND WaitFor(const wchar_t* windowClass, DWORD timeoutMs = 30000);
// Waits until no window of that class is left; true when none is.
bool WaitGone(const wchar_t* windowClass, DWORD timeoutMs = 10000);

// Real input on the screen, in screen pixels; each returns once delivered.
void Tap(int x, int y);
void Drag(int x1, int y1, int x2, int y2, DWORD milliseconds = 200);
// left, right, up, down, enter, app1 ... app4; held for holdMs.
void Key(const wchar_t* name, DWORD holdMs = 0);
// Text (without double quotes) typed into the window with the focus, as
// ./handheld type does.
void Type(const std::wstring& text);

// The whole screen as shown: every window of every program on it.
bool Grab(today_screen::Image* image);

}  // namespace handheld_screen
