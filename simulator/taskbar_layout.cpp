/*
 * Splits the bar into boxes from the right edge inward, leaving the title what remains, and maps a
 * point back to its part.
 */
#include "taskbar_layout.h"

namespace taskbar {

// Every width follows the bar's height, so a large screen doubles them all.
Parts Layout(int width, int height, bool start, bool sip, bool done) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  Parts p = {};
  int right = width;
  if (done) {
    int w = height * 3 / 2;
    p.done = {right - w, 0, right, height};
    right -= w;
  }
  if (sip) {
    int w = height * 5 / 4;
    p.sip = {right - w, 0, right, height};
    right -= w;
  }
  int left = 0;
  if (start) {
    p.start = {0, 0, height, height};
    left = height;
  }
  left += height / 4;
  // On a bar too narrow for its parts the title becomes empty instead of inverted.
  if (right < left) right = left;
  p.title = {left, 0, right, height};
  return p;
}

// Buttons are tested first, so they win where a narrow bar makes boxes overlap.
Part PartAt(const Parts& parts, int x, int y) {
  if (parts.done.Contains(x, y)) return kDonePart;
  if (parts.sip.Contains(x, y)) return kSipPart;
  if (parts.start.Contains(x, y)) return kStartPart;
  if (parts.title.Contains(x, y)) return kTitlePart;
  return kNoPart;
}

}  // namespace taskbar
