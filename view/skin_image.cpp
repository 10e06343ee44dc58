#include "view/skin_image.h"

#include <stdint.h>
#include <string.h>

#include <new>

#include "common/gdi_scope.h"
#include "view/bitmap_layout.h"
#include "view/blend.h"

namespace {

const DWORD kFileHeaderBytes = 14;
// An info header, the larger of the two, tells width and height in its
// first 12 bytes.
const DWORD kPeekBytes = 40;

// Reads up to bytes from the file's current position; false on a read error.
// Ends early at the end of the file.
bool ReadUpTo(HANDLE file, BYTE* block, DWORD bytes, DWORD* total) {
  *total = 0;
  while (*total < bytes) {
    DWORD got = 0;
    if (!ReadFile(file, block + *total, bytes - *total, &got, nullptr)) return false;
    if (got == 0) break;
    *total += got;
  }
  return true;
}

// Where the rows begin, as an offset into the buffer; false when rows is not
// inside it or the rows that start there do not all end within it.
bool RowsInside(const BitmapLayout& layout, const BYTE* buffer, DWORD bytes, const BYTE* rows) {
  uintptr_t start = reinterpret_cast<uintptr_t>(buffer);
  uintptr_t at = reinterpret_cast<uintptr_t>(rows);
  if (at < start || at - start > bytes) return false;
  return RowsFit(layout, at - start, bytes) != 0;
}

}  // namespace

SkinImage::SkinImage()
    : buffer(nullptr), bufferBytes(0), owned(0), bits(nullptr), width(0), height(0) {}

SkinImage::~SkinImage() { Release(); }

void SkinImage::Release() {
  // Owned buffers come from LoadFile, or from a caller, as new BYTE[].
  if (owned) delete[] buffer;
  buffer = nullptr;
  bufferBytes = 0;
  owned = 0;
  bits = nullptr;
  width = 0;
  height = 0;
}

int SkinImage::LoadFile(const wchar_t* path) {
  // Until the block is handed to Attach, every failure keeps the image as it
  // was.
  if (path == nullptr) return 0;
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BYTE fileHeader[kFileHeaderBytes];
  DWORD got = 0;
  if (!ReadFile(file, fileHeader, kFileHeaderBytes, &got, nullptr) || got != kFileHeaderBytes ||
      fileHeader[0] != 'B' || fileHeader[1] != 'M') {
    CloseHandle(file);
    return 0;
  }
  DWORD stored = Read32(fileHeader + 2);
  DWORD high = 0;
  DWORD low = GetFileSize(file, &high);
  if ((low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) || (high == 0 && low < stored)) {
    CloseHandle(file);
    return 0;
  }
  // The header that follows tells the image's size: one no bar can use is
  // refused before its block is allocated or read.
  BYTE header[kPeekBytes];
  DWORD peeked = 0;
  DWORD peek = stored < kPeekBytes ? stored : kPeekBytes;
  if (!ReadUpTo(file, header, peek, &peeked) || !SkinFileFits(header, peeked, stored)) {
    CloseHandle(file);
    return 0;
  }
  BYTE* block = new (std::nothrow) BYTE[stored ? stored : 1];
  DWORD rest = 0;
  if (block == nullptr || !ReadUpTo(file, block + peeked, stored - peeked, &rest)) {
    delete[] block;
    CloseHandle(file);
    return 0;
  }
  memcpy(block, header, peeked);
  DWORD read = peeked + rest;
  CloseHandle(file);
  // Only the bytes really read count: the stored size includes the file
  // header, so the last 14 bytes of the block are never filled.
  return Attach(block, read, nullptr, 1);
}

int SkinImage::Attach(BYTE* block, DWORD bytes, BYTE* rows, int owns) {
  // The held block handed in again must outlive the release of the old
  // content.
  if (block != nullptr && block == buffer) owned = 0;
  Release();
  buffer = block;
  bufferBytes = block ? bytes : 0;
  owned = owns;
  // An unknown header, or one announcing more than the block holds, leaves
  // the block held but undescribed: no size, no rows, nothing drawn.
  BitmapLayout layout;
  if (!DescribeBitmap(buffer, bufferBytes, &layout)) return 0;
  // Rows supplied by the caller must lie inside the block too.
  if (rows != nullptr && !RowsInside(layout, buffer, bufferBytes, rows)) return 0;
  width = layout.width;
  height = layout.height;
  bits = rows != nullptr ? rows : buffer + layout.rowsOffset;
  return IsAcceptedBitCount(layout);
}

bool SkinImage::Drawable() const {
  BitmapLayout layout;
  return bits != nullptr && DescribeBitmap(buffer, bufferBytes, &layout) && IsDrawable(layout);
}

int SkinImage::BlendOnto(HDC hdc, int x, int y, BYTE opacity, int srcX, int destWidth) {
  BitmapLayout layout;
  if (bits == nullptr || !DescribeBitmap(buffer, bufferBytes, &layout) || !IsDrawable(layout) ||
      !RowsInside(layout, buffer, bufferBytes, bits))
    return 0;
  int32_t columns = BlendColumns(layout, srcX);
  if (columns <= 0 || layout.height == 0) return 0;

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = columns;
  info.bmiHeader.biHeight = layout.storedHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 16;  // 5-5-5
  info.bmiHeader.biCompression = BI_RGB;
  void* sectionBits = nullptr;
  OwnedGdi<HBITMAP> section(CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &sectionBits, nullptr, 0));
  if (section == nullptr || sectionBits == nullptr) return 0;
  MemoryDc memory(hdc);
  if (memory == nullptr) return 0;
  SelectedGdi selected(memory, section);

  BitBlt(memory, 0, 0, columns, layout.height, hdc, x, y, SRCCOPY);
  // Section rows are padded to 4 bytes.
  uint32_t sectionStride = (uint32_t(columns) * 2 + 3) & ~3u;
  BlendRows(static_cast<uint8_t*>(sectionBits), sectionStride, bits, layout.stride,
            layout.height, srcX, columns, opacity);
  int copied = destWidth >= 0 && destWidth < columns ? destWidth : columns;
  return BitBlt(hdc, x, y, copied, layout.height, memory, 0, 0, SRCCOPY);
}
