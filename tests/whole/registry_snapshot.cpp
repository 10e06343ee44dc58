/*
 * Walks a registry tree into a map, so that two states can be compared. Take records the key, has
 * Values add its values, then recurses into the subkeys, all filling one map whose size counts
 * toward the limit.
 */
#include "registry_snapshot.h"

#include <wctype.h>

namespace whole {

std::wstring Lower(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(towlower(c));
  return s;
}

namespace {

const DWORD kLargestKept = 1 << 20;

void Values(HKEY key, const std::wstring& full, size_t limit, Snapshot* into) {
  // A registry value name has at most 16383 characters, so this fits the longest with its
  // terminator.
  std::vector<wchar_t> name(16384);
  std::vector<BYTE> data;
  for (DWORD i = 0; into->size() < limit && i < limit; ++i) {
    DWORD nameLength = static_cast<DWORD>(name.size()), type = 0, size = 0;
    LONG r = RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type, nullptr, &size);
    if (r != ERROR_SUCCESS && r != ERROR_MORE_DATA) break;
    Entry e;
    e.type = type;
    if (size <= kLargestKept) {
      data.assign(size, 0);
      DWORD got = size;
      // The first call replaced the buffer's capacity with the name's length, so it is set again
      // before the second.
      nameLength = static_cast<DWORD>(name.size());
      if (RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type, data.data(), &got) ==
          ERROR_SUCCESS)
        e.data.assign(data.begin(), data.begin() + got);
    } else {
      // The size's own four bytes stand in for the data, so large values compare equal when type
      // and size agree.
      e.data.assign(reinterpret_cast<BYTE*>(&size), reinterpret_cast<BYTE*>(&size) + 4);
    }
    (*into)[full + L"|" + Lower(std::wstring(name.data(), nameLength))] = e;
  }
}

}  // namespace

void Take(HKEY root, const wchar_t* rootName, const std::wstring& path,
          const std::vector<std::wstring>& skip, size_t limit, Snapshot* into) {
  std::wstring full = Lower(std::wstring(rootName) + (path.empty() ? L"" : L"\\" + path));
  for (const std::wstring& s : skip)
    if (full == s) return;
  HKEY key;
  if (RegOpenKeyExW(root, path.empty() ? nullptr : path.c_str(), 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return;
  Entry k;
  k.isKey = true;
  (*into)[full] = k;
  Values(key, full, limit, into);
  // Names are gathered and the key closed before descending, so a deep tree holds one handle at a
  // time.
  std::vector<std::wstring> children;
  wchar_t name[512];
  for (DWORD i = 0; into->size() + children.size() < limit; ++i) {
    DWORD length = 512;
    LONG r = RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (r != ERROR_SUCCESS) break;
    children.push_back(std::wstring(name, length));
  }
  RegCloseKey(key);
  for (const std::wstring& c : children)
    Take(root, rootName, path.empty() ? c : path + L"\\" + c, skip, limit, into);
}

}  // namespace whole
