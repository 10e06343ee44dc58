// The item's arithmetic: navigation steps and its height. Pure logic.
#pragma once
#include <stdint.h>

// One step down, never below minLevel; one step up, never above maxLevel.
// Written so that no sum or difference wraps: a step larger than the range
// ends at the range's end instead of leaving it.
uint32_t StepLevelDown(uint32_t current, uint32_t minLevel, uint32_t step);
uint32_t StepLevelUp(uint32_t current, uint32_t maxLevel, uint32_t step);

// The height the item asks the shell for: the skin bar's height in pixels,
// or 20 (40 on a large screen) without one.
uint8_t ItemHeightFor(long barImageHeight, bool largeScreen);
