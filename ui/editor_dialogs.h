// Numbers of the value editors' templates and controls. The templates live
// in editor_dialogs.rc, which each program's resource script includes, since
// a dialog template always comes from the program's own module.
#pragma once

#define IDD_COLOR_EDITOR 5103
#define IDD_FONT_EDITOR 5104
#define IDD_RECT_EDITOR 5105

// Colour editor
#define IDC_COLOR_RED 51002
#define IDC_COLOR_GREEN 51004
#define IDC_COLOR_BLUE 51006
#define IDC_COLOR_TEXT 51008
#define IDC_COLOR_RED_MARK 51010
#define IDC_COLOR_GREEN_MARK 51012
#define IDC_COLOR_BLUE_MARK 51014
#define IDC_COLOR_PREVIEW 51015

// Font editor
#define IDC_FONT_SIZE_SPIN 51003
#define IDC_FONT_FACE 51005
#define IDC_FONT_ITALIC 51007
#define IDC_FONT_SMOOTHED 51009
#define IDC_FONT_BOLD 51011
#define IDC_FONT_SIZE 51013

// Point and rectangle editor: line n (0..3) has edit 51001+n, up-down
// 60001+n and label 60005+n.
#define IDC_RECT_EDIT0 51001
#define IDC_RECT_EDIT1 51002
#define IDC_RECT_EDIT2 51003
#define IDC_RECT_EDIT3 51004
#define IDC_RECT_SPIN0 60001
#define IDC_RECT_SPIN1 60002
#define IDC_RECT_SPIN2 60003
#define IDC_RECT_SPIN3 60004
#define IDC_RECT_LABEL0 60005
#define IDC_RECT_LABEL1 60006
#define IDC_RECT_LABEL2 60007
#define IDC_RECT_LABEL3 60008

// Language texts the editors show.
#define IDS_EDITOR_CANCEL 5503
#define IDS_FONT_BOLD 5535
#define IDS_FONT_ITALIC 5537
#define IDS_FONT_SMOOTHED 5539
