/*
 * Compares the set of decoded sheet names at chosen moments of a run to show that a picture costs
 * nothing until it is drawn. Photograph queues a screenshot and runs the one frame that draws it,
 * so a test reads Decoded() before and after such a step and the difference is what that drawing
 * needed. Opening screens between two reads must leave the set as it was.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MenuFixture.h"
#include "menus/SceneMenu.h"
#include "platform/files/Files.h"
#include "platform/render/RenderSystem.h"

namespace orv {
namespace {

// The start-up and the menu on the build's own packs, drawn only when a screenshot is asked for, as in a
// headless run.
class PictureDecodingTest : public test::MenuFixture {
 protected:
  void SetUp() override {
    // Set before the parent SetUp, so the choice of packs stands when the fixture prepares its
    // run.
    useBuildPacks = true;
    MenuFixture::SetUp();
  }
  RenderSystem& Render() { return *engine().GetSystem<RenderSystem>(); }
  // The loaded sheets whose pictures were decoded, and those that are map icons.
  std::set<std::string> Decoded() {
    std::set<std::string> names;
    for (const auto& sheet : Render().sprites().sheets())
      if (sheet->texture()->decoded()) names.insert(sheet->name());
    return names;
  }
  static bool AnyIcons(const std::set<std::string>& names) {
    for (const auto& name : names)
      if (name.starts_with("mapicons_")) return true;
    return false;
  }
  void Photograph(const std::string& name) {
    const auto file = folder() / name;
    Render().RequestScreenshot(file, engine().time().unscaledTime);
    Frames(1);
    ASSERT_TRUE(Files::Exists(file)) << name;
  }
  void OpenStageOne() {
    ClickAndWait("Menu/Entries/BtnPlay");
    Click(StageButton(1));
    Frames(2);
  }
};

TEST_F(PictureDecodingTest, WhatNothingDrawsIsNeverDecoded) {
  StartApp();
  RunFor(3.5f);
  ASSERT_EQ(ActiveScene(), kSceneMenuName);
  OpenStageOne();
  ASSERT_TRUE(MapButton(0).activeInHierarchy());
  ASSERT_NE(Render().sprites().FindSheet("mapicons_1"), nullptr);
  EXPECT_GE(Render().sprites().sheetCount(), 9u);
  // The map button is active and its icon sheet is loaded, so neither loading nor activating
  // counts as drawing.
  EXPECT_EQ(Decoded(), std::set<std::string>());
}

TEST_F(PictureDecodingTest, AScreenshotDecodesWhatItDrawsAndTheIconsWaitForTheSelection) {
  StartApp();
  Photograph("loading.png");
  const auto loading = Decoded();
  EXPECT_FALSE(loading.empty());
  RunFor(3.5f);
  ASSERT_EQ(ActiveScene(), kSceneMenuName);
  Photograph("menu.png");
  const auto menu = Decoded();
  EXPECT_GT(menu.size(), loading.size());
  EXPECT_FALSE(AnyIcons(menu));
  OpenStageOne();
  EXPECT_EQ(Decoded(), menu) << "the selection was not drawn";
  Photograph("selection.png");
  EXPECT_TRUE(AnyIcons(Decoded()));
}

}  // namespace
}  // namespace orv
