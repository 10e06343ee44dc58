#include "hw_state.h"

#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

namespace hw {

namespace {

const wchar_t kFolder[] = L"C:\\handheld";
const wchar_t kStateFile[] = L"C:\\handheld\\state.txt";
const wchar_t kRecordFile[] = L"C:\\handheld\\calls.log";
const int kLineUnits = 512;
// Record lines held in memory between write-outs; a full record is written
// out by the call that finds it full.
const DWORD kRecordUnits = 256 * 1024;

// What every process maps. Its size names the file, so a build with another
// layout of State uses a file of its own instead of misreading this one.
struct Shared {
  volatile LONG lockOwner;  // thread id of the holder of Lock, 0 when free
  LONG stateValid;
  State state;
  DWORD recordUsed;  // UTF-16 units in record
  wchar_t record[kRecordUnits + 1];  // terminated after the last line
};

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
    INT_FIELD(L"oem-unterminated", oemUnterminated),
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
    INT_FIELD(L"sip", sip),
    INT_FIELD(L"model", model),
    INT_FIELD(L"bkl1-kind", bkl1Kind),
    DW_FIELD(L"bkl1-battery-code", bkl1BatteryCode),
    DW_FIELD(L"bkl1-power-code", bkl1PowerCode),
    DW_FIELD(L"addend", addend),
    DW_FIELD(L"min-level", minLevel),
    DW_FIELD(L"max-level", maxLevel),
};

// The text form, read once when a handheld's memory is first mapped, so a
// handheld laid out by an earlier build keeps its components and screen.
bool ReadStateFile(State* s) {
  FILE* f = _wfopen(kStateFile, L"rt, ccs=UTF-8");
  if (!f) return false;
  wchar_t line[kLineUnits];
  for (int n = 0; n < 64 && fgetws(line, kLineUnits, f); ++n) {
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

bool WriteStateFile(const State& s) {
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

Shared* g_shared;

// Maps the handheld's memory on a process's first use; kept for the
// process, as hardware stays mapped. Mapping needs no lock: every process
// maps the same file, which starts as zeros.
Shared* Map() {
  if (g_shared) return g_shared;
  wchar_t path[MAX_PATH];
  _snwprintf(path, MAX_PATH, L"%ls\\hardware-%u.bin", kFolder,
             static_cast<unsigned>(sizeof(Shared)));
  path[MAX_PATH - 1] = 0;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 2 && file == INVALID_HANDLE_VALUE; ++attempt) {
    if (attempt) CreateDirectoryW(kFolder, nullptr);
    file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READWRITE, 0,
                                      static_cast<DWORD>(sizeof(Shared)), nullptr);
  CloseHandle(file);
  if (!mapping) return nullptr;
  g_shared = static_cast<Shared*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(Shared)));
  CloseHandle(mapping);  // the view keeps the mapping
  return g_shared;
}

// True when the thread that holds the lock has ended (killed by a test's
// time-out, say), so its lock may be taken over.
bool OwnerGone(LONG owner) {
  HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, static_cast<DWORD>(owner));
  if (!thread) return true;
  bool gone = WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
  CloseHandle(thread);
  return gone;
}

// A lock word in the shared memory, holding the owner's thread id: taking
// and giving it back costs no call into the system, unlike a named mutex.
// Holders keep it for microseconds, so a waiter yields before it sleeps.
bool TakeLock(Shared* m, LONG self) {
  DWORD start = GetTickCount(), looked = 0;
  for (DWORD spins = 0;; ++spins) {
    LONG owner = InterlockedCompareExchange(&m->lockOwner, self, 0);
    if (owner == 0) return true;
    if (spins < 64) {
      YieldProcessor();
      continue;
    }
    if (spins < 4096) Sleep(0);
    else Sleep(1);
    // The clock, not the count of yields, says when to look at the owner: on
    // a loaded machine each yield may take milliseconds.
    DWORD waited = GetTickCount() - start;
    if (waited >= 5000) return false;  // as before: go on unlocked
    if (waited >= 50 && waited - looked >= 50) {
      looked = waited;
      if (OwnerGone(owner)) InterlockedCompareExchange(&m->lockOwner, 0, owner);
    }
  }
}

// The state of a handheld mapped for the first time comes from its text
// form, or is the defaults when it has none; looked for once, not on every
// hardware call of a handheld never written out. Called locked.
void Prepare(Shared* m) {
  if (!m->stateValid) {
    Defaults(&m->state);
    ReadStateFile(&m->state);
    m->stateValid = 1;
  }
  if (m->recordUsed > kRecordUnits) m->recordUsed = 0;
}

// Appends the record held in memory to calls.log and empties it.
bool FlushRecord(Shared* m) {
  if (m->recordUsed == 0) return true;
  FILE* f = _wfopen(kRecordFile, L"at, ccs=UTF-8");
  if (!f) return false;
  m->record[m->recordUsed] = 0;
  bool ok = fputws(m->record, f) >= 0;
  ok = fclose(f) == 0 && ok;
  if (ok) m->recordUsed = 0;
  return ok;
}

}  // namespace

void Defaults(State* s) {
  memset(s, 0, sizeof(*s));
  s->power = kBattery;
  Copy(s->oem, sizeof(s->oem) / sizeof(wchar_t), L"ORVANE HANDHELD");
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
  s->maxLevel = 0xFFFFFFFF;
}

Lock::Lock() : held_(false) {
  Shared* m = Map();
  if (!m) return;
  // Nested, also from another module of the process: the outer one holds it.
  LONG self = static_cast<LONG>(GetCurrentThreadId());
  if (m->lockOwner == self) return;
  held_ = TakeLock(m, self);
  Prepare(m);
}

Lock::~Lock() {
  if (held_)
    InterlockedCompareExchange(&g_shared->lockOwner, 0,
                               static_cast<LONG>(GetCurrentThreadId()));
}

const wchar_t* Folder() { return L"C:\\handheld\\"; }

bool OnExternal(const State& s) {
  return s.power == kExternal || s.power == kUnknown;
}

bool Load(State* s) {
  Lock lock;
  Shared* m = Map();
  if (!m || !m->stateValid) {
    Defaults(s);
    return false;
  }
  *s = m->state;
  return true;
}

bool Save(const State& s) {
  Lock lock;
  Shared* m = Map();
  if (!m) return false;
  m->state = s;
  m->stateValid = 1;
  return true;
}

void Record(const wchar_t* format, ...) {
  wchar_t line[kLineUnits];
  va_list args;
  va_start(args, format);
  int n = _vsnwprintf(line, kLineUnits - 2, format, args);
  va_end(args);
  DWORD units = n < 0 || n > kLineUnits - 2 ? kLineUnits - 2 : static_cast<DWORD>(n);
  line[units++] = L'\n';
  // Lines from two processes take turns, so each lands whole and in order.
  Lock lock;
  Shared* m = Map();
  if (!m) return;
  if (m->recordUsed + units > kRecordUnits && !FlushRecord(m)) return;
  memcpy(m->record + m->recordUsed, line, units * sizeof(wchar_t));
  m->recordUsed += units;
  m->record[m->recordUsed] = 0;
}

void ClearRecord() {
  Lock lock;
  if (Shared* m = Map()) m->recordUsed = 0;
  FILE* f = _wfopen(kRecordFile, L"wt, ccs=UTF-8");
  if (f) fclose(f);
}

bool WriteOut() {
  Lock lock;
  Shared* m = Map();
  if (!m) return false;
  bool ok = FlushRecord(m);
  State s;
  if (!m->stateValid) Defaults(&s);
  else s = m->state;
  return WriteStateFile(s) && ok;
}

}  // namespace hw
