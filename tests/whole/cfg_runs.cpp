#include "cfg_runs.h"

#include "engine/device_profile.h"
#include "tests/cfg/cfg_driver.h"
#include "tests/support/handheld.h"
#include "tests/support/handheld_screen.h"
#include "view/view_settings.h"

#include <stdio.h>

#include <string>

namespace whole {

namespace {

const int kTapModeRow = 15;  // the System page's last row
// A tap there closes the drop-down with its choice (an edit box in custom
// mode, a read-only row in preset mode: neither changes a value).
const int kStoreRow = 14;
const wchar_t kItemPath[] = L"SOFTWARE\\Microsoft\\Today\\Items\\Lumora";

// The values an apply writes: text fields with their widths in units, the
// rest DWORDs (width 0).
const struct {
  const wchar_t* name;
  int textUnits;
} kCfgValues[] = {
    {L"rnb", DeviceProfile::kValueNameWidth}, {L"rnp", DeviceProfile::kValueNameWidth},
    {L"cpl", DeviceProfile::kKeyPathWidth},   {L"key", 0}, {L"dev", 0}, {L"iob", 0},
    {L"iop", 0}, {L"acc", 0}, {L"min", 0}, {L"max", 0}, {L"stp", 0}, {L"pwr", 0}, {L"pxa", 0},
    {L"skn", ViewSettings::kSkinFolderWidth}, {L"fnn", ViewSettings::kFontNameWidth},
    {L"fnt", 0}, {L"str", 0}, {L"sld", 0}, {L"uns", 0}, {L"ual", 0}, {L"mhg", 0},
    {L"cl0", 0}, {L"cl1", 0}, {L"cl2", 0}, {L"cl3", 0}, {L"cl4", 0}, {L"cl5", 0}, {L"cl6", 0},
    {L"cl7", 0}, {L"page", 0}, {L"device", 0}, {L"lng", 0}, {L"pop_menu", 0}, {L"showok", 0},
    {L"pop_keys", 0}, {L"pop_hide", 0}, {L"apl", 0},
};
const wchar_t* const kRegistration[] = {L"dll", L"options", L"enabled", L"selectability",
                                        L"type", L"flags"};

DWORD Stored(const wchar_t* name, DWORD missing) {
  DWORD v = missing;
  return handheld::GetDword(HKEY_LOCAL_MACHINE, handheld::kSettings, name, &v) ? v : missing;
}

// Waits until the apply count differs from before (20 s: a machine busy
// with other suites makes an apply slow).
bool WaitForApply(DWORD before) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < 20000; Sleep(20))
    if (Stored(L"Apl", 0) != before) return true;
  return false;
}

// How Cfg ended after its user's way out. A Cfg still running is hung (the
// driver ends it).
Ending Close(cfg_driver::Cfg& cfg, bool shown) {
  Ending e;
  e.shown = shown;
  if (!cfg.process()) return e;
  long code = cfg.WaitForExit(30000);
  if (cfg.Running()) {
    // What a person saw then, and whether the sheet had ended (the program
    // then did not end after it) or is still there (the Cancel missed it),
    // for whoever reads the failure.
    std::wstring name = L"cfg_still_running_" + std::to_wstring(GetTickCount());
    today_screen::Image shot;
    if (handheld_screen::Grab(&shot)) shot.Save(name.c_str());
    HWND sheet = cfg.sheet();
    const char* state = !IsWindow(sheet)                                  ? "gone"
                        : (GetWindowLongW(sheet, GWL_STYLE) & WS_VISIBLE) ? "shown"
                                                                          : "hidden";
    printf("Cfg still running after Cancel: its sheet %s; the screen in shots\\%ls.png\n", state,
           name.c_str());
    e.outcome = Outcome::Hung;
    return e;
  }
  e.code = static_cast<DWORD>(code);
  if (e.code != 0) e.outcome = Outcome::Crashed;
  else e.outcome = shown ? Outcome::Ended : Outcome::NotStarted;
  return e;
}

}  // namespace

Ending CfgShowAndEnd(bool apply, bool* applied) {
  *applied = false;
  cfg_driver::Cfg cfg;
  bool shown = cfg.Start();
  if (shown) {
    if (apply) {
      DWORD before = Stored(L"Apl", 0);
      cfg.TapApply();
      *applied = WaitForApply(before);
    }
    cfg.TapCancel();
  }
  return Close(cfg, shown);
}

Ending CfgSetTapMode(DWORD mode, bool ok, bool* applied) {
  *applied = false;
  cfg_driver::Cfg cfg;
  bool shown = cfg.Start() && cfg.TapTab(0);
  if (shown) {
    cfg.TapRow(kTapModeRow);
    cfg.ChooseInEditor(static_cast<int>(mode), kStoreRow);
    DWORD before = Stored(L"Apl", 0);
    if (ok) {
      cfg.TapOk();
    } else {
      cfg.TapApply();
    }
    *applied = WaitForApply(before) && Stored(L"MHg", 0xFFFFFFFF) == mode;
    if (!ok) cfg.TapCancel();
  }
  return Close(cfg, shown);
}

bool CfgField(const Snapshot& after, const std::wstring& settingsKey, const std::wstring& entry) {
  std::wstring prefix = settingsKey + L"|";
  if (entry.compare(0, prefix.size(), prefix)) return false;
  std::wstring name = entry.substr(prefix.size());
  auto a = after.find(entry);
  if (a == after.end() || a->second.isKey) return false;
  const std::vector<BYTE>& data = a->second.data;
  for (const auto& v : kCfgValues) {
    if (name != v.name) continue;
    if (!v.textUnits) return a->second.type == REG_DWORD && data.size() == 4;
    size_t units = data.size() / sizeof(wchar_t);
    return a->second.type == REG_SZ && data.size() % 2 == 0 && units >= 1 &&
           units <= static_cast<size_t>(v.textUnits) && data[data.size() - 1] == 0 &&
           data[data.size() - 2] == 0;
  }
  return false;
}

std::wstring TodayItemKey() { return Lower(std::wstring(L"HKLM\\") + kItemPath); }

bool CfgRegistration(const std::wstring& entry) {
  for (const wchar_t* name : kRegistration)
    if (entry == TodayItemKey() + L"|" + name) return true;
  return false;
}

void TakeTodayItem(Snapshot* into) {
  Take(HKEY_LOCAL_MACHINE, L"HKLM", kItemPath,
       {Lower(std::wstring(L"HKLM\\") + handheld::kSettings)}, 1000, into);
}

::testing::AssertionResult ApplyWithCfg(DWORD powerLevel) {
  const int kPowerLevelRow = 14;
  cfg_driver::Cfg cfg;
  if (!cfg.Start()) return ::testing::AssertionFailure() << "Cfg did not show its sheet";
  if (powerLevel) {
    cfg.TapRow(kPowerLevelRow);
    if (!cfg.WaitForEditor()) return ::testing::AssertionFailure() << "the row did not open";
    handheld_screen::Type(std::to_wstring(powerLevel));  // replaces the selected text
  }
  if (!cfg.TapOk()) return ::testing::AssertionFailure() << "the taskbar showed no OK";
  long code = cfg.WaitForExit();
  if (code != 0) return ::testing::AssertionFailure() << "Cfg ended with " << code;
  return ::testing::AssertionSuccess();
}

}  // namespace whole
