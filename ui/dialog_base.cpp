#include "dialog_base.h"

#include "platform/ce.h"

// "LMDG": any fixed word does; a parameter of someone else's binds nothing.
const DWORD kDialogMagic = 0x4C4D4447;

namespace {

// The template of a dialog always comes from the module itself.
LPCDLGTEMPLATEW LoadTemplate(HMODULE module, UINT templateId) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(templateId), RT_DIALOG);
  if (!found) return nullptr;
  HGLOBAL loaded = LoadResource(module, found);
  return loaded ? static_cast<LPCDLGTEMPLATEW>(LockResource(loaded)) : nullptr;
}

// The object whose dialog is being created, until WM_INITDIALOG binds it.
// Its controls ask for their sizes (WM_MEASUREITEM) while they are created,
// before that: the object answers those from the start, so an owner-drawn
// list view has its row height without being resized to ask again. The
// user-data word is still written at WM_INITDIALOG only.
DialogBase* Creating = nullptr;

// Sets Creating for the length of a creation call, then puts back the outer
// one (a dialog created while another is).
class CreatingScope {
 public:
  explicit CreatingScope(DialogBase* object) : outer_(Creating) { Creating = object; }
  ~CreatingScope() { Creating = outer_; }
  CreatingScope(const CreatingScope&) = delete;
  CreatingScope& operator=(const CreatingScope&) = delete;

 private:
  DialogBase* outer_;
};

DialogBase* BindObject(HWND window, LPARAM lParam) {
  auto* param = reinterpret_cast<const DialogCreateParam*>(lParam);
  if (!param || IsBadReadPtr(param, sizeof(*param)) || param->magic != kDialogMagic)
    return nullptr;
  ce::SetWindowLongW(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(param->object));
  return param->object;
}

}  // namespace

DialogBase::DialogBase(LanguageResources* language) : language(language), hwnd(nullptr) {}

int DialogBase::OnCommand(HWND, WPARAM wParam, LPARAM) {
  switch (LOWORD(wParam)) {
    case IDOK:
      return OnOK();
    case IDCANCEL:
      return OnCancel();
  }
  return 0;
}

int DialogBase::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(window, wParam, lParam);
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam);
    case WM_NOTIFY:
      return OnNotify(reinterpret_cast<NMHDR*>(lParam));
    case WM_SIZE:
      return OnSize(window, wParam, lParam);
    case WM_DESTROY:
      return OnDestroy();
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      OnPaint(dc);
      EndPaint(hwnd, &ps);
      return 1;
    }
  }
  return 0;
}

int DialogBase::OnDestroy() { return 1; }
int DialogBase::OnNotify(NMHDR*) { return 0; }
int DialogBase::OnSize(HWND, WPARAM, LPARAM) { return 0; }

int DialogBase::OnOK() {
  EndDialog(hwnd, IDOK);
  return 1;
}

int DialogBase::OnCancel() {
  EndDialog(hwnd, IDCANCEL);
  return 1;
}

void DialogBase::OnPaint(HDC) {}
void DialogBase::OnApply() {}

INT_PTR DialogBase::RunModal(UINT templateId, HWND parent) {
  HMODULE module = language ? language->module : nullptr;
  LPCDLGTEMPLATEW dialog = LoadTemplate(module, templateId);
  if (!dialog) return -1;
  DialogCreateParam param = {kDialogMagic, this};
  CreatingScope creating(this);
  return DialogBoxIndirectParamW(module, dialog, parent, DialogProc,
                                 reinterpret_cast<LPARAM>(&param));
}

HWND DialogBase::CreateModeless(UINT templateId, HWND parent) {
  HMODULE module = language ? language->module : nullptr;
  LPCDLGTEMPLATEW dialog = LoadTemplate(module, templateId);
  if (!dialog) return nullptr;
  DialogCreateParam param = {kDialogMagic, this};
  CreatingScope creating(this);
  return CreateDialogIndirectParamW(module, dialog, parent, DialogProc,
                                    reinterpret_cast<LPARAM>(&param));
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Fonts, frame sizes and the keyboard-cue query stay with the dialog
  // manager, before and after binding.
  if (message == WM_SETFONT || message == WM_NCCALCSIZE || message == WM_QUERYUISTATE)
    return 0;
  DialogBase* object = nullptr;
  if (message == WM_INITDIALOG) {
    object = BindObject(window, lParam);
    if (object && object == Creating) Creating = nullptr;
  } else {
    object = reinterpret_cast<DialogBase*>(ce::GetWindowLongW(window, GWL_USERDATA));
    if (!object && message == WM_MEASUREITEM) object = Creating;
  }
  if (!object) return 0;
  return object->HandleMessage(window, message, wParam, lParam);
}
