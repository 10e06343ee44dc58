#include "caption_style.h"

namespace today {

void KeepProgramIconOffCaption(const MSG& message) {
  if (!message.hwnd) return;
  HWND top = GetAncestor(message.hwnd, GA_ROOT);
  if (!top) return;
  LONG_PTR style = GetWindowLongPtrW(top, GWL_STYLE);
  LONG_PTR extended = GetWindowLongPtrW(top, GWL_EXSTYLE);
  if ((style & WS_CAPTION) != WS_CAPTION || (extended & WS_EX_DLGMODALFRAME)) return;
  SetWindowLongPtrW(top, GWL_EXSTYLE, extended | WS_EX_DLGMODALFRAME);
  // A caption drawn already is drawn again.
  SetWindowPos(top, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace today
