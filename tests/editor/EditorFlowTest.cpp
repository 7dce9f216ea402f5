// The ways into and out of the editor through the real menu scene.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "platform/ui/Button.h"

namespace orv::test {
namespace {

using EditorFlowTest = EditorFixture;

TEST_F(EditorFlowTest, ConstructionAndCreateAMapOpenTheEditorAndItsExitLeadsBack) {
  for (const char* entry :
       {"Menu/Entries/BtnConstruction", "SelectStage/Modes/ModeList/Content/OwnMaps/BtnConstruction"}) {
    SCOPED_TRACE(entry);
    OpenMenu();
    if (std::string_view(entry).starts_with("SelectStage")) ClickAndWait("Menu/Entries/BtnPlay");
    EXPECT_TRUE(Ui(entry).GetComponent<Button>()->interactable());
    Click(entry);
    Frames(2);
    EXPECT_EQ(ActiveScene(), "SceneConstruction");
    ClickEditor("BtnExit");
    Frames(2);
    EXPECT_EQ(ActiveScene(), "SceneMenu");
  }
}

TEST_F(EditorFlowTest, EscapeClosesTheOpenPanelThenLeaves) {
  OpenEditor();
  ClickEditor("BtnSave");
  PressKey(Key::Escape);
  EXPECT_FALSE(EditorUi("PanelSave").activeSelf());
  EXPECT_EQ(ActiveScene(), "SceneConstruction");
  PressKey(Key::Escape);
  Frames(1);
  EXPECT_EQ(ActiveScene(), "SceneMenu");
}

}  // namespace
}  // namespace orv::test
