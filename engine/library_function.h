// A function of a loaded library, looked up by its UTF-16 export name as CE
// does, typed as the caller declares it; null when the library lacks it.
#pragma once
#include <windows.h>

#include "platform/ce.h"

template <typename Function>
Function FindFunction(HMODULE module, const wchar_t* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(ce::GetProcAddressW(module, name)));
}
