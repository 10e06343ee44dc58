// A soak of the whole handheld: Lumora polling on the Today screen, eight
// loops of levelcmd with mixed arguments, stylus taps on the bar, and a
// person who starts and ends the popup and the torch and changes the tap
// mode in Cfg (Apply, or OK), all at once, while the stream driver and the
// platform's backlight driver are removed and restored and the power source
// changes. At the end nothing crashed or hung, every apply was counted and
// stored its tap mode, the panel and the registry agree on a level that was
// written, the Today screen's GDI objects and handles did not grow over
// 10,000 repaints, and nothing was written outside the settings key but the
// driver's level values and Cfg's registration of the Today item.
//   LUMORA_SOAK_SECONDS (default 10); ./handheld soak [SECONDS] runs a long one.
#include <stdio.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cfg_runs.h"
#include "deliverable_runs.h"
#include "tests/support/handheld.h"
#include "tests/support/today_screen.h"
#include "whole_fixture.h"

namespace {

using namespace whole;

const wchar_t kDriverKey[] = L"ControlPanel\\BackLight";

struct Figures {
  std::atomic<unsigned> runs{0}, taps{0}, applies{0}, faults{0}, popups{0}, torches{0},
      cfgs{0}, failures{0};
};

void StoreProfile() {
  handheld::ClearSettings();
  RegisterLumora();
  const wchar_t* s = handheld::kSettings;
  handheld::SetDword(HKEY_LOCAL_MACHINE, s, L"Dev", 1);  // registry, "BKL1:", event
  handheld::SetDword(HKEY_LOCAL_MACHINE, s, L"Key", 0);
  handheld::SetText(HKEY_LOCAL_MACHINE, s, L"Cpl", kDriverKey);
  handheld::SetText(HKEY_LOCAL_MACHINE, s, L"RNB", L"Brightness");
  handheld::SetText(HKEY_LOCAL_MACHINE, s, L"RNP", L"ACBrightness");
  handheld::SetDword(HKEY_LOCAL_MACHINE, s, L"IoB", 7);
  handheld::SetDword(HKEY_LOCAL_MACHINE, s, L"IoP", 8);
  handheld::SetDword(HKEY_LOCAL_MACHINE, s, L"Min", 0);
  handheld::SetDword(HKEY_LOCAL_MACHINE, s, L"Max", 10);
  handheld::SetDword(HKEY_LOCAL_MACHINE, s, L"Stp", 1);
  handheld::SetDword(HKEY_LOCAL_MACHINE, s, L"Pwr", 5);  // power-source switching on
  // Cfg's custom mode: its applies keep this profile instead of the preset.
  handheld::SetDword(HKEY_LOCAL_MACHINE, s, L"Device", 1);
}

void Count(Figures* f, const Ending& e, const char* what) {
  if (e.outcome == Outcome::Ended) return;
  ++f->failures;
  ADD_FAILURE() << what << " " << Describe(e.outcome) << " (exit " << e.code << ")";
}

TEST(Soak, TheWholeHandheldAtOnce) {
  DWORD seconds = Setting(L"LUMORA_SOAK_SECONDS", 10);
  handheld::Device(L"reset");
  StoreProfile();
  ASSERT_TRUE(ShowLumora(L"/refresh 100"));
  HWND item = today_screen::Item(0);
  Snapshot outsideBefore;
  TakeOutside(&outsideBefore);
  int gdiStart = today_screen::GdiObjects(), handlesStart = today_screen::KernelHandles();

  Figures f;
  DWORD end = GetTickCount() + seconds * 1000;
  auto running = [&] { return static_cast<LONG>(GetTickCount() - end) < 0; };
  std::vector<std::thread> load;
  const wchar_t* const args[] = {L"+", L"-", L"m", L"3", L"", L"0 5 10", L"7", L"10 4 1"};
  for (int i = 0; i < 8; ++i)
    load.emplace_back([&, i] {
      for (unsigned n = i; running(); ++n) {
        Count(&f, RunLevelcmd(args[n % 8]), "levelcmd");
        ++f.runs;
      }
    });
  load.emplace_back([&] {  // the stylus on the bar
    std::mt19937 random(7);
    while (running()) {
      today_screen::Tap(item, 25 + static_cast<int>(random() % 211), 10);
      ++f.taps;
      Sleep(30);
    }
  });
  // One person's hands: the popup, the torch and Cfg take turns on the
  // screen, since each takes the stylus and the keys while it shows.
  load.emplace_back([&] {
    for (unsigned n = 0; running(); ++n) {
      if (Installed(L"popup.exe")) {
        Count(&f, PopupOnAndOff(), "popup");
        ++f.popups;
      }
      if (Installed(L"torch.exe")) {
        Count(&f, TorchOnAndOff(), "torch");
        ++f.torches;
      }
      if (Installed(L"Cfg.exe")) {
        // The two tap modes in turn, each by Apply and by OK.
        bool applied = false;
        DWORD mode = (n + 1) % 2;
        Count(&f, CfgSetTapMode(mode, (n / 2) % 2 == 1, &applied), "Cfg");
        ++f.cfgs;
        if (applied) {
          ++f.applies;
        } else {
          ++f.failures;
          ADD_FAILURE() << "Cfg's apply of tap mode " << mode << " was not counted or not stored";
        }
      }
    }
  });
  load.emplace_back([&] {  // faults
    const wchar_t* const faults[] = {L"bkl1=off",  L"power=external", L"backlight-driver=off",
                                     L"bkl1=on",   L"power=unknown",  L"backlight-driver=on",
                                     L"power=fail", L"power=battery"};
    for (unsigned n = 0; running(); ++n) {
      handheld::Device(faults[n % 8]);
      ++f.faults;
      Sleep(150);
    }
  });
  for (std::thread& t : load) t.join();

  // At rest: every component back, on battery, one more write of the level.
  handheld::Device(L"bkl1=on");
  handheld::Device(L"backlight-driver=on");
  handheld::Device(L"power=battery");
  Count(&f, RunLevelcmd(L""), "levelcmd");
  EXPECT_EQ(1, today_screen::ItemCount()) << "the Today screen still shows Lumora";
  DWORD stored = 0xFFFFFFFF;
  EXPECT_TRUE(handheld::GetDword(HKEY_CURRENT_USER, kDriverKey, L"Brightness", &stored));
  EXPECT_LE(stored, 10u) << "a level that was written";
  EXPECT_EQ(stored, handheld::WaitForPanel(stored)) << "the panel and the registry agree";

  int gdiBefore = today_screen::GdiObjects(), handlesBefore = today_screen::KernelHandles();
  ASSERT_TRUE(today_screen::Repaint(10000));
  int gdiAfter = today_screen::GdiObjects(), handlesAfter = today_screen::KernelHandles();
  EXPECT_GE(std::min({gdiBefore, gdiAfter, handlesBefore, handlesAfter}), 0) << "the screen counted its objects";
  EXPECT_LE(gdiAfter, gdiBefore) << "GDI objects over 10,000 repaints";
  EXPECT_LE(handlesAfter, handlesBefore) << "handles over 10,000 repaints";
  today_screen::Stop();

  Snapshot outsideAfter;
  TakeOutside(&outsideAfter);
  std::wstring driver = Lower(std::wstring(L"HKCU\\") + kDriverKey);
  for (const std::wstring& d : Differences(outsideBefore, outsideAfter, [&](const std::wstring& e) {
         return e == driver + L"|brightness" || e == driver + L"|acbrightness" ||
                CfgRegistration(e) || MadeByReading(e);
       }))
    ADD_FAILURE() << "outside the settings key: " << std::string(d.begin(), d.end());
  printf("soak: %lu s, %u levelcmd runs, %u taps, %u applies in %u Cfg runs, %u popups, %u "
         "torches, %u faults injected, %u failures; level %lu; Today screen GDI objects %d -> %d "
         "-> %d, handles %d -> %d -> %d over 10000 repaints\n",
         seconds, f.runs.load(), f.taps.load(), f.applies.load(), f.cfgs.load(), f.popups.load(),
         f.torches.load(), f.faults.load(), f.failures.load(), stored, gdiStart, gdiBefore,
         gdiAfter, handlesStart, handlesBefore, handlesAfter);
  handheld::ClearSettings();
  handheld::Device(L"reset");
}

}  // namespace
