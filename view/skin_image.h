// One skin bitmap, held as it lies in its file after the file header, and
// drawn with per-pixel alpha onto a device context.
#pragma once
#include <windows.h>

class SkinImage {
 public:
  SkinImage();
  virtual ~SkinImage();
  SkinImage(const SkinImage&) = delete;
  SkinImage& operator=(const SkinImage&) = delete;

  int LoadFile(const wchar_t* path);
  // bytes: the size of buffer; nothing beyond it is ever read. An owned
  // buffer is one allocated with new BYTE[].
  int Attach(BYTE* buffer, DWORD bytes, BYTE* bits, int owned);
  void Release();
  int BlendOnto(HDC hdc, int x, int y, BYTE opacity, int srcX, int destWidth);
  // Whether BlendOnto can draw it: rows held, 32 bits, uncompressed.
  bool Drawable() const;

  BYTE* buffer;
  DWORD bufferBytes;
  int owned;
  BYTE* bits;
  LONG width;
  LONG height;
};
