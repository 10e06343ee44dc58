// The plug-in hosted in the test process the way the Today screen hosts it:
// the library loaded by path, the item built through ordinal 240 under a
// stand-in shell window that paints the watermark and answers the highlight
// colour, and the shell's messages sent to the item.
#pragma once
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/cfg_recorder.h"

namespace itemtest {

extern const wchar_t kInstalledPlugin[];  // the installed Lumora.dll
const COLORREF kWatermark = RGB(64, 64, 64);
const COLORREF kHighlight = RGB(0, 160, 160);

// Messages of the Today item interface.
const UINT kQueryRefresh = 1267, kSelected = 1268, kUnselected = 1269, kNavigate = 1270,
           kAction = 1271;

struct Shot {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // COLORREF order, top row first
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Saved under the test program's folder, "shots\NAME.png".
  void Save(const wchar_t* name) const;
};

class ItemHost {
 public:
  explicit ItemHost(const std::wstring& dll = kInstalledPlugin);
  ~ItemHost();
  ItemHost(const ItemHost&) = delete;
  ItemHost& operator=(const ItemHost&) = delete;

  bool Ready() const { return item_ != nullptr; }
  HWND item() const { return item_; }
  HMODULE library() const { return dll_; }

  // Refresh query with the shell's item record (a TODAYLISTITEM as the
  // shell lays it out), or with none.
  LRESULT Query();
  LRESULT QueryWithoutRecord();
  DWORD RecordHeight() const;
  void SetRecordHeight(DWORD cyp);
  bool RecordUntouchedBesideHeight() const;

  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT Key(WPARAM key) { return Send(kNavigate, key); }
  void Press(int x, int y) { Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Drag(int x, int y) { Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Lift(int x, int y) { Send(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
  void Tap(int x, int y) { Press(x, y); Lift(x, y); }

  // The item sized as the shell would size it (screen width × record
  // height), repainted, and read back from the screen.
  Shot Grab();
  // The options dialog run the way the shell runs it; answers its result.
  INT_PTR RunOptions();

  // What the shell paints under the item (kWatermark unless changed).
  COLORREF watermark = kWatermark;
  // What the item last asked of the shell.
  HWND watermarkWindow = nullptr;
  RECT watermarkRect = {};
  int watermarkCount = 0;
  int colourCount = 0;  // highlight colour requests

 private:
  static LRESULT CALLBACK ShellProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HMODULE dll_ = nullptr;
  HWND shell_ = nullptr;
  HWND item_ = nullptr;
  BYTE record_[1024] = {};
};

// Waits on its own thread for the item's pop-up menu, notes its texts and
// where it opened, then picks an entry by position (or dismisses it with
// position -1). waitMs: how long a menu may take to show.
class MenuDriver {
 public:
  explicit MenuDriver(int choose, DWORD waitMs = 3000);
  ~MenuDriver();
  void Join();
  std::atomic<bool> seen{false};
  std::vector<std::wstring> texts;  // separators as empty texts
  POINT at = {};

 private:
  void Run(int choose, DWORD waitMs);
  std::thread thread_;
};

using handheld::CfgRecorder;

// Runs this test program with args in the Wine desktop name of the given
// size ("480x640"); answers its exit code, or -1 when it did not report.
long RunInDesktop(const wchar_t* name, const wchar_t* size, const std::wstring& args);
// Copies a file; true on success.
bool CopyTo(const std::wstring& from, const std::wstring& to);

}  // namespace itemtest
