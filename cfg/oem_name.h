// The device's OEM name, upper case, as the presets are matched against it
// and as the device page shows it.
#pragma once

const int kOemNameWidth = 128;  // UTF-16 units, terminator included
extern wchar_t OemName[kOemNameWidth];

// Reads the OEM name into OemName and upper-cases it in place. With no name
// available OemName stays empty; a name without terminator is cut to the
// field.
void ReadOemName();
