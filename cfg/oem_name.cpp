#include "cfg/oem_name.h"

#include <windows.h>
#include <wchar.h>

#include "platform/ce.h"

wchar_t OemName[kOemNameWidth];

void ReadOemName() {
  wmemset(OemName, 0, kOemNameWidth);
  // The size is the one the device's shell passes; the field is larger
  // either way it is counted. A failed call leaves the field empty.
  ce::SystemParametersInfoW(SPI_GETOEMINFO, 128, OemName, 0);
  OemName[kOemNameWidth - 1] = 0;
  CharUpperBuffW(OemName, static_cast<DWORD>(wcslen(OemName)));
}
