// Resource numbers of the configuration program and its language library.
#pragma once

#include "common/shared_resource_ids.h"

// Templates: the sheet's window (class "Lumora"), the About page. The list
// pages use IDD_PROPERTY_PAGE (ui/property_page_dialog.h).
#define IDD_CONFIG_SHEET 100
#define IDD_ABOUT_PAGE 5101

#define IDR_CFG_MENU_BAR 51020
#define IDM_APPLY 60000

// About page controls.
#define IDC_ABOUT_ICON 51021
#define IDC_ABOUT_VERSION 51016
#define IDC_ABOUT_MAKER 51017
#define IDC_ABOUT_THANKS 51018
#define IDC_ABOUT_EMPTY 51019

// Menu bar and tabs.
#define IDS_APPLY 5501
#define IDS_CANCEL 5503
#define IDS_TAB_SYSTEM 5505
#define IDS_TAB_VIEW 529
#define IDS_TAB_POPUP 583
#define IDS_TAB_COLOURS 531
#define IDS_TAB_ABOUT 5507

// Choice texts.
// "None" of the units and thumb choices; the built-in text is that of "no"
// (IDS_NO, common/shared_resource_ids.h).
#define IDS_NONE 595
#define IDS_THUMB_RECTANGLE 551
#define IDS_THUMB_ROUNDED 553
#define IDS_THUMB_ELLIPSE 555
#define IDS_ALIGN_LEFT 557
#define IDS_ALIGN_CENTER 559
#define IDS_ALIGN_RIGHT 561
#define IDS_TAP_DEFAULT 525
#define IDS_TAP_SLIDER 563
#define IDS_LANGUAGE_BUILT_IN 5551
#define IDS_LANGUAGE_LIBRARY 5553
#define IDS_UNITS_PERCENT 547
#define IDS_UNITS_VALUE 549
#define IDS_DEVICE_MANUAL 577

// System page captions.
#define IDS_TODAY_ITEM 5509
#define IDS_DEVICE_MODE 571
#define IDS_METHOD 501
#define IDS_REGISTER_ADDRESS 581
#define IDS_ROOT_KEY 573
#define IDS_KEY_PATH 575
#define IDS_BATTERY_VALUE_NAME 503
#define IDS_POWER_VALUE_NAME 505
#define IDS_BATTERY_IO_CODE 507
#define IDS_POWER_IO_CODE 509
#define IDS_POWER_ADDEND 579
#define IDS_MIN_LEVEL 513
#define IDS_MAX_LEVEL 511
#define IDS_STEP 515
#define IDS_POWER_LEVEL 567
#define IDS_TAP_MODE 527

// View page captions.
#define IDS_LANGUAGE 5549
#define IDS_SKIN_FOLDER 517
#define IDS_SKIN_OPACITY 569
#define IDS_UNITS_MODE 519
#define IDS_FONT 5533
#define IDS_UNITS_ALIGN 523
#define IDS_THUMB 539

// Popup page captions.
#define IDS_SHOW_OK 593
#define IDS_SHOW_MENU 587
#define IDS_CAPTURE_KEYS 589
#define IDS_AUTO_CLOSE 591
#define IDS_POPUP_BACKGROUND 585
#define IDS_TEXT 543

// Colours page captions: 533 + 2 * slot.
#define IDS_FIRST_COLOUR 533

// About page texts.
#define IDS_SKIN_THANKS 565
#define IDS_APPEAL_FIRST 5515  // 5515 .. 5523, five lines
#define IDS_ACCOUNT_FIRST 5525  // 5525 .. 5531, four lines

// Words of the shell's menu-bar resource.
#define MENU_BAR_NO_IMAGE 0xFFFE
#define MENU_BAR_ENABLED 0x04
#define MENU_BAR_AUTO_SIZE 0x10
#define MENU_BAR_NO_MENU 0xFFFF
