// Carries the shell's reload notice to the Today screen.
//
// On a Windows Mobile handheld the desktop window is the shell's, so a
// program tells the Today screen to reload its items with
// PostMessage(GetDesktopWindow(), WM_WININICHANGE, 0xF2, 0). On Wine the
// desktop window belongs to explorer.exe, and Wine refuses to post
// WM_WININICHANGE at all (its lParam may carry a text pointer, so the post
// fails with ERROR_MESSAGE_SYNC_ONLY before anything is queued). No window
// of ours can receive it; the call has to be met inside the calling process.
//
// So the Today screen sets a WH_GETMESSAGE hook for every thread of the
// handheld's desktop. Wine loads this library into each process there the
// first time one of its threads retrieves a message; the hook then points
// the process's own imports of PostMessageW (program and libraries outside
// the Windows folder) at Post below. Post passes every call through
// unchanged, and only when Wine refuses a WM_WININICHANGE for the desktop
// window does it hand the notice to the Today screen as kDesktopNotice,
// answering success as the device would.
#include "today_shell.h"  // windows.h first: psapi.h needs its types

#include "caption_style.h"

#include <psapi.h>
#include <wchar.h>

namespace {

using PostFunction = BOOL(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
PostFunction g_post = nullptr;
HMODULE g_self = nullptr;
LONG g_patched = 0;

BOOL WINAPI Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (g_post(window, message, wParam, lParam)) return TRUE;
  DWORD error = GetLastError();
  if (error == ERROR_MESSAGE_SYNC_ONLY && message == WM_WININICHANGE && lParam == 0 &&
      window == GetDesktopWindow()) {
    HWND shell = FindWindowW(today::kWindowClass, nullptr);
    if (shell && g_post(shell, today::kDesktopNotice, wParam, 0)) return TRUE;
  }
  SetLastError(error);
  return FALSE;
}

// Points the import table entries of one module that hold `from` at `to`.
void PatchImports(HMODULE module, void* from, void* to) {
  BYTE* base = reinterpret_cast<BYTE*>(module);
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return;
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return;
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!dir.VirtualAddress || dir.Size < sizeof(IMAGE_IMPORT_DESCRIPTOR)) return;
  auto* imports = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
  DWORD libraries = dir.Size / sizeof(IMAGE_IMPORT_DESCRIPTOR);
  for (DWORD i = 0; i < libraries && imports[i].Name; ++i) {
    auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imports[i].FirstThunk);
    for (int j = 0; j < 8192 && slot[j].u1.Function; ++j) {
      if (reinterpret_cast<void*>(slot[j].u1.Function) != from) continue;
      DWORD old;
      if (!VirtualProtect(&slot[j].u1.Function, sizeof(slot[j].u1.Function), PAGE_READWRITE, &old))
        continue;
      slot[j].u1.Function = reinterpret_cast<ULONG_PTR>(to);
      VirtualProtect(&slot[j].u1.Function, sizeof(slot[j].u1.Function), old, &old);
    }
  }
}

void PatchProcess() {
  // Patched imports point into this library: it must never be unloaded.
  HMODULE pinned = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                          reinterpret_cast<LPCWSTR>(&Post), &pinned))
    return;
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (!user32) return;
  g_post = reinterpret_cast<PostFunction>(
      reinterpret_cast<void*>(GetProcAddress(user32, "PostMessageW")));
  if (!g_post) return;
  wchar_t windows[MAX_PATH];
  UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
  if (!n || n >= MAX_PATH) return;
  HMODULE modules[256];
  DWORD bytes = 0;
  if (!K32EnumProcessModules(GetCurrentProcess(), modules, sizeof(modules), &bytes)) return;
  DWORD count = bytes / sizeof(HMODULE);
  if (count > 256) count = 256;
  for (DWORD i = 0; i < count; ++i) {
    if (modules[i] == g_self) continue;
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(modules[i], path, MAX_PATH);
    if (!length || length >= MAX_PATH) continue;
    if (!_wcsnicmp(path, windows, n) && path[n] == L'\\') continue;  // the system's own
    PatchImports(modules[i], reinterpret_cast<void*>(g_post), reinterpret_cast<void*>(&Post));
  }
}

}  // namespace

// Patched on the first message, outside the loader lock. Each message's
// window also gets its caption as a device draws it.
extern "C" __declspec(dllexport) LRESULT CALLBACK TodayGetMessageHook(int code, WPARAM wParam,
                                                                      LPARAM lParam) {
  if (!InterlockedExchange(&g_patched, 1)) PatchProcess();
  if (code == HC_ACTION && lParam) today::KeepProgramIconOffCaption(*reinterpret_cast<const MSG*>(lParam));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_self = instance;
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}
