/*
 * Builds the map editor's scene in code: the stage to draw on, the interface over it and the links
 * between them. BuildSceneConstruction creates the two controllers, then calls one builder
 * function per part; the builders store what they make in the fields of the controllers or the
 * save panel and bind buttons to their methods through Call. Widgets carries the loaded art and
 * the shared look of labels, buttons and popups. Creation order counts: Stage comes before the
 * save panel that keeps it, and the touch area comes before the buttons that must lie above it.
 */
#include "editor/SceneConstruction.h"

#include <functional>
#include <string>

#include "audio/GRIVSoundManager.h"
#include "battlefield/BattleSorting.h"
#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/FieldGeometry.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/StageTemplate.h"
#include "battlefield/TILE_DATA.h"
#include "combat/BattleBackdrop.h"
#include "combat/GRIVBGChange.h"
#include "editor/GRIVAnimSaveMapConstruction.h"
#include "editor/GRIVBtnSaveMapConstruction.h"
#include "editor/GRIVCanvasBtnBackGround.h"
#include "editor/GRIVCanvasBtnMaterial.h"
#include "editor/GRIVCanvasBtnTank.h"
#include "editor/GRIVCanvasConstructionController.h"
#include "editor/GRIVCanvasTouchArea.h"
#include "editor/GRIVConstructionNotify.h"
#include "editor/GRIVConstructionSceneController.h"
#include "editor/GRIVPanelSaveConstruction.h"
#include "platform/core/Engine.h"
#include "platform/render/PackArt.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TilemapRenderer.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/TileSet.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {

using P = BattlefieldPlacement;
using Canvas_ = GRIVCanvasConstructionController;
using Scene_ = GRIVConstructionSceneController;

// Widgets loads these sheets, and each sprite name passed to it is looked up in them.
constexpr std::string_view kSheets[] = {"tiles", "tanks", "battle", "backgrounds", "ui", "editor"};
const Color kGold = Color::Bytes(250, 214, 90);
const Color kQuiet = Color::Bytes(190, 196, 214);
const Color kReservedTint = Color::Bytes(255, 120, 120, 120);
// The reserved layer marks its cells with a tile of its own.
constexpr std::uint32_t kReservedTile = 0;

// Binds a method without arguments to an object as a click action. The action holds a Ref and
// tests it on each call, so a click after the target is gone does nothing instead of calling
// through a dead pointer.
template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
  return [ref = Ref<T>(target), method] {
    if (ref) (ref.get()->*method)();
  };
}

// The few widgets the editor's interface is made of.
class Widgets {
 public:
  // One Widgets is made per scene build and handed to the builders by reference, so the sheets are
  // loaded once. It lives only as long as the build: whatever runs later must copy its sprites, as
  // SlotTemplate does.
  explicit Widgets(Engine& engine) : art_(engine, kSheets) {}
  const PackArt& art() const { return art_; }
  Sprite sprite(std::string_view name) const { return art_.sprite(name); }

  Image& Picture(GameObject& parent, std::string name, std::string_view sprite, Vec2 anchor, Vec2 position,
                 Vec2 size) const {
    Image& image =
        UiBuilder::CreateImage(parent, std::move(name), art_.sprite(sprite), anchor, position, size);
    // Pictures lie on top of buttons; as tap targets they would take the tap meant for the button
    // below.
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
  }
  Text& Label(GameObject& parent, std::string name, std::string text, float fontSize, Vec2 anchor,
              Vec2 position, Vec2 size, TextAnchor alignment = TextAnchor::MiddleCenter) const {
    Text& label = UiBuilder::CreateText(parent, std::move(name), std::move(text), fontSize, anchor, position,
                                        size, alignment);
    label.bold = true;
    return label;
  }
  Button& TextButton(GameObject& parent, std::string name, std::string_view face, std::string label,
                     Vec2 anchor, Vec2 position, Vec2 size, std::function<void()> action) const {
    Button& button = UiBuilder::CreateButton(parent, std::move(name), art_.sprite(face), std::move(label),
                                             anchor, position, size);
    if (auto* text = button.gameObject().GetComponentInChildren<Text>()) {
      text->bold = true;
      text->outlineWidth = 2;
      text->outlineColor = Color::Bytes(0, 0, 0, 140);
    }
    // An empty std::function throws when it is invoked, so it is not added as a listener.
    if (action) button.onClick.AddListener(std::move(action));
    return button;
  }
  Button& IconButton(GameObject& parent, std::string name, std::string_view face, std::string_view icon,
                     Vec2 anchor, Vec2 position, Vec2 size, std::function<void()> action) const {
    // Made from a plain image because this button carries an icon in place of a label. The icon
    // takes 0.6 of the face, so a 64 by 64 button gets one of 38.4 by 38.4, raised by 2.
    Image& image = UiBuilder::CreateImage(parent, std::move(name), art_.sprite(face), anchor, position, size);
    image.type = Image::Type::Sliced;
    Picture(image.gameObject(), "Icon", icon, Anchor::kCentre, {0, 2}, {size.x * 0.6f, size.y * 0.6f});
    Button& button = image.gameObject().AddComponent<Button>();
    if (action) button.onClick.AddListener(std::move(action));
    return button;
  }
  // A full-screen layer that takes every tap below what it holds.
  GameObject& Dimmer(GameObject& parent, std::string name) const {
    Image& dimmer = UiBuilder::CreateImage(parent, std::move(name), {}, Anchor::kCentre, {}, {});
    dimmer.rectTransform()->Stretch();
    dimmer.SetColor(Color::Bytes(0, 0, 0, 170));
    return dimmer.gameObject();
  }
  // Returns the dimmer, which is the object to show and hide, while the content belongs on the
  // panel. Callers get the panel with children().front(), so it has to stay the dimmer's first
  // child, and the title has to stay the first text on it for WaitingPanel.
  GameObject& Popup(GameObject& parent, std::string name, std::string title, Vec2 size) const {
    GameObject& root = Dimmer(parent, std::move(name));
    Image& panel = UiBuilder::CreateImage(root, "Panel", art_.sprite("panel"), Anchor::kCentre, {}, size);
    panel.type = Image::Type::Sliced;
    Label(panel.gameObject(), "Title", std::move(title), 32, Anchor::kTop, {0, -18}, {size.x - 40, 44})
        .SetColor(kGold);
    return root;
  }

 private:
  PackArt art_;
};

// --- the world: camera, background and the stage to draw on

// The editor's own tile set: the battlefield's pictures, without colliders or cell objects.
std::shared_ptr<TileSet> EditorTiles() {
  const std::shared_ptr<TileSet> battle = StageTemplate::MakeTileSet();
  auto tiles = std::make_shared<TileSet>();
  // Ids stay the same as in the battlefield's set, so a cell value means the same tile in both;
  // ids the battlefield has no tile for are left empty.
  for (int id = 0; id <= static_cast<int>(TILE_DATA::WALL); ++id) {
    const auto value = static_cast<std::uint32_t>(id);
    if (const TileKind* kind = battle->Get(value)) {
      auto copy = std::make_shared<TileKind>();
      copy->sprite = kind->sprite;
      tiles->Set(value, std::move(copy));
    }
  }
  return tiles;
}

Tilemap& Layer(GameObject& stage, std::string name, const std::shared_ptr<TileSet>& tiles, float cell,
               std::optional<int> order) {
  GameObject& object = stage.engine().CreateObject(std::move(name), &stage);
  auto& layer = object.AddComponent<Tilemap>();
  layer.SetTileSet(tiles);
  layer.SetCellSize({cell, cell});
  // The cell size alone picks the grid: anything finer than a coarse cell gets the brick bounds,
  // the rest the coarse ones. A new layer therefore needs no bounds argument, but its cell size
  // has to be one of the two.
  const CellBounds bounds = cell < P::kCoarseCell ? GRIVMapCodec::kBrickBounds : GRIVMapCodec::kCoarseBounds;
  layer.SetBounds(bounds);
  // Without an order the layer has no renderer and stays invisible; it only holds data, as
  // BrickCells does.
  if (order) object.AddComponent<TilemapRenderer>().sortingOrder = *order;
  return layer;
}

// A picture standing on the battlefield in world units.
void Figure(GameObject& stage, std::string name, Sprite sprite, Vec2 world, int order) {
  // The object is added as the stage's last child, and Stage relies on that when it picks up the
  // player's tank and the cursor with children().back().
  GameObject& object = stage.engine().CreateObject(std::move(name), &stage);
  object.transform().SetPosition({world.x, world.y, 0});
  object.AddComponent<SpriteRenderer>(std::move(sprite), order);
}

// Works on two grids of different fineness: coarse cells that FieldGeometry reserves get the mark,
// then the brick grid gets the wall around the headquarters. The loops include the upper bounds,
// so the last row and column count too. Each layer is refreshed once, after all its tiles are set.
void ReserveCells(Tilemap& reserved, Tilemap& wall) {
  const CellBounds& coarse = GRIVMapCodec::kCoarseBounds;
  for (int y = coarse.yMin; y <= coarse.yMax; ++y) {
    for (int x = coarse.xMin; x <= coarse.xMax; ++x) {
      if (FieldGeometry::IsReserved(x, y)) reserved.SetTile({x, y}, kReservedTile);
    }
  }
  const CellBounds& bricks = GRIVMapCodec::kBrickBounds;
  for (int y = bricks.yMin; y <= bricks.yMax; ++y) {
    for (int x = bricks.xMin; x <= bricks.xMax; ++x) {
      if (FieldGeometry::InHeadquartersRing(x, y))
        wall.SetTile({x, y}, static_cast<std::uint32_t>(FieldGeometry::HeadquartersRingTile(x, y)));
    }
  }
  reserved.Refresh();
  wall.Refresh();
}

// The stage's layers in the order the map records name them, then the reserved cells, the occupancy of
// bricks, the floor, and the pictures of what stands on the reserved cells.
GameObject& Stage(Engine& engine, const Widgets& ui, Canvas_& canvas) {
  GameObject& stage = engine.CreateObject("Stage");
  // The stage sits at the grid origin, so cell coordinates in its child layers count from there,
  // while Figure takes world positions.
  stage.transform().SetPosition({P::kGridOrigin.x, P::kGridOrigin.y, 0});
  stage.AddComponent<Grid>().SetCellSize({P::kCoarseCell, P::kCoarseCell});
  const auto tiles = EditorTiles();
  canvas._tileMap_Snow =
      Layer(stage, std::string(GRIVMapCodec::kLayerSnow), tiles, P::kCoarseCell, BattleSorting::kSnow);
  canvas._tileMap_Brick =
      Layer(stage, std::string(GRIVMapCodec::kLayerBrick), tiles, P::kBrickCell, BattleSorting::kBrick);
  // The wall layer is not stored in the canvas; ReserveCells fills it below and nothing else here
  // touches it.
  Tilemap& wall =
      Layer(stage, std::string(GRIVMapCodec::kLayerBrickEagle), tiles, P::kBrickCell, BattleSorting::kBrick);
  canvas._tileMap_Water =
      Layer(stage, std::string(GRIVMapCodec::kLayerWater), tiles, P::kCoarseCell, BattleSorting::kWater);
  canvas._tileMap_Steel =
      Layer(stage, std::string(GRIVMapCodec::kLayerSteel), tiles, P::kCoarseCell, BattleSorting::kSteel);
  canvas._tileMap_Forest =
      Layer(stage, std::string(GRIVMapCodec::kLayerForest), tiles, P::kCoarseCell, BattleSorting::kForest);
  auto marks = std::make_shared<TileSet>();
  auto mark = std::make_shared<TileKind>();
  mark->sprite = "editor_cell";
  marks->Set(kReservedTile, mark);
  Tilemap& reserved = Layer(stage, "Reserved", marks, P::kCoarseCell, BattleSorting::kEffect);
  reserved.gameObject().GetComponent<TilemapRenderer>()->color = kReservedTint;
  canvas._titleMapNon = reserved;
  // Uses coarse cells although it records bricks, which lie on the finer grid. Without a sorting
  // order it is not drawn.
  canvas._titlePositionXandY = Layer(stage, "BrickCells", tiles, P::kCoarseCell, std::nullopt);
  Tilemap& floor = Layer(stage, "Background", tiles, P::kCoarseCell, BattleSorting::kField);
  const CellBounds& coarse = GRIVMapCodec::kCoarseBounds;
  for (int y = coarse.yMin; y <= coarse.yMax; ++y) {
    for (int x = coarse.xMin; x <= coarse.xMax; ++x)
      floor.SetTile({x, y}, static_cast<std::uint32_t>(TILE_DATA::BACKGROUND));
  }
  floor.Refresh();
  ReserveCells(reserved, wall);
  // The wall, the floor and the occupancy layer are left out: this list has the five painted
  // materials and the reserved marks.
  canvas._listTitle = {canvas._tileMap_Snow,  canvas._tileMap_Forest, canvas._tileMap_Steel,
                       canvas._tileMap_Water, canvas._tileMap_Brick,  canvas._titleMapNon};

  Figure(stage, "Eagle", ui.sprite("eagle_life"), P::kHeadquarters, BattleSorting::kEagle);
  for (std::size_t spawn = 0; spawn < P::kSpawnPoints.size(); ++spawn) {
    if (spawn == 2) continue;  // the centre point is listed twice
    Figure(stage, "Spawn", ui.sprite("tank_grey_1_down_0"), P::kSpawnPoints[spawn].xy(),
           BattleSorting::kTank);
  }
  Figure(stage, "Helper", ui.sprite("tank_green_1_up_0"), P::kHelperStart.xy(), BattleSorting::kTank);
  Figure(stage, "TankPlayer", ui.sprite("tank_player_1_up_0"), P::kPlayerStart.xy(), BattleSorting::kTank);
  // Has to come before the cursor is created, while the player's tank is still the last child.
  canvas._tankPreview = stage.children().back()->GetComponent<SpriteRenderer>();
  canvas._tankSkins = {ui.sprite("tank_player_1_up_0"), ui.sprite("tank_laser_1_up_0")};
  const Sprite cell = ui.sprite("editor_cell");
  // One step above kEffect, the order of the reserved marks, so the cursor shows over them.
  Figure(stage, "Cursor", cell, {}, BattleSorting::kEffect + 1);
  GameObject& cursor = *stage.children().back();
  // The cell's picture is drawn for the interface; the cursor covers one editor cell.
  if (cell.worldSize().x > 0) {
    // Scales by the ratio of widths: a picture twice as wide as a coarse cell gets 0.5. The check
    // above keeps a picture without width from causing a division by zero.
    const float scale = P::kCoarseCell / cell.worldSize().x;
    cursor.transform().SetLocalScale({scale, scale, 1});
  }
  canvas._cursor = cursor;
  canvas._stage = stage;
  return stage;
}

// --- the interface

template <class Choice>
Choice& ChoiceButton(const Widgets& ui, GameObject& parent, std::string name, std::string_view picture,
                     Vec2 position, Vec2 size, std::function<void()> action, bool lockable) {
  // Stacks the parts from the back: the face, which is the button, then the highlight at the same
  // size, the picture at 0.62 of it and, if asked for, a lock. The highlight and pictures let taps
  // through to the face. Choice must have both _imaBtn and _imaLock, even when lockable is false,
  // because the test is made at run time and its branch is compiled either way.
  Image& face = UiBuilder::CreateImage(parent, std::move(name), ui.sprite("button_material"),
                                       Anchor::kTopLeft, position, size);
  face.type = Image::Type::Sliced;
  face.gameObject().AddComponent<Button>().onClick.AddListener(std::move(action));
  Image& highlight = UiBuilder::CreateImage(face.gameObject(), "Selected",
                                            ui.sprite("button_material_selected"), Anchor::kCentre, {}, size);
  highlight.type = Image::Type::Sliced;
  highlight.raycastTarget = false;
  ui.Picture(face.gameObject(), "Picture", picture, Anchor::kCentre, {}, {size.x * 0.62f, size.y * 0.62f});
  auto& choice = face.gameObject().template AddComponent<Choice>();
  choice._imaBtn = highlight;
  if (lockable) {
    choice._imaLock =
        ui.Picture(face.gameObject(), "Lock", "icon_lock", Anchor::kBottomRight, {-2, 2}, {26, 26})
            .gameObject();
  }
  return choice;
}

void MaterialPanel(const Widgets& ui, GameObject& root, Canvas_& canvas) {
  RectTransform& panel = UiBuilder::CreateRect(root, "Materials", Anchor::kLeft, {24, 40}, {300, 420});
  GameObject& p = panel.gameObject();
  ui.Label(p, "Header", "MATERIAL", 24, Anchor::kTopLeft, {0, 0}, {300, 36}, TextAnchor::MiddleLeft)
      .SetColor(kGold);
  struct Entry {
    const char* name;
    const char* picture;
    const char* label;
    MaterialBtn material;
    void (Canvas_::*pick)();
  };
  // Each row ties a button to the material it stands for and the method that picks it, and the two
  // have to agree. A new row also needs the loop's limit raised.
  const Entry entries[] = {
      {"BtnBrick", "tile_brick_01", "BRICK", MaterialBtn::Brick, &Canvas_::_BtnChosenBrick},
      {"BtnSteel", "tile_steel", "STEEL", MaterialBtn::Steel, &Canvas_::_BtnChosenSteel},
      {"BtnForest", "tile_forest", "FOREST", MaterialBtn::Forest, &Canvas_::_BtnChosenForest},
      {"BtnSnow", "tile_snow", "SNOW", MaterialBtn::Snow, &Canvas_::_BtnChosenSnow},
      {"BtnWater", "tile_water_0", "WATER", MaterialBtn::Water, &Canvas_::_BtnChosenWater},
      {"BtnDelete", "icon_eraser", "ERASE", MaterialBtn::Delete, &Canvas_::_BtnChosenDelete},
  };
  for (int i = 0; i < 6; ++i) {
    const Entry& e = entries[i];
    // Three columns 100 apart and rows 124 apart, with y falling from the panel's top: i = 4 is
    // column 1, row 1, at (100, -168).
    const Vec2 at{static_cast<float>(i % 3) * 100, -44 - static_cast<float>(i / 3) * 124};
    auto& button = ChoiceButton<GRIVCanvasBtnMaterial>(ui, p, e.name, e.picture, at, {88, 88},
                                                       Call(canvas, e.pick), false);
    button._materialBtn = e.material;
    ui.Label(button.gameObject(), "Caption", e.label, 16, Anchor::kBottom, {0, -26}, {100, 22});
    canvas._listBtnMaterial.emplace_back(button);
  }
  ui.IconButton(p, "BtnClear", "button_red", "icon_clear", Anchor::kTopLeft, {0, -300}, {88, 72},
                Call(canvas, &Canvas_::_BtnClear));
  ui.Label(p, "ClearCaption", "CLEAR", 16, Anchor::kTopLeft, {0, -376}, {88, 22});
  ui.TextButton(p, "BtnUndo", "button_grey", "UNDO", Anchor::kTopLeft, {100, -300}, {88, 72},
                Call(canvas, &Canvas_::Undo));
  ui.TextButton(p, "BtnRedo", "button_grey", "REDO", Anchor::kTopLeft, {200, -300}, {88, 72},
                Call(canvas, &Canvas_::Redo));
  ui.Label(p, "Keys", "Arrows: cursor   Space: paint\nRight button: erase   Ctrl+Z: undo", 14,
           Anchor::kTopLeft, {0, -404}, {320, 40}, TextAnchor::UpperLeft)
      .SetColor(kQuiet);
}

void LookPanel(const Widgets& ui, GameObject& root, Canvas_& canvas) {
  RectTransform& panel = UiBuilder::CreateRect(root, "Looks", Anchor::kRight, {-24, 100}, {300, 260});
  GameObject& p = panel.gameObject();
  ui.Label(p, "TankHeader", "TANK", 24, Anchor::kTopLeft, {0, 0}, {300, 36}, TextAnchor::MiddleLeft)
      .SetColor(kGold);
  struct Skin {
    const char* name;
    const char* picture;
    SKIN_TANK skin;
    void (Canvas_::*pick)();
  };
  const Skin skins[] = {
      {"BtnTankDefault", "tank_player_1_up_0", SKIN_TANK::TANK_DEFAULT, &Canvas_::_BtnSetTankDefault},
      {"BtnTankLaser", "tank_laser_1_up_0", SKIN_TANK::TANK_LASER, &Canvas_::_BtnSetTankLaser}};
  // Buttons are 68 wide and 76 apart, leaving gaps of 8; the four backgrounds below end at 3 * 76
  // + 68 = 296, inside the panel's 300. Unlike the materials, skins and backgrounds are lockable,
  // so each gets a lock picture.
  for (int i = 0; i < 2; ++i) {
    auto& button = ChoiceButton<GRIVCanvasBtnTank>(ui, p, skins[i].name, skins[i].picture,
                                                   {static_cast<float>(i) * 76, -40}, {68, 68},
                                                   Call(canvas, skins[i].pick), true);
    button._SkinTank = skins[i].skin;
    canvas._listBtnTank.emplace_back(button);
  }
  ui.Label(p, "BgHeader", "BACKGROUND", 24, Anchor::kTopLeft, {0, -124}, {300, 36}, TextAnchor::MiddleLeft)
      .SetColor(kGold);
  struct Theme {
    const char* name;
    const char* picture;
    BG_TANK theme;
    void (Canvas_::*pick)();
  };
  // The Land button stands for BG_BROW and the Neon button for BG_PURPLE; the row, not the name,
  // links them.
  const Theme themes[] = {{"BtnBgDefault", "bg_default", BG_TANK::BG_DEFAULT, &Canvas_::_BtnSetBgDefault},
                          {"BtnBgGrass", "bg_grass", BG_TANK::BG_GRASS, &Canvas_::_BtnSetBgGrass},
                          {"BtnBgLand", "bg_brow", BG_TANK::BG_BROW, &Canvas_::_BtnSetBgLand},
                          {"BtnBgNeon", "bg_purple", BG_TANK::BG_PURPLE, &Canvas_::_BtnSetBgNeon}};
  for (int i = 0; i < 4; ++i) {
    auto& button = ChoiceButton<GRIVCanvasBtnBackGround>(ui, p, themes[i].name, themes[i].picture,
                                                         {static_cast<float>(i) * 76, -164}, {68, 68},
                                                         Call(canvas, themes[i].pick), true);
    button._bgTank = themes[i].theme;
    canvas._listBtnBackGround.emplace_back(button);
  }
}

// One slot of the save panel, made from this template.
Template SlotTemplate(const Widgets& ui) {
  // Sprites are looked up now and copied into the builder, which runs later, when _NewSlot
  // instantiates a slot. By then ui no longer exists, so capturing it by reference would leave a
  // dangling reference.
  const Sprite face = ui.sprite("panel_inner");
  const Sprite plus = ui.sprite("icon_plus");
  const Sprite green = ui.sprite("button_green");
  const Sprite yellow = ui.sprite("button_yellow");
  const Sprite coin = ui.sprite("icon_gold");
  return {"SlotSave", [face, plus, green, yellow, coin](GameObject& root) {
            RectTransform& rect = root.AddComponent<RectTransform>();
            // The width of 190 and the layout's spacing of 15 add up to kSlotWidth, 205; changing
            // one means changing the row width too.
            rect.sizeDelta = {190, 220};
            Image& image = root.AddComponent<Image>(face);
            image.type = Image::Type::Sliced;
            auto& slot = root.AddComponent<GRIVBtnSaveMapConstruction>();
            Text& title = UiBuilder::CreateText(root, "Title", "", 22, Anchor::kTop, {0, -14}, {180, 30});
            title.bold = true;
            slot._txtTitleBtn = title;
            Image& sign = UiBuilder::CreateImage(root, "Plus", plus, Anchor::kCentre, {0, 16}, {72, 72});
            sign.raycastTarget = false;
            sign.preserveAspect = true;
            slot._imaPlus = sign.gameObject();
            // Both buttons are made without a listener. GRIVPanelSaveConstruction attaches one to
            // this button for a free or saved slot, or to the buy button for the buy tile.
            Button& main = UiBuilder::CreateButton(root, "BtnSaveOrReplace", green, "", Anchor::kBottom,
                                                   {0, 14}, {160, 52});
            slot._btnSaveOrReplace = main;
            slot._txtBtn = main.gameObject().GetComponentInChildren<Text>();
            if (slot._txtBtn) slot._txtBtn->bold = true;
            // The price shown is fixed text and has to match kSlotPrice.
            Button& buy =
                UiBuilder::CreateButton(root, "BtnBuy", yellow, "1000", Anchor::kBottom, {14, 14}, {132, 52});
            if (auto* price = buy.gameObject().GetComponentInChildren<Text>()) price->bold = true;
            Image& icon =
                UiBuilder::CreateImage(buy.gameObject(), "Coin", coin, Anchor::kLeft, {-26, 0}, {32, 32});
            icon.raycastTarget = false;
            slot._btnPlus = buy;
          }};
}

GRIVConstructionNotify& Notice(const Widgets& ui, GameObject& root) {
  Image& panel =
      UiBuilder::CreateImage(root, "Notify", ui.sprite("panel"), Anchor::kTop, {0, -96}, {520, 72});
  panel.type = Image::Type::Sliced;
  // The notice must not swallow taps meant for the panels under it.
  panel.raycastTarget = false;
  auto& notice = panel.gameObject().AddComponent<GRIVConstructionNotify>();
  notice._txtNotify = ui.Label(panel.gameObject(), "Text", "", 26, Anchor::kCentre, {}, {480, 56});
  panel.gameObject().SetActive(false);
  return notice;
}

GameObject& WaitingPanel(const Widgets& ui, GameObject& root) {
  // The title is empty because _OnStartWaitting sets it for each save before showing the panel.
  GameObject& waiting = ui.Popup(root, "PanelSaving", "", {420, 200});
  auto& anim = waiting.AddComponent<GRIVAnimSaveMapConstruction>();
  GameObject& panel = *waiting.children().front();
  // Taken before the dots are added, while the title is the panel's only text.
  anim._txtTitle = panel.GetComponentInChildren<Text>();
  anim._txtAnim = ui.Label(panel, "Dots", ".", 40, Anchor::kCentre, {0, -24}, {300, 60});
  // The back key waits for the file as well.
  waiting.AddComponent<Closable>().mayClose = [] { return false; };
  // Has to start inactive: IsWaiting reads this state, and an active panel would block each save,
  // replacement and purchase.
  waiting.SetActive(false);
  return waiting;
}

GRIVPanelSaveConstruction& SavePanel(const Widgets& ui, GameObject& root, Scene_& scene, GameObject& stage) {
  GameObject& popup = ui.Popup(root, "PanelSave", "SAVE MAP", {1000, 470});
  GameObject& panel = *popup.children().front();
  auto& save = popup.AddComponent<GRIVPanelSaveConstruction>();
  Image& gold =
      UiBuilder::CreateImage(panel, "Gold", ui.sprite("panel_inner"), Anchor::kTopLeft, {24, -18}, {180, 48});
  gold.type = Image::Type::Sliced;
  ui.Picture(gold.gameObject(), "Coin", "icon_gold", Anchor::kLeft, {8, 0}, {32, 32});
  save._txtGold = ui.Label(gold.gameObject(), "TxtGold", "", 24, Anchor::kLeft, {48, 0}, {124, 40},
                           TextAnchor::MiddleLeft);
  save._txtGold->SetColor(kGold);

  RectTransform& view = UiBuilder::CreateRect(panel, "Slots", Anchor::kCentre, {0, 0}, {940, 240});
  view.gameObject().AddComponent<RectMask>();
  auto& scroll = view.gameObject().AddComponent<ScrollView>();
  scroll.horizontal = true;
  scroll.vertical = false;
  RectTransform& content = UiBuilder::CreateRect(view.gameObject(), "Content", Anchor::kLeft, {}, {940, 240});
  // The pivot on the left edge makes the row grow to the right when AddNewBtnSaveOrBuy widens it,
  // so the first slot keeps its place.
  content.pivot = {0, 0.5f};
  auto& layout = content.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = 15;
  layout.padding = {15, 15, 10, 10};
  layout.childAlignment = TextAnchor::MiddleLeft;
  scroll.content = content;
  save._rectContent = content;
  save._preBtnSave = SlotTemplate(ui);
  save._mapSave = stage;

  Button& start = ui.TextButton(panel, "BtnStartSaved", "button_green", "START", Anchor::kBottom, {0, 24},
                                {240, 58}, Call(save, &GRIVPanelSaveConstruction::BtnStart));
  save._btnStart = start.gameObject();
  ui.IconButton(panel, "BtnClose", "button_red", "icon_close", Anchor::kTopRight, {-16, -16}, {64, 64},
                Call(scene, &Scene_::_BtnOffPanelSave));
  auto& back = popup.AddComponent<Closable>();
  back.onBack = Call(scene, &Scene_::_BtnOffPanelSave);
  // The back key is refused while a save runs, because the result still has to reach this panel.
  // If the panel is gone, closing is allowed.
  back.mayClose = [panel = Ref<GRIVPanelSaveConstruction>(save)] { return !panel || !panel->IsWaiting(); };
  popup.SetActive(false);
  scene._panelSave = popup;
  scene._saveAndPlay = save;
  return save;
}

void StartPanel(const Widgets& ui, GameObject& root, Scene_& scene) {
  GameObject& popup = ui.Popup(root, "PanelStart", "START", {560, 300});
  GameObject& panel = *popup.children().front();
  // Matches _OnCompletedPlayNow, which lists the written file in no slot.
  ui.Label(panel, "Text", "Play this map now?\nIt is not kept in a slot.", 24, Anchor::kCentre, {0, 30},
           {480, 90});
  ui.TextButton(panel, "BtnPlayNow", "button_green", "PLAY NOW", Anchor::kBottom, {0, 28}, {260, 58},
                Call(scene, &Scene_::_BtnPlayNow));
  ui.IconButton(panel, "BtnClose", "button_red", "icon_close", Anchor::kTopRight, {-16, -16}, {64, 64},
                Call(scene, &Scene_::_OffPanelStart));
  popup.AddComponent<Closable>().onBack = Call(scene, &Scene_::_OffPanelStart);
  popup.SetActive(false);
  scene._panelStart = popup;
}

// Exit and the title sit at the top, but SAVE and START sit at the bottom right: at 150 wide and
// offsets of 196 and 24 they leave 196 - 24 - 150 = 22 units between them.
void TopButtons(const Widgets& ui, GameObject& root, Scene_& scene) {
  ui.IconButton(root, "BtnExit", "button_red", "icon_back", Anchor::kTopLeft, {24, -16}, {72, 64},
                Call(scene, &Scene_::_BtnExit));
  ui.Label(root, "Title", "CONSTRUCTION", 32, Anchor::kTopLeft, {112, -20}, {300, 56}, TextAnchor::MiddleLeft)
      .outlineWidth = 3;
  ui.TextButton(root, "BtnSave", "button_blue", "SAVE", Anchor::kBottomRight, {-196, 24}, {150, 72},
                Call(scene, &Scene_::_BtnOnPanelSave));
  ui.TextButton(root, "BtnStart", "button_green", "START", Anchor::kBottomRight, {-24, 24}, {150, 72},
                Call(scene, &Scene_::_BtnStart));
}

void Services(Engine& engine) {
  // A sound manager that is already live is kept; a second one is not created.
  if (!GRIVSoundManager::Live()) engine.CreateObject("GRIVSoundManager").AddComponent<GRIVSoundManager>();
}

}  // namespace

// The art and the camera come first, then the controllers, the stage, and the interface from back
// to front. The local ui ends with this call, while the controllers and panels it helped to fill
// stay on the engine's objects.
void BuildSceneConstruction(Engine& engine) {
  Services(engine);
  const Widgets ui(engine);
  // The camera first: the drawing surface takes it when it is created.
  GRIVBGChange& themes = BattleBackdrop::Create(engine, ui.art());
  GameObject& holder = engine.CreateObject("ConstructionSceneController");
  auto& canvasController = holder.AddComponent<Canvas_>();
  auto& scene = holder.AddComponent<Scene_>();
  scene._canvasConstructionControll = canvasController;
  canvasController._tankBgChange = themes;
  // With nothing open the back key leaves for the menu; the keys stay with the drawing's cursor, so this
  // screen offers no buttons to them.
  auto& leave = holder.AddComponent<Closable>();
  leave.base = true;
  leave.onBack = Call(scene, &Scene_::_BtnExit);
  leave.scope = engine.CreateObject("NoKeyFocus", &holder);
  // Needed before the interface, since SavePanel stores it as the map to write.
  GameObject& stage = Stage(engine, ui, canvasController);

  Canvas& canvas = UiBuilder::CreateCanvas(engine, "EditorCanvas");
  // Expand enlarges the canvas on screens of another shape instead of cutting part of the
  // interface off.
  canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;
  GameObject& root = canvas.gameObject();
  // Under every button: the touches that paint.
  Image& touch = UiBuilder::CreateImage(root, "TouchArea", {}, Anchor::kCentre, {}, {});
  touch.rectTransform()->Stretch();
  // Fully transparent, yet still an image that can take touches.
  touch.SetColor(Color::Bytes(0, 0, 0, 0));
  canvasController._touchArea = touch.gameObject().AddComponent<GRIVCanvasTouchArea>();

  TopButtons(ui, root, scene);
  MaterialPanel(ui, root, canvasController);
  LookPanel(ui, root, canvasController);
  GRIVPanelSaveConstruction& save = SavePanel(ui, root, scene, stage);
  StartPanel(ui, root, scene);
  // The waiting panel and the notice are made after the popups so they lie above them, and they
  // are attached to the save panel only now, since it was built without them.
  save._panelSaving = WaitingPanel(ui, root);
  save._notify = Notice(ui, root);
}

}  // namespace orv
