// Scoped GDI helpers: an object made in a block is deleted at its end, and
// a device context's selection is put back at the end of the block, so no
// early return leaks either. Declare the owned object before the selection
// that uses it: the selection is put back first, then the object deleted.
#pragma once
#include <windows.h>

// A handle made here and handed to Deleter at the end of the block; null
// when its making failed.
template <typename Handle, typename Deleter>
class ScopedHandle {
 public:
  explicit ScopedHandle(Handle handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (handle_) Deleter()(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  operator Handle() const { return handle_; }

 private:
  Handle handle_;
};

struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DeleteMemoryDc {
  void operator()(HDC dc) const { DeleteDC(dc); }
};

// A pen, brush, font or bitmap made here.
template <typename Handle>
using OwnedGdi = ScopedHandle<Handle, DeleteGdiObject>;

// A memory device context like `compatibleWith`, made here.
class MemoryDc : public ScopedHandle<HDC, DeleteMemoryDc> {
 public:
  explicit MemoryDc(HDC compatibleWith)
      : ScopedHandle<HDC, DeleteMemoryDc>(CreateCompatibleDC(compatibleWith)) {}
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
