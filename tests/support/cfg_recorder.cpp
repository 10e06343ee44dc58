/*
 * Swaps a recording program in for a folder's Cfg.exe while one object lives, and reads what it
 * noted from the registry. The constructor clears the key before copying the recorder in, so
 * earlier notes cannot count; the destructor puts back the kept program and clears the key again.
 */
#include "cfg_recorder.h"

#include "tests/support/files.h"

namespace handheld {

namespace {

const wchar_t kCfgKey[] = L"Software\\Lumora Tests\\Cfg";

}  // namespace

CfgRecorder::CfgRecorder(const std::wstring& folder) {
  RegDeleteTreeW(HKEY_CURRENT_USER, kCfgKey);
  target_ = folder + L"Cfg.exe";
  kept_ = folder + L"Cfg.exe.kept";
  // An emptied kept_ tells the destructor that there was no program to move back.
  if (GetFileAttributesW(target_.c_str()) != INVALID_FILE_ATTRIBUTES)
    MoveFileExW(target_.c_str(), kept_.c_str(), MOVEFILE_REPLACE_EXISTING);
  else
    kept_.clear();
  CopyFileW((TestFolder() + L"cfg_recorder.exe").c_str(), target_.c_str(), FALSE);
}

CfgRecorder::~CfgRecorder() {
  for (int i = 0; i < 50 && !DeleteFileW(target_.c_str()); ++i) Sleep(20);  // may still run
  if (!kept_.empty()) MoveFileExW(kept_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING);
  RegDeleteTreeW(HKEY_CURRENT_USER, kCfgKey);
}

int CfgRecorder::Starts() const {
  DWORD starts = 0, size = sizeof(starts);
  RegGetValueW(HKEY_CURRENT_USER, kCfgKey, L"Starts", RRF_RT_REG_DWORD, nullptr, &starts, &size);
  return static_cast<int>(starts);
}

std::wstring CfgRecorder::WaitForStart(DWORD milliseconds, DWORD* arguments) {
  for (DWORD waited = 0;; waited += 20) {
    wchar_t path[MAX_PATH] = {};
    DWORD size = sizeof(path);
    if (RegGetValueW(HKEY_CURRENT_USER, kCfgKey, L"Path", RRF_RT_REG_SZ, nullptr, path, &size) ==
        ERROR_SUCCESS) {
      if (arguments) {
        DWORD n = 0, s = sizeof(n);
        RegGetValueW(HKEY_CURRENT_USER, kCfgKey, L"Args", RRF_RT_REG_DWORD, nullptr, &n, &s);
        *arguments = n;
      }
      return path;
    }
    // The look comes before this check, so a wait of 0 still reads the key once.
    if (waited >= milliseconds) return L"";
    Sleep(20);
  }
}

}  // namespace handheld
