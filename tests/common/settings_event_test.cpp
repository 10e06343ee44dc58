// The settings-changed event and the apply count as the readers take them:
// every apply reaches every running reader once, whichever resets the
// event first, and a reader that starts after an apply does not reload it
// again. Two readers in one process, each with its own handles, stand for
// the Today item and the popup. Each case runs with readers that have the
// shared count and with readers that read the count from the settings key
// (the shared block's name taken by another object).
#include <gtest/gtest.h>

#include <string>

#include "view/settings_event.h"
#include "tests/support/handheld.h"

namespace {

// A reader as the plug-in and the popup run one: opens the event, then
// loads; on each poll reloads when a change is pending.
struct Reader {
  SettingsReader state;
  int reloads = 0;
  void Start() {
    OpenSettingsEvent(&state);
    NoteSettingsLoad(&state);
  }
  bool Poll() {
    if (!TakeSettingsChange(&state)) return false;
    NoteSettingsLoad(&state);
    ++reloads;
    return true;
  }
  ~Reader() { CloseSettingsEvent(&state); }
};

bool EventSet() {
  HANDLE e = OpenEventW(SYNCHRONIZE, FALSE, L"LumoraNSEv");
  if (!e) return false;
  bool set = WaitForSingleObject(e, 0) == WAIT_OBJECT_0;
  CloseHandle(e);
  return set;
}

// One apply, taken first by `first`, which resets the event: each reader
// reloads it once.
void ApplyReachesBoth(Reader& first, Reader& second) {
  SignalSettingsChange();
  EXPECT_TRUE(EventSet());
  EXPECT_TRUE(first.Poll());
  EXPECT_FALSE(EventSet()) << "reset by the reader that reloaded";
  EXPECT_TRUE(second.Poll()) << "the apply reaches the reader that came second";
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(first.Poll()) << "one apply, one reload";
    EXPECT_FALSE(second.Poll());
  }
}

class SettingsEventCase : public ::testing::Test {
 protected:
  SettingsEventCase() {
    // A signal left by an earlier case: the event lives while a handle does.
    HANDLE e = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
    ResetEvent(e);
    CloseHandle(e);
  }
  ~SettingsEventCase() override { FreeBlockName(); }
  // Another object under the shared count's name: readers that start now
  // have no shared count.
  void TakeBlockName() {
    squatter_ = CreateEventW(nullptr, TRUE, FALSE, L"LumoraApl");
    ASSERT_NE(nullptr, squatter_);
  }
  void FreeBlockName() {
    if (squatter_) CloseHandle(squatter_);
    squatter_ = nullptr;
  }
  static void SetCount(DWORD count) {
    handheld::SetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Apl", count);
  }
  static DWORD Count() {
    DWORD v = 0xDEADBEEF;
    handheld::GetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Apl", &v);
    return v;
  }
  handheld::Fresh fresh;

 private:
  HANDLE squatter_ = nullptr;
};

// The parameter: whether the readers have the shared count.
class SettingsEvent : public SettingsEventCase, public ::testing::WithParamInterface<bool> {
 protected:
  SettingsEvent() {
    if (!GetParam()) TakeBlockName();
  }
};

INSTANTIATE_TEST_SUITE_P(Readers, SettingsEvent, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WithTheSharedCount"
                                                         : "CountingInTheSettingsKey");
                         });

TEST_P(SettingsEvent, AReaderHasTheSharedCountUnlessItsNameIsTaken) {
  Reader item, popup;
  item.Start();
  popup.Start();
  EXPECT_EQ(GetParam(), item.state.sharedCount != nullptr);
  EXPECT_EQ(GetParam(), popup.state.sharedCount != nullptr);
  EXPECT_EQ(GetParam(), item.state.block != nullptr);
}

TEST_P(SettingsEvent, OneApplyReachesBothReadersWhicheverResetsFirst) {
  for (bool itemFirst : {true, false}) {
    Reader item, popup;
    item.Start();
    popup.Start();
    EXPECT_FALSE(item.Poll()) << "nothing applied yet";
    EXPECT_FALSE(popup.Poll());
    ApplyReachesBoth(itemFirst ? item : popup, itemFirst ? popup : item);
    EXPECT_EQ(1, item.reloads);
    EXPECT_EQ(1, popup.reloads);
  }
}

TEST_P(SettingsEvent, EveryApplyInARowReachesBoth) {
  Reader item, popup;
  item.Start();
  popup.Start();
  for (int i = 1; i <= 5; ++i) {
    SignalSettingsChange();
    EXPECT_EQ(static_cast<DWORD>(i), Count());
    EXPECT_TRUE(item.Poll()) << i;
    EXPECT_TRUE(popup.Poll()) << i;
  }
  // Two applies between polls: each reader reloads once and has both.
  SignalSettingsChange();
  SignalSettingsChange();
  EXPECT_TRUE(popup.Poll());
  EXPECT_TRUE(item.Poll());
  EXPECT_FALSE(popup.Poll());
  EXPECT_FALSE(item.Poll());
  EXPECT_EQ(6, item.reloads);
  EXPECT_EQ(6, popup.reloads);
}

TEST_P(SettingsEvent, ASignalGivenWhileNoReaderRunsIsGoneAndNotMissed) {
  // Nobody holds the event: the writer's signal goes with its handle.
  SignalSettingsChange();
  EXPECT_FALSE(EventSet());
  Reader popup;
  popup.Start();  // loads what was applied
  EXPECT_FALSE(popup.Poll());
  SignalSettingsChange();
  EXPECT_TRUE(popup.Poll());
  // A reader whose load came before a signal it never saw (an event reset
  // by another reader in between) learns of it from the count.
  Reader item;
  item.Start();
  SignalSettingsChange();
  EXPECT_TRUE(popup.Poll());
  EXPECT_FALSE(EventSet());
  EXPECT_TRUE(item.Poll()) << "the count tells of the apply";
  EXPECT_FALSE(item.Poll());
}

TEST_P(SettingsEvent, ASignalSetBeforeTheReaderOpenedTheEventIsInItsFirstLoad) {
  // Another reader holds the event and has not looked yet.
  Reader item;
  item.Start();
  HANDLE e = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  ASSERT_NE(nullptr, e);
  SetEvent(e);  // a writer that does not count
  Reader popup;
  popup.Start();
  EXPECT_FALSE(popup.Poll()) << "loaded after the signal";
  EXPECT_TRUE(item.Poll()) << "the signal was left for the item";
  EXPECT_FALSE(popup.Poll());
  SetEvent(e);
  EXPECT_TRUE(popup.Poll()) << "a later signal is heard";
  CloseHandle(e);
}

TEST_P(SettingsEvent, AReaderStartedAfterAnApplyDoesNotReloadIt) {
  Reader item;
  item.Start();
  SignalSettingsChange();  // the item has not polled yet: the event stays set
  Reader popup;
  popup.Start();  // loads what was applied
  EXPECT_FALSE(popup.Poll()) << "already loaded";
  EXPECT_TRUE(EventSet()) << "left for the item";
  EXPECT_TRUE(item.Poll());
  EXPECT_FALSE(popup.Poll());
  // And the next apply reaches both again.
  SignalSettingsChange();
  EXPECT_TRUE(popup.Poll());
  EXPECT_TRUE(item.Poll());
  EXPECT_EQ(2, item.reloads);
  EXPECT_EQ(1, popup.reloads) << "the apply before its start it loaded, not reloaded";
}

TEST_P(SettingsEvent, AWriterThatOnlySetsTheEventIsHeardOnce) {
  Reader popup;
  popup.Start();
  HANDLE e = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  ASSERT_NE(nullptr, e);
  SetEvent(e);
  EXPECT_TRUE(popup.Poll());
  EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(e, 0)) << "reset by the reader";
  EXPECT_FALSE(popup.Poll());
  SetEvent(e);
  EXPECT_TRUE(popup.Poll()) << "and again for the next";
  // A signal given while the reader reloads waits for its next look.
  SetEvent(e);
  ASSERT_TRUE(TakeSettingsChange(&popup.state));
  SetEvent(e);
  NoteSettingsLoad(&popup.state);
  EXPECT_TRUE(popup.Poll());
  EXPECT_FALSE(popup.Poll());
  CloseHandle(e);
}

TEST_P(SettingsEvent, TheEventIsManualResetAndOnlyTheReaderResetsIt) {
  Reader popup;
  popup.Start();
  ASSERT_NE(nullptr, popup.state.event);
  SignalSettingsChange();
  // Manual reset: a wait does not consume the signal.
  HANDLE other = OpenEventW(SYNCHRONIZE, FALSE, L"LumoraNSEv");
  ASSERT_NE(nullptr, other);
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(other, 0));
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(other, 0));
  EXPECT_TRUE(popup.Poll());
  EXPECT_FALSE(EventSet());
  CloseHandle(other);
  CloseSettingsEvent(&popup.state);
  EXPECT_EQ(nullptr, popup.state.event);
  CloseSettingsEvent(&popup.state);  // a second close does nothing
}

TEST_P(SettingsEvent, WithoutAnEventTheCountStillTells) {
  Reader popup;
  NoteSettingsLoad(&popup.state);  // the platform gave no event
  EXPECT_FALSE(popup.Poll());
  SignalSettingsChange();
  EXPECT_TRUE(popup.Poll());
  EXPECT_FALSE(popup.Poll());
}

TEST_P(SettingsEvent, AStoredCountOfAnyValueOrTypeStillCounts) {
  struct Case {
    const char* what;
    DWORD type;
    std::vector<BYTE> bytes;
    DWORD after;  // the count the next apply leaves
  } cases[] = {
      {"the last count", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
      {"a text", REG_SZ, {'7', 0, 0, 0}, 1},
      {"two bytes", REG_BINARY, {5, 0}, 1},
      {"eight bytes", REG_BINARY, {1, 0, 0, 0, 0, 0, 0, 0}, 1},
      {"nothing", REG_DWORD, {}, 1},
  };
  for (const Case& c : cases) {
    handheld::SetRaw(HKEY_LOCAL_MACHINE, handheld::kSettings, L"Apl", c.type, c.bytes.data(),
                     static_cast<DWORD>(c.bytes.size()));
    Reader item, popup;
    item.Start();
    popup.Start();
    EXPECT_FALSE(item.Poll()) << c.what;
    SignalSettingsChange();
    EXPECT_EQ(c.after, Count()) << c.what;
    EXPECT_TRUE(item.Poll()) << c.what;
    EXPECT_TRUE(popup.Poll()) << c.what;
    EXPECT_FALSE(popup.Poll()) << c.what;
  }
}

TEST_P(SettingsEvent, WithoutASettingsKeyTheFirstApplyMakesIt) {
  handheld::DeleteTree(HKEY_LOCAL_MACHINE, handheld::kSettings);
  Reader popup;
  popup.Start();
  EXPECT_FALSE(popup.Poll());
  SignalSettingsChange();
  EXPECT_EQ(1u, Count());
  EXPECT_TRUE(popup.Poll());
}

}  // namespace

namespace {

// The two ways of counting side by side, and the shared count doing the
// telling on its own.
using SharedCount = SettingsEventCase;

TEST_F(SharedCount, ReadersWithAndWithoutItBothHearEveryApplyWhicheverResetsFirst) {
  TakeBlockName();
  Reader keyReader;
  keyReader.Start();
  FreeBlockName();
  Reader blockReader;
  blockReader.Start();
  ASSERT_EQ(nullptr, keyReader.state.sharedCount);
  ASSERT_NE(nullptr, blockReader.state.sharedCount);
  for (bool blockFirst : {true, false, true})
    ApplyReachesBoth(blockFirst ? blockReader : keyReader, blockFirst ? keyReader : blockReader);
  EXPECT_EQ(3, keyReader.reloads);
  EXPECT_EQ(3, blockReader.reloads);
}

TEST_F(SharedCount, TellsOfAnApplyTheOtherReaderResetWithoutTheSettingsKey) {
  Reader item, popup;
  item.Start();
  popup.Start();
  DWORD stored = Count();
  SignalSettingsChange();
  EXPECT_TRUE(popup.Poll());
  EXPECT_FALSE(EventSet());
  SetCount(stored);  // the stored count says nothing happened
  EXPECT_TRUE(item.Poll()) << "the shared count tells of the apply";
  EXPECT_FALSE(item.Poll());
}

TEST_F(SharedCount, LivesWhileAReaderHoldsIt) {
  SignalSettingsChange();  // no reader: the count goes with the writer's handle
  Reader popup;
  popup.Start();
  ASSERT_NE(nullptr, popup.state.sharedCount);
  EXPECT_EQ(0, *popup.state.sharedCount);
  SignalSettingsChange();
  SignalSettingsChange();
  EXPECT_EQ(2, *popup.state.sharedCount);
  Reader item;
  item.Start();  // opens the block the popup holds
  EXPECT_EQ(2, *item.state.sharedCount);
  EXPECT_FALSE(item.Poll());
  EXPECT_TRUE(popup.Poll());
  CloseSettingsEvent(&popup.state);
  EXPECT_EQ(nullptr, popup.state.sharedCount);
  EXPECT_EQ(nullptr, popup.state.block);
  SignalSettingsChange();
  EXPECT_EQ(3, *item.state.sharedCount) << "still held by the item";
}

}  // namespace
