// The test program that uses the shell calls on the handheld's screen, and
// what the tests ask it.
//
//   shell_probe.exe bar MODULE ID FLAGS SIZE REPORT   a window with a menu bar
//                        (MODULE "-": the probe's own); exit 3 when refused
//   shell_probe.exe dialog FLAGS [MODULE ID]  a modal dialog given to
//                        SHInitDialog (and a menu bar); exit code: its result
//   shell_probe.exe white FLAGS               a white window over the whole
//                        screen given to SHFullScreen, as the torch makes one
//   shell_probe.exe window TITLE FLAGS        an ordinary window between the
//                        bars, given to SHFullScreen when FLAGS is not 0
//   shell_probe.exe controls                  exit 0 when SHInitExtraControls
//                        answered TRUE and the common controls are there
#pragma once
#include <windows.h>

namespace shell_probe {

const wchar_t kOwnerClass[] = L"ShellProbe";
const wchar_t kDialogTitle[] = L"Probe dialog";
const UINT kLastCommand = WM_APP + 50;  // -> the last WM_COMMAND's low word, or 0
const UINT kCommandCount = WM_APP + 51;  // -> WM_COMMAND messages received
// Posted after other posted messages, kMark(n) lets a sender learn with
// kLastMark that the probe has handled all it posted before.
const UINT kMark = WM_APP + 52;
const UINT kLastMark = WM_APP + 53;
// Posted to the bar probe's window: it opens a modal dialog over itself,
// whose IDOK ends it the way the display ends a dialog on a busy handheld:
// hidden first, still in front and owned by none (as while it is
// destroyed) for 2 s, with the owner enabled again.
const UINT kOpenEndingDialog = WM_APP + 54;
// WM_COPYDATA with the screen's grab request: a window of the probe's own.
const int kRefused = 3;  // exit code: SHCreateMenuBar answered FALSE
const int kDialogTemplate = 100;

}  // namespace shell_probe
