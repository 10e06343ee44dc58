/*
 * Turns a table of row plans into a page's list. FillPageRows makes the list and has the base
 * attach it before AddRows appends the rows.
 */
#include "cfg/row_plan.h"

#include <new>

int AddRows(PropertyList* list, const RowPlan* rows, int count) {
  int all = 1;
  for (int i = 0; i < count; ++i) {
    const RowPlan& r = rows[i];
    // A failed row only clears the result; the loop goes on, so one failure does not cost the page
    // its later rows.
    if (!list->AddRow(r.caption, r.value, r.width, r.kind, r.choiceTexts, r.choiceValues,
                      r.choiceCount, r.extra, 0))
      all = 0;
  }
  return all;
}

int FillPageRows(PropertyPage* page, const RowPlan* rows, int count) {
  page->list = new (std::nothrow) PropertyList(page->language);
  // The qualified name calls the base version. A plain virtual call would reach the page's own
  // FillRows, which calls this function again without end.
  if (!page->list || !page->PropertyPage::FillRows()) return 0;
  AddRows(page->list, rows, count);
  return 1;
}
