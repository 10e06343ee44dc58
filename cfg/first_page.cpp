/*
 * Keeps a stored page number within 0 to 4; 5 or 0xFFFFFFFF gives 0.
 */
#include "cfg/first_page.h"

int FirstPage(uint32_t storedPage) {
  return storedPage < static_cast<uint32_t>(kPageCount) ? static_cast<int>(storedPage) : 0;
}
