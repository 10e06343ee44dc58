// The test program that shows property pages on the handheld's screen over
// records of its own, and what the tests ask it.
//
//   property_host.exe LOG [PAGE] [fixed]
//     shows the pages in a property sheet (tabs at the bottom, Done),
//     PAGE selected (0 in-place rows, 1 modal rows, 2 choices and rows
//     lacking a value); "fixed" leaves the pages at their template size.
//     It writes
//     "ready CONTAINER" to LOG once shown and "changed PAGE ROW" for every
//     RowChangedMessage a page receives.
#pragma once
#include <windows.h>

namespace property_host {

const int kPageCount = 3;
const UINT kHostTemplate = 300;

// Messages to the container. wParam packs page * 256 + row.
inline WPARAM PageRow(int page, int row) { return static_cast<WPARAM>(page * 256 + row); }
const UINT kItemTopLeft = WM_APP + 60;      // -> MAKELONG(x, y) on the screen
const UINT kItemBottomRight = WM_APP + 61;  // -> MAKELONG(x, y) on the screen
const UINT kListWindow = WM_APP + 62;       // wParam page -> its list view
// Writes LOG.values: "P R TEXT" per row (the raw value), then "guards ok"
// or "guard broken P R"; answers 1.
const UINT kDumpValues = WM_APP + 63;
const UINT kSetRowFlags = WM_APP + 64;  // lParam: the flags; the list repaints
const UINT kShowPage = WM_APP + 65;     // wParam: page
const UINT kEnsureVisible = WM_APP + 66;  // scrolls the row into view
const UINT kFileDialog = WM_APP + 67;     // -> the open "Open File" dialog, or 0
const UINT kModalDialog = WM_APP + 71;  // -> the dialog running over the host, or 0
const UINT kInFront = WM_APP + 70;  // -> 1 once the container is the foreground window
// The rectangle the row was last given to draw in (DRAWITEMSTRUCT).
const UINT kDrawnTopLeft = WM_APP + 68;      // -> MAKELONG(x, y) on the screen
const UINT kDrawnBottomRight = WM_APP + 69;  // -> MAKELONG(x, y) on the screen

// Rows of page 0, the in-place kinds.
// The first seven show on the small screen, above the tabs, before scrolling.
enum InPlaceRow {
  kTextRow, kIntegerRow, kCaptionOnlyRow, kHexRow, kUnsignedRow, kChoiceRow, kChoiceTextRow,
  kReadOnlyRow, kRealRow, kPathRow, kUnmatchedChoiceRow, kKindThirteenRow, kKindZeroRow,
  kMissingCaptionRow, kFillerRow, kInPlaceRowCount = kFillerRow + 8
};
// Rows of page 1, the kinds with a modal editor.
enum ModalRow { kRedRow, kGreenRow, kFontRow, kPointRow, kRectRow, kReadOnlyColorRow, kModalRowCount };
// Rows of page 2: choices, then modal rows that lack what their editor
// needs (a colour, the style bytes). Page 1 stays short enough to show
// without scroll bars.
enum ChoiceRow { kNoRow, kYesRow, kUnmatchedTextRow, kColorWithoutValueRow, kFontWithoutStyleRow };

// The records' first values.
const unsigned kFirstHex = 26;
const int kFirstInteger = -5;
const unsigned kFirstUnsigned = 42;
const int kChoiceValues[] = {10, 20, 30};
const wchar_t* const kChoiceTexts[] = {L"Десять", L"Двадцать", L"Тридцать"};
const int kFirstChoice = 20;
const int kUnmatchedChoice = 99;
const wchar_t* const kChoiceTextTexts[] = {L"Alpha", L"Beta", L"Gamma"};
const wchar_t kUnmatchedText[] = L"Delta";  // none of kChoiceTextTexts

}  // namespace property_host
