#include "post_recorder.h"

#include "tests/support/import_swap.h"

using handheld::SwapImport;
using handheld::SystemFunction;

namespace {

using PostFunction = BOOL(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
using SetValueFunction = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, DWORD, const BYTE*, DWORD);
PostFunction g_realPost = nullptr;
SetValueFunction g_realSetValue = nullptr;
std::vector<PostedMessage>* g_posts = nullptr;
std::vector<std::wstring>* g_values = nullptr;

BOOL WINAPI RecordPost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Noted before the call, so a post the system refuses is still listed, and the caller gets the
  // real result.
  if (g_posts) g_posts->push_back({window, message, wParam, lParam});
  return g_realPost(window, message, wParam, lParam);
}

LONG WINAPI RecordSetValue(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data,
                           DWORD bytes) {
  // A null name, meaning the key's default value, is listed as an empty string.
  if (g_values) g_values->push_back(name ? name : L"");
  return g_realSetValue(key, name, reserved, type, data, bytes);
}

}  // namespace

PostRecorder::PostRecorder() : patched_(false) {
  g_realPost = reinterpret_cast<PostFunction>(SystemFunction(L"user32.dll", "PostMessageW"));
  g_realSetValue = reinterpret_cast<SetValueFunction>(SystemFunction(L"advapi32.dll", "RegSetValueExW"));
  g_posts = new std::vector<PostedMessage>;
  g_values = new std::vector<std::wstring>;
  // True only if both swaps succeed; if the first fails, the second is not tried.
  patched_ = SwapImport(reinterpret_cast<void*>(g_realPost), reinterpret_cast<void*>(&RecordPost)) &&
             SwapImport(reinterpret_cast<void*>(g_realSetValue), reinterpret_cast<void*>(&RecordSetValue));
}

PostRecorder::~PostRecorder() {
  // Imports go back before the lists are deleted, so later calls bypass the recorders.
  SwapImport(reinterpret_cast<void*>(&RecordPost), reinterpret_cast<void*>(g_realPost));
  SwapImport(reinterpret_cast<void*>(&RecordSetValue), reinterpret_cast<void*>(g_realSetValue));
  delete g_posts;
  g_posts = nullptr;
  delete g_values;
  g_values = nullptr;
}

std::vector<PostedMessage> PostRecorder::Taken() {
  std::vector<PostedMessage> taken;
  // Swapping empties the shared list: after two posts, one call returns both and the next returns
  // none.
  if (g_posts) taken.swap(*g_posts);
  return taken;
}

std::vector<std::wstring> PostRecorder::ValuesWritten() {
  std::vector<std::wstring> taken;
  if (g_values) taken.swap(*g_values);
  return taken;
}
