// A program's or library's resources read as data, the way the shell, the
// dialog manager and the language record find them.
#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace handheld {

class ResourceModule {
 public:
  explicit ResourceModule(const std::wstring& path);
  ~ResourceModule();
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  HMODULE get() const { return module_; }
  // The resource's bytes; empty when there is none.
  std::vector<BYTE> Resource(LPCWSTR name, LPCWSTR type) const;
  // Every non-empty string-table entry by id, its units as stored (an
  // explicit terminator kept).
  std::map<UINT, std::wstring> Strings() const;

 private:
  HMODULE module_;
};

// Bytes as 16-bit words; an odd last byte is dropped.
std::vector<WORD> Words(const std::vector<BYTE>& bytes);

}  // namespace handheld
