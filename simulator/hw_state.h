// The simulated handheld's hardware state, shared by every process on the
// handheld. Like hardware, it costs its callers next to nothing: the state
// and the call record live in memory that every process maps (a file of the
// handheld's, so it outlives them), and the text forms state.txt and
// calls.log are written out when asked (WriteOut). Callers lock, read,
// change, save, unlock; every hardware call appends one line to the record.
#pragma once
#include <windows.h>

namespace hw {

enum Power { kBattery = 0, kExternal = 1, kUnknown = 2, kFail = 3 };
const DWORD kNoAnswer = 0xFFFFFFFF;

struct State {
  int power;             // Power
  // The OEM name answered to SPI_GETOEMINFO: longer than what callers
  // usually ask for, so a name that does not fit can be set.
  wchar_t oem[256];
  int oemUnterminated;   // the answer leaves out the terminator
  DWORD panel;           // the level a person sees
  int bkl1, escape, driver, ipaq, ceddk;  // component present
  DWORD bkl1Setting;     // 0..10, 0 brightest
  DWORD bkl1Answer;      // put in a 4-byte output buffer; kNoAnswer: none
  DWORD ipaqPower, ipaqBattery;
  DWORD pwm;             // last word written to the pulse-width register
  int driverRoot;        // 0 HKCU, 1 HKLM: where the backlight driver reads
  wchar_t driverKey[96];
  wchar_t driverBattery[48];
  wchar_t driverPower[48];
  int screenWidth, screenHeight;
  int sip;               // the software input panel is up
  // The handheld model (see handheld_models.h); 0 is the generic handheld,
  // whose components take whatever reaches them.
  int model;
  int bkl1Kind;          // Bkl1Kind: what the stream driver acts on
  DWORD bkl1BatteryCode, bkl1PowerCode;  // the control codes it acts on
  DWORD addend;          // added to a level sent on external power
  DWORD minLevel, maxLevel;  // levels the panel takes; others are ignored
};

// What a model's "BKL1:" driver acts on. The generic handheld's takes every
// form; a model's only its own.
enum Bkl1Kind {
  kBkl1Any = 0,
  kBkl1LevelCalls = 1,  // a 4-byte level as input of the model's code
  kBkl1Command = 2,     // the record {2, level} with the model's code
  kBkl1Stream = 3,      // 0x3000014 with {12, 10 - level} and {11, setting}
};

void Defaults(State* s);

// Serialises access across processes; Load/Save only while locked. Locks
// nest within a thread.
class Lock {
 public:
  Lock();
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
 private:
  bool held_;
};

bool Load(State* s);  // false: no state yet (defaults are filled)
bool Save(const State& s);
// Appends one line to the call record.
void Record(const wchar_t* format, ...);
void ClearRecord();
// Brings C:\handheld\state.txt and calls.log up to date with the state and
// every call recorded so far, for readers of the files.
bool WriteOut();
// Folder of the handheld's own files (state, record, spare parts).
const wchar_t* Folder();
// The panel level that an AC line byte of the current source selects.
bool OnExternal(const State& s);

}  // namespace hw
