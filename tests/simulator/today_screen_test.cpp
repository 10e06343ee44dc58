// The handheld's Today screen, judged through a logging test item and what
// the screen shows.
#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "simulator/today_shell.h"
#include "tests/simulator/today_test_item.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"
#include "tests/support/today_screen.h"

namespace {

using today_screen::Image;

// Runs the Today shell on items registered in the registry and judges it by the log the test item
// writes, by the items' window rectangles and by grabbed pictures. A test registers its items,
// starts the shell, acts through keys, taps, refreshes or a reload notice, and compares the log
// lines added since a mark, which is the log's length before the act. The fixture stops the shell,
// resets the handheld and deletes the items' key around each test, and deletes the log before it,
// so what a test finds comes from its own items.
const wchar_t kItems[] = L"SOFTWARE\\Microsoft\\Today\\Items";

std::wstring ItemKey(const wchar_t* name) { return std::wstring(kItems) + L"\\" + name; }

std::vector<std::wstring> ReadLog() { return handheld::ReadWideLines(kTodayTestItemLog); }

// Matches beginnings, not whole lines: a bare item name counts whatever that item logged, and
// "Alpha query" counts its queries whichever record they carried.
int Count(const std::vector<std::wstring>& lines, const std::wstring& prefix) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::wstring& l) {
    return l.compare(0, prefix.size(), prefix) == 0;
  }));
}

// Lines after the first `from`, without paints, refresh queries and the
// resolution an item found.
std::vector<std::wstring> Events(size_t from) {
  // The mark counts unfiltered lines, so callers must take it from ReadLog().size(), never from an
  // earlier Events result. Paints and queries are dropped because they come when the window system
  // or the timer decides, which would upset the exact comparisons.
  std::vector<std::wstring> all = ReadLog(), events;
  for (size_t i = from; i < all.size(); ++i)
    if (all[i].find(L" paint ") == std::wstring::npos && all[i].find(L" query ") == std::wstring::npos &&
        all[i].find(L" dpi ") == std::wstring::npos)
      events.push_back(all[i]);
  return events;
}

std::wstring Title(HWND window) {
  // Stays empty if the call fails; a title longer than 63 characters would be cut.
  wchar_t text[64] = L"";
  GetWindowTextW(window, text, 64);
  return text;
}

RECT ScreenRect(HWND window) {
  // All zeros if the call fails. Right and bottom lie just outside the window, so bottom minus top
  // is its height.
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

class TodayScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stopped first, so that no running shell still uses the items or adds to the log while both
    // are removed.
    today_screen::Stop();
    handheld::Device(L"reset");
    handheld::DeleteTree(HKEY_LOCAL_MACHINE, kItems);
    DeleteFileW(kTodayTestItemLog);
  }
  void TearDown() override {
    today_screen::Stop();
    handheld::DeleteTree(HKEY_LOCAL_MACHINE, kItems);
    // Also undoes a screen size the test chose; the tests that expect a width of 240 rely on the
    // reset.
    handheld::Device(L"reset");
  }

  // The defaults give an item that loads, can be selected and has options; tests then spoil or
  // vary one value at a time. This writes to the registry only: a shell already running takes up a
  // new item at its next reload.
  static void Register(const wchar_t* name, DWORD enabled = 1, DWORD selectability = 2,
                       DWORD options = 1) {
    std::wstring key = ItemKey(name);
    handheld::SetText(HKEY_LOCAL_MACHINE, key.c_str(), L"DLL", handheld::TestFolder() + L"today_test_item.dll");
    handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Options", options);
    handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Enabled", enabled);
    handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Selectability", selectability);
    handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Type", 4);
    handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Flags", 4);
  }
  // Sets a value that steers the test item's behaviour. It may be changed while the shell runs: a
  // new TestHeight shows at the next refresh, without a reload.
  static void Wish(const wchar_t* name, const wchar_t* value, DWORD v) {
    handheld::SetDword(HKEY_LOCAL_MACHINE, ItemKey(name).c_str(), value, v);
  }
  // A null window means the whole screen. A failed grab is passed over, since the saved picture is
  // for looking at and no check depends on it.
  static void Save(HWND window, const wchar_t* name) {
    Image shot;
    if (today_screen::Grab(window, &shot)) shot.Save(name);
  }
};

TEST_F(TodayScreenTest, LoadsEnabledItemsInNameOrderUnderItsOwnWindow) {
  Register(L"Bravo");
  Register(L"Alpha");
  Register(L"Charlie", 0);  // disabled
  Register(L"Delta", 2);    // "Enabled" must be exactly 1
  Register(L"Echo");
  // Register wrote a complete, loadable item first; overwriting one value leaves exactly one
  // reason for the shell to pass it over. The same goes for Foxtrot and Golf.
  handheld::SetText(HKEY_LOCAL_MACHINE, ItemKey(L"Echo").c_str(), L"DLL", L"C:\\no\\such.dll");
  Register(L"Foxtrot");
  handheld::SetDword(HKEY_LOCAL_MACHINE, ItemKey(L"Foxtrot").c_str(), L"DLL", 7);  // not a text
  Register(L"Golf");
  // The right digit but stored as text, where the shell wants a number.
  handheld::SetText(HKEY_LOCAL_MACHINE, ItemKey(L"Golf").c_str(), L"Enabled", L"1");
  ASSERT_TRUE(today_screen::Start());

  // Bravo was registered before Alpha, so finding Alpha at index 0 shows that names, not the order
  // of registration, decide.
  ASSERT_EQ(today_screen::ItemCount(), 2);
  EXPECT_EQ(Title(today_screen::Item(0)), L"Alpha");
  EXPECT_EQ(Title(today_screen::Item(1)), L"Bravo");
  EXPECT_EQ(today_screen::Item(2), nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(GetParent(today_screen::Item(i)), today_screen::Window());
  std::vector<std::wstring> log = ReadLog();
  // The item logs the parent window it was given as a decimal number, so the expected text is
  // built the same way.
  std::wstring parent = std::to_wstring(reinterpret_cast<ULONG_PTR>(today_screen::Window()));
  EXPECT_EQ(Count(log, L"Alpha create " + parent), 1);
  EXPECT_EQ(Count(log, L"Bravo create " + parent), 1);
  for (const wchar_t* skipped : {L"Charlie", L"Delta", L"Echo", L"Foxtrot", L"Golf"})
    EXPECT_EQ(Count(log, skipped), 0) << skipped;
  // The record handed over at creation is the one every query carries.
  EXPECT_GE(Count(log, L"Alpha query 1"), 1);
  EXPECT_EQ(Count(log, L"Alpha query 0"), 0);
}

TEST_F(TodayScreenTest, SignalsShellReadyOnceUpAndClearsItWhenClosed) {
  Register(L"Alpha");
  ASSERT_TRUE(today_screen::Start());
  // This handle keeps the event in being after the shell has gone. The last wait can therefore
  // tell an event that was cleared from one that merely vanished with its owner.
  HANDLE ready = OpenEventW(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, today::kReadyEvent);
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(WaitForSingleObject(ready, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  // Manual reset: it stays set for every later reader.
  EXPECT_EQ(WaitForSingleObject(ready, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  // Items asked after the shell was ready, so they gave their height at once.
  EXPECT_EQ(ScreenRect(today_screen::Item(0)).bottom - ScreenRect(today_screen::Item(0)).top, 20);
  today_screen::Stop();
  EXPECT_EQ(WaitForSingleObject(ready, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  CloseHandle(ready);
}

TEST_F(TodayScreenTest, SizesAndStacksItemsFromTheirHeight) {
  Register(L"Alpha");
  Register(L"Bravo");
  Wish(L"Alpha", L"TestHeight", 30);
  Wish(L"Bravo", L"TestHeight", 45);
  ASSERT_TRUE(today_screen::Start());
  HWND a = today_screen::Item(0), b = today_screen::Item(1);
  RECT ra = ScreenRect(a), rb = ScreenRect(b);
  EXPECT_EQ(ra.left, 0);
  EXPECT_EQ(ra.right, 240);  // the screen's width, whatever the item asked
  EXPECT_EQ(ra.top, 26);     // under the title strip
  EXPECT_EQ(ra.bottom, 56);
  // Bravo begins where Alpha ends, 26 + 30 = 56, and ends at 56 + 45 = 101.
  EXPECT_EQ(rb.top, 56);
  EXPECT_EQ(rb.bottom, 101);
  Save(nullptr, L"today_stacked");

  Wish(L"Alpha", L"TestHeight", 50);
  Wish(L"Bravo", L"TestHeight", 0);
  // The answer holds one bit per item, by index: Alpha is 1 and Bravo 2, together 3.
  EXPECT_EQ(today_screen::Refresh(), 3u);  // both changed their height
  ra = ScreenRect(a);
  rb = ScreenRect(b);
  // 26 + 50 = 76. Bravo, now without height, keeps its window and its place there, with top and
  // bottom equal.
  EXPECT_EQ(ra.bottom, 76);
  EXPECT_EQ(rb.top, 76);
  EXPECT_EQ(rb.bottom, 76);
  // A height beyond the screen is cut to it.
  Wish(L"Alpha", L"TestHeight", 5000);
  today_screen::Refresh();
  // The limit is the full screen height, not what is left under the title: the item starts at 26
  // and is still 320 high.
  EXPECT_EQ(ScreenRect(a).bottom - ScreenRect(a).top, 320);
}

TEST_F(TodayScreenTest, LargeScreenFillsTheDesktopWithADoubledTitle) {
  // Chosen before the start, because a shell already on the screen would keep its desktop at the
  // old size.
  ASSERT_TRUE(handheld::Device(L"screen=480x640"));
  Register(L"Alpha");
  Wish(L"Alpha", L"TestHeight", 40);
  ASSERT_TRUE(today_screen::Start());
  RECT screen = ScreenRect(today_screen::Window());
  EXPECT_EQ(screen.right - screen.left, 480);
  EXPECT_EQ(screen.bottom - screen.top, 640);
  RECT item = ScreenRect(today_screen::Item(0));
  EXPECT_EQ(item.top, 52);
  EXPECT_EQ(item.right - item.left, 480);
  Image shot;
  ASSERT_TRUE(today_screen::Grab(nullptr, &shot));
  EXPECT_EQ(shot.width, 480);
  EXPECT_EQ(shot.height, 640);
  // The item ends at 52 + 40 = 92, so this point shows the bare background.
  EXPECT_EQ(shot.At(300, 400), today_screen::Watermark(300, 400));
  shot.Save(L"today_large");
}

TEST_F(TodayScreenTest, StepsRefreshQueriesAndRepaintsOnlyItemsThatAnswerOne) {
  Register(L"Alpha");
  Register(L"Bravo");
  Wish(L"Bravo", L"TestAnswer", 1);
  // With the timer off, the queries counted between the two readings of the log can only come from
  // the single Refresh below.
  ASSERT_TRUE(today_screen::Start(L"/refresh 0"));
  Sleep(300);  // no timer: nothing is asked meanwhile
  std::vector<std::wstring> before = ReadLog();
  // Only bit 1, Bravo's, is set.
  EXPECT_EQ(today_screen::Refresh(), 2u);
  std::vector<std::wstring> after = ReadLog();
  EXPECT_EQ(Count(after, L"Alpha query") - Count(before, L"Alpha query"), 1);
  EXPECT_EQ(Count(after, L"Bravo query") - Count(before, L"Bravo query"), 1);
  // Both items were asked once, but a query alone must not cause a repaint: only Bravo, which
  // answered 1, paints again.
  EXPECT_EQ(Count(after, L"Alpha paint"), Count(before, L"Alpha paint"));
  EXPECT_EQ(Count(after, L"Bravo paint") - Count(before, L"Bravo paint"), 1);
}

TEST_F(TodayScreenTest, QueriesOnItsTimer) {
  Register(L"Alpha");
  Register(L"Bravo");
  Wish(L"Bravo", L"TestAnswer", 1);
  ASSERT_TRUE(today_screen::Start(L"/refresh 40"));
  std::vector<std::wstring> before = ReadLog();
  Sleep(800);  // some 20 ticks; a busy machine may lose a few
  std::vector<std::wstring> after = ReadLog();
  int queries = Count(after, L"Alpha query") - Count(before, L"Alpha query");
  EXPECT_GE(queries, 4);
  // 800 ms at 40 ms a tick makes 20, with one to spare for a tick at the edge of the measured
  // time. The lower limit is loose so that a slow machine still passes.
  EXPECT_LE(queries, 21);
  EXPECT_EQ(Count(after, L"Alpha paint"), Count(before, L"Alpha paint"));
  EXPECT_GE(Count(after, L"Bravo paint") - Count(before, L"Bravo paint"), 3);
}

TEST_F(TodayScreenTest, PaintsTheWatermarkUnderItemsAndAnswersColours) {
  Register(L"Alpha");
  Register(L"Bravo");
  ASSERT_TRUE(today_screen::Start());
  today_screen::Key(VK_DOWN);  // Alpha selected
  ASSERT_EQ(today_screen::Selection(), 0);
  Image a, b, screen;
  ASSERT_TRUE(today_screen::Grab(today_screen::Item(0), &a));
  ASSERT_TRUE(today_screen::Grab(today_screen::Item(1), &b));
  ASSERT_TRUE(today_screen::Grab(nullptr, &screen));
  screen.Save(L"today_selected_first");
  ASSERT_EQ(a.width, 240);
  ASSERT_EQ(a.height, 20);
  EXPECT_EQ(a.At(3, 3), RGB(0, 0, 0));  // the item's own mark
  // A point away from the item's mark, where the selection's colour has to show through.
  EXPECT_EQ(a.At(100, 10), today_screen::Highlight());
  // The unselected item's background lines up with the screen's: its top is
  // 46 on the screen.
  for (int x : {0, 20, 100, 239})
    for (int y : {0, 9, 19}) EXPECT_EQ(b.At(x, y), today_screen::Watermark(x, 46 + y)) << x << "," << y;
  // The same pixel reached two ways: row 10 of Bravo's own picture is row 56 of the screen's.
  EXPECT_EQ(screen.At(100, 46 + 10), b.At(100, 10));
  // Below both items, which end at 66.
  EXPECT_EQ(screen.At(100, 200), today_screen::Watermark(100, 200));

  struct Case {
    WPARAM which;
    COLORREF colour;
  } cases[] = {{today::kColorHighlight, today_screen::Highlight()},
               {today::kColorHighlightedText, RGB(255, 255, 255)},
               {today::kColorText, RGB(0, 0, 0)},
               {0x10000099, 0}};
  for (const Case& c : cases) {
    // Starts at 1 so that the 0 expected for the unknown colour has to come from the window. The
    // time limit turns a shell that hangs into a failed check instead of a test that never ends.
    DWORD_PTR answer = 1;
    ASSERT_TRUE(SendMessageTimeoutW(today_screen::Window(), today::kGetColor, c.which, 0,
                                    SMTO_NORMAL, 2000, &answer));
    EXPECT_EQ(static_cast<COLORREF>(answer), c.colour) << std::hex << c.which;
  }
}

TEST_F(TodayScreenTest, UpAndDownMoveTheSelectionWithItsMessages) {
  Register(L"A1");
  Register(L"A2");
  Register(L"A3", 1, 0);  // not selectable
  Register(L"A4");
  ASSERT_TRUE(today_screen::Start());
  // The steps build on each other: each starts from the selection the one before left. Events must
  // match exactly and in order: the selected item is offered the key, then loses the selection,
  // then the next one gets it. The numbers are the key codes, 40 for down and 38 for up.
  struct Step {
    UINT key;
    int selection;
    std::vector<std::wstring> events;
  } steps[] = {
      {VK_DOWN, 0, {L"A1 selected 40"}},
      {VK_DOWN, 1, {L"A1 navigate 40", L"A1 lost 40", L"A2 selected 40"}},
      {VK_DOWN, 3, {L"A2 navigate 40", L"A2 lost 40", L"A4 selected 40"}},  // A3 passed over
      {VK_DOWN, 3, {L"A4 navigate 40"}},  // the last item keeps it
      {VK_UP, 1, {L"A4 navigate 38", L"A4 lost 38", L"A2 selected 38"}},
      {VK_UP, 0, {L"A2 navigate 38", L"A2 lost 38", L"A1 selected 38"}},
      {VK_UP, -1, {L"A1 navigate 38", L"A1 lost 38"}},  // back to the title strip
      {VK_UP, -1, {}},
  };
  for (const Step& step : steps) {
    // Taken anew for each step, so that its events are compared alone.
    size_t mark = ReadLog().size();
    today_screen::Key(step.key);
    EXPECT_EQ(Events(mark), step.events) << "key " << step.key << " to " << step.selection;
    EXPECT_EQ(today_screen::Selection(), step.selection);
  }
  Image shot;
  // The steps ended with nothing selected, so this selects A1 again. Its row, 26 to 46, must be
  // highlighted, and A2's row below must be back to the plain background after having been
  // selected earlier.
  today_screen::Key(VK_DOWN);
  ASSERT_TRUE(today_screen::Grab(nullptr, &shot));
  EXPECT_EQ(shot.At(100, 26 + 10), today_screen::Highlight());
  EXPECT_EQ(shot.At(100, 46 + 10), today_screen::Watermark(100, 46 + 10));
}

TEST_F(TodayScreenTest, AnItemMayKeepUpAndDownOrRefuseTheSelection) {
  Register(L"A1");
  Register(L"A2");
  Register(L"A3");
  Wish(L"A1", L"TestTakeKeys", 1);
  Wish(L"A2", L"TestRefuse", 1);
  ASSERT_TRUE(today_screen::Start());
  today_screen::Key(VK_DOWN);
  size_t mark = ReadLog().size();
  today_screen::Key(VK_DOWN);  // A1 uses the key itself
  // No "lost" line follows: an item that uses the key keeps the selection.
  EXPECT_EQ(Events(mark), std::vector<std::wstring>({L"A1 navigate 40"}));
  EXPECT_EQ(today_screen::Selection(), 0);
  // Changed while A1 is selected; the same key now passes through it.
  Wish(L"A1", L"TestTakeKeys", 0);
  mark = ReadLog().size();
  today_screen::Key(VK_DOWN);  // A2 says no: A3 gets it
  // A2 is asked and logs it, but gets no "lost" line, because by refusing it never held the
  // selection.
  EXPECT_EQ(Events(mark), std::vector<std::wstring>(
                              {L"A1 navigate 40", L"A1 lost 40", L"A2 selected 40", L"A3 selected 40"}));
  EXPECT_EQ(today_screen::Selection(), 2);
}

TEST_F(TodayScreenTest, SideKeysActionAndStylusGoToTheItem) {
  Register(L"A1");
  Register(L"A2");
  ASSERT_TRUE(today_screen::Start());
  size_t mark = ReadLog().size();
  today_screen::Key(VK_LEFT);  // nothing selected: nobody gets it
  today_screen::Key(VK_RETURN);
  EXPECT_TRUE(Events(mark).empty());
  today_screen::Key(VK_DOWN);
  // Selects A2, so the keys below must reach it while the tap goes to A1.
  today_screen::Key(VK_DOWN);
  mark = ReadLog().size();
  today_screen::Key(VK_LEFT);
  today_screen::Key(VK_RIGHT);
  today_screen::Key(VK_RETURN);
  today_screen::Tap(today_screen::Item(0), 30, 7);
  // 37, 39 and 13 are the left, right and enter keys. The stylus lines carry the point in one
  // number, y in the high word: 7 x 65536 + 30 = 458782.
  EXPECT_EQ(Events(mark), std::vector<std::wstring>({L"A2 navigate 37", L"A2 navigate 39",
                                                     L"A2 action 13", L"A1 press 458782",
                                                     L"A1 lift 458782"}));
  // A tap on A1 does not move the selection away from A2.
  EXPECT_EQ(today_screen::Selection(), 1);
}

TEST_F(TodayScreenTest, OpensAnItemsOptionsThroughOrdinal241) {
  Register(L"A1");
  Register(L"A2", 1, 2, 0);  // registered without options
  ASSERT_TRUE(today_screen::Start());
  EXPECT_TRUE(today_screen::OpenOptions(0));
  EXPECT_FALSE(today_screen::OpenOptions(1, 500));
  std::vector<std::wstring> log = ReadLog();
  EXPECT_EQ(Count(log, L"A1 options 1"), 1);  // with its own record
  // The shell must not even call into the library for an item registered without options.
  EXPECT_EQ(Count(log, L"A2 options"), 0);
}

// A reload unloads the item's library: never while the item's own code runs.
TEST_F(TodayScreenTest, ReloadsOnlyAfterTheItemsOwnCodeHasReturned) {
  Register(L"A1");
  Wish(L"A1", L"TestNoticeInOptions", 1);
  ASSERT_TRUE(today_screen::Start());
  size_t mark = ReadLog().size();
  EXPECT_TRUE(today_screen::OpenOptions(0));
  // The reload happens on its own time after the options have closed, so the log is read only once
  // it is counted.
  ASSERT_TRUE(today_screen::WaitForReloads(1));
  std::vector<std::wstring> events = Events(mark);
  // At least three, since loading the item again adds further lines. What matters is the order of
  // the first three: the item's options, then its window's end, then the library's unloading.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], L"A1 options 1");
  EXPECT_EQ(events[1], L"A1 destroy 0");
  EXPECT_EQ(events[2], L"library unload 0");
  EXPECT_EQ(today_screen::ItemCount(), 1);
}

TEST_F(TodayScreenTest, ReloadsItsItemsOnTheNoticeToTheDesktopWindow) {
  Register(L"A1");
  ASSERT_TRUE(today_screen::Start());
  ASSERT_EQ(today_screen::ItemCount(), 1);
  Register(L"A2");
  size_t mark = ReadLog().size();
  // The product's way: PostMessage(GetDesktopWindow(), WM_WININICHANGE, 0xF2, 0)
  // from a program on the handheld.
  EXPECT_EQ(today_screen::RunOnScreen(handheld::TestFolder() + L"today_notice.exe", L""), 0);
  // The program's exit code 0 says only that the post was accepted; the reload itself comes later
  // and has to be waited for.
  ASSERT_TRUE(today_screen::WaitForReloads(1));
  EXPECT_EQ(today_screen::ItemCount(), 2);
  // Everything old goes before anything new comes: window, library, library again, then the items
  // in name order. Both items share one library, so it is loaded once for the two of them.
  EXPECT_EQ(Events(mark), std::vector<std::wstring>({L"A1 destroy 0", L"library unload 0",
                                                     L"library load 0", L"A1 create " +
                                                         std::to_wstring(reinterpret_cast<ULONG_PTR>(today_screen::Window())),
                                                     L"A2 create " +
                                                         std::to_wstring(reinterpret_cast<ULONG_PTR>(today_screen::Window()))}));
  Save(nullptr, L"today_reloaded");

  // From this thread too, and only for 0xF2.
  handheld::SetDword(HKEY_LOCAL_MACHINE, ItemKey(L"A1").c_str(), L"Enabled", 0);
  ASSERT_TRUE(today_screen::Join());
  EXPECT_TRUE(PostMessageW(GetDesktopWindow(), WM_WININICHANGE, 0x1A, 0));
  // A reload that must not happen cannot be waited for, so the test allows it 300 ms and then
  // finds the count still at 1, from the first notice.
  Sleep(300);
  EXPECT_EQ(today_screen::Reloads(), 1);
  EXPECT_TRUE(PostMessageW(GetDesktopWindow(), WM_WININICHANGE, 0xF2, 0));
  today_screen::Leave();
  // The count runs on from the shell's start: the program's notice was the first, this one is the
  // second.
  ASSERT_TRUE(today_screen::WaitForReloads(2));
  // A1 was disabled before the notice, so A2 is left alone and moves up to index 0.
  ASSERT_EQ(today_screen::ItemCount(), 1);
  EXPECT_EQ(Title(today_screen::Item(0)), L"A2");
}

}  // namespace

namespace {

// The installed plug-in, registered as ./handheld today registers it: it
// comes up on the real screen at its height and paints over the watermark.
TEST_F(TodayScreenTest, ShowsTheInstalledLumoraItem) {
  std::wstring dll = std::wstring(handheld::kInstallFolder) + L"Lumora.dll";
  // Skipped, not failed, where the plug-in has not been installed.
  if (GetFileAttributesW(dll.c_str()) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "no Lumora.dll";
  std::wstring key = ItemKey(L"Lumora");
  // Written out here because Register would point the key at the test item's library; the other
  // values equal its defaults.
  handheld::SetText(HKEY_LOCAL_MACHINE, key.c_str(), L"DLL", dll);
  handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Options", 1);
  handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Enabled", 1);
  handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Selectability", 2);
  handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Type", 4);
  handheld::SetDword(HKEY_LOCAL_MACHINE, key.c_str(), L"Flags", 4);
  ASSERT_TRUE(today_screen::Start());
  ASSERT_EQ(today_screen::ItemCount(), 1);
  HWND item = today_screen::Item(0);
  wchar_t name[64] = L"";
  GetClassNameW(item, name, 64);
  // The class name shows that the window is the plug-in's own. It contains a version, so this line
  // has to change along with it.
  EXPECT_STREQ(name, L"Lumora 1.4.3");
  RECT r = ScreenRect(item);
  EXPECT_EQ(r.top, 26);
  EXPECT_EQ(r.bottom - r.top, 20);  // the height it wrote into the record
  // No bit is set, so the item reports a change only when there is one.
  EXPECT_EQ(today_screen::Refresh(), 0u);  // nothing changed since the first query
  Image shot;
  ASSERT_TRUE(today_screen::Grab(nullptr, &shot));
  shot.Save(L"today_lumora");
  // Inside the item's row, 26 to 46, but near its right edge, where it must leave the background
  // showing.
  EXPECT_EQ(shot.At(235, 26 + 10), today_screen::Watermark(235, 26 + 10));  // right of the bar
}

}  // namespace
