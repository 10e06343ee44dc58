// Copying text into a fixed-width field without reading or writing past
// either end. Pure logic: no Windows headers.
#pragma once
#include <stddef.h>

// Copies text into a field of width units, terminator included: the text up
// to its first terminator, read at most textWidth units (a field that lost
// its terminator stops there), cut to width - 1 units. The field always
// ends terminated; nothing is written when width is 0. Answers the units
// copied.
size_t CopyBoundedText(wchar_t* field, size_t width, const wchar_t* text, size_t textWidth);
