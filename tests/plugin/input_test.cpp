// Stylus and keys on the item: levels set through the engine, as the
// handheld's backlight shows them.
#include "plugin_fixture.h"

using namespace itemtest;
using handheld::WaitForPanel;

namespace {
// The bar without skin on the small screen, with icon: 25..235 × 4..16,
// thumb half-width 4, travel 202.
const int kLeftEdge = 25, kRightEdge = 235, kBarMiddle = 10, kThumbHalf = 4;
}  // namespace

class StylusAndKeys : public PluginTest {
 protected:
  // A hosted item that has taken the stored level with its first query.
  void Start(DWORD level) {
    SetStoredLevel(level);
    host_.reset(new ItemHost);
    ASSERT_TRUE(host_->Ready());
    host_->Query();
  }
  std::unique_ptr<ItemHost> host_;
};

TEST_F(StylusAndKeys, JumpTapSetsTheLevelUnderTheStylus) {
  struct Case {
    int x;
    DWORD level;
  } const cases[] = {
      {kLeftEdge, 1},
      {kLeftEdge + kThumbHalf, 1},
      {130, 4},  // 1 + (130 - 29) × 6 / 202
      {kRightEdge - kThumbHalf, 7},
      {kRightEdge, 7},
  };
  Start(3);
  for (const Case& c : cases) {
    host_->Tap(c.x, kBarMiddle);
    EXPECT_EQ(c.level, StoredLevel()) << c.x;
    EXPECT_EQ(c.level, WaitForPanel(c.level)) << c.x;
  }
}

TEST_F(StylusAndKeys, JumpDragFollowsTheStylusUntilItLifts) {
  Start(3);
  host_->Press(60, kBarMiddle);
  host_->Drag(kRightEdge, kBarMiddle);
  EXPECT_EQ(7u, StoredLevel());
  host_->Drag(kLeftEdge + 1, kBarMiddle);
  EXPECT_EQ(1u, StoredLevel());
  host_->Lift(kLeftEdge + 1, kBarMiddle);
  host_->Drag(kRightEdge, kBarMiddle);
  EXPECT_EQ(1u, StoredLevel()) << "no drag after the lift";
  // A press that starts off the bar drags nothing.
  host_->Press(kLeftEdge + 100, 19);
  host_->Drag(kRightEdge, kBarMiddle);
  EXPECT_EQ(1u, StoredLevel());
  host_->Lift(kRightEdge, kBarMiddle);
  EXPECT_EQ(1u, WaitForPanel(1));
}

TEST_F(StylusAndKeys, SliderTapBesideTheThumbStepsTowardIt) {
  SetSetting(L"MHg", 1);
  Start(3);  // thumb at 25 + 202 × 2 / 6 = 92
  host_->Tap(200, kBarMiddle);
  EXPECT_EQ(4u, StoredLevel());
  host_->Tap(40, kBarMiddle);
  EXPECT_EQ(3u, StoredLevel());
  host_->Tap(40, kBarMiddle);
  EXPECT_EQ(2u, StoredLevel());
  // Grabbed on the thumb (25 + 202 / 6 = 58), it follows the stylus.
  host_->Press(60, kBarMiddle);
  host_->Drag(kRightEdge, kBarMiddle);
  host_->Lift(kRightEdge, kBarMiddle);
  EXPECT_EQ(7u, StoredLevel());
  host_->Tap(kRightEdge, kBarMiddle);
  EXPECT_EQ(7u, StoredLevel()) << "at the maximum a tap right stays";
  EXPECT_EQ(7u, WaitForPanel(7));
}

TEST_F(StylusAndKeys, LeftAndRightStepUpAndDownArePassedOn) {
  Start(2);
  struct Step {
    WPARAM key;
    LRESULT answer;
    DWORD level;
  } const steps[] = {
      {VK_LEFT, 1, 1}, {VK_LEFT, 1, 1},  {VK_RIGHT, 1, 2}, {VK_UP, 0, 2},
      {VK_DOWN, 0, 2}, {VK_RIGHT, 1, 3}, {VK_RETURN, 0, 3},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(s.answer, host_->Key(s.key)) << s.key;
    EXPECT_EQ(s.level, StoredLevel()) << s.key;
  }
  EXPECT_EQ(3u, WaitForPanel(3));
  for (int i = 0; i < 6; ++i) host_->Key(VK_RIGHT);
  EXPECT_EQ(7u, StoredLevel()) << "never beyond the maximum";
  EXPECT_EQ(0, host_->Query()) << "the item already shows what it set";
}

TEST_F(StylusAndKeys, KeysAtLargeStepsLandOnTheEnds) {
  SetSetting(L"Stp", 10);
  Start(3);
  host_->Key(VK_RIGHT);
  EXPECT_EQ(7u, StoredLevel());
  host_->Key(VK_LEFT);
  EXPECT_EQ(1u, StoredLevel());
}
