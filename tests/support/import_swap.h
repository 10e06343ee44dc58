// Points this test program's own imports of a system call at a stand-in:
// calls made by the code linked into the program (the product's static
// libraries included) then reach the stand-in, which may pass them on.
#pragma once
#include <windows.h>

namespace handheld {

// Swaps every import slot of this program that holds `from` for `to`; false
// when none held it.
bool SwapImport(void* from, void* to);

// The address the named library exports under name, as the import slots
// hold it; null when the library is not loaded or lacks it.
void* SystemFunction(const wchar_t* library, const char* name);

}  // namespace handheld
