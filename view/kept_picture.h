// A window's picture kept between paints in a memory context, the way the
// Today item and the popup double-buffer: drawn again only when what it
// shows changed, then copied to the window in one go, so it never flickers
// and an unchanged repaint costs one copy.
#pragma once
#include <windows.h>
#include <stddef.h>

class KeptPicture {
 public:
  KeptPicture() = default;
  ~KeptPicture() { Release(); }
  KeptPicture(const KeptPicture&) = delete;
  KeptPicture& operator=(const KeptPicture&) = delete;

  // The memory context that holds the picture of width x height for key
  // (the bytes of a record of everything the drawing reads besides what
  // Forget covers, at most kMaxKeyBytes). *stale is set when the caller
  // must draw it again: a first paint, another size or key, or Forget
  // since. Null when no context could be made (the caller draws on the
  // screen itself).
  HDC Prepare(HDC screen, int width, int height, const void* key, size_t keyBytes, bool* stale);
  // Copies the picture Prepare answered to (0, 0) of screen.
  void CopyTo(HDC screen) const;
  // The next Prepare draws again (settings or pictures were read again).
  void Forget() { valid_ = false; }
  // Frees the context and its bitmap; the next Prepare makes them again.
  void Release();

  static const size_t kMaxKeyBytes = 32;

 private:
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  int width_ = 0, height_ = 0;
  bool valid_ = false;
  unsigned char key_[kMaxKeyBytes] = {};
  size_t keyBytes_ = 0;
};
