// The settings-changed event as every reader takes it: once per apply.
#include <gtest/gtest.h>

#include "common/settings_event.h"

namespace {

TEST(SettingsEvent, AnApplyIsTakenOnceAndLeavesTheEventReset) {
  HANDLE reader = OpenSettingsEvent();
  ASSERT_NE(nullptr, reader);
  HANDLE cfg = CreateEventW(nullptr, TRUE, FALSE, L"LumoraNSEv");
  ASSERT_NE(nullptr, cfg);
  ResetEvent(cfg);
  EXPECT_FALSE(TakeSettingsChange(reader)) << "nothing applied yet";
  SetEvent(cfg);
  EXPECT_TRUE(TakeSettingsChange(reader));
  EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(cfg, 0)) << "reset by the reader";
  EXPECT_FALSE(TakeSettingsChange(reader)) << "one apply, one reload";
  CloseHandle(cfg);
  CloseSettingsEvent(&reader);
  EXPECT_EQ(nullptr, reader);
  CloseSettingsEvent(&reader);  // a second close does nothing
}

TEST(SettingsEvent, WithoutAnEventNoChangeIsTaken) {
  EXPECT_FALSE(TakeSettingsChange(nullptr));
  HANDLE none = nullptr;
  CloseSettingsEvent(&none);
}

TEST(SettingsEvent, TheReaderMakesTheEventManualResetAndUnsignalled) {
  HANDLE reader = OpenSettingsEvent();
  ASSERT_NE(nullptr, reader);
  HANDLE other = OpenEventW(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, L"LumoraNSEv");
  ASSERT_NE(nullptr, other);
  SetEvent(other);
  // Manual reset: a wait does not consume the signal, only the reader does.
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(other, 0));
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(other, 0));
  EXPECT_TRUE(TakeSettingsChange(reader));
  CloseHandle(other);
  CloseSettingsEvent(&reader);
}

}  // namespace
