// The test program that runs a property sheet on the handheld's screen, and
// what the tests ask it.
//
//   sheet_host.exe [lng] [page N] [missing-caption] [missing-template]
//                  [refuse-tab N] [no-tab-control]
//     lng               texts from the language library sheet_host.exe.mui
//     page N            the sheet's starting currentPage
//     missing-caption   page 1's caption is a text number no table has
//     missing-template  page 2's template does not exist
//     refuse-tab N      the tab control refuses every tab from the Nth on
//     no-tab-control    the tab control cannot be created
//   Four pages, each with a label from its template and an edit box; a
//   menu bar with "apply" (60000) and cancel. Exit code: what the sheet's
//   dialog ended with.
#pragma once
#include <windows.h>

namespace sheet_host {

const wchar_t kSheetClass[] = L"SheetHost";  // the sheet's window class
const int kPages = 4;
const UINT kSheetTemplate = 100;
const UINT kPageTemplate = 200;
const UINT kFirstCaption = 301;  // 301 .. 304, tab order
const UINT kMissingCaption = 399;
const UINT kMissingTemplate = 299;
const UINT kMenuBar = 51020;
const UINT kApply = 60000;
const int kEdit = 1001;
const int kLabel = 1002;

// Sent to the sheet: writes the report (below) to sheet_report.txt beside
// the program, whole, before it answers 1.
const UINT kReport = WM_APP + 70;
// Lines of the report:
//   tabs N                      tab count (-1 without a tab control)
//   tab I TEXT                  each tab's text
//   current N                   currentPage
//   shown I                     entry whose window is shownPage, or -1
//   focus I                     entry whose page holds the focus, or -1
//   page I VISIBLE L T R B      each page window (0 0 0 0 0 without one)
//   tabrect L T R B             the tab control, screen coordinates
//   display L T R B             its display area, screen coordinates
//   tabat I X Y                 the middle of tab I on the screen
//   tabtext I W H SW SH         the extent of tab I's caption in the font the
//                               tab control draws with, and in the desktop's
//                               stock system font
//   notices N                   input-panel notices the sheet had
//   command N                   last command of the menu bar (0: none)
//   commands N                  commands received
//   label I TEXT                each page's label as the template has it
//   button COMMAND TEXT         each button of the menu bar
const wchar_t kReportFile[] = L"sheet_report.txt";

}  // namespace sheet_host
