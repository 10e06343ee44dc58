// Records the registry values this test program reads and writes, in the
// order of the calls, with what each call carried: a write's name, type and
// bytes, a read's name and the room it offered. Wine lists a key's values
// sorted by name, so the order and the sizes show only in the calls.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace handheld {

struct RegistryCall {
  bool write;               // RegSetValueExW; otherwise RegQueryValueExW
  std::wstring name;
  DWORD type;               // a write's type; 0 for a read
  std::vector<BYTE> bytes;  // a write's data
  DWORD offered;            // a read's buffer size; a write's size
  bool operator==(const RegistryCall& o) const {
    return write == o.write && name == o.name && type == o.type && bytes == o.bytes &&
           offered == o.offered;
  }
};

// A call as one readable line, for a test's message.
std::wstring Describe(const RegistryCall& call);

// The expected calls, built the way the stored formats are described.
RegistryCall WroteDword(const wchar_t* name, DWORD value);
RegistryCall WroteText(const wchar_t* name, const std::wstring& text);  // with terminator
RegistryCall Read(const wchar_t* name, DWORD offered);

// A test failure for every call that differs, naming both.
void ExpectSameCalls(const std::vector<RegistryCall>& want, const std::vector<RegistryCall>& got);

class RegistryTraffic {
 public:
  RegistryTraffic();   // starts recording
  ~RegistryTraffic();  // puts the imports back
  RegistryTraffic(const RegistryTraffic&) = delete;
  RegistryTraffic& operator=(const RegistryTraffic&) = delete;
  bool active() const { return active_; }
  std::vector<RegistryCall> Taken();  // and forgets them

 private:
  bool active_;
};

}  // namespace handheld
