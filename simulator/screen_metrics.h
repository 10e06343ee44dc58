// The handheld's screen resolution is the device's: a QVGA screen (up to 320
// pixels wide) runs at 96 dpi, a VGA screen at 192, and the system's metrics
// (system font, dialog units, menus, captions, scroll bars) scale with it. A
// program marked HI_RES_AWARE draws in real pixels at that resolution.
//
// Wine takes the resolution and the window metrics from the registry when a
// process starts; the Today screen writes them for its screen before anything
// else runs on it (see today.cpp). No windows.h: the rule is arithmetic.
#pragma once

namespace today {

struct ScreenMetrics {
  int dpi;
  int scrollBar;  // width of a vertical, height of a horizontal scroll bar
};

// What a device with a screen that wide shows, in its own pixels.
ScreenMetrics DeviceMetrics(int screenWidth);

// Writes the resolution and the window metrics of that screen into the
// handheld's registry, for every process started from now on. Answers true
// when the calling process runs with other ones than the device shows.
bool WriteDeviceMetrics(int screenWidth);

// Written when the screen ends: a program started while no screen runs (a
// test program, which may host windows of its own) starts with a QVGA's
// metrics, whatever size the last screen had.
void WriteRestingMetrics();

}  // namespace today
