/*
 * Builds a complete PNG in memory. The pixels become rows of a filter byte and RGB triples, the
 * rows go uncompressed into a zlib stream, and Chunk frames that stream and the header with length
 * and checksum.
 */
#include "png_image.h"

#include <stddef.h>

namespace png_image {

namespace {

// Bit-by-bit CRC-32, low bit first. The result is not yet inverted; Chunk does that last step.
uint32_t Crc(const unsigned char* data, size_t n, uint32_t crc = 0xFFFFFFFFu) {
  for (size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // The bracket is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}

void Put32(std::vector<unsigned char>* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(std::vector<unsigned char>* out, const char* type, const std::vector<unsigned char>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  // The length counts the data alone but the checksum covers the type as well, so start lies after
  // the length.
  size_t start = out->size();
  out->insert(out->end(), type, type + 4);
  out->insert(out->end(), data.begin(), data.end());
  Put32(out, Crc(out->data() + start, out->size() - start) ^ 0xFFFFFFFFu);
}

}  // namespace

std::vector<unsigned char> Encode(int width, int height, const std::vector<uint32_t>& pixels) {
  std::vector<unsigned char> out;
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return out;
  std::vector<unsigned char> raw;  // filter byte 0, then R G B per pixel
  raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      uint32_t c = pixels[static_cast<size_t>(y) * width + x];
      raw.push_back(static_cast<unsigned char>(c));
      raw.push_back(static_cast<unsigned char>(c >> 8));
      raw.push_back(static_cast<unsigned char>(c >> 16));
    }
  }
  std::vector<unsigned char> z = {0x78, 0x01};
  // Adler-32 of the unpacked rows, which closes the zlib stream: a single 0 byte gives a = 1, b =
  // 1.
  uint32_t a = 1, b = 0;
  for (unsigned char v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  for (size_t at = 0; at < raw.size();) {  // never empty: each row has its filter byte
    // A stored block has a 16-bit length. A 240 x 320 picture has 320 * 721 = 230720 bytes: three
    // blocks of 65535 and a last one of 34115, the one flagged 1.
    size_t n = raw.size() - at > 65535 ? 65535 : raw.size() - at;
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<unsigned char>(n));
    z.push_back(static_cast<unsigned char>(n >> 8));
    // The format wants the length repeated with its bits inverted.
    z.push_back(static_cast<unsigned char>(~n));
    z.push_back(static_cast<unsigned char>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(at), raw.begin() + static_cast<ptrdiff_t>(at + n));
    at += n;
  }
  Put32(&z, (b << 16) | a);
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.assign(kSignature, kSignature + 8);
  std::vector<unsigned char> header;
  Put32(&header, static_cast<uint32_t>(width));
  Put32(&header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter choice, no interlace
  Chunk(&out, "IHDR", header);
  Chunk(&out, "IDAT", z);
  Chunk(&out, "IEND", {});
  return out;
}

}  // namespace png_image
