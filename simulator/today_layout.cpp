/*
 * Works out the Today screen's geometry and colours from the arguments alone, keeping no state
 * between calls.
 */
#include "today_layout.h"

namespace today {

int TitleHeight(int screenWidth) { return screenWidth > 320 ? 52 : 26; }

unsigned long WatermarkAt(int x, int y, int screenHeight) {
  if (screenHeight < 1) screenHeight = 1;
  if (y < 0) y = 0;
  if (y > screenHeight) y = screenHeight;
  // Top 0xCE,0xE0,0xF7 down to white.
  unsigned long r = 0xCE + (0xFF - 0xCE) * static_cast<unsigned long>(y) / screenHeight;
  unsigned long g = 0xE0 + (0xFF - 0xE0) * static_cast<unsigned long>(y) / screenHeight;
  unsigned long b = 0xF7 + (0xFF - 0xF7) * static_cast<unsigned long>(y) / screenHeight;
  int band = x + y;
  if (band < 0) band = -band;
  // Bands are 24 pixels wide along x + y: a sum of 30 gives 1, which is odd, so it is darkened.
  if ((band / 24) % 2) {
    r -= 6;
    g -= 6;
    b -= 4;
  }
  return r | (g << 8) | (b << 16);
}

void StackItems(const unsigned long* wanted, int count, int titleHeight, int screenHeight,
                int* tops, int* heights) {
  int y = titleHeight;
  for (int i = 0; i < count; ++i) {
    unsigned long h = wanted[i];
    // Clamped while still unsigned, so a huge height cannot turn negative in the cast below.
    if (h > static_cast<unsigned long>(screenHeight)) h = static_cast<unsigned long>(screenHeight);
    tops[i] = y;
    heights[i] = static_cast<int>(h);
    y += heights[i];
  }
}

int NextSelectable(const int* selectable, int count, int from, int direction) {
  int step = direction < 0 ? -1 : 1;
  if (from < -1) from = -1;
  // With from at count, a step of -1 begins at the last item.
  if (from > count) from = count;
  for (int i = from + step; i >= 0 && i < count; i += step)
    if (selectable[i]) return i;
  return -1;
}

}  // namespace today
