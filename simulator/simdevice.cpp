// The handheld's device layer: the "BKL1:" backlight stream driver, the
// display driver's backlight escape, the power status and the OEM name.
// Every call is recorded with its arguments.
#include <string.h>
#include <wchar.h>

#include "hw_state.h"
#include "panel.h"

namespace {

const DWORD kStreamCode = 0x3000014;
const int kMaxOpen = 16;
HANDLE g_open[kMaxOpen];  // this process's open "BKL1:" handles

int Slot(HANDLE h) {
  for (int i = 0; i < kMaxOpen; ++i)
    if (h && g_open[i] == h) return i;
  return -1;
}

void Words(wchar_t* out, size_t cap, const void* data, DWORD size) {
  out[0] = 0;
  if (!data) {
    wcsncpy(out, L"-", cap);
    return;
  }
  const BYTE* b = static_cast<const BYTE*>(data);
  size_t used = 0;
  for (DWORD i = 0; i + 4 <= size && i < 64; i += 4) {
    DWORD w = 0;
    memcpy(&w, b + i, 4);
    int n = _snwprintf(out + used, cap - used - 1, i ? L",%lu" : L"%lu",
                       static_cast<unsigned long>(w));
    if (n < 0) break;
    used += static_cast<size_t>(n);
  }
  out[cap - 1] = 0;
}

DWORD Word(const void* data, DWORD index) {
  DWORD w = 0;
  memcpy(&w, static_cast<const BYTE*>(data) + 4 * index, 4);
  return w;
}

// The stream driver's own scale: command 12 sets, 11 answers in the record.
bool DriveStream(hw::State* s, void* in, DWORD inSize) {
  if (!in || inSize < 8) return false;
  DWORD command = Word(in, 0);
  if (command == 11) {
    memcpy(static_cast<BYTE*>(in) + 4, &s->bkl1Setting, 4);
    return true;
  }
  if (command != 12) return false;
  DWORD setting = Word(in, 1);
  if (s->model) {
    if (setting > 10 || !hw::TakeLevel(s, 10 - setting)) return false;
  } else {
    s->panel = setting <= 10 ? 10 - setting : 0;
  }
  s->bkl1Setting = setting;
  return true;
}

// What a call does to the panel; false when the driver ignored it. The
// generic handheld's driver takes every form of level; a model's only the
// form and control codes of its own (the code for the power source it runs
// on), with no effect of calls that carry no level in.
bool Drive(hw::State* s, DWORD code, void* in, DWORD inSize) {
  if (!s->model) {
    if (code == kStreamCode && in && inSize >= 8) DriveStream(s, in, inSize);
    else if (in && inSize == 4) s->panel = hw::PanelFromSent(Word(in, 0));
    else if (in && inSize >= 8 && Word(in, 0) == 2) s->panel = hw::PanelFromSent(Word(in, 1));
    return true;
  }
  int kind = s->bkl1Kind;
  if (kind == hw::kBkl1Stream) return code == kStreamCode && DriveStream(s, in, inSize);
  DWORD own = hw::OnExternal(*s) ? s->bkl1PowerCode : s->bkl1BatteryCode;
  if (code != own) return false;
  if (kind == hw::kBkl1LevelCalls) {
    if (!in && inSize == 0) return true;  // the query half: nothing to take
    return in && inSize == 4 && hw::TakeSent(s, Word(in, 0));
  }
  if (kind == hw::kBkl1Command)
    return in && inSize == 8 && Word(in, 0) == 2 && hw::TakeSent(s, Word(in, 1));
  return in && inSize == 4 && hw::TakeSent(s, Word(in, 0));
}

}  // namespace

extern "C" {

__declspec(dllexport) HANDLE WINAPI SimDeviceOpen(LPCWSTR name, DWORD access,
                                                  DWORD share, DWORD creation) {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  bool known = _wcsicmp(name, L"BKL1:") == 0 && s.bkl1;
  hw::Record(L"CreateFile %ls access=0x%lX share=0x%lX creation=%lu%ls", name,
             static_cast<unsigned long>(access), static_cast<unsigned long>(share),
             static_cast<unsigned long>(creation), known ? L"" : L" -> missing");
  int slot = Slot(nullptr);
  for (int i = 0; i < kMaxOpen && slot < 0; ++i)
    if (!g_open[i]) slot = i;
  if (!known || slot < 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  g_open[slot] = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // a real token
  return g_open[slot] ? g_open[slot] : INVALID_HANDLE_VALUE;
}

__declspec(dllexport) BOOL WINAPI SimDeviceIoControl(HANDLE device, DWORD code,
                                                     LPVOID in, DWORD inSize,
                                                     LPVOID out, DWORD outSize,
                                                     LPDWORD returned) {
  if (Slot(device) < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  wchar_t words[160];
  Words(words, 160, in, inSize);
  if (returned) *returned = 0;
  // A driver that answers (bkl1-answer) puts its level in a 4-byte output
  // buffer of any code but 0x3000014, which answers in its input record.
  bool answers = s.bkl1Answer != hw::kNoAnswer && code != kStreamCode && out && outSize >= 4;
  wchar_t answered[32] = L"";
  if (answers) {
    memcpy(out, &s.bkl1Answer, 4);
    if (returned) *returned = 4;
    _snwprintf(answered, 31, L" out=%lu", static_cast<unsigned long>(s.bkl1Answer));
  }
  bool taken = Drive(&s, code, in, inSize);
  hw::Record(L"DeviceIoControl BKL1: code=0x%lX in=%ls insize=%lu outsize=%lu%ls%ls",
             static_cast<unsigned long>(code), words,
             static_cast<unsigned long>(inSize), static_cast<unsigned long>(outSize), answered,
             taken ? L"" : L" -> ignored");
  hw::Save(s);
  return TRUE;
}

__declspec(dllexport) BOOL WINAPI SimDeviceClose(HANDLE device) {
  int slot = Slot(device);
  if (slot < 0) return FALSE;
  hw::Lock lock;
  hw::Record(L"CloseHandle BKL1:");
  CloseHandle(g_open[slot]);
  g_open[slot] = nullptr;
  return TRUE;
}

__declspec(dllexport) int WINAPI SimDisplayEscape(int escape, int inSize,
                                                  LPCSTR in, int outSize,
                                                  LPSTR out) {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  wchar_t words[160];
  Words(words, 160, in, inSize > 0 ? static_cast<DWORD>(inSize) : 0);
  bool level = s.escape && in && inSize >= 8 && Word(in, 0) == 3;
  bool taken = level && hw::TakeSent(&s, Word(in, 1));
  hw::Record(L"ExtEscape %d in=%ls insize=%d outsize=%d%ls", escape, words, inSize, outSize,
             !s.escape ? L" -> unsupported" : s.model && !taken ? L" -> ignored" : L"");
  if (!s.escape) return 0;
  if (taken) hw::Save(s);
  if (out && outSize >= 4) memset(out, 0, 4);
  return 1;
}

__declspec(dllexport) BOOL WINAPI SimPowerStatus(BYTE* acLineStatus) {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  static const BYTE kLine[] = {0, 1, 255, 0};
  BOOL ok = s.power != hw::kFail;
  hw::Record(ok ? L"GetSystemPowerStatusEx ac=%d" : L"GetSystemPowerStatusEx -> fail",
             kLine[s.power & 3]);
  if (ok) *acLineStatus = kLine[s.power & 3];
  return ok;
}

// As a device's platform answers it: the size is in bytes; a buffer too
// small for the whole name gets nothing and ERROR_INSUFFICIENT_BUFFER. A
// platform that leaves out the terminator needs no room for it.
__declspec(dllexport) BOOL WINAPI SimOemInfo(LPWSTR buffer, UINT bytes) {
  hw::Lock lock;
  hw::State s;
  hw::Load(&s);
  size_t chars = bytes / sizeof(wchar_t);
  size_t units = wcsnlen(s.oem, sizeof(s.oem) / sizeof(wchar_t));
  size_t need = s.oemUnterminated ? units : units + 1;
  if (!buffer || need > chars) {
    hw::Record(L"SystemParametersInfo SPI_GETOEMINFO bytes=%u -> too small", bytes);
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  hw::Record(L"SystemParametersInfo SPI_GETOEMINFO bytes=%u", bytes);
  memcpy(buffer, s.oem, need * sizeof(wchar_t));
  return TRUE;
}

}  // extern "C"
