/*
 * Picks the up or down step by direction, passes it only the limit ahead, and writes the outcome
 * even if unchanged.
 */
#include "view/level_step.h"

#include "engine/level_steps.h"
#include "view/level_bar.h"

DWORD StepAndWriteLevel(DeviceProfile* profile, StepDirection direction) {
  CurrentLevel = direction == StepTowardMax
                     ? StepLevelUp(CurrentLevel, profile->maxLevel, profile->step)
                     : StepLevelDown(CurrentLevel, profile->minLevel, profile->step);
  profile->SetLevel(CurrentLevel);
  return CurrentLevel;
}
