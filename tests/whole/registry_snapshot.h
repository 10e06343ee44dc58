// Registry trees copied for comparison: what a run of the deliverables left
// changed, appeared or gone outside the places it may write.
#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace whole {

// One value (or, with isKey, a key's presence) by its full lower-case path
// "ROOT\key\path|name".
struct Entry {
  bool isKey = false;
  DWORD type = 0;
  std::vector<BYTE> data;
  bool operator==(const Entry& o) const {
    return isKey == o.isKey && type == o.type && data == o.data;
  }
};
using Snapshot = std::map<std::wstring, Entry>;

// Adds every key and value under root\path (rootName names root in the
// entries' paths), depth first, at most limit entries; values larger than
// 1 MB are kept by size only. skip: lower-case full key paths left out with
// everything under them.
void Take(HKEY root, const wchar_t* rootName, const std::wstring& path,
          const std::vector<std::wstring>& skip, size_t limit, Snapshot* into);

// Entries that differ between before and after, as readable lines; an entry
// for which allowed answers true may change, appear or go.
template <typename Allowed>
std::vector<std::wstring> Differences(const Snapshot& before, const Snapshot& after,
                                      Allowed allowed) {
  std::vector<std::wstring> lines;
  for (const auto& b : before) {
    auto a = after.find(b.first);
    if (a == after.end()) {
      if (!allowed(b.first)) lines.push_back(L"gone: " + b.first);
    } else if (!(a->second == b.second) && !allowed(b.first)) {
      lines.push_back(L"changed: " + b.first);
    }
  }
  for (const auto& a : after)
    if (!before.count(a.first) && !allowed(a.first)) lines.push_back(L"new: " + a.first);
  return lines;
}

std::wstring Lower(std::wstring s);

}  // namespace whole
