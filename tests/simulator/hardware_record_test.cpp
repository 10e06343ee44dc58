// The handheld's call record: every call kept whole and in order, whoever
// records it and however many there are, and never held up for long by a
// process that ended while it held the hardware lock.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "simulator/hw_state.h"
#include "tests/support/files.h"
#include "tests/support/handheld.h"

namespace {

std::wstring Writer() { return handheld::TestFolder() + L"record_writer.exe"; }

HANDLE Start(const std::wstring& args) {
  std::wstring line = L"\"" + Writer() + L"\" " + args;
  std::vector<wchar_t> buffer(line.begin(), line.end());
  buffer.push_back(0);
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi))
    return nullptr;
  CloseHandle(pi.hThread);
  return pi.hProcess;
}

// The lines "NAME i" of each writer, in the order the record holds them.
std::map<std::wstring, std::vector<int>> ByWriter(const std::vector<std::wstring>& calls) {
  std::map<std::wstring, std::vector<int>> lines;
  for (const std::wstring& call : calls) {
    size_t space = call.find(L' ');
    if (space == std::wstring::npos) continue;
    lines[call.substr(0, space)].push_back(_wtoi(call.c_str() + space + 1));
  }
  return lines;
}

class HardwareRecordTest : public ::testing::Test {
 protected:
  handheld::Fresh fresh_;
};

TEST_F(HardwareRecordTest, KeepsEveryCallOfWritersAtOnceWholeAndInOrder) {
  // Together more than the record holds in memory between write-outs.
  const int kEach = 9000;
  HANDLE a = Start(L"alpha " + std::to_wstring(kEach));
  HANDLE b = Start(L"beta " + std::to_wstring(kEach));
  ASSERT_TRUE(a && b);
  for (int i = 0; i < kEach; ++i) hw::Record(L"gamma %d", i);
  EXPECT_EQ(WaitForSingleObject(a, 30000), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(b, 30000), WAIT_OBJECT_0);
  CloseHandle(a);
  CloseHandle(b);
  std::vector<std::wstring> calls = handheld::Calls();
  ASSERT_EQ(calls.size(), 3u * kEach);
  std::map<std::wstring, std::vector<int>> lines = ByWriter(calls);
  for (const wchar_t* name : {L"alpha", L"beta", L"gamma"}) {
    const std::vector<int>& mine = lines[name];
    ASSERT_EQ(mine.size(), size_t(kEach)) << name;
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(mine[i], i) << name;
  }
}

TEST_F(HardwareRecordTest, ReadingTheRecordTwiceGivesTheSameCallsOnce) {
  hw::Record(L"first 1");
  EXPECT_EQ(handheld::Calls(), std::vector<std::wstring>{L"first 1"});
  hw::Record(L"second 2");
  EXPECT_EQ(handheld::Calls(), (std::vector<std::wstring>{L"first 1", L"second 2"}));
  handheld::Device(L"reset");
  EXPECT_TRUE(handheld::Calls().empty());
}

TEST_F(HardwareRecordTest, ALockLeftByAKilledProcessIsTakenOver) {
  HANDLE held = CreateEventW(nullptr, TRUE, FALSE, L"RecordWriterHolds");
  ASSERT_TRUE(held);
  HANDLE holder = Start(L"hold RecordWriterHolds");
  ASSERT_TRUE(holder);
  EXPECT_EQ(WaitForSingleObject(held, 20000), WAIT_OBJECT_0);
  TerminateProcess(holder, 9);
  WaitForSingleObject(holder, 5000);
  CloseHandle(holder);
  CloseHandle(held);
  DWORD start = GetTickCount();
  hw::Record(L"after 1");
  // Far below the five seconds a caller waits for a live holder.
  EXPECT_LT(GetTickCount() - start, 1000u);
  EXPECT_EQ(handheld::Calls(), std::vector<std::wstring>{L"after 1"});
}

}  // namespace
