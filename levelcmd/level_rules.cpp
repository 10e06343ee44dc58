#include "level_rules.h"

#include <stdlib.h>
#include <wchar.h>

namespace {

uint32_t StepDown(uint32_t current, const LevelRange& r) {
  return current > r.minLevel + r.step ? current - r.step : r.minLevel;
}

uint32_t StepUp(uint32_t current, const LevelRange& r) {
  return current >= r.maxLevel - r.step ? r.maxLevel : current + r.step;
}

uint32_t Toggle(uint32_t current, const LevelRange& r) {
  return current <= (r.maxLevel - r.minLevel) / 2 ? r.maxLevel : r.minLevel;
}

// Leading white space, then decimal digits; whatever follows is ignored.
bool ReadUnsigned(const wchar_t* text, uint32_t* value) {
  while (*text == L' ' || *text == L'\t') ++text;
  if (*text < L'0' || *text > L'9') return false;
  uint32_t v = 0;
  for (; *text >= L'0' && *text <= L'9'; ++text)
    v = v * 10 + static_cast<uint32_t>(*text - L'0');
  *value = v;
  return true;
}

// The leading signed decimal number of an argument, 0 when it has none.
uint32_t LeadingNumber(const wchar_t* text) {
  while (*text == L' ' || *text == L'\t') ++text;
  bool negative = false;
  if (*text == L'-' || *text == L'+') negative = *text++ == L'-';
  uint32_t v = 0;
  ReadUnsigned(text, &v);
  return negative ? 0u - v : v;
}

uint32_t CycleList(const uint32_t* list, int n, uint32_t current) {
  bool ascending = list[0] < list[1];
  for (int i = 0; i + 1 < n; ++i) {
    uint32_t a = list[i], b = list[i + 1];
    if (ascending ? (a <= current && current < b) : (a >= current && current > b)) return b;
  }
  return list[0];
}

}  // namespace

uint32_t DecideTarget(int count, const wchar_t* const* args, uint32_t current,
                      const LevelRange& range, GrowFunction grow) {
  if (count <= 0) return current;
  if (count == 1) {
    const wchar_t* arg = args[0];
    if (wcschr(arg, L'-')) return StepDown(current, range);
    if (wcschr(arg, L'+')) return StepUp(current, range);
    if (wcschr(arg, L'm')) return Toggle(current, range);
    uint32_t target = current;
    ReadUnsigned(arg, &target);
    return target;
  }
  if (!grow) grow = realloc;
  uint32_t* list = nullptr;
  for (int i = 0; i < count; ++i) {
    uint32_t* bigger =
        static_cast<uint32_t*>(grow(list, static_cast<size_t>(i + 1) * sizeof(uint32_t)));
    if (!bigger) {
      // No memory for the list: leave the level as it is.
      free(list);
      return current;
    }
    list = bigger;
    list[i] = LeadingNumber(args[i]);
  }
  uint32_t target = CycleList(list, count, current);
  free(list);
  return target;
}
