// The configuration program's apply in preset mode, for the tests that need
// a handheld configured for its model: the OEM name read and upper-cased,
// the preset it selects copied into a default profile, the profile saved
// and the change signalled to the running readers.
#pragma once

namespace whole {

// Answers the preset taken (0 the fallback), or -1 when the profile could
// not be saved.
int ApplyDevicePreset();
// The same with the preset given, whatever the OEM name says: a profile
// meant for another model.
int ApplyOtherPreset(int preset);

}  // namespace whole
