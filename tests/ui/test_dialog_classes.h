// Dialog classes for the framework tests, from the one that overrides
// nothing but what every class must supply to one that records what reaches
// it, and a watchdog that ends a modal run that would hang the test.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "common/language_resources.h"
#include "tests/ui/test_dialogs.h"
#include "ui/dialog_base.h"

namespace uitest {

// This test program's own templates.
inline LanguageResources* Language() {
  static LanguageResources language;
  language.module = GetModuleHandleW(nullptr);
  return &language;
}

// Overrides only OnInitDialog; onInit runs there (to press a button, say).
class PlainDialog : public DialogBase {
 public:
  PlainDialog() : DialogBase(Language()) {}
  int OnInitDialog(HWND window, WPARAM, LPARAM) override {
    hwnd = window;
    ++inits;
    if (onInit) onInit(window);
    return initAnswer;
  }
  int initAnswer = 1;  // 0: the platform sets no focus
  int inits = 0;
  std::function<void(HWND)> onInit;
};

struct Seen {
  UINT message;
  WPARAM wParam;
  int result;
};

// Records every message that reaches the object and what the base
// dispatch answered, and the calls of the operations the dispatch makes.
class RecordingDialog : public PlainDialog {
 public:
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    int result = DialogBase::HandleMessage(window, message, wParam, lParam);
    seen.push_back({message, wParam, result});
    return result;
  }
  void OnPaint(HDC dc) override {
    ++paints;
    paintDc = dc;
  }
  int OnNotify(NMHDR* header) override {
    notified = header;
    return DialogBase::OnNotify(header);
  }
  bool Saw(UINT message) const {
    for (const Seen& s : seen)
      if (s.message == message) return true;
    return false;
  }
  std::vector<Seen> seen;
  int paints = 0;
  HDC paintDc = nullptr;
  NMHDR* notified = nullptr;
};

// Ends the modal dialog of `window` with 99 after a while, so a dialog that
// fails to close fails its test instead of hanging it.
class Watchdog {
 public:
  explicit Watchdog(const HWND* window, UINT milliseconds = 5000) {
    watched = window;
    timer = SetTimer(nullptr, 0, milliseconds, Fire);
  }
  ~Watchdog() {
    KillTimer(nullptr, timer);
    watched = nullptr;
  }

 private:
  static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD) {
    if (watched && *watched) EndDialog(*watched, 99);
  }
  static inline const HWND* watched = nullptr;
  UINT_PTR timer;
};

// The raw template, for creations that bypass the framework's own calls.
inline LPCDLGTEMPLATEW Template(UINT id) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
  return found ? static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(module, found)))
               : nullptr;
}

}  // namespace uitest
