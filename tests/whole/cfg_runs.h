// Cfg.exe in the long runs: driven on the handheld's screen as a person
// drives it (tests/cfg/cfg_driver.h), judged as the other deliverables are
// by how it ends, and the values its apply may write.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "deliverable_runs.h"
#include "registry_snapshot.h"

namespace whole {

// Cfg started; once its sheet shows, ended by "Отмена", after "Применить"
// when apply says so. *applied: the apply was counted. Cfg ends with 0; one
// that never showed its sheet did not start.
Ending CfgShowAndEnd(bool apply, bool* applied);

// Cfg started; the tap mode chosen on its System page and stored by
// "Применить" and "Отмена", or by the taskbar's OK. *applied: the apply was
// counted and stored that mode.
Ending CfgSetTapMode(DWORD mode, bool ok, bool* applied);

// True when entry (a lower-case "HKLM\...\settings|name" path below
// settingsKey) is one of the values Cfg's apply writes, and after holds it as
// Cfg writes it: a DWORD of 4 bytes, or a terminated REG_SZ within its field.
bool CfgField(const Snapshot& after, const std::wstring& settingsKey, const std::wstring& entry);
// True when entry is one of the Today item's values Cfg's apply registers.
bool CfgRegistration(const std::wstring& entry);
// The lower-case path of the Today item's key, and what that key holds
// without the settings key below it.
std::wstring TodayItemKey();
void TakeTodayItem(Snapshot* into);

// Cfg.exe started on the handheld's screen and closed with the taskbar's
// OK, which applies first; through once it ended with 0. With powerLevel
// (not 0), that number is typed into the System page's row of the level on
// external power first.
::testing::AssertionResult ApplyWithCfg(DWORD powerLevel = 0);

}  // namespace whole
