#include "item_rules.h"

uint32_t StepLevelDown(uint32_t current, uint32_t minLevel, uint32_t step) {
  if (current > minLevel && current - minLevel > step) return current - step;
  return minLevel;
}

uint32_t StepLevelUp(uint32_t current, uint32_t maxLevel, uint32_t step) {
  if (current < maxLevel && maxLevel - current > step) return current + step;
  return maxLevel;
}

uint8_t ItemHeightFor(long barImageHeight, bool largeScreen) {
  // The shell's item height is one byte; a height that is a multiple of 256
  // would hide the item, so it counts as none.
  uint8_t height = static_cast<uint8_t>(static_cast<unsigned long>(barImageHeight) % 256);
  if (height != 0) return height;
  return largeScreen ? 40 : 20;
}
