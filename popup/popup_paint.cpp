// The popup's painting: everything drawn into a memory bitmap and copied to
// the window in one go, so the bar never flickers while it is dragged.
#include "popup_dialog.h"

#include "common/product_title.h"
#include "popup_state.h"
#include "view/bar_font.h"

int PopupDialog::PaintWindow() {
  RECT client;
  GetClientRect(hwnd, &client);
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(hwnd, &ps);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  DrawContent(memory, client);
  BitBlt(screen, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(hwnd, &ps);
  return 1;
}

void PopupDialog::DrawContent(HDC memory, const RECT& client) {
  const ViewSettings& s = Popup.settings;
  SetBkMode(memory, TRANSPARENT);
  HBRUSH background = CreateSolidBrush(s.colors[PopupBackground]);
  FillRect(memory, &client, background);
  DeleteObject(background);

  HFONT font = CreateBarFont(s);
  HGDIOBJ oldFont = SelectObject(memory, font);
  RECT title = {5, 5, bar.barWidth, s.fontSize + 5};
  SetTextColor(memory, s.colors[PopupText]);
  DrawTextW(memory, kProductTitle, -1, &title, DT_SINGLELINE | DT_VCENTER);
  SelectObject(memory, oldFont);
  DeleteObject(font);

  bar.Draw(memory);
}
