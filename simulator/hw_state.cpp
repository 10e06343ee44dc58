#include "hw_state.h"

#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

namespace hw {

namespace {

const wchar_t kStateFile[] = L"C:\\handheld\\state.txt";
const wchar_t kRecordFile[] = L"C:\\handheld\\calls.log";

void Copy(wchar_t* dst, size_t cap, const wchar_t* src) {
  wcsncpy(dst, src, cap - 1);
  dst[cap - 1] = 0;
}

struct Field {
  const wchar_t* name;
  int kind;  // 0 int, 1 dword, 2 text
  size_t offset;
  size_t cap;
};

#define INT_FIELD(n, m) {n, 0, offsetof(State, m), 0}
#define DW_FIELD(n, m) {n, 1, offsetof(State, m), 0}
#define TXT_FIELD(n, m) {n, 2, offsetof(State, m), sizeof(State::m) / sizeof(wchar_t)}
const Field kFields[] = {
    INT_FIELD(L"power", power),
    TXT_FIELD(L"oem", oem),
    DW_FIELD(L"panel", panel),
    INT_FIELD(L"bkl1", bkl1),
    INT_FIELD(L"escape", escape),
    INT_FIELD(L"backlight-driver", driver),
    INT_FIELD(L"ipaq", ipaq),
    INT_FIELD(L"ceddk", ceddk),
    DW_FIELD(L"bkl1-setting", bkl1Setting),
    DW_FIELD(L"bkl1-answer", bkl1Answer),
    DW_FIELD(L"ipaq-power", ipaqPower),
    DW_FIELD(L"ipaq-battery", ipaqBattery),
    DW_FIELD(L"pwm", pwm),
    INT_FIELD(L"driver-root", driverRoot),
    TXT_FIELD(L"driver-key", driverKey),
    TXT_FIELD(L"driver-battery", driverBattery),
    TXT_FIELD(L"driver-power", driverPower),
    INT_FIELD(L"screen-width", screenWidth),
    INT_FIELD(L"screen-height", screenHeight),
};

}  // namespace

void Defaults(State* s) {
  memset(s, 0, sizeof(*s));
  s->power = kBattery;
  Copy(s->oem, 64, L"ORVANE HANDHELD");
  s->bkl1 = s->escape = s->driver = s->ipaq = s->ceddk = 1;
  s->bkl1Setting = 5;
  s->bkl1Answer = kNoAnswer;
  s->panel = 5;
  s->ipaqPower = s->ipaqBattery = 5;
  s->pwm = 5;
  // The platform driver of most devices reads these (the fallback preset).
  s->driverRoot = 0;
  Copy(s->driverKey, 96, L"ControlPanel\\BackLight");
  Copy(s->driverBattery, 48, L"Brightness");
  Copy(s->driverPower, 48, L"ACBrightness");
  s->screenWidth = 240;
  s->screenHeight = 320;
}

Lock::Lock() {
  mutex_ = CreateMutexW(nullptr, FALSE, L"HandheldHardwareLock");
  if (mutex_) WaitForSingleObject(mutex_, 5000);
}

Lock::~Lock() {
  if (mutex_) {
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }
}

const wchar_t* Folder() { return L"C:\\handheld\\"; }

bool OnExternal(const State& s) {
  return s.power == kExternal || s.power == kUnknown;
}

bool Load(State* s) {
  Defaults(s);
  FILE* f = _wfopen(kStateFile, L"rt, ccs=UTF-8");
  if (!f) return false;
  wchar_t line[256];
  for (int n = 0; n < 64 && fgetws(line, 256, f); ++n) {
    wchar_t* eq = wcschr(line, L'=');
    if (!eq) continue;
    *eq = 0;
    wchar_t* value = eq + 1;
    value[wcscspn(value, L"\r\n")] = 0;
    for (const Field& fd : kFields) {
      if (wcscmp(fd.name, line) != 0) continue;
      char* base = reinterpret_cast<char*>(s) + fd.offset;
      if (fd.kind == 0)
        *reinterpret_cast<int*>(base) = static_cast<int>(wcstol(value, nullptr, 10));
      else if (fd.kind == 1)
        *reinterpret_cast<DWORD*>(base) = static_cast<DWORD>(wcstoul(value, nullptr, 10));
      else
        Copy(reinterpret_cast<wchar_t*>(base), fd.cap, value);
    }
  }
  fclose(f);
  return true;
}

bool Save(const State& s) {
  CreateDirectoryW(L"C:\\handheld", nullptr);
  FILE* f = _wfopen(kStateFile, L"wt, ccs=UTF-8");
  if (!f) return false;
  for (const Field& fd : kFields) {
    const char* base = reinterpret_cast<const char*>(&s) + fd.offset;
    if (fd.kind == 0)
      fwprintf(f, L"%ls=%d\n", fd.name, *reinterpret_cast<const int*>(base));
    else if (fd.kind == 1)
      fwprintf(f, L"%ls=%lu\n", fd.name,
               static_cast<unsigned long>(*reinterpret_cast<const DWORD*>(base)));
    else
      fwprintf(f, L"%ls=%ls\n", fd.name, reinterpret_cast<const wchar_t*>(base));
  }
  fclose(f);
  return true;
}

void Record(const wchar_t* format, ...) {
  wchar_t line[512];
  va_list args;
  va_start(args, format);
  _vsnwprintf(line, 511, format, args);
  va_end(args);
  line[511] = 0;
  // Appends from two processes may overwrite each other unless they take
  // turns; the lock is the same mutex callers may hold already.
  Lock lock;
  CreateDirectoryW(L"C:\\handheld", nullptr);
  FILE* f = _wfopen(kRecordFile, L"at, ccs=UTF-8");
  if (!f) return;
  fwprintf(f, L"%ls\n", line);
  fclose(f);
}

void ClearRecord() {
  Lock lock;
  FILE* f = _wfopen(kRecordFile, L"wt, ccs=UTF-8");
  if (f) fclose(f);
}

}  // namespace hw
