// The control panel stand-in records how it was started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/handheld.h"

namespace {

// Starts one program by a fixed path with several command lines and checks, for each, that it ends
// with 0 and leaves exactly one expected entry in the handheld's calls. A case with a line of its
// own goes through RunWithLine, which passes that line untouched; the case without one goes
// through handheld::Run with arguments only.
const wchar_t kControlPanel[] = L"C:\\Windows\\ctlpnl.exe";

// Starts the control panel with exactly this command line, as CE callers do.
long RunWithLine(const wchar_t* line) {
  // CreateProcessW may write into its command line, so it gets a writable copy, terminator
  // included.
  std::vector<wchar_t> buffer(line, line + wcslen(line) + 1);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(kControlPanel, buffer.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                      nullptr, nullptr, &si, &pi))
    return -1;
  // Stays -1 when the program has not ended after 20 seconds, so a hang fails the check for 0 just
  // as a failed start does.
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(pi.hProcess, 20000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<long>(code);
}

TEST(ControlPanel, RecordsItsCommandLineHoweverItIsStarted) {
  struct Case {
    const wchar_t* line;  // nullptr: started with the program name first
    const wchar_t* args;
    const wchar_t* record;
  } cases[] = {
      {L"cplmain.cpl,6,2", nullptr, L"ctlpnl cplmain.cpl,6,2"},
      {L"cplmain.cpl,13,1", nullptr, L"ctlpnl cplmain.cpl,13,1"},
      {nullptr, L"cplmain.cpl,6,2", L"ctlpnl cplmain.cpl,6,2"},
      {L"\\Windows\\ctlpnl.exe cplmain.cpl,13,1", nullptr, L"ctlpnl cplmain.cpl,13,1"},
      {L"", nullptr, L"ctlpnl"},
  };
  for (const Case& c : cases) {
    // Empties the calls of the case before; the comparison below allows a single entry.
    ASSERT_TRUE(handheld::Device(L"reset"));
    long rc = c.line ? RunWithLine(c.line) : handheld::Run(kControlPanel, c.args);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(handheld::Calls(), std::vector<std::wstring>({c.record})) << c.record;
  }
}

}  // namespace
