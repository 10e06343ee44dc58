// Watches the pens, brushes and fonts that code in this program creates and
// deletes, by redirecting the program's own imports of those GDI calls.
#pragma once
#include <windows.h>

namespace gdi_watch {

// Redirects the imports once; false when they cannot be found.
bool Install();
// Starts counting afresh.
void Reset();
int FontsCreated();
// Pens, brushes and fonts created since Reset and not deleted yet.
int Alive();

}  // namespace gdi_watch
