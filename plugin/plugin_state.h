// The plug-in's process-wide records: one Today item per loaded library.
#pragma once
#include <windows.h>

#include "common/language_resources.h"
#include "view/settings_event.h"
#include "engine/device_profile.h"
#include "view/kept_picture.h"
#include "view/level_bar.h"
#include "watermark_copy.h"
#include "view/view_settings.h"

struct PluginState {
  PluginState();

  HMODULE module;
  SettingsReader settingsChange;  // "LumoraNSEv" and the apply count
  HWND itemWindow;
  int selected;
  BYTE itemHeight;
  // Power-source switching was just turned on: the battery level to
  // remember is the one the handheld has, not an old remembered one.
  bool keepPresentLevel;
  DeviceProfile profile;
  ViewSettings settings;
  LevelBar bar;
  LanguageResources language;
  // The item's picture between paints and the watermark it was drawn on.
  KeptPicture picture;
  WatermarkCopy watermark;
};

extern PluginState Plugin;

// Profile, view settings, bar layout, item height and language library, all
// read again.
void ReloadPluginSettings();
