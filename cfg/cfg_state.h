// The configuration program's process-wide records: what the pages edit in
// place and an apply writes.
#pragma once
#include "common/language_resources.h"
#include "engine/device_profile.h"
#include "view/view_settings.h"

extern DeviceProfile CfgProfile;
extern ViewSettings CfgView;
extern LanguageResources CfgLanguage;
// The Today item's enabled state, 0 or 1, as the System page's first row
// edits it.
extern int TodayEnabled;
