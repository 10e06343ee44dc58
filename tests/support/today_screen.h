// Test access to the handheld's real Today screen (C:\windows\today.exe): it
// runs as the shell of the handheld's Wine desktop "Handheld", at the screen
// size of the device state (handheld::Device(L"screen=480x640")), and loads
// the enabled items of HKLM\SOFTWARE\Microsoft\Today\Items.
//
//   today_screen::Start();           // after registering the items
//   today_screen::Refresh();         // one round of refresh queries
//   today_screen::Key(VK_DOWN);      // keys go through the shell
//   today_screen::Tap(today_screen::Item(0), 30, 10);
//   today_screen::Image shot;
//   today_screen::Grab(today_screen::Item(0), &shot);
//   shot.Save(L"name");              // shots\name.png next to the test
//   today_screen::Stop();
//
// All calls return once the screen has handled them and painted.
#pragma once
#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

namespace today_screen {

// Closes a running screen, then starts one with today.exe's options
// (L"/refresh 0": refresh queries only through Refresh(); L"/refresh 100":
// every 100 ms) and waits until it is up and painted. False when it did not
// come up. The desktop is made anew when the screen size changed; false
// when a program left on the old one keeps it from ending.
bool Start(const std::wstring& options = L"/refresh 0", DWORD timeoutMs = 20000);
// Closes the screen (today.exe ends; its items are unloaded). The desktop
// stays for the next Start() while the test program runs and ends a second
// after it exits.
void Stop();
// Closes the screen and waits until its desktop has ended.
void EndDesktop();

HWND Window();  // the Today window, 0 when none runs
int ItemCount();
HWND Item(int index);  // in screen order from the top; 0 when none
int Selection();       // index of the selected item, -1 for none
// One round of refresh queries; bit i is set when item i answered 1.
unsigned Refresh();
// A key pressed on the Today screen (WM_KEYDOWN and WM_KEYUP).
void Key(UINT key);
// Stylus messages to a window of the screen at client coordinates.
void Press(HWND window, int x, int y);
void Drag(HWND window, int x, int y);
void Lift(HWND window, int x, int y);
void Tap(HWND window, int x, int y);
// Opens item index's options dialog as the shell does; true once a dialog
// of it has closed again within the wait.
bool OpenOptions(int index, DWORD timeoutMs = 5000);
int Reloads();  // item reloads since the screen started
// Waits until Reloads() reaches count.
bool WaitForReloads(int count, DWORD timeoutMs = 5000);

// The screen process's own GDI objects and kernel handles (-1 when no screen
// answers), and count repaints of every item, each painted to the end.
int GdiObjects();
int KernelHandles();
bool Repaint(int count);

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // COLORREF order (0x00BBGGRR), top row first
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Saved as "shots\NAME.png" in the test program's folder.
  bool Save(const wchar_t* name) const;
};
// The client area of a window of the screen (0: the whole screen) as the
// screen shows it.
bool Grab(HWND window, Image* image);
// The same from another window that answers the screen's grab request (the
// taskbar, a test program): `window` is one of its own, 0 for itself.
bool GrabFrom(HWND answerer, HWND window, Image* image);
// The Today screen's background colour at screen point (x, y).
COLORREF Watermark(int x, int y);
COLORREF Highlight();

// Runs a program on the handheld's desktop, where GetDesktopWindow() is the
// screen's; answers its exit code or -1.
long RunOnScreen(const std::wstring& program, const std::wstring& args, DWORD timeoutMs = 20000);
// Moves the calling thread onto the handheld's desktop (it must own no
// windows), so that its own PostMessage(GetDesktopWindow(), ...) reaches the
// screen; Leave() moves it back.
bool Join();
void Leave();

}  // namespace today_screen
