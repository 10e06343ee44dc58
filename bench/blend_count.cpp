// Native driver for counting the blend's instructions under callgrind: blends
// the same pixels with the product's BlendRow and with the formula written
// out literally (one division per term), each figure in functions of its
// own. Freestanding (no C library), so one source builds for 64 and 32 bits
// with nothing but the compiler: the skins' pixels come compiled in.
#include <stdint.h>

#include "bench/skin_pixels.h"
#include "view/blend.h"

extern "C" {
// The compiler may call these for array copies.
void* memcpy(void* d, const void* s, decltype(sizeof(0)) n) {
  auto* a = static_cast<uint8_t*>(d);
  auto* b = static_cast<const uint8_t*>(s);
  while (n--) *a++ = *b++;
  return d;
}
void* memset(void* d, int c, decltype(sizeof(0)) n) {
  auto* a = static_cast<uint8_t*>(d);
  while (n--) *a++ = uint8_t(c);
  return d;
}
}

namespace {

__attribute__((noinline)) void LiteralRow(uint16_t* dest, const uint8_t* src, int32_t count,
                                          uint8_t opacity) {
  uint32_t o = opacity;
  for (int32_t i = 0; i < count; ++i, src += 4) {
    uint32_t a = src[3];
    uint32_t k = 255 - (o * a) / 255;
    uint32_t d = dest[i];
    uint32_t out = d & 0x8000;
    for (int ch = 0; ch < 3; ++ch) {
      uint32_t shift = 5 * ch;
      uint32_t s5 = (src[ch] * 31u) / 255;
      uint32_t s = ((s5 * a) / 255 * o) / 255;
      out |= ((s + (((d >> shift) & 31) * k) / 255) & 31) << shift;
    }
    dest[i] = uint16_t(out);
  }
}

const int32_t kMaxPixels = 200000;
uint8_t g_random[kMaxPixels * 4];
uint16_t g_start[kMaxPixels], g_product[kMaxPixels], g_literal[kMaxPixels];

// What lies on the screen under a skin: the section holds a 5-5-5 copy of
// the screen (bit 15 clear), here a soft gradient like the Today screen's
// background.
void Background(int32_t width, int32_t height) {
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      uint32_t b = 31 - uint32_t(y * 8 / height), g = 24 + uint32_t(x * 7 / width);
      g_start[y * width + x] = uint16_t((20 + uint32_t(y & 3)) << 10 | g << 5 | b);
    }
  for (int32_t i = 0; i < width * height; ++i) g_product[i] = g_literal[i] = g_start[i];
}

typedef void (*Row)(uint16_t*, const uint8_t*, int32_t, uint8_t);

void Image(Row row, uint16_t* dest, const uint8_t* pixels, int32_t width, int32_t height,
           uint8_t opacity) {
  for (int32_t y = 0; y < height; ++y)
    row(dest + y * width, pixels + uint32_t(y) * uint32_t(width) * 4, width, opacity);
}

// The shipped skins at the default opacity 255.
__attribute__((noinline)) void ProductSkins(const SkinPixels& s) {
  Image(BlendRow, g_product, s.pixels, s.width, s.height, 255);
}
__attribute__((noinline)) void LiteralSkins(const SkinPixels& s) {
  Image(LiteralRow, g_literal, s.pixels, s.width, s.height, 255);
}
// Random bytes, every alpha value: the worst case, at opacity 255 and 200.
const uint8_t kOpacities[] = {255, 200};
__attribute__((noinline)) void ProductRandom(int32_t pixels) {
  for (uint8_t opacity : kOpacities) BlendRow(g_product, g_random, pixels, opacity);
}
__attribute__((noinline)) void LiteralRandom(int32_t pixels) {
  for (uint8_t opacity : kOpacities) LiteralRow(g_literal, g_random, pixels, opacity);
}

bool Same(int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (g_product[i] != g_literal[i]) return false;
  return true;
}

int Run() {
  for (const SkinPixels& s : kSkins) {
    if (s.width * s.height > kMaxPixels) return 3;
    Background(s.width, s.height);
    ProductSkins(s);
    LiteralSkins(s);
    if (!Same(s.width * s.height)) return 1;
  }
  uint32_t seed = 12345;
  for (uint8_t& b : g_random) {
    seed = seed * 1103515245u + 12345u;
    b = uint8_t(seed >> 16);
  }
  for (int32_t i = 0; i < kMaxPixels; ++i) g_product[i] = g_literal[i] = uint16_t(i * 2654435761u >> 16);
  ProductRandom(kMaxPixels);
  LiteralRandom(kMaxPixels);
  return Same(kMaxPixels) ? 0 : 2;
}

}  // namespace

// Exit code 0 when the two blends agree on every pixel. The kernel enters
// _start with the stack 16-byte aligned, not as after a call: realign it,
// or code that keeps aligned values on the stack faults.
extern "C" __attribute__((noreturn, force_align_arg_pointer)) void _start() {
  int rc = Run();
#if defined(__x86_64__)
  asm volatile("syscall" ::"a"(60), "D"(rc));
#elif defined(__i386__)
  asm volatile("int $0x80" ::"a"(1), "b"(rc));
#else
#error "no exit call for this processor"
#endif
  __builtin_unreachable();
}
