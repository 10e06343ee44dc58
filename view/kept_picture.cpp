/*
 * Keeps a drawn picture in a memory context and compares keys to tell the caller whether to draw
 * it again. Prepare comes first, then the caller's drawing if stale, then CopyTo.
 */
#include "view/kept_picture.h"

#include <string.h>

HDC KeptPicture::Prepare(HDC screen, int width, int height, const void* key, size_t keyBytes,
                         bool* stale) {
  *stale = true;
  if (width <= 0 || height <= 0 || keyBytes > kMaxKeyBytes) return nullptr;
  if (memory_ && (width != width_ || height != height_)) Release();
  if (!memory_) {
    // Compatible with the window, as a bitmap made anew for each paint
    // would be: the same pixels.
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(screen, width, height) : nullptr;
    if (!bitmap) {
      if (memory) DeleteDC(memory);
      return nullptr;
    }
    memory_ = memory;
    bitmap_ = bitmap;
    previous_ = SelectObject(memory_, bitmap_);
    width_ = width;
    height_ = height;
  }
  if (valid_ && keyBytes == keyBytes_ && !memcmp(key, key_, keyBytes)) {
    *stale = false;
    return memory_;
  }
  memcpy(key_, key, keyBytes);
  keyBytes_ = keyBytes;
  // Set before the caller has drawn: if it skips drawing after a stale answer, the next call with
  // the same key reports the undrawn picture as current.
  valid_ = true;
  return memory_;
}

void KeptPicture::CopyTo(HDC screen) const {
  if (memory_) BitBlt(screen, 0, 0, width_, height_, memory_, 0, 0, SRCCOPY);
}

void KeptPicture::Release() {
  if (memory_) {
    // The bitmap has to leave the context before DeleteObject can free it.
    SelectObject(memory_, previous_);
    DeleteDC(memory_);
  }
  if (bitmap_) DeleteObject(bitmap_);
  memory_ = nullptr;
  bitmap_ = nullptr;
  previous_ = nullptr;
  width_ = height_ = 0;
  valid_ = false;
}
