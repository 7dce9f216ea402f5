/*
 * Builds the map selection screen: a mode list with rows for campaign stages, picture maps and the
 * player's own maps, a panel of map buttons for each stage, a tank skin chooser and a message
 * popup. BuildSelectionScreen adds the controllers first and passes them to the helpers, which
 * attach components, fill the controllers' fields and bind the presses. The stage lists are filled
 * in stage order, so position k stands for stage k + 1 in each of them. The finished screen is
 * left hidden and handed to the menu manager.
 */
#include "menus/MenuSelectionScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battlefield/GRIVFlashScene.h"
#include "menus/GRIVButtonLevel.h"
#include "menus/GRIVBuySlotSaveConstruction.h"
#include "menus/GRIVChangeAtSellectMap.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVLevelMapConstruction.h"
#include "menus/GRIVLevelMapNice.h"
#include "menus/GRIVListIconSelectMap.h"
#include "menus/GRIVNotifyConstructions.h"
#include "menus/GRIVRectLevel.h"
#include "menus/GRIVRectMapConstruction.h"
#include "menus/GRIVRectMapNice.h"
#include "menus/GRIVRectModePlay.h"
#include "menus/GRIVRectStage.h"
#include "menus/GRIVScrollSnapRect.h"
#include "menus/GRIVSelectStageLevel.h"
#include "menus/GRIVStarButtonLevels.h"
#include "menus/GRIVStarStageLevel.h"
#include "menus/MenuWidgets.h"
#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RowList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TileStrip.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {

using W = MenuWidgets;
using S = GRIVSelectStageLevel;
const Color kGold = Color::Bytes(250, 214, 90);
const Color kQuiet = Color::Bytes(190, 196, 214);

constexpr float kListWidth = 1200;  // at the reference width
constexpr float kListMargin = 40;
constexpr float kListTop = 96;     // under the title
constexpr float kListBottom = 44;  // room for the list's up and down buttons
constexpr float kStageCard = 250;  // the strip's cell size
constexpr Vec2 kStageCardSize{kStageCard, 150};
constexpr float kPictureCard = 250;
constexpr Vec2 kPictureCardSize{kPictureCard, 206};
constexpr float kOwnMapRow = 260;
constexpr float kCardSpacing = 20;
// CardStrip gives this one width to every TileStrip, so kStageCard and kPictureCard have to stay
// equal to it.
constexpr float kCardWidth = 250;  // stage and picture cards alike
constexpr float kArrowWidth = 32;
constexpr Vec2 kPageSize{1100, 470};
// Three pages of ten maps and a last one of five make the 35 maps of a stage. Five columns put a
// full page in two rows.
constexpr int kPages = 4;
constexpr int kColumns = 5;

// A pulse of the scale, looped.
// A scroll view over its own rectangle (clipped to it) with a content rectangle, which hangs from the view's
// centre (paging views, vertical lists) or its left edge (strips).
ScrollView& ScrollArea(GameObject& view, bool horizontal, Vec2 contentSize, bool fromLeft) {
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<ScrollView>();
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;
  RectTransform& content =
      UiBuilder::CreateRect(view, "Content", fromLeft ? Anchor::kLeft : Anchor::kCentre, {}, contentSize);
  content.pivot = {0.5f, 0.5f};
  // With the pivot in the middle, the content has to move right by half its width for its left
  // edge to meet the view's. The stage strip, 3260 wide, is placed at 1630.
  if (fromLeft) content.SetAnchoredPosition({contentSize.x / 2, 0});
  scroll.content = content;
  return scroll;
}

// Shared by the mode list and the stage panels, so the button keeps the same place when the player
// moves between them.
Button& BackButton(W& ui, GameObject& parent, std::function<void()> action) {
  return ui.IconButton(parent, "BtnBack", "button_red", "icon_back", Anchor::kTopLeft, {24, -16}, {72, 64},
                       std::move(action));
}

// A row of the play-mode list: its header, then what the row offers.
GameObject& ModeRow(W& ui, GameObject& rows, std::string name, std::string header, float height) {
  // The width is only a starting value, because the vertical layout in ModeList controls the width
  // of its rows.
  GameObject& row =
      UiBuilder::CreateRect(rows, std::move(name), Anchor::kTop, {}, {kListWidth, height}).gameObject();
  ui.Label(row, "Header", std::move(header), 26, Anchor::kTopLeft, {24, 0}, {400, 36}, TextAnchor::MiddleLeft,
           true)
      .SetColor(kGold);
  return row;
}

// A horizontal strip of cards along the bottom of a row, showing whole cards only, with an arrow on either
// side where more cards lie. Its view takes the taps and the wheel between the cards too.
ScrollView& CardStrip(W& ui, GameObject& row, std::string name, float height, float contentWidth) {
  Image& face = UiBuilder::CreateImage(row, std::move(name), {}, {0.5f, 0}, {}, {0, height});
  face.SetColor(Color::Bytes(0, 0, 0, 0));
  RectTransform& view = *face.rectTransform();
  // Anchored to both sides of the row, the view takes the row's full width; the width of 0 given
  // above then means nothing added to it.
  view.anchorMin.x = 0;
  view.anchorMax.x = 1;
  ScrollView& scroll = ScrollArea(view.gameObject(), true, {contentWidth, height}, true);
  scroll.followFocus = true;
  auto& layout = scroll.content->gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = kCardSpacing;
  layout.padding = {kCardSpacing, kCardSpacing, 3, 3};
  layout.childAlignment = TextAnchor::MiddleLeft;
  auto& strip = view.gameObject().AddComponent<TileStrip>();
  strip.tileWidth = kCardWidth;
  const Vec2 arrow{kArrowWidth, 96};
  // Centres the arrows on the strip's height: for a strip 160 high, (160 - 96) / 2 = 32 above the
  // row's bottom edge.
  const Vec2 at{0, (height - arrow.y) / 2};
  strip.previousButton =
      ui.IconButton(row, view.gameObject().name() + "Previous", "button_blue", "icon_back", {0.5f, 0}, at,
                    arrow, ui.Sounded(WhileAlive(strip, &TileStrip::PreviousPage)));
  strip.nextButton = ui.IconButton(row, view.gameObject().name() + "Next", "button_blue", "icon_next",
                                   {0.5f, 0}, at, arrow, ui.Sounded(WhileAlive(strip, &TileStrip::NextPage)));
  // The keys reach the cards themselves, and the row follows them.
  strip.previousButton->takesKeyFocus = false;
  strip.nextButton->takesKeyFocus = false;
  return scroll;
}

// --- the campaign strip

GameObject& StageCard(W& ui, GameObject& strip, int k, S& select) {
  Image& face = UiBuilder::CreateImage(strip, "Stage_" + std::to_string(k + 1),
                                       ui.sprite("stage_card_locked"), {}, {}, kStageCardSize);
  GameObject& card = face.gameObject();
  card.AddComponent<Button>();
  auto& animator = card.AddComponent<Animator>();
  // Keeps the scale at 1, so a card that leaves the pulse returns to its normal size.
  animator.AddClip({"Still", 1, true, {{0, {1, 1, 1}}}, {}, {}, {}});
  animator.AddClip(W::Pulse("Attention", 1.08f));
  // One parameter drives both directions: true starts the pulse and false ends it, so the
  // controller has a single value to set.
  animator.AddTransition("Still", "Attention", S::kAttention, true);
  animator.AddTransition("Attention", "Still", S::kAttention, false);
  // The card carries the pictures of its locked, unlocking and entered looks together. Nothing
  // here chooses between them; they are told apart by their names.
  ui.Picture(card, "Chains", "chains", Anchor::kCentre, {0, -18}, {96, 96});
  ui.Picture(card, "Lock", "icon_lock", Anchor::kCentre, {0, -30}, {44, 44});
  ui.Picture(card, "LockOpen", "icon_lock_open", Anchor::kCentre, {0, -30}, {44, 44});
  Image& entered = ui.Picture(card, "Entered", "stage_card", Anchor::kCentre, {}, {});
  // Fills the whole card, which is why the picture is created without a size of its own.
  entered.rectTransform()->Stretch();
  ui.Label(card, "Title", "STAGE " + std::to_string(k + 1), 30, Anchor::kTop, {0, -14}, {230, 40},
           TextAnchor::MiddleCenter, true)
      .outlineWidth = 2;
  RectTransform& badge = UiBuilder::CreateRect(card, "Stars", {0.5f, 0}, {0, 14}, {150, 34});
  Text& total = ui.Label(badge.gameObject(), "Text", "", 22, {1, 0.5f}, {0, 0}, {104, 34},
                         TextAnchor::MiddleLeft, true);
  total.outlineWidth = 2;
  ui.Picture(badge.gameObject(), "Star", "icon_star", Anchor::kLeft, {0, 0}, {34, 34});
  // The card and its star badge are appended in the same call, so equal positions in the two lists
  // belong to the same stage. ClassicRow has to create the cards in ascending order.
  select.ListBtnLevel.push_back(card);
  select.ListImgStarLevel.push_back(badge.gameObject());
  return card;
}

void ClassicRow(W& ui, GameObject& rows, S& select) {
  GameObject& row = ModeRow(ui, rows, "Classic", "CLASSIC", 200);
  // Twelve cards have eleven gaps between them, and the padding at both ends adds two more of the
  // same width: 3000 + 13 * 20 = 3260. The 12 here has to follow S::kStages.
  ScrollView& scroll = CardStrip(ui, row, "StageStrip", 160, 12 * kStageCard + 13 * kCardSpacing);
  for (int k = 0; k < S::kStages; ++k) StageCard(ui, scroll.content->gameObject(), k, select);
  auto& place = scroll.gameObject().AddComponent<GRIVRectStage>();
  place._scrollView = scroll;
  place.cellSize = kStageCard;
}

// --- the picture maps

Template PictureButton(W& ui) {
  // The sprites are looked up now and captured by value, so the builder does not need `ui` when a
  // button is made from the template later.
  const Sprite face = ui.sprite("panel_inner");
  const Sprite star = ui.sprite("icon_star");
  const Sprite empty = ui.sprite("icon_star_empty");
  return {"PictureMap", [face, star, empty](GameObject& root) {
            RectTransform& rect = root.AddComponent<RectTransform>();
            rect.sizeDelta = kPictureCardSize;
            Image& image = root.AddComponent<Image>(face);
            image.type = Image::Type::Sliced;
            auto& level = root.AddComponent<GRIVButtonLevel>();
            level.Button = root.AddComponent<Button>();
            Image& picture = UiBuilder::CreateImage(root, "Picture", {}, Anchor::kTop, {0, -10}, {140, 140});
            // Lets a tap on the picture reach the button on the root; the star marks below are set
            // the same way.
            picture.raycastTarget = false;
            level.Image = picture;
            Text& name = UiBuilder::CreateText(root, "Name", "", 20, Anchor::kTop, {0, -152}, {236, 26});
            name.bold = true;
            level.Text = name;
            auto& stars = root.AddComponent<GRIVStarButtonLevels>();
            // Pointers to the three fields, so the loop can store each finished row in the field
            // for its count.
            Ref<GameObject>* marks[] = {&stars._objOneStar, &stars._objTwoStar, &stars._objThreeStar};
            for (int count = 1; count <= 3; ++count) {
              RectTransform& row =
                  UiBuilder::CreateRect(root, "Stars" + std::to_string(count), {0.5f, 0}, {0, 4}, {80, 24});
              // Each row holds three marks, the first `count` of them filled: "Stars2" is filled,
              // filled, empty. ShowStars can therefore switch whole rows. Marks 24 wide at 0, 28
              // and 56 end at 80, the row's width.
              for (int i = 0; i < 3; ++i) {
                Image& mark =
                    UiBuilder::CreateImage(row.gameObject(), "Star", i < count ? star : empty, Anchor::kLeft,
                                           {static_cast<float>(i) * 28, 0}, {24, 24});
                mark.raycastTarget = false;
              }
              *marks[count - 1] = row.gameObject();
            }
            level.StarLevel = stars;
          }};
}

void PictureRow(W& ui, GameObject& rows, GRIVGameMenuManager& menu) {
  GameObject& row = ModeRow(ui, rows, "Pictures", "AWESOME MAP", 250);
  // The content starts with no width and no cards. The list component added below gets the button
  // template, the card width and the scroll view.
  ScrollView& scroll = CardStrip(ui, row, "PictureList", 212, 0);
  auto& place = scroll.gameObject().AddComponent<GRIVRectMapNice>();
  place._scrollView = scroll;
  place.cellSize = kPictureCard;
  // Added disabled, unlike the GRIVRectStage of ClassicRow, whose cards already exist when it is
  // added.
  place.SetEnabled(false);
  auto& list = scroll.gameObject().AddComponent<GRIVLevelMapNice>();
  list.btnLevels = PictureButton(ui);
  // The picture names count from 1 and the list from 0, so "nice_icon_1" is at position 0.
  for (int n = 1; n <= GRIVLevelMapNice::kCountMap; ++n) {
    list.lsSprites.push_back(ui.sprite("nice_icon_" + std::to_string(n)));
  }
  list.menuManager = menu;
  list.pixelWidthButton = kPictureCard;
  list.scrollView = scroll;
}

// The last tile of the own maps: the way into the editor, or a slot for sale.
Template BuySlotTile(W& ui) {
  const Sprite face = ui.sprite("panel_inner");
  const Sprite coin = ui.sprite("icon_gold");
  const Sprite tank = ui.sprite("tank_player_1_up_0");
  return {"BuySlotSave", [face, coin, tank](GameObject& root) {
            RectTransform& rect = root.AddComponent<RectTransform>();
            rect.sizeDelta = kPictureCardSize;
            Image& image = root.AddComponent<Image>(face);
            image.type = Image::Type::Sliced;
            auto& tile = root.AddComponent<GRIVBuySlotSaveConstruction>();
            root.AddComponent<Button>().onClick.AddListener(
                WhileAlive(tile, &GRIVBuySlotSaveConstruction::OnPressMapConstructions));
            // Makes one look of the tile: an icon above a caption, in a part of its own that fills
            // the tile. The tile component gets both parts and can show either without touching
            // their contents. Capturing `root` by reference is fine because the lambda is used
            // only inside this builder.
            const auto look = [&root](std::string name, const Sprite& picture, std::string caption) {
              RectTransform& part = UiBuilder::CreateRect(root, std::move(name), Anchor::kCentre, {}, {});
              part.Stretch();
              Image& icon = UiBuilder::CreateImage(part.gameObject(), "Icon", picture, Anchor::kTop, {0, -24},
                                                   {96, 96});
              icon.raycastTarget = false;
              icon.preserveAspect = true;
              Text& text = UiBuilder::CreateText(part.gameObject(), "Text", std::move(caption), 22,
                                                 Anchor::kBottom, {0, 16}, {236, 56});
              text.bold = true;
              return &part.gameObject();
            };
            // The price is plain caption text, so a change of price has to be repeated here.
            tile._imgSlotSave = look("SlotSave", coin, "BUY A SLOT\n1000 GOLD");
            tile._imgToConstruction = look("ToConstruction", tank, "CREATE A MAP");
          }};
}

Template OwnMapNotice(W& ui) {
  const Sprite panel = ui.sprite("panel");
  return {"NotifyConstructions", [panel](GameObject& root) {
            RectTransform& rect = root.AddComponent<RectTransform>();
            // With the anchors and the pivot at the top centre, the position below reads as the
            // notice's upper edge lying 96 under the top of its parent.
            rect.anchorMin = rect.anchorMax = rect.pivot = Anchor::kTop;
            rect.sizeDelta = {520, 72};
            rect.SetAnchoredPosition({0, -96});
            Image& image = root.AddComponent<Image>(panel);
            image.type = Image::Type::Sliced;
            // The notice lies over the screen, and this lets taps pass through to what is beneath
            // it.
            image.raycastTarget = false;
            auto& notice = root.AddComponent<GRIVNotifyConstructions>();
            Text& text = UiBuilder::CreateText(root, "Text", "", 26, Anchor::kCentre, {}, {480, 56});
            text.bold = true;
            notice._txtNotify = text;
          }};
}

void OwnMapRow(W& ui, GameObject& rows, GRIVGameMenuManager& menu, GameObject& screen) {
  GameObject& r = ModeRow(ui, rows, "OwnMaps", "YOUR MAPS", kOwnMapRow);
  // The button depends on the construction scene being present. Without it the button gets an
  // empty action and cannot be pressed, but keeps its place in the row.
  const bool editor = ui.engine().scenes().Has(GRIVFlashScene::SceneConstruction());
  Button& create = ui.TextButton(
      r, "BtnConstruction", "button_blue", "CREATE A MAP", Anchor::kTopRight, {-24, 0}, {260, 40},
      editor ? WhileAlive(menu, &GRIVGameMenuManager::_BtnConstruction) : std::function<void()>());
  create.SetInteractable(editor);
  ScrollView& scroll = CardStrip(ui, r, "OwnMapList", 212, 0);
  auto& place = scroll.gameObject().AddComponent<GRIVRectMapConstruction>();
  place._scrollView = scroll;
  place.cellSize = kPictureCard;
  place.SetEnabled(false);
  auto& list = scroll.gameObject().AddComponent<GRIVLevelMapConstruction>();
  list.btnLevels = PictureButton(ui);
  list.spriteMap = ui.sprite("icon_flag");
  list._objBuySlotSave = BuySlotTile(ui);
  list._objNotifiConstruction = OwnMapNotice(ui);
  // The list needs the screen itself besides its own row, so the screen is passed down to this
  // helper for this one field.
  list._tfPnlSelect = screen;
  list._rectMapConstruction = place;
  list.menuManager = menu;
  list.pixelWidthButton = kPictureCard;
  list.scrollView = scroll;
  // Made last because it is bound to `list`, which has to exist first. The create button, 260 wide
  // and 24 from the right edge, reaches to -284, so -300 leaves a gap of 16.
  ui.TextButton(r, "BtnImport", "button_grey", "IMPORT", Anchor::kTopRight, {-300, 0}, {160, 40},
                WhileAlive(list, &GRIVLevelMapConstruction::ImportMaps));
}

GameObject& ModeList(W& ui, GameObject& screen, GRIVGameMenuManager& menu, S& select) {
  RectTransform& modes = UiBuilder::CreateRect(screen, "Modes", Anchor::kCentre, {}, {});
  modes.Stretch();
  GameObject& m = modes.gameObject();
  Button& back = BackButton(ui, m, WhileAlive(menu, &GRIVGameMenuManager::CloseSelectStage));
  // The whole screen, with the tank chooser: its stage panels, once open, lie above.
  W::ClosedByBack(m, W::PressOf(back)).scope = screen;
  ui.Label(m, "Title", "SELECT MAP", 36, Anchor::kTop, {0, -20}, {400, 56}, TextAnchor::MiddleCenter, true)
      .outlineWidth = 3;

  // As wide as the screen less its margins, so wide screens show more cards; as tall as the whole rows
  // that fit under the title, so tall screens show them all.
  Image& face =
      UiBuilder::CreateImage(m, "ModeList", {}, Anchor::kTop, {0, -kListTop}, {-2 * kListMargin, 0});
  face.SetColor(Color::Bytes(0, 0, 0, 0));  // takes the wheel between the rows
  RectTransform& view = *face.rectTransform();
  // Between two side anchors the width is relative to the parent: -2 * 40 = -80 leaves a margin of
  // 40 on either side.
  view.anchorMin.x = 0;
  view.anchorMax.x = 1;
  // The three row heights and the two gaps between them: 200 + 250 + 260 + 28 = 738. The 200 and
  // 250 have to match the heights that ClassicRow and PictureRow pass to ModeRow, and the 14 has
  // to match the layout's spacing.
  const float height = 200 + 250 + kOwnMapRow + 2 * 14;
  ScrollView& scroll = ScrollArea(view.gameObject(), false, {0, height}, false);
  scroll.followFocus = true;
  // The content stretches with the view, and childControlWidth below passes that width on to the
  // rows.
  scroll.content->anchorMin.x = 0;
  scroll.content->anchorMax.x = 1;
  auto& layout = scroll.content->gameObject().AddComponent<VerticalLayoutGroup>();
  layout.spacing = 14;
  layout.childAlignment = TextAnchor::UpperCenter;
  layout.childControlWidth = true;
  GameObject& rows = scroll.content->gameObject();
  ClassicRow(ui, rows, select);
  PictureRow(ui, rows, menu);
  OwnMapRow(ui, rows, menu, screen);
  auto& list = view.gameObject().AddComponent<RowList>();
  list.bottomMargin = kListBottom;
  const Vec2 cue{64, 30};
  // The two cues stand side by side around the centre line: 64 wide at -36 and 36, they leave 8
  // between them.
  list.upButton = ui.IconButton(m, "BtnRowsUp", "button_blue", "icon_up", Anchor::kTop, {-cue.x / 2 - 4, 0},
                                cue, ui.Sounded(WhileAlive(list, &RowList::Up)));
  list.downButton = ui.IconButton(m, "BtnRowsDown", "button_blue", "icon_down", Anchor::kTop,
                                  {cue.x / 2 + 4, 0}, cue, ui.Sounded(WhileAlive(list, &RowList::Down)));
  list.upButton->takesKeyFocus = false;
  list.downButton->takesKeyFocus = false;
  auto& place = view.gameObject().AddComponent<GRIVRectModePlay>();
  place._scrollView = scroll;
  place._sizeChild = 200;
  return m;
}

// --- the stage panels

GameObject& MapButton(W& ui, GameObject& page, int position) {
  // `position` counts within one page, not within the stage. Position 7 is column 2, row 1, so the
  // button is placed at x = -440 + 440 = 0 and y = 110 - 228 = -118.
  const int column = position % kColumns;
  const int row = position / kColumns;
  Image& face = UiBuilder::CreateImage(
      page, "Map", ui.sprite("map_card"), Anchor::kCentre,
      {-440 + 220.0f * static_cast<float>(column), 110 - 228.0f * static_cast<float>(row)}, {112, 112});
  GameObject& button = face.gameObject();
  button.AddComponent<Button>();
  auto& animator = button.AddComponent<Animator>();
  animator.AddClip(W::Pulse(S::kScaleStage, 1.12f));
  // The pulse clip is ready but does not play until the animator is enabled, so a new button stays
  // still.
  animator.SetEnabled(false);
  ui.Picture(button, "Lock", "icon_lock", Anchor::kCentre, {}, {48, 48});
  for (int count = 1; count <= 3; ++count) {
    // GRIVStarStageLevel finds these rows by the names "Stars1" to "Stars3", so the names have to
    // agree with it. They start hidden, and PaintStars shows the one that matches the saved count.
    ui.StarRow(button, "Stars" + std::to_string(count), count, {0.5f, 0}, {0, -98}, 24).SetActive(false);
  }
  Text& number =
      ui.Label(button, "Number", "", 24, {0.5f, 0}, {0, -40}, {150, 30}, TextAnchor::MiddleCenter, true);
  number.outlineWidth = 2;
  return button;
}

GameObject& StagePanel(W& ui, GameObject& screen, int k, S& select) {
  RectTransform& rect =
      UiBuilder::CreateRect(screen, "StageMap_" + std::to_string(k + 1), Anchor::kCentre, {}, {});
  rect.Stretch();
  GameObject& panel = rect.gameObject();
  RectTransform& view = UiBuilder::CreateRect(panel, "Maps", Anchor::kCentre, {0, -40}, kPageSize);
  ScrollView& scroll = ScrollArea(view.gameObject(), true, kPageSize, false);
  // A released drag does not drift on, which leaves the resting place to the snap component added
  // below.
  scroll.inertia = false;
  GameObject& grid = scroll.content->gameObject();
  grid.SetName("Grid");
  for (int p = 0; p < kPages; ++p) {
    RectTransform& page =
        UiBuilder::CreateRect(grid, "Row_" + std::to_string(p), Anchor::kCentre, {}, kPageSize);
    // GRIVStarStageLevel::MapButtons walks the grid page by page and takes every child of a page
    // as a map button, in order. Anything else added to the grid or its pages would shift the map
    // numbers that follow.
    const int count = p < kPages - 1 ? 10 : 5;
    for (int i = 0; i < count; ++i) MapButton(ui, page.gameObject(), i);
  }
  auto& snap = view.gameObject().AddComponent<GRIVScrollSnapRect>();

  Button& back = BackButton(ui, panel, WhileAlive(select, &S::OnClickBackSelectLevel));
  W::ClosedByBack(panel, W::PressOf(back));
  ui.Label(panel, "Title", "STAGE " + std::to_string(k + 1), 36, Anchor::kTop, {0, -20}, {400, 56},
           TextAnchor::MiddleCenter, true)
      .outlineWidth = 3;
  // The arrows have no action of their own beyond the sound; the snap component gets the buttons
  // themselves. At 596 from the centre and 64 wide, they stand 14 outside the 1100-wide page.
  snap.prevButton = ui.IconButton(panel, "BtnPrevious", "button_blue", "icon_back", Anchor::kCentre,
                                  {-596, -40}, {64, 96}, ui.Sounded({}));
  snap.nextButton = ui.IconButton(panel, "BtnNext", "button_blue", "icon_next", Anchor::kCentre, {596, -40},
                                  {64, 96}, ui.Sounded({}));
  // A dot per page below them, the current one lit.
  RectTransform& dots = UiBuilder::CreateRect(panel, "PageDots", Anchor::kCentre,
                                              {0, -40 - kPageSize.y / 2 - 16}, {kPages * 28.0f, 16});
  for (int p = 0; p < kPages; ++p) {
    // Each dot has a step of 28, and the offset of 6 centres its 16 within that step: 6, 34, 62,
    // 90.
    Image& dot = UiBuilder::CreateImage(dots.gameObject(), "Dot_" + std::to_string(p), {}, Anchor::kLeft,
                                        {6 + 28.0f * static_cast<float>(p), 0}, {16, 16});
    dot.raycastTarget = false;
    snap.pageDots.push_back(dot);
  }

  auto& start = panel.AddComponent<GRIVRectLevel>();
  // Both bounds are included: the second stage, k = 1, covers maps 35 to 69.
  start._minLevel = k * S::kMapsPerStage;
  start._maxLevel = start._minLevel + S::kMapsPerStage - 1;
  start._snapRect = snap;
  // The controller's list gets the whole panel, while the caller gets the grid, which is what the
  // star painter has to search.
  select.ListImgStageMap.push_back(panel);
  return grid;
}

void SkinChooser(W& ui, GameObject& screen, GRIVGameMenuManager& menu) {
  RectTransform& rect = UiBuilder::CreateRect(screen, "TankSkin", Anchor::kTopLeft, {120, -12}, {220, 84});
  GameObject& root = rect.gameObject();
  auto& chooser = root.AddComponent<GRIVChangeAtSellectMap>();
  chooser._btnOn = ui.sprite("tab_on");
  chooser._btnOff = ui.sprite("tab_off");
  ui.Label(root, "Label", "TANK", 20, Anchor::kTopLeft, {0, -4}, {70, 56}, TextAnchor::MiddleLeft, true)
      .SetColor(kQuiet);
  // Makes one skin panel with its tank picture and binds its press to the given chooser method.
  // The captures by reference are only used while SkinChooser runs; the press handler itself goes
  // through WhileAlive.
  const auto skin = [&](const char* name, const char* tank, float x,
                        void (GRIVChangeAtSellectMap::*use)()) -> Image& {
    Image& panel =
        UiBuilder::CreateImage(root, name, ui.sprite("tab_off"), Anchor::kTopLeft, {x, 0}, {64, 64});
    panel.type = Image::Type::Sliced;
    panel.gameObject().AddComponent<Button>().onClick.AddListener(WhileAlive(chooser, use));
    ui.Picture(panel.gameObject(), "Tank", tank, Anchor::kCentre, {}, {44, 44});
    return panel;
  };
  chooser._pnlTankDefault =
      skin("TankDefault", "tank_player_1_up_0", 70, &GRIVChangeAtSellectMap::_BtnUseTankDefault);
  Image& laser = skin("TankLaser", "tank_laser_1_up_0", 146, &GRIVChangeAtSellectMap::_BtnUseTankLaser);
  chooser._pnlTankLaser = laser;
  // The default skin needs no buying; the laser skin is bought in the shop's skins page.
  Button& buyLaser = ui.TextButton(root, "BuyLaser", "button_yellow", "BUY", Anchor::kTopLeft, {146, -62},
                                   {64, 22}, WhileAlive(menu, &GRIVGameMenuManager::_BtnBuyAtSelectMap));
  // The button is only 22 high, so its caption is made smaller to fit.
  if (auto* text = buyLaser.gameObject().GetComponentInChildren<Text>()) text->fontSize = 14;
  chooser._btnBuyLaser = buyLaser.gameObject();
}

void MessagePopup(W& ui, GameObject& screen, S& select) {
  // Made before the popup, so the popup comes later among the screen's children and lies over the
  // dimmer.
  select.lsBlackGround = ui.Dimmer(screen, "BlackGround").gameObject();
  Image& popup =
      UiBuilder::CreateImage(screen, "Notification", ui.sprite("panel"), Anchor::kCentre, {}, {560, 260});
  GameObject& p = popup.gameObject();
  ui.Picture(p, "Icon", "icon_flag", Anchor::kTop, {0, -20}, {56, 56});
  ui.Label(p, "Text", "", 28, Anchor::kCentre, {0, 4}, {500, 70}, TextAnchor::MiddleCenter, true);
  // No action is bound here. The back key repeats this button's press, so an action attached to
  // the button later serves both.
  Button& close = ui.TextButton(p, "BtnClose", "button_green", "OK", {0.5f, 0}, {0, 24}, {200, 58}, {});
  W::ClosedByBack(p, W::PressOf(close));
  select.lsImgNotification = p;
}

}  // namespace

void BuildSelectionScreen(W& ui, GameObject& parent, GRIVGameMenuManager& menu) {
  RectTransform& rect = UiBuilder::CreateRect(parent, "SelectStage", Anchor::kCentre, {}, {});
  rect.Stretch();
  GameObject& screen = rect.gameObject();
  // Made before the controller, so the records are prepared before the controller reads them.
  auto& stars = screen.AddComponent<GRIVStarStageLevel>();
  auto& select = screen.AddComponent<S>();
  auto& icons = screen.AddComponent<GRIVListIconSelectMap>();
  std::vector<TexturePtr> sheets;
  for (int i = 0; i < GRIVListIconSelectMap::kIconCount; ++i) {
    icons.ListIconSelectMap.push_back(ui.sprite("map_icon_" + std::to_string(i)));
    // Refers to the element just added and is used only within this pass, because the next
    // push_back may move the list's elements.
    const TexturePtr& sheet = icons.ListIconSelectMap.back().texture;
    // Several icons may share one sheet, and this keeps a shared sheet from being queued for
    // decoding twice.
    if (std::find(sheets.begin(), sheets.end(), sheet) == sheets.end()) sheets.push_back(sheet);
  }
  // The icon sheets are large; decoded while the player is still in the menu, opening this costs no wait.
  if (auto* render = screen.engine().GetSystem<RenderSystem>()) render->DecodeAhead(std::move(sheets));
  select.selectMaps = icons;
  select._menuManager = menu;

  select.lsMapStage = ModeList(ui, screen, menu, select);
  for (int k = 0; k < S::kStages; ++k) {
    stars.ListObjectStageLevel.push_back(StagePanel(ui, screen, k, select));
    // StagePanel has just appended its panel to this list, so the last entry is the one to hide.
    // The panels start closed, with the mode list as the first view.
    select.ListImgStageMap.back()->SetActive(false);
  }
  SkinChooser(ui, screen, menu);
  MessagePopup(ui, screen, select);
  // The dimmer and the popup were built active and are switched off together here; both have to be
  // shown again for a message.
  select.lsBlackGround->SetActive(false);
  select.lsImgNotification->SetActive(false);

  screen.SetActive(false);
  menu.objectSelectStage = screen;
  menu._selectStageLevel = select;
}

}  // namespace orv
