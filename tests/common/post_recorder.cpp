#include "post_recorder.h"

namespace {

using PostFunction = BOOL(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
using SetValueFunction = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, DWORD, const BYTE*, DWORD);
PostFunction g_realPost = nullptr;
SetValueFunction g_realSetValue = nullptr;
std::vector<PostedMessage>* g_posts = nullptr;
std::vector<std::wstring>* g_values = nullptr;

BOOL WINAPI RecordPost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (g_posts) g_posts->push_back({window, message, wParam, lParam});
  return g_realPost(window, message, wParam, lParam);
}

LONG WINAPI RecordSetValue(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data,
                           DWORD bytes) {
  if (g_values) g_values->push_back(name ? name : L"");
  return g_realSetValue(key, name, reserved, type, data, bytes);
}

// Swaps every import slot of this program that holds `from` for `to`.
bool Swap(void* from, void* to) {
  if (!from) return false;
  BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!dir.VirtualAddress) return false;
  bool swapped = false;
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
       d->Name; ++d) {
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
         slot->u1.Function; ++slot) {
      if (reinterpret_cast<void*>(slot->u1.Function) != from) continue;
      DWORD old;
      VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), PAGE_READWRITE, &old);
      slot->u1.Function = reinterpret_cast<ULONG_PTR>(to);
      VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), old, &old);
      swapped = true;
    }
  }
  return swapped;
}

template <typename F>
F Find(const wchar_t* library, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(library), name)));
}

}  // namespace

PostRecorder::PostRecorder() : patched_(false) {
  g_realPost = Find<PostFunction>(L"user32.dll", "PostMessageW");
  g_realSetValue = Find<SetValueFunction>(L"advapi32.dll", "RegSetValueExW");
  g_posts = new std::vector<PostedMessage>;
  g_values = new std::vector<std::wstring>;
  patched_ = Swap(reinterpret_cast<void*>(g_realPost), reinterpret_cast<void*>(&RecordPost)) &&
             Swap(reinterpret_cast<void*>(g_realSetValue), reinterpret_cast<void*>(&RecordSetValue));
}

PostRecorder::~PostRecorder() {
  Swap(reinterpret_cast<void*>(&RecordPost), reinterpret_cast<void*>(g_realPost));
  Swap(reinterpret_cast<void*>(&RecordSetValue), reinterpret_cast<void*>(g_realSetValue));
  delete g_posts;
  g_posts = nullptr;
  delete g_values;
  g_values = nullptr;
}

std::vector<PostedMessage> PostRecorder::Taken() {
  std::vector<PostedMessage> taken;
  if (g_posts) taken.swap(*g_posts);
  return taken;
}

std::vector<std::wstring> PostRecorder::ValuesWritten() {
  std::vector<std::wstring> taken;
  if (g_values) taken.swap(*g_values);
  return taken;
}
