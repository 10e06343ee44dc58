// The tap mapping against the thumb positions, for every level of every
// range on both screen sizes, with and without skin. centre is where a
// thumb's centre lies right of its position: 0 for the GDI thumb, thumbHalf
// for a skin's thumb image.
// - Every level of a range no wider than the travel comes back from its
//   position: XToLevel (LevelToX (L)) = L for the GDI thumb, and for a skin
//   wherever the position is not another level's centre.
// - Every level comes back from its centre, LevelToX (L) + centre, and from
//   its centre as drawn (Draw moves a thumb at an odd x one pixel right)
//   unless that is another level's centre.
// - In ranges wider than the travel, where levels share pixels, those taps
//   answer a level whose thumb lies at the same place, the lowest of them.
// - Every other x answers what the plain truncating division answered.
// - Moving right, the answer never drops below one given more than
//   thumbHalf pixels further left; next to a changed x it may drop back for
//   a few pixels, since the division beside it is unchanged (figures below).
// The expected answers are built forward from LevelToPosition, level by
// level or by search, not from the inverse arithmetic under test.
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <vector>

#include "view/bar_geometry.h"

namespace {

int failures = 0;

struct Figures {
  long long positions = 0;      // levels given back by their position
  long long onOtherCentre = 0;  // skin positions taken by another level's centre
  uint32_t narrowestTaken = 0;  // narrowest range with such a position, travel 100 or more
  long long centres = 0;        // levels given back by their centre, unmoved and drawn
};
Figures figures;

void Fail(const char* what, const BarGeometry& g, int32_t centre, uint32_t min, uint32_t max,
          int64_t at, int64_t got, int64_t want) {
  if (++failures <= 20)
    fprintf(stderr,
            "%s: bar %u+%u thumbHalf %u travel %u centre %d, range %u..%u, at %lld: %lld, "
            "want %lld\n",
            what, unsigned(g.barLeft), unsigned(g.barWidth), unsigned(g.thumbHalf),
            unsigned(g.travel), int(centre), min, max, static_cast<long long>(at),
            static_cast<long long>(got), static_cast<long long>(want));
}

// The mapping as it stood before: one truncating division.
uint32_t Truncated(const BarGeometry& g, int32_t x, uint32_t min, uint32_t max) {
  int64_t range = int64_t(max) - min;
  if (x <= g.barLeft + g.thumbHalf) return min;
  if (x >= g.barLeft + g.barWidth - g.thumbHalf) return max;
  return uint32_t(min + (int64_t(x) - g.barLeft - g.thumbHalf) * range / g.travel);
}

int32_t Drawn(int32_t p) { return p + (p & 1); }

// The x the sweep covers: the bar and a few pixels either side.
struct Sweep {
  Sweep(const BarGeometry& g) : from(g.barLeft - 3), to(g.barLeft + g.barWidth + 3) {}
  bool Has(int64_t x) const { return x >= from && x <= to; }
  int32_t from, to;
};

// What each x of the sweep answers when it is a level's centre or position:
// 1 + the level's offset from min, 0 for the plain division. The rules in
// the order they win: centre, drawn centre, position; each the lowest level
// of its pixel. placed(q) answers the lowest level offset at pixel q or -1.
template <typename Placed>
std::vector<int64_t> Claims(const BarGeometry& g, int32_t centre, Placed placed) {
  Sweep s(g);
  std::vector<int64_t> claim(s.to - s.from + 1, 0);
  auto put = [&](int64_t x, int64_t k) {
    if (k >= 0 && s.Has(x) && claim[x - s.from] == 0) claim[x - s.from] = k + 1;
  };
  for (int32_t q = g.barLeft; q <= g.barLeft + g.travel; ++q) put(q + centre, placed(q));
  for (int32_t q = g.barLeft; q <= g.barLeft + g.travel + 1; ++q) {
    if (Drawn(q) != q) continue;  // drawn places are even: q, or q - 1 moved right
    int64_t k = placed(q - 1);
    if (k < 0 || Drawn(q - 1) != q) k = placed(q);
    put(q + centre, k);
  }
  for (int32_t q = g.barLeft; q <= g.barLeft + g.travel; ++q) put(q, placed(q));
  return claim;
}

// Every x answers its claim or the plain division, and the answers keep
// their order at a distance of more than thumbHalf.
void CheckSweep(const BarGeometry& g, int32_t centre, uint32_t min, uint32_t max,
                const std::vector<int64_t>& claim) {
  Sweep s(g);
  std::vector<uint32_t> got;
  for (int32_t x = s.from; x <= s.to; ++x) {
    uint32_t level = PositionToLevel(g, x, min, max, centre);
    int64_t c = claim[x - s.from];
    uint32_t want = c ? uint32_t(min + c - 1) : Truncated(g, x, min, max);
    if (level != want) Fail(c ? "on a thumb" : "beside the thumbs", g, centre, min, max, x, level, want);
    got.push_back(level);
  }
  uint32_t highest = min;  // the highest answer more than thumbHalf to the left
  for (size_t i = 0; i < got.size(); ++i) {
    if (i > g.thumbHalf) highest = std::max(highest, got[i - g.thumbHalf - 1]);
    if (got[i] < highest) Fail("goes back", g, centre, min, max, s.from + int64_t(i), got[i], highest);
  }
}

// A range no wider than the travel: every level has a position of its own.
void ExactRange(const BarGeometry& g, int32_t centre, uint32_t min, uint32_t max) {
  std::vector<int64_t> at(g.travel + 1, -1);  // level offset by position
  for (uint64_t l = min; l <= max; ++l) {
    int32_t p = LevelToPosition(g, uint32_t(l), min, max);
    if (at[p - g.barLeft] >= 0) Fail("shared position", g, centre, min, max, p, l, -1);
    at[p - g.barLeft] = int64_t(l - min);
  }
  auto placed = [&](int64_t q) { return q < g.barLeft || q > g.barLeft + g.travel ? -1 : at[q - g.barLeft]; };
  std::vector<int64_t> claim = Claims(g, centre, placed);
  Sweep s(g);
  for (uint64_t l = min; l <= max; ++l) {
    uint32_t level = uint32_t(l);
    int32_t p = LevelToPosition(g, level, min, max);
    uint32_t got = PositionToLevel(g, p + centre, min, max, centre);
    if (got != level) Fail("tap on the centre", g, centre, min, max, p + centre, got, level);
    int64_t drawn = claim[Drawn(p) + centre - s.from];
    got = PositionToLevel(g, Drawn(p) + centre, min, max, centre);
    if (drawn == int64_t(l - min) + 1 && got != level)
      Fail("tap on the drawn centre", g, centre, min, max, Drawn(p) + centre, got, level);
    figures.centres += 2;
    got = PositionToLevel(g, p, min, max, centre);
    if (got == level) {
      ++figures.positions;
    } else if (centre == 0) {
      Fail("tap on the position", g, centre, min, max, p, got, level);
    } else {
      ++figures.onOtherCentre;  // CheckSweep holds it to that level's centre
      uint32_t range = max - min;
      if (g.travel >= 100 && (figures.narrowestTaken == 0 || range < figures.narrowestTaken))
        figures.narrowestTaken = range;
    }
  }
  CheckSweep(g, centre, min, max, claim);
}

// A range wider than the travel: levels share pixels; the lowest level of a
// pixel is found by search over LevelToPosition, which never goes back.
void WideRange(const BarGeometry& g, int32_t centre, uint32_t min, uint32_t max, uint64_t step) {
  auto placed = [&](int64_t q) -> int64_t {
    if (q < g.barLeft || q > g.barLeft + g.travel) return -1;
    uint64_t lo = min, hi = max;
    while (lo < hi) {
      uint64_t mid = lo + (hi - lo) / 2;
      if (LevelToPosition(g, uint32_t(mid), min, max) >= q) hi = mid; else lo = mid + 1;
    }
    return LevelToPosition(g, uint32_t(lo), min, max) == q ? int64_t(lo - min) : -1;
  };
  std::vector<int64_t> claim = Claims(g, centre, placed);
  for (uint64_t l = min; l <= max; l += step) {
    uint32_t level = uint32_t(l);
    int32_t p = LevelToPosition(g, level, min, max);
    uint32_t got = PositionToLevel(g, p + centre, min, max, centre);
    if (LevelToPosition(g, got, min, max) != p || uint64_t(placed(p)) != got - min)
      Fail("centre: not the lowest level of its pixel", g, centre, min, max, p + centre, got, placed(p));
    got = PositionToLevel(g, p, min, max, centre);
    if (centre == 0 && got - min != uint64_t(placed(p)))
      Fail("position: not the lowest level of its pixel", g, centre, min, max, p, got, placed(p));
  }
  CheckSweep(g, centre, min, max, claim);
}

// How far a drag to the right falls back next to a level's position, on the
// fixed bars and the shipped skins with the presets' ranges: a figure.
void PrintDrops() {
  const SkinSizes shipped[] = {{22, 200, 20, 10}, {44, 400, 40, 10}};
  struct { const char* name; BarGeometry g; int32_t centre; } bars[] = {
      {"GDI small", ComputeBarGeometry(0, 0, 1, false, nullptr), 0},
      {"GDI large", ComputeBarGeometry(0, 0, 1, true, nullptr), 0},
      {"skin small", ComputeBarGeometry(0, 0, 1, false, &shipped[0]), 5},
      {"skin large", ComputeBarGeometry(0, 0, 1, true, &shipped[1]), 5}};
  const uint32_t ranges[][2] = {{1, 7}, {0, 4}, {0, 10}, {0, 21}, {0, 60}, {0, 100}, {6, 255}, {0, 255}};
  for (const auto& b : bars) {
    printf("  %s, largest fall of a drag one pixel right (levels/thumb pixels):", b.name);
    for (const auto& r : ranges) {
      long long levels = 0, pixels = 0;
      for (int32_t x = Sweep(b.g).from; x < Sweep(b.g).to; ++x) {
        uint32_t a = PositionToLevel(b.g, x, r[0], r[1], b.centre);
        uint32_t n = PositionToLevel(b.g, x + 1, r[0], r[1], b.centre);
        if (n >= a) continue;
        levels = std::max<long long>(levels, a - n);
        pixels = std::max<long long>(pixels, LevelToPosition(b.g, a, r[0], r[1]) -
                                                 LevelToPosition(b.g, n, r[0], r[1]));
      }
      printf(" %u..%u %lld/%lld", r[0], r[1], levels, pixels);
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
  struct Bar { BarGeometry g; int32_t centre; };
  std::vector<Bar> bars;
  for (bool large : {false, true})
    for (int withIcon : {0, 1}) {
      bars.push_back({ComputeBarGeometry(0, 0, withIcon, large, nullptr), 0});
      for (const SkinSizes& s : skins) {
        BarGeometry g = ComputeBarGeometry(3, 0, withIcon, large, &s);
        bars.push_back({g, g.thumbHalf});  // a skin drawn with its images
        bars.push_back({g, 0});  // a skin without "\right.bmp": GDI thumb, skin sizes
      }
    }
  // Where ranges start: the presets' minimums and one at the top of 32 bits.
  const uint32_t starts[] = {0, 1, 4, 6, 55, 0xFFFFFFFFu - 1000};
  for (const Bar& b : bars) {
    const BarGeometry& g = b.g;
    if (g.travel == 0) continue;  // no thumb travel: both ends meet (tested apart)
    for (uint32_t min : starts) {
      for (uint32_t range = 1; range <= g.travel; ++range) ExactRange(g, b.centre, min, min + range);
      for (uint32_t range : {uint32_t(g.travel) + 1, 2u * g.travel + 1, 255u, 1000u})
        if (range > g.travel) WideRange(g, b.centre, min, min + range, 1);
    }
    WideRange(g, b.centre, 0, 0xFFFFFFFFu, 0x10001);
    if (g.travel >= 32) ExactRange(g, b.centre, 0x7FFFFFF0u, 0x80000010u);
  }
  printf("bar mapping: %zu bars; %lld levels back from their position, %lld skin positions "
         "taken by another level's centre (on bars of 100 pixels' travel or more, ranges of %u and more), %lld centre taps; "
         "%d failures\n",
         bars.size(), figures.positions, figures.onOtherCentre, figures.narrowestTaken,
         figures.centres, failures);
  PrintDrops();
  return failures == 0 ? 0 : 1;
}
