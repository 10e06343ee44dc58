#include "cfg/row_plan.h"

int AddRows(PropertyList* list, const RowPlan* rows, int count) {
  int all = 1;
  for (int i = 0; i < count; ++i) {
    const RowPlan& r = rows[i];
    if (!list->AddRow(r.caption, r.value, r.width, r.kind, r.choiceTexts, r.choiceValues,
                      r.choiceCount, r.extra, 0))
      all = 0;
  }
  return all;
}
