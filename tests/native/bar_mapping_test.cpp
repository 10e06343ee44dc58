// The tap mapping against the thumb positions, for every level of every
// range that fits the travel and a sample of wider ones, on both screen
// sizes, with the fixed bar and with skin sizes (the shipped ones among
// them). A level's window is [p, p + thumbHalf], p its position
// (LevelToPosition): where the GDI thumb is drawn centred, and the left half
// of a skin's thumb image, drawn from p. For every x of the bar and a few
// pixels either side:
// - moving right, the answer never falls (a drag writes no level twice);
// - outside every window, x answers what the plain truncating division did;
// - inside, a level whose window holds x: the only one, where only one does;
// and for every level:
// - its position answers it unless another level shares the pixel; then it
//   answers one of them, so the thumb stays where it is drawn;
// - the GDI thumb, moved right to an even x as drawn: a tap on its drawn
//   centre keeps the thumb where it is drawn, and the level where no other
//   level lies there;
// - a skin's thumb image: a tap on its centre, undrawn and drawn, keeps the
//   level where no other level lies between p and the tap, and otherwise
//   answers one placed there (figures below).
// Both ends answer Min and Max. The expected answers are built forward from
// LevelToPosition, by table or by search, not from the inverse under test.
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <vector>

#include "view/bar_geometry.h"

namespace {

int failures = 0;

struct Figures {
  long long ranges = 0;
  long long taps = 0;          // x swept
  long long ownPositions = 0;  // levels given back by their position
  long long shared = 0;        // positions shared with another level
  long long overlaps = 0;      // x in two windows or more
  long long gdiDrawn = 0;      // GDI drawn-centre taps that keep the level
  long long skinKept = 0;      // skin centre taps that keep the level
  long long skinMoved = 0;     // ... that answer a level placed under the tap
};
Figures figures;

void Fail(const char* what, const BarGeometry& g, uint32_t min, uint32_t max, int64_t at,
          int64_t got, int64_t want) {
  if (++failures <= 20)
    fprintf(stderr,
            "%s: bar %u+%u thumbHalf %u travel %u, range %u..%u, at %lld: %lld, want %lld\n",
            what, unsigned(g.barLeft), unsigned(g.barWidth), unsigned(g.thumbHalf),
            unsigned(g.travel), min, max, static_cast<long long>(at),
            static_cast<long long>(got), static_cast<long long>(want));
}

// The mapping as it stood before: one truncating division.
uint32_t Truncated(const BarGeometry& g, int32_t x, uint32_t min, uint32_t max) {
  int64_t range = int64_t(max) - min;
  if (x <= g.barLeft + g.thumbHalf) return min;
  if (x >= g.barLeft + g.barWidth - g.thumbHalf) return max;
  return uint32_t(min + (int64_t(x) - g.barLeft - g.thumbHalf) * range / g.travel);
}

int64_t Drawn(int64_t p) { return p + (p & 1); }

// The levels of one range by position, levels counted from min. Lowest(q)
// is the lowest level placed at q or right of it (range + 1 when none), for
// q from thumbHalf left of the sweep to one right of it: by a table filled
// level by level, or by search where the range is too wide to list.
class Places {
 public:
  Places(const BarGeometry& g, uint32_t min, uint32_t max)
      : from(g.barLeft - 3), to(g.barLeft + g.barWidth + 3), g_(g), min_(min), max_(max),
        range_(int64_t(max) - min), first_(from - g.thumbHalf),
        lowest_(to + 2 - first_, range_ + 1) {
    if (range_ <= 100000) {
      std::vector<int64_t> at(lowest_.size(), -1);
      for (int64_t k = range_; k >= 0; --k) at[Position(k) - first_] = k;
      for (int64_t i = int64_t(lowest_.size()) - 2; i >= 0; --i)
        lowest_[i] = at[i] >= 0 ? at[i] : lowest_[i + 1];
    } else {
      for (size_t i = 0; i < lowest_.size(); ++i) lowest_[i] = Search(first_ + int64_t(i));
    }
  }
  int64_t Position(int64_t k) const { return LevelToPosition(g_, uint32_t(min_ + k), min_, max_); }
  int64_t Lowest(int64_t q) const { return lowest_[q - first_]; }
  bool Shared(int64_t k) const {
    int64_t p = Position(k);
    return (k > 0 && Position(k - 1) == p) || (k < range_ && Position(k + 1) == p);
  }
  int64_t range() const { return range_; }

  const int32_t from, to;  // the sweep: the bar and 3 pixels either side

 private:
  // LevelToPosition never goes back as the level grows.
  int64_t Search(int64_t q) const {
    int64_t lo = 0, hi = range_ + 1;
    while (lo < hi) {
      int64_t mid = lo + (hi - lo) / 2;
      if (Position(mid) >= q) hi = mid; else lo = mid + 1;
    }
    return lo;
  }
  const BarGeometry& g_;
  uint32_t min_, max_;
  int64_t range_;
  int64_t first_;
  std::vector<int64_t> lowest_;
};

int64_t Answer(const BarGeometry& g, int64_t x, uint32_t min, uint32_t max) {
  return int64_t(PositionToLevel(g, int32_t(x), min, max)) - min;
}

// Every x of the sweep, against the windows that hold it.
void CheckSweep(const BarGeometry& g, uint32_t min, uint32_t max, const Places& at) {
  int64_t before = -1;
  for (int32_t x = at.from; x <= at.to; ++x) {
    int64_t got = Answer(g, x, min, max);
    int64_t first = at.Lowest(x - g.thumbHalf), last = at.Lowest(x + 1) - 1;
    if (first > last) {
      int64_t want = int64_t(Truncated(g, x, min, max)) - min;
      if (got != want) Fail("outside the windows", g, min, max, x, got, want);
    } else if (got < first || got > last) {
      Fail("not a level whose window holds x", g, min, max, x, got, first);
    } else if (first == last && got != first) {
      Fail("in one level's window", g, min, max, x, got, first);
    }
    if (first < last) ++figures.overlaps;
    if (got < before) Fail("goes back", g, min, max, x, got, before);
    before = got;
    ++figures.taps;
  }
  if (Answer(g, g.barLeft, min, max) != 0) Fail("left end", g, min, max, g.barLeft, 0, 0);
  if (Answer(g, g.barLeft + g.barWidth, min, max) != at.range())
    Fail("right end", g, min, max, g.barLeft + g.barWidth, 0, at.range());
}

// Taps on level k's thumb. skin: the bar's sizes come from a skin, whose
// thumb image is drawn from the position; every bar may draw the GDI thumb
// (a skin without "\right.bmp" does).
void CheckLevel(const BarGeometry& g, bool skin, uint32_t min, uint32_t max, const Places& at,
                int64_t k) {
  int64_t p = at.Position(k);
  bool shared = at.Shared(k);
  int64_t got = Answer(g, p, min, max);
  if (shared) {
    ++figures.shared;
    if (at.Position(got) != p) Fail("shared position: thumb moved", g, min, max, p, got, k);
  } else if (got != k) {
    Fail("own position", g, min, max, p, got, k);
  } else {
    ++figures.ownPositions;
  }
  int64_t d = Drawn(p);
  got = Answer(g, d, min, max);
  if (Drawn(at.Position(got)) != d) Fail("GDI drawn centre: thumb moved", g, min, max, d, got, k);
  if (!shared && at.Lowest(p + 1) == k + 1 && at.Lowest(d + 1) == k + 1) {
    if (got != k) Fail("GDI drawn centre", g, min, max, d, got, k);
    ++figures.gdiDrawn;
  }
  if (!skin) return;
  for (int64_t x : {p + g.thumbHalf, d + g.thumbHalf}) {
    got = Answer(g, x, min, max);
    if (at.Lowest(p) == k && at.Lowest(x + 1) == k + 1) {
      if (got != k) Fail("skin centre, nothing else under it", g, min, max, x, got, k);
      ++figures.skinKept;
    } else {
      int64_t q = at.Position(got);
      if (q < p || q > x) Fail("skin centre: not placed under the tap", g, min, max, x, got, k);
      ++figures.skinMoved;
    }
  }
}

void CheckRange(const BarGeometry& g, bool skin, uint32_t min, uint32_t max, uint64_t step) {
  Places at(g, min, max);
  CheckSweep(g, min, max, at);
  for (int64_t k = 0; k <= at.range(); k += step) CheckLevel(g, skin, min, max, at, k);
  if (at.range() % step) CheckLevel(g, skin, min, max, at, at.range());
  ++figures.ranges;
}

// The presets' ranges on the shipped skins: how many levels a tap on the
// skin thumb's centre (undrawn/drawn) keeps, where levels lie closer than
// half a thumb.
void PrintShipped() {
  const SkinSizes shipped[] = {{22, 200, 20, 10}, {44, 400, 40, 10}};
  const uint32_t ranges[][2] = {{1, 7}, {0, 4}, {0, 10}, {0, 21}, {0, 60}, {0, 100}, {6, 255}, {0, 255}};
  for (int i = 0; i < 2; ++i) {
    BarGeometry g = ComputeBarGeometry(0, 0, 1, i == 1, &shipped[i]);
    printf("  shipped %s skin (travel %u), centre taps keeping the level, undrawn/drawn of levels:",
           i ? "large" : "small", unsigned(g.travel));
    for (const auto& r : ranges) {
      Places at(g, r[0], r[1]);
      int kept[2] = {0, 0};
      for (int64_t k = 0; k <= at.range(); ++k) {
        int64_t p = at.Position(k);
        kept[0] += Answer(g, p + g.thumbHalf, r[0], r[1]) == k;
        kept[1] += Answer(g, Drawn(p) + g.thumbHalf, r[0], r[1]) == k;
      }
      printf(" %u..%u %d/%d/%lld", r[0], r[1], kept[0], kept[1], static_cast<long long>(at.range() + 1));
    }
    printf("\n");
  }
}

}  // namespace

int main() {
  // The shipped skins (icon, left, thumb widths; left height) and other
  // thumbs, and the fixed sizes, on both screens, with and without icon.
  const SkinSizes skins[] = {{22, 200, 20, 10}, {44, 400, 40, 10}, {22, 200, 20, 12},
                             {0, 200, 20, 0},   {0, 100, 20, 33},  {0, 31, 20, 30}};
  struct Bar { BarGeometry g; bool skin; };
  std::vector<Bar> bars;
  for (bool large : {false, true})
    for (int withIcon : {0, 1}) {
      bars.push_back({ComputeBarGeometry(0, 0, withIcon, large, nullptr), false});
      for (const SkinSizes& s : skins) bars.push_back({ComputeBarGeometry(3, 0, withIcon, large, &s), true});
    }
  // Where ranges start: the presets' minimums and one at the top of 32 bits.
  const uint32_t starts[] = {0, 1, 4, 6, 55, 0xFFFFFFFFu - 1000};
  for (const Bar& b : bars) {
    const BarGeometry& g = b.g;
    if (g.travel == 0) continue;  // no thumb travel: both ends meet (tested apart)
    for (uint32_t min : starts) {
      for (uint32_t range = 1; range <= g.travel; ++range) CheckRange(g, b.skin, min, min + range, 1);
      for (uint32_t range : {uint32_t(g.travel) + 1, 2u * g.travel + 1, 255u, 1000u})
        if (range > g.travel) CheckRange(g, b.skin, min, min + range, 1);
    }
    CheckRange(g, b.skin, 0, 0xFFFFFFFFu, 0x10001);
    if (g.travel >= 32) CheckRange(g, b.skin, 0x7FFFFFF0u, 0x80000010u, 1);
  }
  printf("bar mapping: %zu bars, %lld ranges, %lld x swept (%lld in two windows or more); "
         "%lld levels back from their own position, %lld positions shared; "
         "%lld GDI drawn-centre taps keep the level; skin centre taps: %lld keep the level, "
         "%lld answer a level placed under the tap; %d failures\n",
         bars.size(), figures.ranges, figures.taps, figures.overlaps, figures.ownPositions,
         figures.shared, figures.gdiDrawn, figures.skinKept, figures.skinMoved, failures);
  PrintShipped();
  return failures == 0 ? 0 : 1;
}
