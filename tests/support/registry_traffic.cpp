/*
 * Logs registry calls by pointing the program's imports at two recorders, which note each call and
 * pass it on to the real function. RegistryTraffic installs and removes them, and Taken hands over
 * the log. The function pointers and the log are globals, so there can be one RegistryTraffic at a
 * time. Tests build the calls they expect with WroteDword, WroteText and Read and compare them
 * through ExpectSameCalls.
 */
#include "registry_traffic.h"

#include <stdio.h>

#include <gtest/gtest.h>

#include "import_swap.h"

namespace handheld {

namespace {

using SetValueFunction = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, DWORD, const BYTE*, DWORD);
using QueryValueFunction = LONG(WINAPI*)(HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
SetValueFunction g_realSet = nullptr;
QueryValueFunction g_realQuery = nullptr;
std::vector<RegistryCall>* g_calls = nullptr;

LONG WINAPI RecordSet(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data,
                      DWORD bytes) {
  if (g_calls) {
    // Logged before the real call, so a write that fails is in the list too. A null name, the
    // key's default value, is logged as an empty one.
    RegistryCall call{true, name ? name : L"", type, {}, bytes};
    if (data) call.bytes.assign(data, data + bytes);
    g_calls->push_back(call);
  }
  return g_realSet(key, name, reserved, type, data, bytes);
}

LONG WINAPI RecordQuery(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                        LPDWORD size) {
  // The real call overwrites *size with the length of the value, so the room offered has to be
  // noted first.
  if (g_calls) g_calls->push_back({false, name ? name : L"", 0, {}, size ? *size : 0});
  return g_realQuery(key, name, reserved, type, data, size);
}

}  // namespace

std::wstring Describe(const RegistryCall& call) {
  wchar_t line[96];
  swprintf(line, 96, L"%ls %ls type %lu size %lu:", call.write ? L"write" : L"read",
           call.name.c_str(), static_cast<unsigned long>(call.type),
           static_cast<unsigned long>(call.offered));
  std::wstring text = line;
  for (size_t i = 0; i < call.bytes.size() && i < 128; ++i) {
    wchar_t byte[4];
    swprintf(byte, 4, L" %02x", call.bytes[i]);
    text += byte;
  }
  return text;
}

RegistryCall WroteDword(const wchar_t* name, DWORD value) {
  RegistryCall call{true, name, REG_DWORD, {}, sizeof(DWORD)};
  // Lowest byte first, as the registry stores it: 0x0102 gives 02 01 00 00.
  for (int i = 0; i < 4; ++i) call.bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
  return call;
}

RegistryCall WroteText(const wchar_t* name, const std::wstring& text) {
  RegistryCall call{true, name, REG_SZ, {}, 0};
  // Runs one step past the text to add the terminator: "ab" gives 61 00 62 00 00 00 and a size of
  // 6.
  for (size_t i = 0; i <= text.size(); ++i) {
    wchar_t unit = i < text.size() ? text[i] : 0;
    call.bytes.push_back(static_cast<BYTE>(unit));
    call.bytes.push_back(static_cast<BYTE>(unit >> 8));
  }
  call.offered = static_cast<DWORD>(call.bytes.size());
  return call;
}

RegistryCall Read(const wchar_t* name, DWORD offered) {
  return {false, name, 0, {}, offered};
}

void ExpectSameCalls(const std::vector<RegistryCall>& want, const std::vector<RegistryCall>& got) {
  EXPECT_EQ(want.size(), got.size());
  // Compares the calls both lists have; surplus ones show only in the size check above.
  for (size_t i = 0; i < want.size() && i < got.size(); ++i)
    EXPECT_TRUE(want[i] == got[i]) << "call " << i << ": " << Describe(got[i]) << "\n want "
                                   << Describe(want[i]);
}

RegistryTraffic::RegistryTraffic() {
  g_realSet = reinterpret_cast<SetValueFunction>(SystemFunction(L"advapi32.dll", "RegSetValueExW"));
  g_realQuery =
      reinterpret_cast<QueryValueFunction>(SystemFunction(L"advapi32.dll", "RegQueryValueExW"));
  // The real functions and the list must be in place before the swaps, because the recorders can
  // be called from then on.
  g_calls = new std::vector<RegistryCall>;
  // When the first import is not found the second is not tried, and active() is false.
  active_ = SwapImport(reinterpret_cast<void*>(g_realSet), reinterpret_cast<void*>(&RecordSet)) &&
            SwapImport(reinterpret_cast<void*>(g_realQuery), reinterpret_cast<void*>(&RecordQuery));
}

RegistryTraffic::~RegistryTraffic() {
  // The imports go back before the list is deleted, so later calls no longer come through the
  // recorders.
  SwapImport(reinterpret_cast<void*>(&RecordSet), reinterpret_cast<void*>(g_realSet));
  SwapImport(reinterpret_cast<void*>(&RecordQuery), reinterpret_cast<void*>(g_realQuery));
  delete g_calls;
  g_calls = nullptr;
}

std::vector<RegistryCall> RegistryTraffic::Taken() {
  std::vector<RegistryCall> taken;
  // The swap leaves an empty list behind, so the next Taken holds just the calls made after this
  // one.
  if (g_calls) taken.swap(*g_calls);
  return taken;
}

}  // namespace handheld
