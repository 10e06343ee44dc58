/*
 * Routes four GDI calls of the main module through wrappers by patching its import slots. Each
 * wrapper calls the real function through a saved pointer and updates one shared set of live
 * handles, plus a font counter. Install has to succeed first; then Reset, the code under test and
 * the two getters follow in that order. Nothing is locked, so all of this belongs on one thread.
 */
#include "gdi_watch.h"

#include <string.h>

#include <set>

namespace gdi_watch {
namespace {

typedef HFONT(WINAPI* CreateFontFn)(const LOGFONTW*);
typedef HPEN(WINAPI* CreatePenFn)(int, int, COLORREF);
typedef HBRUSH(WINAPI* CreateBrushFn)(COLORREF);
typedef BOOL(WINAPI* DeleteFn)(HGDIOBJ);

CreateFontFn realCreateFont;
CreatePenFn realCreatePen;
CreateBrushFn realCreateBrush;
DeleteFn realDelete;
std::set<HGDIOBJ> alive;
int fonts;

HFONT WINAPI WatchedCreateFont(const LOGFONTW* lf) {
  HFONT f = realCreateFont(lf);
  // Counts calls, so a failed creation raises this number but not Alive.
  ++fonts;
  if (f) alive.insert(f);
  return f;
}
HPEN WINAPI WatchedCreatePen(int style, int width, COLORREF color) {
  HPEN p = realCreatePen(style, width, color);
  if (p) alive.insert(p);
  return p;
}
HBRUSH WINAPI WatchedCreateBrush(COLORREF color) {
  HBRUSH b = realCreateBrush(color);
  if (b) alive.insert(b);
  return b;
}
BOOL WINAPI WatchedDelete(HGDIOBJ object) {
  // Erasing a handle not in the set does nothing: a pen made before Reset and deleted after it
  // leaves Alive at 0, not -1.
  alive.erase(object);
  return realDelete(object);
}

// Replaces this program's import of dll!name; answers the original.
void* Redirect(const char* dll, const char* name, void* replacement) {
  BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!dir.VirtualAddress) return nullptr;
  for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
       imp->Name; ++imp) {
    if (_stricmp(reinterpret_cast<char*>(base + imp->Name), dll) != 0) continue;
    // Once loaded, the FirstThunk slots hold addresses, so names are read from this parallel
    // table, entry by entry.
    if (!imp->OriginalFirstThunk) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (strcmp(reinterpret_cast<char*>(byName->Name), name) != 0) continue;
      DWORD old;
      // The import table may sit in read-only memory, where the write would fault.
      if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old))
        return nullptr;
      void* original = reinterpret_cast<void*>(slots->u1.Function);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
      return original;
    }
  }
  return nullptr;
}

template <typename Fn>
bool Hook(const char* name, Fn replacement, Fn* original) {
  // A second Redirect would return the wrapper itself as the original, and the wrapper would then
  // call itself endlessly.
  if (*original) return true;
  *original = reinterpret_cast<Fn>(Redirect("gdi32.dll", name, reinterpret_cast<void*>(replacement)));
  return *original != nullptr;
}

}  // namespace

bool Install() {
  // Stops at the first failure; hooks already set stay, and a later call skips them.
  return Hook("CreateFontIndirectW", WatchedCreateFont, &realCreateFont) &&
         Hook("CreatePen", WatchedCreatePen, &realCreatePen) &&
         Hook("CreateSolidBrush", WatchedCreateBrush, &realCreateBrush) &&
         Hook("DeleteObject", WatchedDelete, &realDelete);
}

void Reset() {
  alive.clear();
  fonts = 0;
}

int FontsCreated() { return fonts; }
int Alive() { return static_cast<int>(alive.size()); }

}  // namespace gdi_watch
