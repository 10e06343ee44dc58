// Dialog windows as objects: one dialog procedure for every dialog of the
// system finds the object bound to a window and hands it the message.
#pragma once
#include <windows.h>

#include "common/language_resources.h"

class DialogBase {
 public:
  explicit DialogBase(LanguageResources* language);

  // Every implementation first stores its window in hwnd.
  virtual int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) = 0;
  virtual int OnCommand(HWND window, WPARAM wParam, LPARAM lParam);
  virtual int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  virtual int OnDestroy();
  virtual int OnNotify(NMHDR* header);
  virtual int OnSize(HWND window, WPARAM wParam, LPARAM lParam);
  virtual int OnOK();
  virtual int OnCancel();
  virtual void OnPaint(HDC hdc);
  // Slot 9 of the table every dialog shares: the configuration program's
  // apply calls it on every page of its sheet. No page needs it yet (each
  // page's rows write straight into the records), so it stays the default.
  virtual void OnApply();

  // What the dialog passed to EndDialog, or the platform's failure value.
  INT_PTR RunModal(UINT templateId, HWND parent);
  // The new window (bound before the call returns), or null.
  HWND CreateModeless(UINT templateId, HWND parent);

  LanguageResources* language;
  HWND hwnd;

 protected:
  // Objects are destroyed through their own class, never through a base
  // pointer.
  ~DialogBase() = default;
};

// The creation parameter of every dialog: the framework's marker word, then
// the object.
struct DialogCreateParam {
  DWORD magic;
  DialogBase* object;
};
extern const DWORD kDialogMagic;

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
