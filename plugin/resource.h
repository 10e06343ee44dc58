// Resource numbers of the plug-in library and its language library.
#pragma once

#include "common/shared_resource_ids.h"

#define IDS_SETTINGS 5561
#define IDS_BACKLIGHT_PANEL 603
#define IDS_TODAY_PANEL 605
