// Numbers of the list page's template. The template lives in
// property_page_dialog.rc, which each program's resource script includes,
// since a dialog template always comes from the program's own module.
#pragma once

#define IDD_PROPERTY_PAGE 5102
#define IDC_PROPERTY_LIST 51001

// Language texts the list draws: the font row's style letters.
#define IDS_LETTER_BOLD 5555
#define IDS_LETTER_ITALIC 5557
#define IDS_LETTER_SMOOTHED 5559
