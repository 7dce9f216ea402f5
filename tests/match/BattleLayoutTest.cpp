/*
 * Lays out the battle's HUD and popups for a given screen size and checks the resulting rectangles
 * against each other. SetUp starts the battle, opens the popups and runs the layout of both
 * canvases; the tests then only read rectangles, without running further frames. The battlefield
 * is drawn by the camera and not by a canvas, so Field works out its square from the camera size.
 * ExpectApart does the comparing for both tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVScaleCameraOthoragphic.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/MatchFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

struct Screen {
  int width;
  int height;
};

// The HUD sits beside the battlefield and the popups on the screen, with nothing on top of anything else, on
// 16:9, 4:3 and 19.5:9 screens.
class BattleLayout : public MatchFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    StartBattle(TestMap());
    StopWaves();
    // Every popup open at once, each is laid out.
    for (const char* popup : {"PnlPause", "ImgPopupShowAds", "ImgPopupShowVideo", "PnlResult/Content",
                              "MinusLife", "btnResetGame", "btnMenuGame"}) {
      engine().Find("Popups")->FindChild(popup)->SetActive(true);
    }
    // Must follow the activation above, and uses the size under test instead of the engine's own
    // screen.
    for (const char* canvas : {"HUD", "Popups"}) {
      engine().Find(canvas)->GetComponent<Canvas>()->UpdateLayout(GetParam().width, GetParam().height);
    }
  }
  // The battlefield on the screen, as the camera shows it.
  ScreenRect Field() const {
    const auto [w, h] = GetParam();
    const float size =
        GRIVScaleCameraOthoragphic::SizeForAspect(static_cast<float>(w) / static_cast<float>(h));
    // The camera size is half the visible height in world units, so 2 * size units fill the
    // screen's height. A size of 5 on 720 pixels would give 72 pixels a unit.
    const float perUnit = static_cast<float>(h) / (2 * size);
    const float side = (P::kRight - P::kLeft) * perUnit;
    return {static_cast<float>(w) / 2 - side / 2, static_cast<float>(h) / 2 - side / 2, side, side};
  }
  ScreenRect RectOf(const GameObject& object) const {
    return object.GetComponent<RectTransform>()->screenRect();
  }
  // Strict comparisons let rectangles touch: one spanning 0 to 100 and one starting at 100 do not
  // overlap.
  static bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  // The far edges get half a pixel for rounding, so 1280.5 still passes on a 1280 wide screen; the
  // near edges get none.
  bool OnScreen(const ScreenRect& r) const {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= static_cast<float>(GetParam().width) + 0.5f &&
           r.y + r.h <= static_cast<float>(GetParam().height) + 0.5f;
  }
  // The objects must lie on the screen without overlapping each other or `avoid`.
  void ExpectApart(const std::vector<const GameObject*>& objects, const ScreenRect* avoid) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const ScreenRect r = RectOf(*objects[i]);
      EXPECT_TRUE(OnScreen(r)) << objects[i]->name();
      if (avoid) {
        EXPECT_FALSE(Overlap(r, *avoid)) << objects[i]->name() << " covers the battlefield";
      }
      // Starting at i + 1 takes each pair once and never compares an object with itself.
      for (std::size_t j = i + 1; j < objects.size(); ++j) {
        EXPECT_FALSE(Overlap(r, RectOf(*objects[j]))) << objects[i]->name() << " and " << objects[j]->name();
      }
    }
  }
  // Direct children only. A missing parent records a failure and gives an empty list, so the
  // caller carries on without a null pointer.
  std::vector<const GameObject*> ChildrenOf(const std::string& path) {
    const GameObject* parent = engine().Find("Popups")->FindChild(path);
    EXPECT_NE(parent, nullptr) << path;
    std::vector<const GameObject*> children;
    if (parent) {
      for (const GameObject* child : parent->children()) children.push_back(child);
    }
    return children;
  }
};

TEST_P(BattleLayout, TheControlsStayInTheMarginsBesideTheBattlefield) {
  std::vector<const GameObject*> controls;
  for (const char* name : {"StatusPanel", "Joystick", "btnFire", "btnPause", "btnItemShovel", "btnItemShield",
                           "btnItemStar", "btnItemHelper"}) {
    controls.push_back(engine().Find(name));
    // Stops the test here, because ExpectApart dereferences every pointer it is given.
    ASSERT_NE(controls.back(), nullptr) << name;
  }
  const ScreenRect field = Field();
  ExpectApart(controls, &field);
}

TEST_P(BattleLayout, EveryPopupFitsTheScreenAndItsPartsDoNotOverlap) {
  for (const char* panel : {"PnlPause", "ImgPopupShowAds", "ImgPopupShowVideo", "PnlResult/Content/Panel"}) {
    SCOPED_TRACE(panel);
    EXPECT_TRUE(OnScreen(RectOf(*engine().Find("Popups")->FindChild(panel))));
    // Each panel is checked by itself: SetUp has them all open together, so comparing one popup
    // with another would mean nothing.
    ExpectApart(ChildrenOf(panel), nullptr);
  }
  // These three sit directly under Popups with no panel of their own, so they are gathered by name
  // and compared as one group.
  std::vector<const GameObject*> loss;
  for (const char* name : {"MinusLife", "btnResetGame", "btnMenuGame"})
    loss.push_back(engine().Find("Popups")->FindChild(name));
  ExpectApart(loss, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleLayout,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{1024, 768},
                                           Screen{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace orv::test
