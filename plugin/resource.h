// Resource numbers of the plug-in library and its language library.
#pragma once

#define IDI_LUMORA 51021
#define IDS_SETTINGS 5561
#define IDS_BACKLIGHT_PANEL 603
#define IDS_TODAY_PANEL 605
#define IDS_NO 5511
#define IDS_YES 5513
