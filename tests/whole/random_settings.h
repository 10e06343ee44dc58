// Seeded random settings keys: every value the deliverables read (the device
// profile, the remembered levels, the view settings) missing or stored with
// a random type, size and content, from empty to huge.
#pragma once
#include <windows.h>

#include <random>
#include <string>
#include <vector>

namespace whole {

struct StoredValue {
  std::wstring name;
  bool present = false;
  DWORD type = 0;
  std::vector<BYTE> data;
};

class RandomSettings {
 public:
  explicit RandomSettings(unsigned seed) : random_(seed) {}
  // One settings key's values, in the order the readers read them.
  std::vector<StoredValue> Next();
  // Random levelcmd arguments: none, the step, toggle and set forms, lists
  // and garbage.
  std::wstring LevelcmdArguments();
  unsigned Below(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }

 private:
  StoredValue Make(const wchar_t* name, int fieldBytes, bool text);
  std::vector<BYTE> Content(size_t size, bool text, const wchar_t* name);
  DWORD Number(const wchar_t* name);
  std::mt19937 random_;
};

// Writes them as the settings key's only values (the key made anew).
void StoreSettings(const std::vector<StoredValue>& values);

}  // namespace whole
