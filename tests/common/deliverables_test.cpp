// One common library serves every deliverable; the Today item registration
// ends up only in the program that calls it (Cfg). The plug-in and the popup
// link the library for the module folder and the language texts and leave
// the registry functions out.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "tests/support/handheld.h"

namespace {

// 1 when the file holds the UTF-16 text, 0 when not, -1 when there is no file.
int Holds(const std::wstring& path, const std::wstring& text) {
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return -1;
  std::vector<char> bytes;
  char chunk[65536];
  for (size_t n; (n = fread(chunk, 1, sizeof(chunk), f)) > 0 && bytes.size() < (64u << 20);)
    bytes.insert(bytes.end(), chunk, chunk + n);
  fclose(f);
  std::string needle(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  return std::string(bytes.begin(), bytes.end()).find(needle) != std::string::npos;
}

TEST(Deliverables, OnlyCfgCarriesTheTodayItemRegistration) {
  // A value name that only RegisterTodayItem writes.
  const std::wstring mark = L"Selectability";
  const std::wstring folder = handheld::kInstallFolder;
  int seen = 0;
  for (const wchar_t* file : {L"Lumora.dll", L"popup.exe", L"torch.exe", L"levelcmd.exe"}) {
    int holds = Holds(folder + file, mark);
    if (holds < 0) continue;
    ++seen;
    EXPECT_EQ(0, holds) << file;
  }
  int cfg = Holds(folder + L"Cfg.exe", mark);
  if (cfg >= 0) {
    ++seen;
    EXPECT_EQ(1, cfg);
  }
  if (!seen) GTEST_SKIP() << "no deliverable installed";
}

}  // namespace
