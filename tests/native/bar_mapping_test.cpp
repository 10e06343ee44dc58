// The tap mapping against the thumb positions, for every level of every
// range on both screen sizes, with and without skin: a tap at the centre of
// a level's thumb answers that level, the mapping never goes back as the
// stylus moves right, and it answers what plain truncation answered at every
// x that is not the position of a level's thumb.
#include <stdint.h>
#include <stdio.h>

#include <set>
#include <vector>

#include "view/bar_geometry.h"

namespace {

int failures = 0;

void Fail(const char* what, const BarGeometry& g, uint32_t min, uint32_t max, int64_t at,
          int64_t got, int64_t want) {
  if (++failures <= 20)
    fprintf(stderr,
            "%s: bar %u+%u thumbHalf %u travel %u, range %u..%u, at %lld: %lld, want %lld\n",
            what, unsigned(g.barLeft), unsigned(g.barWidth), unsigned(g.thumbHalf),
            unsigned(g.travel), min, max,
            static_cast<long long>(at), static_cast<long long>(got), static_cast<long long>(want));
}

// The mapping as it stood before: one truncating division.
uint32_t Truncated(const BarGeometry& g, int32_t x, uint32_t min, uint32_t max) {
  int64_t range = int64_t(max) - min;
  if (x <= g.barLeft + g.thumbHalf) return min;
  if (x >= g.barLeft + g.barWidth - g.thumbHalf) return max;
  return uint32_t(min + (int64_t(x) - g.barLeft - g.thumbHalf) * range / g.travel);
}

int32_t Centre(const BarGeometry& g, uint32_t level, uint32_t min, uint32_t max) {
  return LevelToPosition(g, level, min, max) + g.thumbHalf;
}

// A range no wider than the travel: every level has a thumb position of its
// own, and a tap at its centre gives it back.
// Answers the number of levels tried.
long long ExactRange(const BarGeometry& g, uint32_t min, uint32_t max) {
  std::set<int32_t> centres;
  for (uint64_t l = min; l <= max; ++l) {
    uint32_t level = uint32_t(l);
    int32_t c = Centre(g, level, min, max);
    centres.insert(c);
    uint32_t got = PositionToLevel(g, c, min, max);
    if (got != level) Fail("tap on the thumb", g, min, max, c, got, level);
  }
  uint32_t previous = min;
  for (int32_t x = g.barLeft - 3; x <= g.barLeft + g.barWidth + 3; ++x) {
    uint32_t got = PositionToLevel(g, x, min, max);
    if (got < previous) Fail("goes back", g, min, max, x, got, previous);
    previous = got;
    if (!centres.count(x) && got != Truncated(g, x, min, max))
      Fail("changed beside the thumbs", g, min, max, x, got, Truncated(g, x, min, max));
  }
  return static_cast<long long>(max) - min + 1;
}

// A range wider than the travel: levels share pixels, so a tap at a thumb's
// centre answers a level whose thumb lies at the same place.
void WideRange(const BarGeometry& g, uint32_t min, uint32_t max, uint64_t levelStep) {
  for (uint64_t l = min; l <= max; l += levelStep) {
    uint32_t level = uint32_t(l);
    int32_t c = Centre(g, level, min, max);
    uint32_t got = PositionToLevel(g, c, min, max);
    int32_t moved = LevelToPosition(g, got, min, max);
    if (moved != c - g.thumbHalf) Fail("thumb moved", g, min, max, c, moved, c - g.thumbHalf);
    // The lowest level of the pixel: never more than one above truncation.
    uint32_t old = Truncated(g, c, min, max);
    if (got < old || got - old > 1) Fail("far from truncation", g, min, max, c, got, old);
  }
  uint32_t previous = min;
  for (int32_t x = g.barLeft - 3; x <= g.barLeft + g.barWidth + 3; ++x) {
    uint32_t got = PositionToLevel(g, x, min, max);
    if (got < previous) Fail("goes back", g, min, max, x, got, previous);
    previous = got;
  }
}

}  // namespace

int main() {
  // The shipped skins (icon, left, thumb widths; left height) and other
  // thumbs, and the fixed sizes, on both screens, with and without icon.
  const SkinSizes skins[] = {{22, 200, 20, 10}, {44, 400, 40, 10}, {22, 200, 20, 12},
                             {0, 200, 20, 0},   {0, 100, 20, 33},  {0, 31, 20, 30}};
  std::vector<BarGeometry> bars;
  for (bool large : {false, true})
    for (int withIcon : {0, 1}) {
      bars.push_back(ComputeBarGeometry(0, 0, withIcon, large, nullptr));
      for (const SkinSizes& s : skins)
        bars.push_back(ComputeBarGeometry(3, 0, withIcon, large, &s));
    }
  // Where ranges start: the presets' minimums and one at the top of 32 bits.
  const uint32_t starts[] = {0, 1, 4, 6, 55, 0xFFFFFFFFu - 1000};
  long long taps = 0;
  for (const BarGeometry& g : bars) {
    if (g.travel == 0) continue;  // no thumb travel: both ends meet (tested apart)
    for (uint32_t min : starts) {
      for (uint32_t range = 1; range <= g.travel; ++range) taps += ExactRange(g, min, min + range);
      for (uint32_t range : {uint32_t(g.travel) + 1, 2u * g.travel + 1, 255u, 1000u})
        if (range > g.travel) WideRange(g, min, min + range, 1);
    }
    WideRange(g, 0, 0xFFFFFFFFu, 0x10001);
    WideRange(g, 0x7FFFFFF0u, 0x80000010u, 1);
  }
  printf("bar mapping: %zu bars, %lld taps on thumbs, %d failures\n", bars.size(), taps, failures);
  return failures == 0 ? 0 : 1;
}
