// Random settings keys, seeded and repeatable: for each one, levelcmd with
// random arguments, Lumora reloading on the Today screen, the popup, the
// torch and Cfg start on the handheld, do their job or nothing, and end;
// none crashes or hangs, and none writes outside its fields: in the settings
// key only the remembered levels the profile lets the engine keep and, when
// Cfg applied, Cfg's values as it writes them; outside it only the level
// values in the profile's branch (put back after each key) and Cfg's
// registration of the Today item. Cfg shows its sheet and ends by Cancel,
// or by Apply and Cancel on every other key (about 0.35 s a key).
//   LUMORA_FUZZ_RUNS (default 12) keys from LUMORA_FUZZ_SEED (default 1);
//   LUMORA_FUZZ_SHOW=K prints key K as stored;
//   ./handheld fuzz-settings [N] [SEED] runs a long one.
#include <stdio.h>

#include <gtest/gtest.h>

#include "cfg_runs.h"
#include "deliverable_runs.h"
#include "engine/device_profile.h"
#include "level_branch.h"
#include "random_settings.h"
#include "tests/support/handheld.h"
#include "tests/support/today_screen.h"
#include "whole_fixture.h"

namespace {

using namespace whole;

const wchar_t* const kPowers[] = {L"power=battery", L"power=external", L"power=unknown",
                                  L"power=fail"};

// The values a run may leave changed in the settings key: the remembered
// levels a loaded profile lets the engine write, and the branch's values
// when the branch is the settings key itself, each as a 4-byte REG_DWORD;
// after an apply of Cfg, its values as it writes them.
// Two profiles write: a fresh one (levelcmd, the popup, the torch) and
// Lumora's, loaded again over its fields at every reload (a missing value
// keeps what the one before set).
bool Remembers(const DeviceProfile& p, const std::wstring& key, const std::wstring& entry) {
  return (entry == key + L"|prv" && p.powerLevel <= p.maxLevel) ||
         (p.method == 100 && (entry == key + L"|pxa_pwr" || entry == key + L"|pxa_bat"));
}

std::vector<std::wstring> SettingsKeyChanges(const Snapshot& before, const Snapshot& after,
                                             const DeviceProfile* const profiles[2],
                                             const LevelBranch* const branches[2], bool cfgApplied) {
  std::wstring key = Lower(std::wstring(L"HKLM\\") + handheld::kSettings);
  auto allowed = [&](const std::wstring& entry) {
    if (cfgApplied && CfgField(after, key, entry)) return true;
    bool may = false;
    for (int i = 0; i < 2; ++i)
      may = may || Remembers(*profiles[i], key, entry) || branches[i]->Allows(entry);
    if (!may) return false;
    auto a = after.find(entry);
    return a == after.end() || (a->second.type == REG_DWORD && a->second.data.size() == 4);
  };
  return Differences(before, after, allowed);
}

// One key as stored, to repeat a failure by hand.
void Show(const std::vector<StoredValue>& values, const std::wstring& args) {
  for (const StoredValue& v : values) {
    if (!v.present) {
      printf("  %ls: missing\n", v.name.c_str());
      continue;
    }
    printf("  %ls: type %lu, %zu bytes:", v.name.c_str(), v.type, v.data.size());
    for (size_t i = 0; i < v.data.size() && i < 24; ++i) printf(" %02x", v.data[i]);
    printf("\n");
  }
  printf("  levelcmd arguments: %zu characters\n", args.size());
}

void Report(std::vector<std::wstring>* failures, unsigned seed, unsigned run, const char* what,
            const Ending& e) {
  if (e.outcome == Outcome::Ended) return;
  wchar_t line[200];
  _snwprintf(line, 200, L"seed %u key %u: %hs %hs (exit 0x%lx, %hs)", seed, run, what,
             Describe(e.outcome), e.code, e.shown ? "shown" : "never shown");
  failures->push_back(line);
}

TEST(RandomSettingsKeys, EveryDeliverableStartsDoesItsJobOrNothingAndEnds) {
  unsigned runs = static_cast<unsigned>(Setting(L"LUMORA_FUZZ_RUNS", 12));
  unsigned seed = static_cast<unsigned>(Setting(L"LUMORA_FUZZ_SEED", 1));
  bool cfg = Installed(L"Cfg.exe");
  handheld::Device(L"reset");
  handheld::ClearSettings();
  ASSERT_TRUE(ShowLumora(L"/refresh 0"));
  Snapshot outsideBefore;
  DWORD start = GetTickCount();
  TakeOutside(&outsideBefore);
  printf("settings fuzz: %zu registry entries outside the settings key copied in %lu ms\n",
         outsideBefore.size(), GetTickCount() - start);
  fflush(stdout);
  RandomSettings random(seed);
  DeviceProfile resident;  // Lumora's: loaded over its fields at every reload
  std::vector<std::wstring> failures;
  unsigned levelcmds = 0, popups = 0, torches = 0, reloads = 0, cfgs = 0, cfgApplies = 0;
  std::wstring hiddenPopups;  // keys whose popup ran without showing its window
  for (unsigned run = 0; run < runs && failures.size() < 10; ++run) {
    std::vector<StoredValue> values = random.Next();
    std::wstring args = random.LevelcmdArguments();
    if (run == Setting(L"LUMORA_FUZZ_SHOW", 0xFFFFFFFF)) Show(values, args);
    handheld::Device(kPowers[random.Below(4)]);
    StoreSettings(values);
    DeviceProfile profile;  // what a deliverable started now loads from this key
    profile.Load();
    resident.Load();
    LevelBranch branch(profile), residentBranch(resident);
    const DeviceProfile* const profiles[2] = {&profile, &resident};
    const LevelBranch* const branches[2] = {&branch, &residentBranch};
    Snapshot settingsBefore, settingsAfter;
    Take(HKEY_LOCAL_MACHINE, L"HKLM", handheld::kSettings, {}, 1000, &settingsBefore);

    Report(&failures, seed, run, "levelcmd", RunLevelcmd(args));
    ++levelcmds;
    SignalSettingsChanged();
    today_screen::Refresh();
    ++reloads;
    if (today_screen::ItemCount() != 1) {
      wchar_t line[100];
      _snwprintf(line, 100, L"seed %u key %u: the Today screen lost Lumora", seed, run);
      failures.push_back(line);
      ShowLumora(L"/refresh 0");
    }
    if (Installed(L"popup.exe")) {
      Ending e = PopupOnAndOff();
      Report(&failures, seed, run, "popup", e);
      if (!e.shown) hiddenPopups += L" " + std::to_wstring(run);
      ++popups;
    }
    if (Installed(L"torch.exe")) {
      Report(&failures, seed, run, "torch", TorchOnAndOff());
      ++torches;
    }
    // Last, since an apply rewrites the key the others read.
    bool cfgApplied = false;
    if (cfg) {
      cfgApplied = (run + seed) % 2 == 1;
      Snapshot itemBefore, itemAfter;
      TakeTodayItem(&itemBefore);
      bool counted = false;
      Ending e = CfgShowAndEnd(cfgApplied, &counted);
      Report(&failures, seed, run, "Cfg", e);
      if (cfgApplied && !counted && e.outcome == Outcome::Ended) {
        wchar_t line[100];
        _snwprintf(line, 100, L"seed %u key %u: Cfg's apply was not counted", seed, run);
        failures.push_back(line);
      }
      TakeTodayItem(&itemAfter);
      for (const std::wstring& d : Differences(itemBefore, itemAfter, [&](const std::wstring& entry) {
             return cfgApplied && CfgRegistration(entry);
           })) {
        wchar_t line[100];
        _snwprintf(line, 100, L"seed %u key %u: Cfg, Today item ", seed, run);
        failures.push_back(line + d);
      }
      ++cfgs;
      cfgApplies += cfgApplied;
    }

    Take(HKEY_LOCAL_MACHINE, L"HKLM", handheld::kSettings, {}, 1000, &settingsAfter);
    for (const std::wstring& d :
         SettingsKeyChanges(settingsBefore, settingsAfter, profiles, branches, cfgApplied)) {
      wchar_t line[100];
      _snwprintf(line, 100, L"seed %u key %u: settings key ", seed, run);
      failures.push_back(line + d);
    }
  }
  today_screen::Stop();
  handheld::ClearSettings();
  RegisterLumora();
  Snapshot outsideAfter;
  TakeOutside(&outsideAfter);
  for (const std::wstring& d :
       Differences(outsideBefore, outsideAfter, [](const std::wstring& e) { return MadeByReading(e); }))
    failures.push_back(L"outside the settings key: " + d);
  printf("settings fuzz: seed %u, %u keys, %u levelcmd runs, %u reloads of Lumora, %u popups, "
         "%u torches, %u Cfg runs (%u applied), %zu faults; popups that ran unseen, by key:%ls\n",
         seed, runs, levelcmds, reloads, popups, torches, cfgs, cfgApplies, failures.size(),
         hiddenPopups.empty() ? L" none" : hiddenPopups.c_str());
  for (const std::wstring& f : failures) ADD_FAILURE() << std::string(f.begin(), f.end());
  handheld::ClearSettings();
  handheld::Device(L"reset");
}

}  // namespace
