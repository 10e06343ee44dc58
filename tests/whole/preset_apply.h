// A profile saved straight from a preset record, whatever the OEM name
// says -- as a person typing the record's values into the configuration
// program's manual mode would leave it -- and the change signalled to the
// running readers. The preset the OEM name selects is applied by Cfg.exe
// itself (see every_model_test).
#pragma once

namespace whole {

// Answers the preset saved, or -1 when the profile could not be saved.
int SavePresetProfile(int preset);

}  // namespace whole
