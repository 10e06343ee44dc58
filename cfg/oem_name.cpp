#include "cfg/oem_name.h"

#include <windows.h>
#include <wchar.h>

#include "platform/ce.h"

wchar_t OemName[kOemNameWidth];

namespace {
// The size the device's shell passes. The platform counts it in bytes (63
// characters and the terminator) and answers nothing when the name does not
// fit; the field holds it even counted in characters.
const UINT kAskedSize = 128;
static_assert(kAskedSize <= kOemNameWidth, "the answer must fit the field");
}  // namespace

void ReadOemName() {
  // Cleared first: a failed call leaves the field empty, and an answer
  // without terminator ends where the cleared units begin.
  wmemset(OemName, 0, kOemNameWidth);
  ce::SystemParametersInfoW(SPI_GETOEMINFO, kAskedSize, OemName, 0);
  OemName[kOemNameWidth - 1] = 0;
  CharUpperBuffW(OemName, static_cast<DWORD>(wcslen(OemName)));
}
