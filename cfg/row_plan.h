// A page's rows as a table: each line one AddRow of the page's list.
#pragma once
#include <windows.h>

#include "ui/property_list.h"
#include "ui/property_page.h"

struct RowPlan {
  UINT caption;
  void* value;
  int width;  // the editor's character limit; 0 for choices and codes
  int kind;   // a RowKind
  const wchar_t* const* choiceTexts = nullptr;
  const int32_t* choiceValues = nullptr;
  int choiceCount = 0;
  void* extra = nullptr;  // the font row's style bytes
};

// Adds every row with flags 0 (editable), in the table's order; 0 when a
// row could not be added.
int AddRows(PropertyList* list, const RowPlan* rows, int count);

// The FillRows of a page whose rows are a plan: makes the page's list, lets
// the base attach and prepare it, then adds the rows. 0 when the list could
// not be made or attached; a row that could not be added is left out.
int FillPageRows(PropertyPage* page, const RowPlan* rows, int count);

template <int Count>
int FillPageRows(PropertyPage* page, const RowPlan (&rows)[Count]) {
  return FillPageRows(page, rows, Count);
}
