/*
 * Loads a module as data, so that none of its code runs, and copies resources out of it. Strings
 * lists the string-table blocks by number, fetches each through Resource and decodes it as 16-bit
 * words. A module that did not load gives empty results throughout.
 */
#include "tests/support/module_resources.h"

#include <string.h>

namespace handheld {

namespace {

// An integer name carries its number in the pointer itself; a real string name is no block number
// and is passed over.
BOOL CALLBACK AddBlock(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
  if (IS_INTRESOURCE(name))
    reinterpret_cast<std::vector<UINT>*>(list)->push_back(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)));
  return TRUE;
}

}  // namespace

ResourceModule::ResourceModule(const std::wstring& path)
    : module_(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}

ResourceModule::~ResourceModule() {
  if (module_) FreeLibrary(module_);
}

std::vector<BYTE> ResourceModule::Resource(LPCWSTR name, LPCWSTR type) const {
  HRSRC found = module_ ? FindResourceW(module_, name, type) : nullptr;
  if (!found) return {};
  const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(module_, found)));
  // The locked bytes belong to the loaded module, so the copy is what may outlive this object.
  return p ? std::vector<BYTE>(p, p + SizeofResource(module_, found)) : std::vector<BYTE>();
}

std::map<UINT, std::wstring> ResourceModule::Strings() const {
  std::map<UINT, std::wstring> texts;
  std::vector<UINT> blocks;
  if (module_) EnumResourceNamesW(module_, RT_STRING, AddBlock, reinterpret_cast<LONG_PTR>(&blocks));
  for (UINT block : blocks) {
    // Block b holds ids 16 * (b - 1) to 16 * (b - 1) + 15, each a count
    // and that many units.
    std::vector<WORD> w = Words(Resource(MAKEINTRESOURCEW(block), RT_STRING));
    size_t at = 0;
    for (UINT i = 0; i < 16 && at < w.size(); ++i) {
      size_t units = w[at++];
      // A count that runs past the block's end is cut to the words left, which keeps the read
      // inside w.
      if (units > w.size() - at) units = w.size() - at;
      // Block 3, entry 2 is id 16 * 2 + 2 = 34.
      if (units) texts[16 * (block - 1) + i] = std::wstring(reinterpret_cast<const wchar_t*>(&w[at]), units);
      at += units;
    }
  }
  return texts;
}

std::vector<WORD> Words(const std::vector<BYTE>& bytes) {
  std::vector<WORD> w(bytes.size() / 2);
  if (!w.empty()) memcpy(w.data(), bytes.data(), w.size() * 2);
  return w;
}

}  // namespace handheld
