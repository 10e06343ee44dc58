/*
 * Walks the import tables of the running program's own image and overwrites function pointers in
 * place, so calling SwapImport again with the two arguments exchanged undoes a swap.
 * SystemFunction supplies the pointer to look for, and its null is answered with false.
 */
#include "import_swap.h"

namespace handheld {

bool SwapImport(void* from, void* to) {
  if (!from) return false;
  BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!dir.VirtualAddress) return false;
  bool swapped = false;
  // Both lists end with a zeroed entry, not a count, hence the tests on Name and Function.
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
       d->Name; ++d) {
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
         slot->u1.Function; ++slot) {
      if (reinterpret_cast<void*>(slot->u1.Function) != from) continue;
      DWORD old;
      // The page may be read-only, so it is opened for the store and then given back its old
      // protection.
      VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), PAGE_READWRITE, &old);
      slot->u1.Function = reinterpret_cast<ULONG_PTR>(to);
      VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), old, &old);
      swapped = true;
    }
  }
  return swapped;
}

void* SystemFunction(const wchar_t* library, const char* name) {
  HMODULE module = GetModuleHandleW(library);
  if (!module) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module, name));
}

}  // namespace handheld
