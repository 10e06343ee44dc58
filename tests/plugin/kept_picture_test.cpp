// The item keeps its picture between paints: after each change a person
// could see (the level, the selection, the settings, the shell's
// watermark) the picture on the screen is exactly what a fresh item draws
// in the same state, and every paint still asks the shell for the
// watermark, and for the highlight colour while selected.
#include <memory>

#include "plugin_fixture.h"

using namespace itemtest;

namespace {

// What a fresh item needs to be put in the same state.
struct State {
  bool selected = false;
  COLORREF watermark = kWatermark;
};

struct Step {
  const wchar_t* name;
  void (*change)(ItemHost& host, State& state);
};

const Step kSteps[] = {
    {L"unchanged", [](ItemHost&, State&) {}},
    {L"level_up", [](ItemHost& host, State&) { host.Key(VK_RIGHT); }},
    {L"level_down", [](ItemHost& host, State&) { host.Key(VK_LEFT); }},
    {L"selected",
     [](ItemHost& host, State& state) {
       host.Send(kSelected);
       state.selected = true;
     }},
    {L"level_up_selected", [](ItemHost& host, State&) { host.Key(VK_RIGHT); }},
    {L"selected_unchanged", [](ItemHost&, State&) {}},
    {L"unselected",
     [](ItemHost& host, State& state) {
       host.Send(kUnselected);
       state.selected = false;
     }},
    {L"settings_reload",
     [](ItemHost& host, State&) {
       // The bar's colours swapped, as an apply in Cfg would store them.
       SetSetting(L"Cl0", kBarRight);
       SetSetting(L"Cl1", kBarLeft);
       SignalSettingsChanged();
       host.Query();
     }},
    {L"watermark",
     [](ItemHost& host, State& state) {
       host.watermark = state.watermark = RGB(200, 180, 40);
     }},
};

std::unique_ptr<ItemHost> FreshItem(const State& state) {
  auto host = std::make_unique<ItemHost>();
  host->watermark = state.watermark;
  host->Query();
  if (state.selected) host->Send(kSelected);
  return host;
}

size_t FirstDifference(const Shot& a, const Shot& b) {
  for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
    if (a.pixels[i] != b.pixels[i]) return i;
  return a.pixels.size() == b.pixels.size() ? a.pixels.size() : 0;
}

// Each step changes the item whose picture was kept from its last paint;
// its repaint is compared with a fresh item's first one, which then goes on
// as the kept item.
void CheckKeptAgainstFresh(const wchar_t* screen, const wchar_t* skin) {
  SetSettingText(L"Skn", skin);
  SetStoredLevel(4);
  State state;
  std::unique_ptr<ItemHost> host = FreshItem(state);
  ASSERT_TRUE(host->Ready());
  Shot first = host->Grab();
  ASSERT_GT(first.height, 0);
  for (const Step& step : kSteps) {
    std::wstring name = std::wstring(L"kept_") + screen + L"_" + (*skin ? skin : L"shapes") +
                        L"_" + step.name;
    step.change(*host, state);
    int watermarks = host->watermarkCount, colours = host->colourCount;
    Shot kept = host->Grab();
    EXPECT_EQ(watermarks + 1, host->watermarkCount) << "one paint, one watermark: " << name;
    EXPECT_EQ(colours + (state.selected ? 1 : 0), host->colourCount)
        << "the colour asked for while selected: " << name;
    host.reset();
    host = FreshItem(state);
    ASSERT_TRUE(host->Ready());
    Shot fresh = host->Grab();
    ASSERT_EQ(fresh.width, kept.width) << name;
    ASSERT_EQ(fresh.height, kept.height) << name;
    size_t at = FirstDifference(kept, fresh);
    if (at != kept.pixels.size()) {
      kept.Save(name.c_str());
      fresh.Save((name + L"_fresh").c_str());
    }
    EXPECT_EQ(kept.pixels.size(), at)
        << "kept and fresh pictures differ at (" << at % kept.width << ", " << at / kept.width
        << "): " << name;
  }
}

}  // namespace

// Run in a 240 x 320 desktop.
class SmallScreenKeptPicture : public PluginTest {};

TEST_F(SmallScreenKeptPicture, ShapesMatchAFreshItem) { CheckKeptAgainstFresh(L"small", L""); }
TEST_F(SmallScreenKeptPicture, SkinMatchesAFreshItem) {
  CheckKeptAgainstFresh(L"small", L"small");
}

// Run in a 480 x 640 desktop of their own.
class LargeScreenKeptPicture : public PluginTest {};

TEST_F(LargeScreenKeptPicture, ShapesMatchAFreshItem) { CheckKeptAgainstFresh(L"large", L""); }
TEST_F(LargeScreenKeptPicture, SkinMatchesAFreshItem) {
  CheckKeptAgainstFresh(L"large", L"large");
}
