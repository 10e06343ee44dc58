/*
 * Holds the built-in backlight records and picks one by looking for each record's pattern inside
 * the device's OEM name. A record is known by its index, which is what FindPreset returns, and
 * record 0, the one with a null pattern, answers for names that match nothing. The order of the
 * table is part of the logic: the search runs from the end, so where two patterns can occur in one
 * name, the record with the higher index wins. The array's size comes from kNamedPresetCount, so a
 * new record needs that count raised with it; raising the count alone would leave a zero-filled
 * record whose null pattern reaches wcsstr.
 */
#include "cfg/device_presets.h"

#include <wchar.h>

// Record 34's pattern begins with the Cyrillic capital Ha, not the Latin X.
const DevicePreset kDevicePresets[kNamedPresetCount + 1] = {
    {nullptr, L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 0, 0, 0, 0, 0, 10, 1, 0},  // 0
    {L"ACER", L"BacklightLuminanceLevel", L"ACBacklightLuminanceLevel", L"ControlPanel\\BackLight", 1, 0x10008, 0x10010, 0, 0, 21, 1, 0},  // 1
    {L"ARTE", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x7, 0x8, 0, 0, 4, 1, 0},  // 2
    {L"ASUS P5", L"BatteryPower", L"ExternalPower", L"ControlPanel\\AsusSettings\\Backlight", 3, 0, 0, 0x10000, 1, 7, 1, 1},  // 3
    {L"ASUS P526", L"BatteryPower", L"ExternalPower", L"ControlPanel\\AsusSettings\\Backlight", 4, 0xA201A004, 0xA201A004, 0x10000, 1, 7, 1, 1},  // 4
    {L"ASUS P527", L"BatteryPower", L"ExternalPower", L"ControlPanel\\AsusSettings\\Backlight", 4, 0xA201A004, 0xA201A004, 0x10000, 1, 7, 1, 1},  // 5
    {L"ASUS P55", L"BatteryPower", L"ExternalPower", L"ControlPanel\\AsusSettings\\Backlight", 4, 0xA201A004, 0xA201A004, 0x10000, 1, 7, 1, 1},  // 6
    {L"ASUS A6", L"BacklightIntensity", L"ACBacklightIntensity", L"ControlPanel\\BackLight", 1, 0xA201A004, 0xA201A004, 0, 6, 255, 1, 0},  // 7
    {L"ASUS A69", L"BacklightIntensity", L"ACBacklightIntensity", L"HARDWARE\\DEVICEMAP\\BACKLIGHT", 1, 0xA201A004, 0xA201A004, 0x10000000, 6, 255, 1, 1},  // 8
    {L"ASUS P7", L"BatteryPower", L"ExternalPower", L"ControlPanel\\AsusSettings\\Backlight", 4, 0xA201A004, 0xA201A004, 0x10000, 1, 7, 1, 1},  // 9
    {L"DELL AXIM", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x7, 0x8, 0, 0, 9, 1, 0},  // 10
    {L"XDA", L"BatteryBrigthness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x10050, 0x10048, 0, 0, 10, 1, 0},  // 11
    {L"ROVERPC", L"BatteryBrigthness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x10050, 0x10048, 0, 0, 10, 1, 0},  // 12
    {L"STONE", L"Brightness", L"Brightness", L"ControlPanel\\BackLight", 1, 0x22B2EC, 0x22B2EC, 0, 55, 255, 40, 0},  // 13
    {L"ORSIO", L"BatteryBrigthness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x10050, 0x10048, 0, 0, 10, 1, 0},  // 14
    {L"G50", L"BacklightLevel", L"BacklightLevel", L"ControlPanel\\BackLight", 1, 0x24321101, 0x24321101, 0, 0, 255, 1, 0},  // 15
    {L"M60", L"BacklightLevel", L"BacklightLevel", L"ControlPanel\\BackLight", 1, 0x24321101, 0x24321101, 0, 0, 255, 1, 0},  // 16
    {L"X50", L"Backlight", L"Backlight", L"ControlPanel\\BackLight", 1, 0x24321101, 0x24321101, 0, 0, 255, 1, 0},  // 17
    {L"X800V", L"Backlight", L"Backlight", L"ControlPanel\\BackLight", 1, 0x24321101, 0x24321101, 0, 0, 255, 1, 0},  // 18
    {L"M800V", L"Backlight", L"Backlight", L"ControlPanel\\BackLight", 1, 0x24321101, 0x24321101, 0, 0, 255, 1, 0},  // 19
    {L"X6", L"BacklightLevel", L"BacklightLevel", L"ControlPanel\\BackLight", 1, 0x24321101, 0x24321101, 0, 0, 255, 1, 0},  // 20
    {L"IPAQ", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 2, 0, 0, 0, 0, 100, 1, 0},  // 21
    {L"IPAQ H22", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 0, 0, 0, 0, 0, 60, 1, 0},  // 22
    {L"IPAQ RX37", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x7, 0x8, 0, 0, 9, 1, 0},  // 23
    {L"LOOX 7", L"BrightNess", L"BrightNess", L"ControlPanel\\BackLight", 0, 0, 0, 0, 0, 9, 1, 0},  // 24
    {L"LOOX 5", L"Brightness", L"Brightness", L"ControlPanel\\BackLight", 1, 0x2, 0x2, 0, 0, 10, 1, 0},  // 25
    {L"AXIM X", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x7, 0x8, 0, 0, 8, 1, 0},  // 26
    {L"TOSHIBA E", L"BacklightLuminanceLevel", L"ACBacklightLuminanceLevel", L"ControlPanel\\BackLight", 0, 0, 0, 0, 0, 10, 1, 0},  // 27
    {L"MIO", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 5, 0x3000014, 0x3000014, 0, 0, 10, 1, 0},  // 28
    {L"ELF0", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x7, 0x8, 0, 1, 4, 1, 0},  // 29
    {L"HERALD", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x7, 0x8, 0, 0, 10, 1, 0},  // 30
    {L"3300", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x7, 0x8, 0, 0, 10, 1, 0},  // 31
    {L"3400", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x7, 0x8, 0, 0, 10, 1, 0},  // 32
    {L"HERMES", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x220010, 0x2200108, 0, 0, 10, 1, 0},  // 33
    {L"\x0425" L"7500", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x220010, 0x2200108, 0, 0, 10, 1, 0},  // 34
    {L"G100", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x7, 0x8, 0, 0, 10, 1, 0},  // 35
    {L"S200", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x2, 0x2, 0, 0, 4, 1, 0},  // 36
    {L"WIZA", L"Brightness", L"ACBrightness", L"ControlPanel\\BackLight", 1, 0x2, 0x2, 0, 0, 4, 1, 0},  // 37
    {L"I71", L"Brightness", L"Brightness", L"ControlPanel\\BackLight", 1, 0x6, 0x6, 0, 4, 9, 1, 0},  // 38
    {L"MOBILEXP", L"BRIGHTNESS_SET", L"BRIGHTNESS_SET", L"ControlPanel\\BackLight", 1, 0x22B2EC, 0x22B2EC, 0, 0, 4, 1, 0},  // 39
};

// The pattern may lie anywhere in the name, not just at its start. "ASUS P526" contains the
// patterns of records 3 and 4; counting down meets 4 first, while "ASUS P535" contains only that
// of record 3. Patterns can also overlap without one containing the other: "DELL AXIM X50" holds
// those of 10, 17 and 26, and gets 26. Moving a record can therefore change the answer for a
// device that its own pattern was not written for, and a short pattern such as "X6" needs care
// about where it stands.
int FindPreset(const wchar_t* oemName) {
  if (!oemName) return 0;
  // Starts at the last index, which equals the count because record 0 is extra, and stops at 1
  // because record 0 has no pattern to hand to wcsstr.
  for (int i = kNamedPresetCount; i >= 1; --i)
    if (wcsstr(oemName, kDevicePresets[i].pattern)) return i;
  // An empty name ends here too, since no named pattern is empty. The result is still a valid
  // index into the table, so a caller needs no separate test for "not found".
  return 0;
}
