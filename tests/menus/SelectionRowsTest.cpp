#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "MenuFixture.h"
#include "menus/GRIVSelectStageLevel.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TileStrip.h"

namespace orv {
namespace {

constexpr const char* kRows = "SelectStage/Modes/ModeList/Content/";

struct Strip {
  const char* row;
  const char* name;
  int tiles;
};
constexpr Strip kStrips[] = {{"Classic", "StageStrip", 12}, {"Pictures", "PictureList", 17}};

struct Window {
  int width, height;
  int visible;  // whole cards of 250 (plus a gap of 20) that the row holds
  int rows;     // whole rows of the list (200, 250 and 260 high, 14 apart) under the title
};

// The selection screen's card rows in windows of several shapes: whole cards only, wherever the row has
// been scrolled to, and arrows exactly where more cards lie.
class SelectionRows : public test::MenuFixture, public ::testing::WithParamInterface<Window> {
 protected:
  void SetUp() override {
    width = GetParam().width;
    height = GetParam().height;
    MenuFixture::SetUp();
    OpenMenu();
    ClickAndWait("Menu/Entries/BtnPlay");
  }
  std::string Path(const Strip& s, const std::string& part = "") {
    return std::string(kRows) + s.row + "/" + s.name + part;
  }
  TileStrip& StripOf(const Strip& s) { return *Ui(Path(s)).GetComponent<TileStrip>(); }
  static ScreenRect RectOf(GameObject& o) { return o.GetComponent<RectTransform>()->screenRect(); }
  // Cards wholly inside the view, and cards partly inside it (cut by an edge).
  std::pair<int, int> WholeAndCut(const Strip& s) {
    const ScreenRect view = RectOf(Ui(Path(s)));
    int whole = 0, cut = 0;
    for (GameObject* card : Ui(Path(s, "/Content")).children()) {
      const ScreenRect r = RectOf(*card);
      const float left = std::max(r.x, view.x), right = std::min(r.x + r.w, view.x + view.w);
      if (right - left <= 0.5f) continue;
      (right - left >= r.w - 0.5f ? whole : cut) += 1;
    }
    return {whole, cut};
  }
  void ExpectWholeCards(const Strip& s, const char* when) {
    const auto [whole, cut] = WholeAndCut(s);
    EXPECT_EQ(cut, 0) << s.name << " " << when;
    EXPECT_EQ(whole, GetParam().visible) << s.name << " " << when;
  }
  void ExpectArrows(const Strip& s, bool previous, bool next) {
    EXPECT_EQ(Shown(Path(s, "Previous")), previous) << s.name;
    EXPECT_EQ(Shown(Path(s, "Next")), next) << s.name;
  }
  void Drag(const Strip& s, float dx) {
    const ScreenRect view = RectOf(Ui(Path(s)));
    const Vec2 from{view.x + view.w / 2, view.y + view.h / 2};
    auto* input = engine().GetSystem<InputSystem>();
    input->InjectPointer(0, PointerPhase::Down, from);
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
      input->InjectPointer(0, PointerPhase::Move, {from.x + dx * static_cast<float>(i) / 5, from.y});
      Frames(1);
    }
    input->InjectPointer(0, PointerPhase::Up, {from.x + dx, from.y});
    RunFor(0.6f);
  }
};

TEST_P(SelectionRows, ShowWholeCardsOnlyWithArrowsWhereMoreLie) {
  for (const Strip& s : kStrips) {
    TileStrip& strip = StripOf(s);
    ASSERT_EQ(strip.tileCount(), s.tiles);
    EXPECT_EQ(strip.visibleTiles(), GetParam().visible);
    EXPECT_EQ(strip.firstTile(), 0) << "a fresh profile shows the first card";
    ExpectWholeCards(s, "at the start");
    ExpectArrows(s, false, true);

    // Page by page to the end: each press shows the next view of cards, the last one ends at the last card.
    int pages = 0;
    while (Shown(Path(s, "Next")) && pages < s.tiles) {
      Click(Path(s, "Next"));
      RunFor(0.6f);
      ++pages;
      EXPECT_EQ(strip.firstTile(), std::min(pages * GetParam().visible, s.tiles - GetParam().visible));
      ExpectWholeCards(s, "after a page");
    }
    EXPECT_EQ(strip.firstTile(), s.tiles - GetParam().visible);
    ExpectArrows(s, true, false);

    // Drags of any length settle on whole cards.
    for (const float dx : {37.0f, 133.0f, 260.0f, 401.0f}) {
      Drag(s, dx);
      ExpectWholeCards(s, "after a drag");
    }
    EXPECT_LT(strip.firstTile(), s.tiles - GetParam().visible);
    ExpectArrows(s, true, true);
    while (Shown(Path(s, "Previous"))) {
      Click(Path(s, "Previous"));
      RunFor(0.6f);
      ExpectWholeCards(s, "after a page back");
    }
    EXPECT_EQ(strip.firstTile(), 0);
    ExpectArrows(s, false, true);
  }
}

// The list of rows shows whole rows only, with its up and down buttons where rows lie that way; the keys'
// focus on a hidden row brings it in whole.
TEST_P(SelectionRows, TheListShowsWholeRowsWithButtonsWhereMoreLie) {
  constexpr const char* kList = "SelectStage/Modes/ModeList";
  const auto expectWholeRows = [&](const char* when) {
    const ScreenRect view = RectOf(Ui(kList));
    int whole = 0;
    for (GameObject* row : Ui(std::string(kList) + "/Content").children()) {
      const ScreenRect r = RectOf(*row);
      const float top = std::max(r.y, view.y), bottom = std::min(r.y + r.h, view.y + view.h);
      if (bottom - top <= 0.5f) continue;
      EXPECT_GE(bottom - top, r.h - 0.5f) << row->name() << " cut " << when;
      ++whole;
    }
    EXPECT_EQ(whole, GetParam().rows) << when;
  };
  const bool scrolls = GetParam().rows < 3;
  expectWholeRows("at the start");
  EXPECT_FALSE(Shown("SelectStage/Modes/BtnRowsUp"));
  EXPECT_EQ(Shown("SelectStage/Modes/BtnRowsDown"), scrolls);
  if (!scrolls) return;
  Click("SelectStage/Modes/BtnRowsDown");
  Frames(1);
  expectWholeRows("a row down");
  EXPECT_TRUE(Shown(std::string(kRows) + "OwnMaps"));
  EXPECT_TRUE(Shown("SelectStage/Modes/BtnRowsUp"));
  EXPECT_FALSE(Shown("SelectStage/Modes/BtnRowsDown")) << "the last row is in view";
  Click("SelectStage/Modes/BtnRowsUp");
  Frames(1);
  expectWholeRows("back up");
  EXPECT_FALSE(Shown("SelectStage/Modes/BtnRowsUp"));

  // The keys reach a card of the hidden row: the row comes into view, whole.
  PressKey(Key::Up);
  GameObject& ownCard = *Ui(std::string(kRows) + "OwnMaps/OwnMapList/Content").children()[0];
  FocusNavigator::Of(engine()).Focus(*ownCard.GetComponent<Button>());
  RunFor(0.3f);
  expectWholeRows("after the focus");
  const ScreenRect view = RectOf(Ui(kList)), card = RectOf(ownCard);
  EXPECT_GE(card.y, view.y - 0.5f);
  EXPECT_LE(card.y + card.h, view.y + view.h + 0.5f);
}

// The wheel scrolls what lies under the pointer: a card row by one card, the list of rows elsewhere, and
// nothing under a popup.
TEST_P(SelectionRows, TheWheelScrollsTheRowUnderThePointer) {
  auto* input = engine().GetSystem<InputSystem>();
  const auto wheelAt = [&](Vec2 point, float lines) {
    input->InjectHover(point);
    Frames(1);
    input->InjectWheel(lines);
    RunFor(0.3f);
  };
  const auto centre = [](const ScreenRect& r) { return Vec2{r.x + r.w / 2, r.y + r.h / 2}; };
  RectTransform& list = *Ui("SelectStage/Modes/ModeList/Content").GetComponent<RectTransform>();
  const auto listAt = [&] { return list.anchoredPosition().y; };
  const float listTop = listAt();
  for (const Strip& s : kStrips) {
    TileStrip& strip = StripOf(s);
    const ScreenRect view = RectOf(Ui(Path(s)));
    wheelAt(centre(view), -1);
    EXPECT_EQ(strip.firstTile(), 1) << s.name << ": towards the user, one card on";
    ExpectWholeCards(s, "after the wheel");
    wheelAt(centre(view), -2);
    EXPECT_EQ(strip.firstTile(), 3) << s.name;
    wheelAt(centre(view), 1);
    EXPECT_EQ(strip.firstTile(), 2) << s.name;
    // In the gap before the first card shown the row still takes the wheel.
    wheelAt({view.x + 4, view.y + view.h / 2}, 5);
    EXPECT_EQ(strip.firstTile(), 0) << s.name << ": no further than the first card";
    EXPECT_FLOAT_EQ(listAt(), listTop) << "the list of rows stayed";
  }
  // Over a row's header, the list of rows moves; the card rows stay.
  wheelAt(centre(RectOf(Ui(std::string(kRows) + "Classic/Header"))), -1);
  if (GetParam().rows < 3) {
    EXPECT_GT(listAt(), listTop) << "the list moved on towards its last row";
  } else {
    EXPECT_FLOAT_EQ(listAt(), listTop) << "all rows shown: nothing to scroll";
  }
  for (const Strip& s : kStrips) EXPECT_EQ(StripOf(s).firstTile(), 0);
  wheelAt(centre(RectOf(Ui(std::string(kRows) + "Pictures/Header"))), 1);
  EXPECT_FLOAT_EQ(listAt(), listTop);

  // Under the selection's message popup nothing scrolls.
  Select().lsBlackGround->SetActive(true);
  Select().lsImgNotification->SetActive(true);
  wheelAt(centre(RectOf(Ui(Path(kStrips[0])))), -1);
  EXPECT_EQ(StripOf(kStrips[0]).firstTile(), 0);
  EXPECT_FLOAT_EQ(listAt(), listTop);
}

INSTANTIATE_TEST_SUITE_P(Windows, SelectionRows,
                         ::testing::Values(Window{1280, 720, 4, 2}, Window{1024, 768, 4, 3},
                                           Window{1920, 1080, 4, 2}, Window{2560, 1080, 5, 2}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace orv
