/*
 * Turns one row of a fixed model table into a complete hardware state. FindModel gives a name's
 * number, counted from 1, and MakeModel lays that row over the defaults, deriving which components
 * exist from the row's way of reaching the backlight. The result goes only into the caller's
 * State: the shared one is neither loaded nor saved here, so the caller has to store it. Number 0
 * stands for no match and for the generic handheld alike.
 */
#include "handheld_models.h"

#include <wchar.h>

namespace hw {

namespace {
const wchar_t A[] = L"ControlPanel\\BackLight";
const wchar_t B[] = L"ControlPanel\\AsusSettings\\Backlight";
// Its row has root 1, which puts the key under HKLM\HARDWARE, a volatile branch; StoreDriverLevels
// falls back to a volatile key when a lasting one is refused there.
const wchar_t C[] = L"HARDWARE\\DEVICEMAP\\BACKLIGHT";
const wchar_t kBright[] = L"Brightness";
const wchar_t kAcBright[] = L"ACBrightness";
const DWORD kAsusCode = 0xA201A004;

// width counts wchar_t units, not bytes. wcsncpy adds no terminator when the text fills the field,
// so the last unit is zeroed and a longer text is cut to width - 1 units. A null text gives an
// empty field.
void CopyText(wchar_t* field, size_t width, const wchar_t* text) {
  wcsncpy(field, text ? text : L"", width - 1);
  field[width - 1] = 0;
}
}  // namespace

// Each maker's OEM name contains the name that selects the model's preset
// and no name of a model listed after it.
const HandheldModel kModels[kModelCount] = {
    {L"ACER", L"Acer n311", kRegistryDriver, 0x10008, 0x10010, 0, 0, 21, 1, 0, L"BacklightLuminanceLevel", L"ACBacklightLuminanceLevel", A},
    {L"ARTE", L"HTC Artemis", kRegistryDriver, 0x7, 0x8, 0, 0, 4, 1, 0, kBright, kAcBright, A},
    {L"ASUS P5", L"ASUS P535", kEscape, 0, 0, 0x10000, 1, 7, 1, 1, L"BatteryPower", L"ExternalPower", B},
    {L"ASUS P526", L"ASUS P526", kRegistryCommand, kAsusCode, kAsusCode, 0x10000, 1, 7, 1, 1, L"BatteryPower", L"ExternalPower", B},
    {L"ASUS P527", L"ASUS P527 Pocket PC", kRegistryCommand, kAsusCode, kAsusCode, 0x10000, 1, 7, 1, 1, L"BatteryPower", L"ExternalPower", B},
    {L"ASUS P55", L"ASUS P550", kRegistryCommand, kAsusCode, kAsusCode, 0x10000, 1, 7, 1, 1, L"BatteryPower", L"ExternalPower", B},
    {L"ASUS A6", L"ASUS A636", kRegistryDriver, kAsusCode, kAsusCode, 0, 6, 255, 1, 0, L"BacklightIntensity", L"ACBacklightIntensity", A},
    {L"ASUS A69", L"ASUS A696", kRegistryDriver, kAsusCode, kAsusCode, 0x10000000, 6, 255, 1, 1, L"BacklightIntensity", L"ACBacklightIntensity", C},
    {L"ASUS P7", L"ASUS P750", kRegistryCommand, kAsusCode, kAsusCode, 0x10000, 1, 7, 1, 1, L"BatteryPower", L"ExternalPower", B},
    {L"DELL AXIM", L"Dell Axim Pocket PC", kRegistryDriver, 0x7, 0x8, 0, 0, 9, 1, 0, kBright, kAcBright, A},
    {L"XDA", L"O2 Xda IIi", kRegistryDriver, 0x10050, 0x10048, 0, 0, 10, 1, 0, L"BatteryBrigthness", kAcBright, A},
    {L"ROVERPC", L"RoverPC S5", kRegistryDriver, 0x10050, 0x10048, 0, 0, 10, 1, 0, L"BatteryBrigthness", kAcBright, A},
    {L"STONE", L"Stone PDA", kRegistryDriver, 0x22B2EC, 0x22B2EC, 0, 55, 255, 40, 0, kBright, kBright, A},
    {L"ORSIO", L"Orsio n725", kRegistryDriver, 0x10050, 0x10048, 0, 0, 10, 1, 0, L"BatteryBrigthness", kAcBright, A},
    {L"G50", L"E-TEN glofiish G500", kRegistryDriver, 0x24321101, 0x24321101, 0, 0, 255, 1, 0, L"BacklightLevel", L"BacklightLevel", A},
    {L"M60", L"E-TEN M600", kRegistryDriver, 0x24321101, 0x24321101, 0, 0, 255, 1, 0, L"BacklightLevel", L"BacklightLevel", A},
    {L"X50", L"E-TEN glofiish X500", kRegistryDriver, 0x24321101, 0x24321101, 0, 0, 255, 1, 0, L"Backlight", L"Backlight", A},
    {L"X800V", L"E-TEN glofiish X800V", kRegistryDriver, 0x24321101, 0x24321101, 0, 0, 255, 1, 0, L"Backlight", L"Backlight", A},
    {L"M800V", L"E-TEN glofiish M800V", kRegistryDriver, 0x24321101, 0x24321101, 0, 0, 255, 1, 0, L"Backlight", L"Backlight", A},
    {L"X6", L"E-TEN glofiish X600", kRegistryDriver, 0x24321101, 0x24321101, 0, 0, 255, 1, 0, L"BacklightLevel", L"BacklightLevel", A},
    {L"IPAQ", L"HP iPAQ hx2190", kVendor, 0, 0, 0, 0, 100, 1, 0, nullptr, nullptr, nullptr},
    {L"IPAQ H22", L"HP iPAQ h2210", kRegistry, 0, 0, 0, 0, 60, 1, 0, kBright, kAcBright, A},
    {L"IPAQ RX37", L"HP iPAQ rx3715", kRegistryDriver, 0x7, 0x8, 0, 0, 9, 1, 0, kBright, kAcBright, A},
    {L"LOOX 7", L"Fujitsu Siemens Pocket LOOX 720", kRegistry, 0, 0, 0, 0, 9, 1, 0, L"BrightNess", L"BrightNess", A},
    {L"LOOX 5", L"Fujitsu Siemens Pocket LOOX 560", kRegistryDriver, 0x2, 0x2, 0, 0, 10, 1, 0, kBright, kBright, A},
    {L"AXIM X", L"Dell Axim X51v", kRegistryDriver, 0x7, 0x8, 0, 0, 8, 1, 0, kBright, kAcBright, A},
    {L"TOSHIBA E", L"Toshiba e830", kRegistry, 0, 0, 0, 0, 10, 1, 0, L"BacklightLuminanceLevel", L"ACBacklightLuminanceLevel", A},
    {L"MIO", L"Mitac Mio A701", kStream, 0x3000014, 0x3000014, 0, 0, 10, 1, 0, nullptr, nullptr, nullptr},
    {L"ELF0", L"HTC Touch ELF0100", kRegistryDriver, 0x7, 0x8, 0, 1, 4, 1, 0, kBright, kAcBright, A},
    {L"HERALD", L"HTC Herald", kRegistryDriver, 0x7, 0x8, 0, 0, 10, 1, 0, kBright, kAcBright, A},
    {L"3300", L"HTC P3300", kRegistryDriver, 0x7, 0x8, 0, 0, 10, 1, 0, kBright, kAcBright, A},
    {L"3400", L"HTC P3400i", kRegistryDriver, 0x7, 0x8, 0, 0, 10, 1, 0, kBright, kAcBright, A},
    {L"HERMES", L"HTC Hermes", kRegistryDriver, 0x220010, 0x2200108, 0, 0, 10, 1, 0, kBright, kAcBright, A},
    // Cyrillic capital Ha, as the maker spells it.
    {L"\x0425" L"7500", L"HTC Advantage \x0425" L"7500", kRegistryDriver, 0x220010, 0x2200108, 0, 0, 10, 1, 0, kBright, kAcBright, A},
    {L"G100", L"Gigabyte GSmart G100", kRegistryDriver, 0x7, 0x8, 0, 0, 10, 1, 0, kBright, kAcBright, A},
    {L"S200", L"Qtek S200", kRegistryDriver, 0x2, 0x2, 0, 0, 4, 1, 0, kBright, kAcBright, A},
    {L"WIZA", L"HTC Wizard", kRegistryDriver, 0x2, 0x2, 0, 0, 4, 1, 0, kBright, kAcBright, A},
    {L"I71", L"Samsung SGH-i710", kRegistryDriver, 0x6, 0x6, 0, 4, 9, 1, 0, kBright, kBright, A},
    {L"MOBILEXP", L"MobileXP Pocket PC", kRegistryDriver, 0x22B2EC, 0x22B2EC, 0, 0, 4, 1, 0, L"BRIGHTNESS_SET", L"BRIGHTNESS_SET", A},
};

// Whole names are compared, so "IPAQ" finds its own row and not "IPAQ H22". A null name falls
// through to 0.
int FindModel(const wchar_t* name) {
  for (int n = 1; n <= kModelCount; ++n)
    if (name && _wcsicmp(name, kModels[n - 1].name) == 0) return n;
  return 0;
}

// Defaults has to run first because it clears the whole State; what a row does not cover, such as
// battery power and the 240 by 320 screen, keeps its values from there. A number out of range
// returns with just those defaults and model 0.
void MakeModel(int n, State* s) {
  Defaults(s);
  if (n < 1 || n > kModelCount) return;
  const HandheldModel& m = kModels[n - 1];
  s->model = n;
  CopyText(s->oem, sizeof(s->oem) / sizeof(wchar_t), m.oem);
  // A kEscape row also names a registry key and values, copied below, but gets no driver that acts
  // on them.
  s->driver = m.way == kRegistry || m.way == kRegistryDriver || m.way == kRegistryCommand;
  s->bkl1 = m.way == kRegistryDriver || m.way == kRegistryCommand || m.way == kStream;
  // The last case is reached only by ways for which bkl1 has just been set to 0.
  s->bkl1Kind = m.way == kRegistryDriver    ? kBkl1LevelCalls
                : m.way == kRegistryCommand ? kBkl1Command
                : m.way == kStream          ? kBkl1Stream
                                            : kBkl1Any;
  s->escape = m.way == kEscape;
  s->ipaq = m.way == kVendor;
  s->ceddk = 0;  // no model's profile writes the register
  s->bkl1BatteryCode = m.batteryCode;
  s->bkl1PowerCode = m.powerCode;
  s->addend = m.addend;
  // Replaces the range left by Defaults, 0 to 0xFFFFFFFF, which refuses no level.
  s->minLevel = m.minLevel;
  s->maxLevel = m.maxLevel;
  s->driverRoot = m.root;
  // Copied even when the row's key is null: the emptied field replaces the generic key set by
  // Defaults, and StoreDriverLevels then writes nothing for this model.
  CopyText(s->driverKey, sizeof(s->driverKey) / sizeof(wchar_t), m.key);
  CopyText(s->driverBattery, sizeof(s->driverBattery) / sizeof(wchar_t), m.batteryValue);
  CopyText(s->driverPower, sizeof(s->driverPower) / sizeof(wchar_t), m.powerValue);
  // A step of the model's own, halfway up: every way of changing the level
  // has room both ways.
  DWORD level = m.minLevel + m.step * ((m.maxLevel - m.minLevel) / m.step / 2);
  // The integer divisions keep the level on a whole step counted from minLevel: 55 to 255 by 40
  // gives 200 / 40 = 5 steps, halved to 2, so 55 + 80 = 135. A row's step must not be 0, as it is
  // a divisor.
  s->panel = level;
  s->ipaqPower = s->ipaqBattery = level;
  // This scale runs the other way, 0 being brightest: level 2 becomes 8. The values are unsigned,
  // so subtracting a level above 10 would wrap to a huge number; such a level, 135 for example,
  // gives 0 instead.
  s->bkl1Setting = level <= 10 ? 10 - level : 0;
}

}  // namespace hw
