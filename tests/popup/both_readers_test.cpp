// Both readers of an apply at once: the Lumora item on the handheld's Today
// screen and the popup open over it. Every apply of the configuration
// program reaches both, whichever of them looks first, and a reader started
// after an apply loads it once.
#include "view/settings_event.h"
#include "common/today_item.h"
#include "popup_fixture.h"

using namespace popuptest;

namespace {

const COLORREF kApplied[] = {RGB(250, 140, 0), RGB(0, 120, 250), RGB(120, 60, 20),
                             RGB(40, 160, 40)};

class BothReaders : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // Registered as the configuration program registers it, then the
    // screen started again with the item in.
    ASSERT_TRUE(RegisterTodayItem(L"Lumora", (kInstall + L"Lumora.dll").c_str(), 1, 2, 1));
    ASSERT_TRUE(today_screen::Start());
    item = today_screen::Item(0);
    ASSERT_NE(nullptr, item);
  }

  // Cfg's apply: the lit part of the bar in a new colour.
  static void Apply(COLORREF barLeft) {
    SetSetting(L"Cl0", barLeft);
    SignalSettingsChange();
  }

  // The item asked by the shell; true when it repainted in that colour.
  bool ItemShows(COLORREF colour) {
    today_screen::Image shot;
    if (!today_screen::Grab(item, &shot)) return false;
    RECT all = {0, 0, shot.width, shot.height};
    return CountColour(shot, all, colour) > 100;
  }

  // Waits for the popup's timer to take the apply: true once it shows it.
  bool PopupShows(COLORREF colour, DWORD timeoutMs = 2000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(50)) {
      today_screen::Image shot;
      if (handheld_screen::Grab(&shot) && CountColour(shot, WindowRect(popup), colour) > 300)
        return true;
    }
    return false;
  }

  // Away from where the popup centres itself: a reload puts it back.
  void MovePopupAside() {
    SetWindowPos(popup, nullptr, 0, WindowRect(popup).top + 40, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  bool PopupAside() { return WindowRect(popup).left == 0; }

  HWND item = nullptr;
};

TEST_F(BothReaders, EveryApplyReachesTheItemAndThePopupWhicheverLooksFirst) {
  ASSERT_NE(nullptr, StartPopup());
  EXPECT_TRUE(PopupShows(kBarLeft));
  EXPECT_TRUE(ItemShows(kBarLeft));
  Shot(L"both_before");
  int n = 0;
  for (COLORREF colour : kApplied) {
    SCOPED_TRACE(n);
    Apply(colour);
    if (n % 2 == 0) {
      // The item is asked at once, before the popup's next tick as a rule.
      EXPECT_EQ(1u, today_screen::Refresh() & 1);
      EXPECT_TRUE(ItemShows(colour));
      EXPECT_TRUE(PopupShows(colour)) << "the item's reset does not hide the apply";
    } else {
      // The popup takes it and resets the event; the item is asked later.
      EXPECT_TRUE(PopupShows(colour));
      EXPECT_FALSE(ApplyPending()) << "reset by the popup";
      EXPECT_EQ(1u, today_screen::Refresh() & 1) << "the popup's reset does not hide the apply";
      EXPECT_TRUE(ItemShows(colour));
    }
    EXPECT_FALSE(ApplyPending());
    // One reload each: neither repaints nor re-centres again for it.
    EXPECT_EQ(0u, today_screen::Refresh() & 1);
    MovePopupAside();
    Sleep(1100);
    EXPECT_TRUE(PopupAside()) << "the popup reloaded the same apply again";
    EXPECT_EQ(0u, today_screen::Refresh() & 1);
    Shot(L"both_apply_" + std::to_wstring(++n));
  }
  // Applies in a row between two looks: the latest reaches both.
  Apply(kApplied[0]);
  Apply(kApplied[1]);
  EXPECT_EQ(1u, today_screen::Refresh() & 1);
  EXPECT_TRUE(ItemShows(kApplied[1]));
  EXPECT_TRUE(PopupShows(kApplied[1]));
  EXPECT_FALSE(PopupAside()) << "re-centred by its reload";
  Shot(L"both_two_applies");
}

TEST_F(BothReaders, AReaderStartedAfterAnApplyLoadsItOnce) {
  // The item has not been asked since the apply: the event is still set
  // when the popup starts, and the popup's first load already holds it.
  Apply(kApplied[0]);
  ASSERT_NE(nullptr, StartPopup());
  EXPECT_TRUE(PopupShows(kApplied[0], 500));
  MovePopupAside();
  Sleep(1100);
  EXPECT_TRUE(PopupAside()) << "the popup reloaded an apply it had loaded at start";
  EXPECT_TRUE(ApplyPending()) << "left for the item";
  EXPECT_EQ(1u, today_screen::Refresh() & 1);
  EXPECT_TRUE(ItemShows(kApplied[0]));
  EXPECT_FALSE(ApplyPending()) << "reset by the item, which reloaded";
  Sleep(700);
  EXPECT_TRUE(PopupAside());
  Shot(L"both_popup_started_after");
  // The next apply reaches both again.
  Apply(kApplied[1]);
  EXPECT_TRUE(PopupShows(kApplied[1]));
  EXPECT_FALSE(PopupAside());
  EXPECT_EQ(1u, today_screen::Refresh() & 1);
  EXPECT_TRUE(ItemShows(kApplied[1]));
}

TEST_F(BothReaders, AnItemLoadedAfterAnApplyLeavesItForThePopup) {
  // The apply lands while the Today screen is down and the popup is yet to
  // look (the test holds the event for it, as a running popup does).
  today_screen::Stop();
  Apply(kApplied[2]);
  ASSERT_TRUE(today_screen::Start());  // the item loads and is asked once
  item = today_screen::Item(0);
  ASSERT_NE(nullptr, item);
  EXPECT_TRUE(ItemShows(kApplied[2]));
  EXPECT_EQ(0u, today_screen::Refresh() & 1) << "no second reload for it";
  EXPECT_TRUE(ApplyPending()) << "the item loaded it at start and does not take the signal";
  ASSERT_NE(nullptr, StartPopup());
  EXPECT_TRUE(PopupShows(kApplied[2], 500));
  Shot(L"both_item_started_after");
  // A later apply: both follow.
  Apply(kApplied[3]);
  EXPECT_EQ(1u, today_screen::Refresh() & 1);
  EXPECT_TRUE(ItemShows(kApplied[3]));
  EXPECT_TRUE(PopupShows(kApplied[3]));
}

}  // namespace
