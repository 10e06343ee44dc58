// A page's rows as a table: each line one AddRow of the page's list.
#pragma once
#include <windows.h>

#include "ui/property_list.h"

struct RowPlan {
  UINT caption;
  void* value;
  int width;  // the editor's character limit; 0 for choices and codes
  int kind;   // a RowKind
  const wchar_t* const* choiceTexts;
  const int32_t* choiceValues;
  int choiceCount;
  void* extra;  // the font row's style bytes
};

// Adds every row with flags 0 (editable), in the table's order; 0 when a
// row could not be added.
int AddRows(PropertyList* list, const RowPlan* rows, int count);
