#include "process_objects.h"

#include <windows.h>

// Wine takes a GDI handle by its low 16 bits, its table index, when the
// upper bits are 0; the table holds at most 64K entries.
int CountGdiObjects() {
  int count = 0;
  for (ULONG_PTR index = 1; index <= 0xFFFF; ++index)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(index))) ++count;
  return count;
}

// Kernel handles are multiples of 4; a process of the simulator holds a few
// hundred at most, so the first 64K values cover them.
int CountKernelHandles() {
  int count = 0;
  for (ULONG_PTR value = 4; value <= 0xFFFC; value += 4) {
    DWORD flags;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
  }
  return count;
}
