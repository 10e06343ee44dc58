// The test item's message log, shared by the item and its tests.
#pragma once

const wchar_t kTodayTestItemLog[] = L"C:\\handheld\\today-item.log";
