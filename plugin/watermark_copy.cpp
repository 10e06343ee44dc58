/*
 * Lets the shell paint into a 32-bit section selected into a memory DC, and keeps a heap copy of
 * the bytes from the take before. Take compares the two to tell whether anything changed, and
 * CopyTo blits the section. DC, section and buffer are made and released together, so memory_
 * being set stands for all three.
 */
#include "watermark_copy.h"

#include <string.h>

#include <new>

#include "today_item_record.h"

int WatermarkCopy::Take(HWND shell, HWND window, const RECT& client) {
  int width = client.right, height = client.bottom;
  if (width <= 0 || height <= 0) return -1;
  // Another size needs a new section and buffer; Release also clears haveLast_, so the next take
  // answers 1.
  if (memory_ && (width != width_ || height != height_)) Release();
  if (!memory_) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = section && bits ? CreateCompatibleDC(nullptr) : nullptr;
    BYTE* last = memory ? new (std::nothrow) BYTE[static_cast<size_t>(width) * height * 4] : nullptr;
    // Each step is tried only if the one before succeeded, so this one test covers them all.
    if (!last) {
      if (memory) DeleteDC(memory);
      if (section) DeleteObject(section);
      return -1;
    }
    memory_ = memory;
    section_ = section;
    previous_ = SelectObject(memory_, section_);
    bits_ = bits;
    last_ = last;
    width_ = width;
    height_ = height;
    haveLast_ = false;
  }
  TodayWatermarkInfo watermark = {memory_, client, window};
  SendMessageW(shell, kTodayDrawWatermark, 0, reinterpret_cast<LPARAM>(&watermark));
  GdiFlush();  // the section's bytes are read directly
  size_t bytes = static_cast<size_t>(width_) * height_ * 4;
  if (haveLast_ && !memcmp(bits_, last_, bytes)) return 0;
  memcpy(last_, bits_, bytes);
  haveLast_ = true;
  return 1;
}

void WatermarkCopy::CopyTo(HDC hdc) const {
  if (memory_) BitBlt(hdc, 0, 0, width_, height_, memory_, 0, 0, SRCCOPY);
}

void WatermarkCopy::Release() {
  if (memory_) {
    // A bitmap cannot be deleted while selected into a DC, so the first one goes back before the
    // section is deleted.
    SelectObject(memory_, previous_);
    DeleteDC(memory_);
  }
  if (section_) DeleteObject(section_);
  delete[] last_;
  memory_ = nullptr;
  section_ = nullptr;
  previous_ = nullptr;
  bits_ = nullptr;
  last_ = nullptr;
  width_ = height_ = 0;
  haveLast_ = false;
}
