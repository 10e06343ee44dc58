#include "panel.h"

namespace hw {

bool TakeLevel(State* s, DWORD level) {
  if (s->model && (level < s->minLevel || level > s->maxLevel)) return false;
  s->panel = level;
  return true;
}

bool TakeSent(State* s, DWORD sent) {
  if (!s->model) {
    s->panel = PanelFromSent(sent);
    return true;
  }
  // Wraps like the sender's addition: a value sent without the addend on
  // external power, or with it on battery, lands outside the range.
  DWORD level = sent - (OnExternal(*s) ? s->addend : 0);
  return TakeLevel(s, level);
}

}  // namespace hw
