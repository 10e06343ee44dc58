// Scoped GDI helpers: an object made in a block is deleted at its end, and
// a device context's selection is put back at the end of the block, so no
// early return leaks either. Declare the owned object before the selection
// that uses it: the selection is put back first, then the object deleted.
#pragma once
#include <windows.h>

// A pen, brush, font or bitmap made here; null when its making failed.
template <typename Handle>
class OwnedGdi {
 public:
  explicit OwnedGdi(Handle handle) : handle_(handle) {}
  ~OwnedGdi() {
    if (handle_) DeleteObject(handle_);
  }
  OwnedGdi(const OwnedGdi&) = delete;
  OwnedGdi& operator=(const OwnedGdi&) = delete;
  operator Handle() const { return handle_; }

 private:
  Handle handle_;
};

// One slot of a device context (its pen, brush, font or bitmap): what was
// selected before the first selection is selected again at the end. A null
// object selects nothing.
class SelectedGdi {
 public:
  SelectedGdi(HDC dc, HGDIOBJ object) : dc_(dc), original_(nullptr) { Select(object); }
  ~SelectedGdi() {
    if (original_) SelectObject(dc_, original_);
  }
  SelectedGdi(const SelectedGdi&) = delete;
  SelectedGdi& operator=(const SelectedGdi&) = delete;
  // Another object of the same slot.
  void Select(HGDIOBJ object) {
    if (!object) return;
    HGDIOBJ previous = SelectObject(dc_, object);
    if (!original_) original_ = previous;
  }

 private:
  HDC dc_;
  HGDIOBJ original_;
};

// A memory device context made here, deleted at the end of the block.
class MemoryDc {
 public:
  explicit MemoryDc(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {}
  ~MemoryDc() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};
