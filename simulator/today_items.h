// The Today item registrations the screen shows.
#pragma once
#include "today_item_record.h"

namespace today {

// Fills records with the enabled items under HKLM\SOFTWARE\Microsoft\Today\Items
// ("Enabled" a DWORD of exactly 1 and a "DLL" text), in key name order.
// Answers how many were taken, at most capacity.
int ReadEnabledItems(ItemRecord* records, int capacity);

}  // namespace today
