// The handheld models the simulated handheld can be: each with the OEM name
// its maker gave it and only the backlight components it has, so that a
// profile meant for another model visibly fails on it.
#pragma once
#include <windows.h>

#include "hw_state.h"

namespace hw {

// How a model's platform reaches its backlight.
enum BacklightWay {
  kRegistry,         // a driver that takes the registry level on the event
  kRegistryDriver,   // that, and "BKL1:" taking the level by the model's codes
  kRegistryCommand,  // that, and "BKL1:" taking the record {2, level}
  kEscape,           // the display escape; the level also kept in the registry
  kVendor,           // "iPAQUtil.dll"
  kStream,           // "BKL1:" on its own 0-10 scale
};

struct HandheldModel {
  const wchar_t* name;  // what ./handheld device model= takes
  const wchar_t* oem;   // the OEM name it reports
  BacklightWay way;
  DWORD batteryCode, powerCode;  // what its "BKL1:" acts on
  DWORD addend;  // added to what a driver is sent on external power
  DWORD minLevel, maxLevel, step;
  int root;  // 0 HKCU, 1 HKLM: where the platform keeps the level
  const wchar_t* batteryValue;
  const wchar_t* powerValue;
  const wchar_t* key;  // null: the platform keeps no level in the registry
};

const int kModelCount = 39;
// Model n is kModels[n - 1]; State::model 0 is the generic handheld.
extern const HandheldModel kModels[kModelCount];

// The model of that name (any case), 0 when none is.
int FindModel(const wchar_t* name);
// A new handheld of model n (1 to kModelCount): the defaults, then the
// model's name, components and range, its panel at the middle step.
void MakeModel(int n, State* s);

}  // namespace hw
