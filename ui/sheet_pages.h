// The pages of a property sheet in tab order: a 32-bit count and the
// entries, grown by exactly one entry per page. No windows.h: pure logic.
#pragma once
#include <stddef.h>
#include <stdint.h>

class DialogBase;

struct PageEntry {
  DialogBase* page;     // not owned
  unsigned captionId;   // text of the tab, from the language texts
  unsigned templateId;  // the page's dialog template in the module
};

struct PageEntries {
  uint32_t count;
  PageEntry* entries;
};

typedef void* (*Reallocate)(void* block, size_t bytes);

// Appends a copy of entry. When the array cannot grow (no memory, or a
// count that no size can hold) the pages stay as they were, entry is not
// counted, and the answer is false.
bool AppendPage(PageEntries* pages, const PageEntry& entry, Reallocate reallocate);
// Frees the entries; the count becomes 0.
void FreePages(PageEntries* pages);
// The entry at index, or null outside the pages (a negative index too).
const PageEntry* PageAt(const PageEntries& pages, long long index);
