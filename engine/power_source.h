// Whether the device runs on external power, as every level operation asks
// it: the system power status, without forcing a fresh driver query.
#pragma once

// True (1) for an AC line status with bit 0 set: online (1) and unknown
// (255) both count as external power. A failing status call counts as
// battery.
int IsOnExternalPower();
