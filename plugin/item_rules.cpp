#include "item_rules.h"

uint8_t ItemHeightFor(long barImageHeight, bool largeScreen) {
  // The shell's item height is one byte; a height that is a multiple of 256
  // would hide the item, so it counts as none.
  uint8_t height = static_cast<uint8_t>(static_cast<unsigned long>(barImageHeight) % 256);
  if (height != 0) return height;
  return largeScreen ? 40 : 20;
}
