// The handheld's control tool: shows and changes the simulated hardware.
//   hwctl            state and the calls recorded since the last reset
//   hwctl reset      defaults, all components present, record cleared
//   hwctl K=V ...    change settings
//   hwctl model=NAME a new handheld of that model (model=list: the names)
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include "driver_levels.h"
#include "handheld_models.h"
#include "hw_state.h"
#include "input_panel.h"
#include "today_shell.h"

namespace {

void Print(const wchar_t* text) {
  char buf[2048];
  int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, buf, sizeof(buf), nullptr, nullptr);
  if (n > 1) fwrite(buf, 1, static_cast<size_t>(n - 1), stdout);
}

void Printf(const wchar_t* format, ...) {
  wchar_t line[1024];
  va_list args;
  va_start(args, format);
  _vsnwprintf(line, 1023, format, args);
  va_end(args);
  line[1023] = 0;
  Print(line);
}

using hw::State;
struct Component {
  const wchar_t* name;
  int State::*flag;
  const wchar_t* file;  // a library that is removed from the system folder
};
const Component kComponents[] = {
    {L"bkl1", &State::bkl1, nullptr},
    {L"escape", &State::escape, nullptr},
    {L"backlight-driver", &State::driver, nullptr},
    {L"ipaq", &State::ipaq, L"iPAQUtil.dll"},
    {L"ceddk", &State::ceddk, L"CEDDK.DLL"},
};
const wchar_t* const kPower[] = {L"battery", L"external", L"unknown", L"fail"};

bool PlaceLibrary(const wchar_t* file, bool present) {
  wchar_t system[MAX_PATH], target[MAX_PATH], spare[MAX_PATH];
  if (!GetSystemDirectoryW(system, MAX_PATH)) return false;
  _snwprintf(target, MAX_PATH, L"%ls\\%ls", system, file);
  _snwprintf(spare, MAX_PATH, L"%lsparts\\%ls", hw::Folder(), file);
  target[MAX_PATH - 1] = spare[MAX_PATH - 1] = 0;
  if (!present) return DeleteFileW(target) || GetLastError() == ERROR_FILE_NOT_FOUND;
  return CopyFileW(spare, target, FALSE) != 0;
}

void Copy(wchar_t* dst, size_t cap, const wchar_t* src) {
  wcsncpy(dst, src, cap - 1);
  dst[cap - 1] = 0;
}

void DropPendingLevelChange();

// A new handheld, of the model when one is given: its defaults, its
// libraries in place, nothing recorded yet.
void MakeNew(State* s, int model) {
  DropPendingLevelChange();
  if (model) hw::MakeModel(model, s);
  else hw::Defaults(s);
  for (const Component& c : kComponents)
    if (c.file) PlaceLibrary(c.file, s->*c.flag != 0);
  hw::ClearRecord();
}

// Answers 0 on success, 2 on a setting that is not understood. made is set
// when the setting made a new handheld.
int Apply(State* s, wchar_t* arg, bool* made) {
  wchar_t* eq = wcschr(arg, L'=');
  if (!eq) return 2;
  *eq = 0;
  const wchar_t* key = arg;
  const wchar_t* value = eq + 1;
  if (!wcscmp(key, L"power")) {
    for (int i = 0; i < 4; ++i)
      if (!wcscmp(value, kPower[i])) {
        s->power = i;
        return 0;
      }
    return 2;
  }
  if (!wcscmp(key, L"model")) {
    int model = hw::FindModel(value);
    if (!model) return 2;
    MakeNew(s, model);
    *made = true;
    return 0;
  }
  if (!wcscmp(key, L"oem")) {
    Copy(s->oem, sizeof(s->oem) / sizeof(wchar_t), value);
    return 0;
  }
  if (!wcscmp(key, L"oem-terminator")) {
    if (wcscmp(value, L"on") && wcscmp(value, L"off")) return 2;
    s->oemUnterminated = !wcscmp(value, L"off");
    return 0;
  }
  if (!wcscmp(key, L"panel")) {
    s->panel = wcstoul(value, nullptr, 10);
    return 0;
  }
  if (!wcscmp(key, L"bkl1-setting")) {
    s->bkl1Setting = wcstoul(value, nullptr, 10);
    return 0;
  }
  if (!wcscmp(key, L"bkl1-answer")) {
    wchar_t* end = nullptr;
    unsigned long answer = wcstoul(value, &end, 10);
    if (!wcscmp(value, L"off")) s->bkl1Answer = hw::kNoAnswer;
    else if (*value && !*end && answer != hw::kNoAnswer) s->bkl1Answer = answer;
    else return 2;
    return 0;
  }
  if (!wcscmp(key, L"sip")) {
    if (wcscmp(value, L"on") && wcscmp(value, L"off")) return 2;
    s->sip = !wcscmp(value, L"on");
    return 0;
  }
  if (!wcscmp(key, L"screen")) {
    int w = 0, h = 0;
    if (swscanf(value, L"%dx%d", &w, &h) != 2 || w < 100 || h < 100 || w > 2000 || h > 2000)
      return 2;
    s->screenWidth = w;
    s->screenHeight = h;
    return 0;
  }
  if (!wcscmp(key, L"driver-root")) {
    if (wcscmp(value, L"HKCU") && wcscmp(value, L"HKLM")) return 2;
    s->driverRoot = !wcscmp(value, L"HKLM");
    return 0;
  }
  if (!wcscmp(key, L"driver-key")) return Copy(s->driverKey, 96, value), 0;
  if (!wcscmp(key, L"driver-battery")) return Copy(s->driverBattery, 48, value), 0;
  if (!wcscmp(key, L"driver-power")) return Copy(s->driverPower, 48, value), 0;
  for (const Component& c : kComponents) {
    if (wcscmp(key, c.name)) continue;
    if (wcscmp(value, L"on") && wcscmp(value, L"off")) return 2;
    bool on = !wcscmp(value, L"on");
    if (c.file && !PlaceLibrary(c.file, on)) return 3;
    s->*c.flag = on;
    return 0;
  }
  return 2;
}

void ShowModel(const State& s) {
  if (s.model < 1 || s.model > hw::kModelCount) return;
  Printf(L"model: %ls, levels %lu to %lu", hw::kModels[s.model - 1].name,
         static_cast<unsigned long>(s.minLevel), static_cast<unsigned long>(s.maxLevel));
  if (s.bkl1Kind == hw::kBkl1LevelCalls || s.bkl1Kind == hw::kBkl1Command)
    Printf(L"; BKL1: takes %ls by code 0x%lX (battery) / 0x%lX (external)",
           s.bkl1Kind == hw::kBkl1Command ? L"{2, level}" : L"the level",
           static_cast<unsigned long>(s.bkl1BatteryCode),
           static_cast<unsigned long>(s.bkl1PowerCode));
  else if (s.bkl1Kind == hw::kBkl1Stream)
    Print(L"; BKL1: its own scale by 0x3000014");
  if (s.addend) Printf(L"; external power adds 0x%lX", static_cast<unsigned long>(s.addend));
  Print(L"\n");
}

void ListModels() {
  for (const hw::HandheldModel& m : hw::kModels) Printf(L"%ls\n", m.name);
}

void Show(const State& s) {
  Printf(L"power: %ls\n", kPower[s.power & 3]);
  Printf(L"oem: %ls%ls\n", s.oem, s.oemUnterminated ? L" (answered without terminator)" : L"");
  ShowModel(s);
  Printf(L"panel level: %lu\n", static_cast<unsigned long>(s.panel));
  Printf(L"screen: %dx%d\n", s.screenWidth, s.screenHeight);
  Printf(L"input panel: %ls\n", s.sip ? L"up" : L"down");
  Print(L"components:");
  for (const Component& c : kComponents)
    Printf(L" %ls=%ls", c.name, s.*c.flag ? L"on" : L"off");
  Printf(L"\nbacklight driver reads: %ls\\%ls, %ls (battery) / %ls (external)\n",
         s.driverRoot ? L"HKLM" : L"HKCU", s.driverKey, s.driverBattery, s.driverPower);
  if (s.bkl1Answer != hw::kNoAnswer)
    Printf(L"BKL1: answers %lu through an output buffer\n",
           static_cast<unsigned long>(s.bkl1Answer));
  Printf(L"BKL1: setting %lu; register 0x40B00014 = %lu; iPAQ power %lu battery %lu\n",
         static_cast<unsigned long>(s.bkl1Setting), static_cast<unsigned long>(s.pwm),
         static_cast<unsigned long>(s.ipaqPower), static_cast<unsigned long>(s.ipaqBattery));
  Print(L"calls since reset:\n");
  wchar_t path[MAX_PATH];
  _snwprintf(path, MAX_PATH, L"%lscalls.log", hw::Folder());
  path[MAX_PATH - 1] = 0;
  FILE* f = _wfopen(path, L"rt, ccs=UTF-8");
  if (!f) return;
  wchar_t line[600];
  for (int n = 0; n < 100000 && fgetws(line, 600, f); ++n) {
    Print(L"  ");
    Print(line);
  }
  fclose(f);
}

BOOL CALLBACK TellPanel(HWND window, LPARAM) {
  wchar_t name[32];
  if (GetClassNameW(window, name, 32) && !wcscmp(name, shell_meeting::kSipClass))
    PostMessageW(window, input_panel::kFollowState, 0, 0);
  return TRUE;
}

// The handheld's shell follows the input panel's state when told; without
// a running shell it comes up in that state at its next start.
void TellShell() {
  HDESK desktop = OpenDesktopW(today::kDesktopName, 0, FALSE, DESKTOP_READOBJECTS | DESKTOP_ENUMERATE);
  if (!desktop) return;
  EnumDesktopWindows(desktop, TellPanel, 0);
  CloseDesktop(desktop);
}

bool SaveAndTell(const State& s) {
  bool saved = hw::Save(s) && hw::WriteOut();
  TellShell();
  return saved;
}

// A level change signalled before the reset but not yet taken by the
// backlight driver belongs to the old state: take it off the event, so the
// driver does not record it after the record was cleared.
void DropPendingLevelChange() {
  HANDLE change = OpenEventW(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, L"BackLightChangeEvent");
  if (!change) return;
  WaitForSingleObject(change, 0);
  CloseHandle(change);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  hw::Lock lock;
  State s;
  hw::Load(&s);
  if (argc == 1) {
    hw::WriteOut();
    Show(s);
    return 0;
  }
  if (argc == 2 && !wcscmp(argv[1], L"model=list")) {
    ListModels();
    return 0;
  }
  bool made = false;
  if (argc == 2 && !wcscmp(argv[1], L"reset")) {
    MakeNew(&s, 0);
    made = true;
  }
  for (int i = made ? argc : 1; i < argc; ++i) {
    wchar_t arg[512];  // room for the longest OEM name and its key
    Copy(arg, 512, argv[i]);
    int rc = Apply(&s, arg, &made);
    if (rc) {
      Printf(L"device: cannot set '%ls'\n", argv[i]);
      return rc;
    }
  }
  // A new handheld's platform holds its level values in step with the panel.
  if (made) hw::StoreDriverLevels(s, false);
  // The text form too: ./handheld reads the components and the screen size
  // from state.txt.
  return SaveAndTell(s) ? 0 : 1;
}
