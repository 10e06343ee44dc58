// Where the taskbar's parts lie. No windows.h: pure arithmetic.
#pragma once

namespace taskbar {

struct Box {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool Empty() const { return right <= left || bottom <= top; }
};

// Left to right: the start icon, the title, the input-panel button, the
// Done ("ok") button. A part that is not shown has an empty box and gives
// its room to the title.
struct Parts {
  Box start, title, sip, done;
};

Parts Layout(int width, int height, bool start, bool sip, bool done);

enum Part { kNoPart, kStartPart, kTitlePart, kSipPart, kDonePart };
Part PartAt(const Parts& parts, int x, int y);

}  // namespace taskbar
