#include "cfg/cfg_state.h"

// Built in this order before the entry point, released in the reverse
// order at exit: the profile's destructor frees the vendor library, the
// language record's the language library.
DeviceProfile CfgProfile;
ViewSettings CfgView;  // also sets LargeScreen
LanguageResources CfgLanguage;

namespace {

// The screen is measured once more after the records, so the flag holds
// whatever order other initialisers of the program ran in.
struct ScreenMeasure {
  ScreenMeasure() { LargeScreen = ComputeLargeScreen(); }
} MeasuredScreen;

}  // namespace

int TodayEnabled = 0;
