#include "sheet_pages.h"

#include <stdlib.h>

bool AppendPage(PageEntries* pages, const PageEntry& entry, Reallocate reallocate) {
  if (!pages || !reallocate) return false;
  // count + 1 entries must fit both the 32-bit count and a size_t of bytes.
  if (pages->count == UINT32_MAX) return false;
  size_t wanted = static_cast<size_t>(pages->count) + 1;
  if (wanted > SIZE_MAX / sizeof(PageEntry)) return false;
  void* grown = reallocate(pages->entries, wanted * sizeof(PageEntry));
  if (!grown) return false;  // the old block is still the pages'
  pages->entries = static_cast<PageEntry*>(grown);
  pages->entries[pages->count] = entry;
  ++pages->count;
  return true;
}

void FreePages(PageEntries* pages) {
  if (!pages) return;
  free(pages->entries);
  pages->entries = nullptr;
  pages->count = 0;
}

const PageEntry* PageAt(const PageEntries& pages, long long index) {
  if (index < 0 || index >= static_cast<long long>(pages.count) || !pages.entries) return nullptr;
  return &pages.entries[index];
}
