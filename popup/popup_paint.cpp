// The popup's painting: everything drawn into a kept memory bitmap and
// copied to the window in one go, so the bar never flickers while it is
// dragged.
#include "popup_dialog.h"

#include "common/gdi_scope.h"
#include "common/product_title.h"
#include "popup_state.h"
#include "view/bar_font.h"

// Drawn again only for another level or after the settings were read
// again; an unchanged repaint is one copy.
int PopupDialog::PaintWindow() {
  RECT client;
  GetClientRect(hwnd, &client);
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(hwnd, &ps);
  DWORD key = CurrentLevel;
  bool stale = true;
  HDC memory = picture_.Prepare(screen, client.right, client.bottom, &key, sizeof key, &stale);
  if (memory) {
    if (stale) DrawContent(memory, client);
    picture_.CopyTo(screen);
  } else {
    DrawContent(screen, client);  // out of GDI objects: flickers, but shows
  }
  EndPaint(hwnd, &ps);
  return 1;
}

void PopupDialog::DrawContent(HDC memory, const RECT& client) {
  const ViewSettings& s = Popup.settings;
  SetBkMode(memory, TRANSPARENT);
  {
    OwnedGdi<HBRUSH> background(CreateSolidBrush(s.colors[PopupBackground]));
    FillRect(memory, &client, background);
  }
  {
    OwnedGdi<HFONT> font(CreateBarFont(s));
    SelectedGdi selected(memory, font);
    RECT title = {5, 5, bar.barWidth, s.fontSize + 5};
    SetTextColor(memory, s.colors[PopupText]);
    DrawTextW(memory, kProductTitle, -1, &title, DT_SINGLELINE | DT_VCENTER);
  }
  bar.Draw(memory);
}
