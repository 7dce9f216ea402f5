#include "match/ScenePlay.h"

#include <string>

#include "battlefield/BattleSorting.h"
#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/CellObjects.h"
#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVLoadResourcesClassic.h"
#include "battlefield/GRIVLoadResourcesManager.h"
#include "battlefield/GRIVLoadResourcesNice.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "battlefield/StageTemplate.h"
#include "battlefield/BulletTags.h"
#include "combat/BattleEffects.h"
#include "combat/FortressTemplate.h"
#include "combat/GRIVBGChange.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVControl.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVJoyStick.h"
#include "combat/GRIVScaleBG.h"
#include "combat/GRIVScaleCameraOthoragphic.h"
#include "combat/GRIVSpriteManager.h"
#include "combat/GRIVTankController.h"
#include "combat/TankTemplates.h"
#include "match/BattleAssets.h"
#include "match/FloatingText.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVTankManager.h"
#include "menus/GRIVSoundManager.h"
#include "platform/core/Engine.h"
#include "platform/input/ButtonKeyBinding.h"
#include "platform/input/Joystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "profile/GRIVGetComponent.h"

namespace orv {

namespace {

using P = BattlefieldPlacement;

GRIVAnimControll::Look TankLook(const BattleAssets& assets, std::string_view colour, int level) {
  return {assets.tankPicture(colour, level), assets.tankTrack(colour, level)};
}

void Services(Engine& engine) {
  if (!GRIVSoundManager::Live()) engine.CreateObject("GRIVSoundManager").AddComponent<GRIVSoundManager>();
  if (!GRIVLoadResourcesManager::Live()) {
    GameObject& loaders = engine.CreateObject("GRIVLoadResourcesManager");
    auto& classic = loaders.AddComponent<GRIVLoadResourcesClassic>();
    auto& nice = loaders.AddComponent<GRIVLoadResourcesNice>();
    auto& manager = loaders.AddComponent<GRIVLoadResourcesManager>();
    manager._resourcesClassic = classic;
    manager._resourcesNice = nice;
  }
}

void CameraAndBackground(Engine& engine, const BattleAssets& assets) {
  GameObject& camera = engine.CreateObject("Main Camera");
  camera.SetTag(Camera::kMainCameraTag);
  camera.transform().SetPosition({P::kCentre.x, P::kCentre.y, -10});
  camera.AddComponent<Camera>();
  camera.AddComponent<GRIVScaleCameraOthoragphic>();

  GameObject& background = engine.CreateObject("Background");
  background.transform().SetPosition({P::kCentre.x, P::kCentre.y, 0});
  background.AddComponent<SpriteRenderer>(assets.sprite("bg_default"), BattleSorting::kBackground);
  auto& themes = background.AddComponent<GRIVBGChange>();
  themes._bgBlack = assets.sprite("bg_default");
  themes._bgGrass = assets.sprite("bg_grass");
  themes._bgBrow = assets.sprite("bg_brow");
  themes._bgPurple = assets.sprite("bg_purple");
  background.AddComponent<GRIVScaleBG>();
}

void MapManager(Engine& engine, const BattleAssets& assets) {
  GameObject& holder = engine.CreateObject("MapManager");
  holder.SetTag("MapManager");
  auto& map = holder.AddComponent<GRIVMapManager>();
  std::vector<std::string> water;
  for (const Sprite& frame : assets.clip("tile_water").frames) water.push_back(frame.name);
  map._oResourcesContruction = StageTemplate::Make(StageTemplate::MakeTileSet(),
                                                   {assets.sprite("eagle_life"), assets.sprite("eagle_die"), water});
  map.image_steel = CellObjects::Steel();
  map._forterssEnemy =
      FortressTemplate::Make({assets.sprite("fortress_base"), assets.sprite("fortress_barrel"), assets.sprite("fortress_pip")});
  map.image_water = CellObjects::Water();
  map.image_brick_01 = map.image_brick_02 = map.image_brick_03 = map.image_brick_04 = CellObjects::Brick();
  holder.AddComponent<GRIVExplosion>();
}

GRIVSpriteManager& SpriteTankManager(Engine& engine, const BattleAssets& assets) {
  auto& sprites = engine.CreateObject("SpriteTankManager").AddComponent<GRIVSpriteManager>();
  const auto fill = [&](GRIVSpriteManager::TankLooks& looks, std::string_view colour) {
    for (int level = 1; level <= 4; ++level) {
      looks.pictures[level - 1] = assets.tankPicture(colour, level);
      looks.tracks[level - 1] = assets.tankTrack(colour, level);
    }
  };
  fill(sprites.imgTankYellow, "player");
  fill(sprites.imgTankGrey, "grey");
  fill(sprites.imgTankGreen, "green");
  fill(sprites.imgTankRed, "red");
  fill(sprites.imgTankLaser, "laser");
  return sprites;
}

GRIVTankManager& TankManager(Engine& engine, const BattleAssets& assets, GRIVSpriteManager& sprites) {
  GameObject& holder = engine.CreateObject("TankManager");
  holder.SetTag("TankManager");
  auto& tanks = holder.AddComponent<GRIVTankManager>();
  tanks.tankController = holder.AddComponent<GRIVTankController>();
  tanks.spriteManager = sprites;
  TankTemplates::PlayerLooks player;
  for (int level = 1; level <= 4; ++level) player.levels[level - 1] = TankLook(assets, "player", level);
  player.boat = assets.clip("boat");
  player.shield = assets.clip("shield");
  tanks.playerTankTemplate = TankTemplates::Player(player);
  tanks.enemyTankTemplate = TankTemplates::Enemy({TankLook(assets, "grey", 1), TankLook(assets, "red", 1),
                                                  TankLook(assets, "grey", 2), TankLook(assets, "red", 2),
                                                  TankLook(assets, "grey", 3), TankLook(assets, "red", 3),
                                                  TankLook(assets, "green", 4), TankLook(assets, "red", 4)});
  tanks.objectEffect = BattleEffects::Effect("SpawnFlash", assets.clip("spawn_flash"));
  return tanks;
}

GRIVBulletManager& BulletManager(Engine& engine, const BattleAssets& assets) {
  GameObject& holder = engine.CreateObject("BulletManager");
  holder.SetTag("BulletManager");
  auto& bullets = holder.AddComponent<GRIVBulletManager>();
  bullets.animEffect = BattleEffects::Effect("HitEffect", assets.clip("hit"));
  bullets.animEffectTank = BattleEffects::Effect("TankExplosion", assets.clip("explosion_big"));
  bullets.objectBulletPlayer = BattleEffects::Bullet(std::string(BulletTags::kPlayer), assets.sprite("bullet"));
  bullets.objectBulletLaser = BattleEffects::Bullet(std::string(BulletTags::kLaser), assets.sprite("bullet_laser"));
  bullets.objectBulletHelp = BattleEffects::Bullet(std::string(BulletTags::kHelp), assets.sprite("bullet"));
  bullets.objectBulletBot = BattleEffects::Bullet(std::string(BulletTags::kBot), assets.sprite("bullet"));
  return bullets;
}

// An icon with a text beside it, in the status panel.
Text& PanelLine(GameObject& panel, const BattleAssets& assets, std::string_view icon, std::string name, float y) {
  UiBuilder::CreateImage(panel, name + "Icon", assets.sprite(icon), {0, 1}, {24, y}, {40, 40});
  return UiBuilder::CreateText(panel, std::move(name), "", 26, {0, 1}, {76, y}, {200, 40}, TextAnchor::MiddleLeft);
}


// The interface canvas: the status panel on the right, the joystick bottom left, the fire button bottom right.
void Interface(Engine& engine, const BattleAssets& assets, GRIVTankManager& tanks, GRIVGamePlayManager& match,
               GRIVHeadQuater& panel) {
  Canvas& canvas = UiBuilder::CreateCanvas(engine, "HUD");
  GameObject& root = canvas.gameObject();

  Image& back = UiBuilder::CreateImage(root, "StatusPanel", assets.sprite("hud_panel"), {1, 1}, {-24, -24}, {300, 330});
  GameObject& status = back.gameObject();
  panel._txtTankNPC = PanelLine(status, assets, "icon_enemy", "TxtTankNPC", -30);
  panel._txtLifePlayer = PanelLine(status, assets, "icon_tank", "TxtLifePlayer", -80);
  panel._txtLevel = PanelLine(status, assets, "icon_flag", "TxtLevel", -130);
  match._txtGold = PanelLine(status, assets, "icon_gold", "TxtGold", -180);
  Text& score = UiBuilder::CreateText(status, "TxtScore", "", 26, {0, 1}, {24, -240}, {260, 40}, TextAnchor::MiddleLeft);
  score.bold = true;
  match.txtScore = score;

  Text& notice = UiBuilder::CreateText(root, "ReachUpToLife", "", 30, {0.5f, 0.5f}, {0, 0}, {400, 90});
  notice.bold = true;
  notice.outlineWidth = 2;
  notice.gameObject().SetActive(false);
  match._objectReachUpToLife = notice.gameObject();
  match._txtReachUpToLife = notice;

  Image& base = UiBuilder::CreateImage(root, "Joystick", assets.sprite("joystick_base"), {0, 0}, {60, 60}, {240, 240});
  GameObject& stick = base.gameObject();
  Image& knob = UiBuilder::CreateImage(stick, "Knob", assets.sprite("joystick_knob"), {0.5f, 0.5f}, {0, 0}, {110, 110});
  knob.raycastTarget = false;
  auto& joystick = stick.AddComponent<Joystick>();
  joystick.deadZone = 0.1f;
  joystick.handle = knob.rectTransform();
  auto& reader = stick.AddComponent<GRIVJoyStick>();
  reader.variableJoystick = joystick;
  reader.tankManager = tanks;

  Image& fireImage =
      UiBuilder::CreateImage(root, "btnFire", assets.sprite("button_fire"), {1, 0}, {-80, 80}, {180, 180});
  auto& fire = fireImage.gameObject().AddComponent<Button>();
  fire.onPress.AddListener([m = Ref<GRIVGamePlayManager>(match)] {
    if (m) m->FireBulletPlayer();
  });
  fire.onRelease.AddListener([m = Ref<GRIVGamePlayManager>(match)] {
    if (m) m->StopFireBulletPlayer();
  });
  fireImage.gameObject().AddComponent<ButtonKeyBinding>();

  auto& control = root.AddComponent<GRIVControl>();
  control.imgControl = base;
  control.imgTamControl = knob;
  control.objectControl = stick;
  control.imgFire = fireImage;
  match.control = control;

  UiBuilder::CreateCanvas(engine, FloatingText::kCanvasName, 1);
}

}  // namespace

void BuildScenePlay(Engine& engine) {
  GRIVPhysicsLayers::Apply(PhysicsWorld::Of(engine).layers());
  const BattleAssets assets = BattleAssets::Load(engine);
  Services(engine);
  CameraAndBackground(engine, assets);
  MapManager(engine, assets);
  GRIVSpriteManager& sprites = SpriteTankManager(engine, assets);
  GRIVTankManager& tanks = TankManager(engine, assets, sprites);
  GRIVBulletManager& bullets = BulletManager(engine, assets);

  GameObject& items = engine.CreateObject("ItemManager");
  items.SetTag("ItemManager");
  items.AddComponent<GRIVItemManager>();

  GameObject& holder = engine.CreateObject("GamePlayManager");
  holder.SetTag("GamePlayManager");
  auto& match = holder.AddComponent<GRIVGamePlayManager>();
  auto& panel = holder.AddComponent<GRIVHeadQuater>();
  match.tankManager = tanks;
  match.bulletManager = bullets;
  match.headQuater = panel;
  match.objectTxtPoint = {"TxtPoint", [](GameObject& text) { text.AddComponent<FloatingText>(); }};
  Interface(engine, assets, tanks, match, panel);

  if (!GRIVGetComponent::Live()) engine.CreateObject("GRIVGetComponent").AddComponent<GRIVGetComponent>();
}

}  // namespace orv
