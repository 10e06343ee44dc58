// The plug-in lays itself out for the screen its process sees, so these
// tests run where the handheld's screen is: this program starts itself
// again in a Wine desktop of 240 × 320 for every case but the large-screen
// ones, then in one of 480 × 640 for those, and answers what both answered.
// Wine gives every process the size of the desktop made last, so the runs
// follow each other and the small screen is made again at the end.
#include <stdio.h>

#include <string>

#include <gtest/gtest.h>

#include "item_host.h"

namespace {

const wchar_t kResultVariable[] = L"LUMORA_SCREEN_RESULT";

// Everything after the program's own name.
std::wstring Arguments() {
  const wchar_t* line = GetCommandLineW();
  bool quoted = *line == L'"';
  for (++line; *line && (quoted ? *line != L'"' : *line != L' '); ++line) {
  }
  if (*line == L'"') ++line;
  return line;
}

int RunBothScreens() {
  std::wstring args = Arguments();
  bool filtered = args.find(L"--gtest_filter") != std::wstring::npos;
  std::wstring tag = std::to_wstring(GetCurrentProcessId());
  long small = itemtest::RunInDesktop((L"LumoraItemSmall" + tag).c_str(), L"240x320",
                                      filtered ? args : args + L" --gtest_filter=-LargeScreen*");
  long large = 0;
  if (!filtered || args.find(L"LargeScreen") != std::wstring::npos)
    large = itemtest::RunInDesktop((L"LumoraItemLarge" + tag).c_str(), L"480x640",
                                   L"--gtest_filter=LargeScreen*");
  itemtest::RunInDesktop((L"LumoraItemRestore" + tag).c_str(), L"240x320",
                         L"--gtest_filter=-*");
  if (small < 0 || large < 0) fprintf(stderr, "a run on the handheld's screen did not report\n");
  return small == 0 && large == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  wchar_t result[MAX_PATH];
  if (!GetEnvironmentVariableW(kResultVariable, result, MAX_PATH)) return RunBothScreens();
  testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  FILE* f = _wfopen(result, L"w");
  if (f) {
    fprintf(f, "%d\n", rc);
    fclose(f);
  }
  return rc;
}
