#include "plugin_state.h"

#include "item_rules.h"

// The library's own image: the bar is built before the entry point has
// handed over the instance handle, and both name the same module.
extern "C" IMAGE_DOS_HEADER __ImageBase;


PluginState::PluginState()
    : module(nullptr),
      itemWindow(nullptr),
      selected(0),
      itemHeight(20),
      keepPresentLevel(false),
      bar(&profile, &settings, reinterpret_cast<HMODULE>(&__ImageBase)) {}

PluginState Plugin;

void ReloadPluginSettings() {
  NoteSettingsLoad(&Plugin.settingsChange);
  Plugin.profile.Load();
  Plugin.settings.Load();
  Plugin.bar.Layout(0, 0, 1);
  CurrentLevel = Plugin.profile.minLevel;  // the next query finds a difference
  Plugin.itemHeight = ItemHeightFor(Plugin.bar.leftImage.height, LargeScreen);
  Plugin.language.Load(static_cast<int>(Plugin.settings.language));
  Plugin.picture.Forget();
}
