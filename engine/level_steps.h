// One step of the level toward the top or the bottom of the profile's range,
// as the command line, the bar and the navigation keys take it. Pure logic.
// Distances are compared instead of max - step and min + step, so a step
// wider than the range lands on the end instead of wrapping round past it.
#pragma once
#include <stdint.h>

inline uint32_t StepLevelDown(uint32_t current, uint32_t minLevel, uint32_t step) {
  return current > minLevel && current - minLevel > step ? current - step : minLevel;
}

inline uint32_t StepLevelUp(uint32_t current, uint32_t maxLevel, uint32_t step) {
  return current < maxLevel && maxLevel - current > step ? current + step : maxLevel;
}
