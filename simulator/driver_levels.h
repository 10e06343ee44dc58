// The registry values in which the handheld's platform keeps the backlight
// level, one per power source, as the backlight driver reads them. A
// device's platform holds them in step with the panel from the start.
#pragma once
#include "hw_state.h"

namespace hw {

// Writes the panel level into both values; with onlyMissing, into those
// that do not exist yet. Nothing when the platform keeps no level there.
void StoreDriverLevels(const State& s, bool onlyMissing);

}  // namespace hw
