// A dialog of a class of the program's own is painted with that class's
// brush, as the handheld's dialog manager does, unless its dialog
// procedure chooses a brush.
#include <gtest/gtest.h>

#include "platform/ce.h"
#include "tests/ui/test_dialog_classes.h"

using namespace uitest;

namespace {

const wchar_t kOwnDialogClass[] = L"LumoraUiOwnDialog";

bool RegisterOwnClass(HBRUSH brush) {
  UnregisterClassW(kOwnDialogClass, GetModuleHandleW(nullptr));
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ce::DefDlgProcW;
  wc.cbWndExtra = 32;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = brush;
  wc.lpszClassName = kOwnDialogClass;
  return RegisterClassW(&wc) != 0;
}

// Chooses its own brush for its background.
class ChoosingDialog : public PlainDialog {
 public:
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CTLCOLORDLG)
      return static_cast<int>(reinterpret_cast<INT_PTR>(GetStockObject(GRAY_BRUSH)));
    return DialogBase::HandleMessage(window, message, wParam, lParam);
  }
};

LRESULT Background(HWND window) {
  HDC dc = GetDC(window);
  LRESULT brush = SendMessageW(window, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(window));
  ReleaseDC(window, dc);
  return brush;
}

TEST(DialogClass, AnOwnClassPaintsItsDialogsWithItsBrush) {
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  ASSERT_TRUE(RegisterOwnClass(black));
  PlainDialog own;
  HWND window = own.CreateModeless(IDD_OWN_CLASS, nullptr);
  ASSERT_TRUE(window);
  EXPECT_EQ(reinterpret_cast<LRESULT>(black), Background(window));
  DestroyWindow(window);

  // The dialog procedure's own choice wins.
  ChoosingDialog choosing;
  window = choosing.CreateModeless(IDD_OWN_CLASS, nullptr);
  ASSERT_TRUE(window);
  EXPECT_EQ(reinterpret_cast<LRESULT>(GetStockObject(GRAY_BRUSH)), Background(window));
  DestroyWindow(window);

  // A dialog of the system's dialog class keeps the system's colours.
  PlainDialog plain;
  window = plain.CreateModeless(IDD_BUTTONS, nullptr);
  ASSERT_TRUE(window);
  EXPECT_NE(reinterpret_cast<LRESULT>(black), Background(window));
  DestroyWindow(window);
}

TEST(DialogClass, AnOwnClassWithoutBrushKeepsTheSystemColours) {
  ASSERT_TRUE(RegisterOwnClass(nullptr));
  PlainDialog own;
  HWND window = own.CreateModeless(IDD_OWN_CLASS, nullptr);
  ASSERT_TRUE(window);
  EXPECT_NE(0, Background(window));
  DestroyWindow(window);
}

}  // namespace
