#include "level_rules.h"

#include <stdlib.h>
#include <wchar.h>

#include "engine/level_steps.h"

namespace {

uint32_t Toggle(uint32_t current, const LevelRange& r) {
  return current <= (r.maxLevel - r.minLevel) / 2 ? r.maxLevel : r.minLevel;
}

bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

// Decimal digits; a number beyond 32 bits saturates as the C library's
// conversions do, instead of wrapping round to a small level.
bool ReadDigits(const wchar_t* text, uint64_t limit, uint64_t* value) {
  if (*text < L'0' || *text > L'9') return false;
  uint64_t v = 0;
  for (; *text >= L'0' && *text <= L'9'; ++text) {
    v = v * 10 + static_cast<uint64_t>(*text - L'0');
    if (v > limit) v = limit;
  }
  *value = v;
  return true;
}

// Leading white space, then decimal digits; whatever follows is ignored.
bool ReadUnsigned(const wchar_t* text, uint32_t* value) {
  while (IsSpace(*text)) ++text;
  uint64_t v = 0;
  if (!ReadDigits(text, UINT32_MAX, &v)) return false;
  *value = static_cast<uint32_t>(v);
  return true;
}

// The leading signed decimal number of an argument, 0 when it has none;
// held to the signed 32-bit range, then taken as unsigned.
uint32_t LeadingNumber(const wchar_t* text) {
  while (IsSpace(*text)) ++text;
  bool negative = false;
  if (*text == L'-' || *text == L'+') negative = *text++ == L'-';
  uint64_t v = 0;
  ReadDigits(text, negative ? 0x80000000u : 0x7FFFFFFFu, &v);
  return negative ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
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
    if (wcschr(arg, L'-')) return StepLevelDown(current, range.minLevel, range.step);
    if (wcschr(arg, L'+')) return StepLevelUp(current, range.maxLevel, range.step);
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
