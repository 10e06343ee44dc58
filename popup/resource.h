// Resource numbers of the popup and its language library.
#pragma once

#include "common/shared_resource_ids.h"

#define IDD_POPUP 130
#define IDR_POPUP_MENU_BAR 40000
#define IDS_OK 103
#define IDS_SETTINGS 5561
#define IDM_SETTINGS 1000

// Words of the shell's menu-bar resource.
#define MENU_BAR_NO_IMAGE 0xFFFE
#define MENU_BAR_ENABLED 0x04
#define MENU_BAR_AUTO_SIZE 0x10
#define MENU_BAR_NO_MENU 0xFFFF
