#include "caption_style.h"

#include <wchar.h>

namespace today {

void KeepProgramIconOffCaption(const MSG& message) {
  if (!message.hwnd) return;
  HWND top = GetAncestor(message.hwnd, GA_ROOT);
  if (!top) return;
  LONG_PTR style = GetWindowLongPtrW(top, GWL_STYLE);
  LONG_PTR extended = GetWindowLongPtrW(top, GWL_EXSTYLE);
  if ((style & (WS_CAPTION | WS_SYSMENU)) != (WS_CAPTION | WS_SYSMENU) || (extended & WS_EX_DLGMODALFRAME))
    return;
  // Only the system's dialog class: a program's own class brings its own
  // icon or none.
  wchar_t name[16];
  if (!GetClassNameW(top, name, 16) || wcscmp(name, L"#32770")) return;
  SetWindowLongPtrW(top, GWL_EXSTYLE, extended | WS_EX_DLGMODALFRAME);
  // A caption drawn already is drawn again; nothing else about the window
  // changes.
  RedrawWindow(top, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

}  // namespace today
