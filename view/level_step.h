// One step of the shown level toward either end of the profile's range,
// written at once: a slider tap beside the thumb, the Today item's
// navigation keys and the popup's arrow keys all step this way.
#pragma once
#include <windows.h>

#include "engine/device_profile.h"

enum StepDirection { StepTowardMin, StepTowardMax };

// CurrentLevel one step toward the direction's end (engine/level_steps.h),
// then written through the profile. CurrentLevel takes the new level at
// once, so presses quicker than the level poll each count and the thumb
// follows without waiting for the next tick. Answers the new level.
DWORD StepAndWriteLevel(DeviceProfile* profile, StepDirection direction);
