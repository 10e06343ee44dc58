/*
 * Composes 32-bit BMP files byte by byte. SolidBitmap makes header and pixels in memory;
 * WriteAnnouncingBitmap takes its result for 0 x 0, which is the bare 54 header bytes, patches the
 * announced values in and stretches the file on disk.
 */
#include "tests/support/solid_bitmap.h"

#include <windows.h>
#include <string.h>

namespace handheld {

std::vector<uint8_t> SolidBitmap(int width, int height, uint32_t argb) {
  std::vector<uint8_t> b(54 + static_cast<size_t>(width) * height * 4);
  // Copied bytewise because fields at offsets such as 2 and 10 are not aligned for a 32-bit store.
  auto put32 = [&](size_t at, uint32_t v) { memcpy(&b[at], &v, 4); };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  // The pixels start after 14 + 40 header bytes. Rows of 4-byte pixels need no padding, so 2 x 3
  // makes 54 + 24 = 78 bytes.
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  b[26] = 1;
  b[28] = 32;
  for (size_t i = 54; i + 3 < b.size(); i += 4) put32(i, argb);
  return b;
}

bool WriteAnnouncingBitmap(const std::wstring& path, int32_t width, int32_t height, uint16_t bits,
                           uint32_t fileBytes) {
  std::vector<uint8_t> b = SolidBitmap(0, 0, 0);
  auto put32 = [&](size_t at, uint32_t v) { memcpy(&b[at], &v, 4); };
  put32(2, fileBytes);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  memcpy(&b[28], &bits, 2);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  LARGE_INTEGER end;
  // SetEndOfFile cuts or extends at the file pointer, hence the seek first; a fileBytes below 54
  // would cut into the headers.
  end.QuadPart = fileBytes;
  bool ok = WriteFile(file, b.data(), static_cast<DWORD>(b.size()), &written, nullptr) &&
            written == b.size() && SetFilePointerEx(file, end, nullptr, FILE_BEGIN) &&
            SetEndOfFile(file);
  CloseHandle(file);
  return ok;
}

}  // namespace handheld
