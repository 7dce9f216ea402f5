/*
 * Assembles the battle scene in code. Pictures and clips come from one loaded asset set, and
 * helper functions turn them into templates stored in the fields of the manager components. The
 * helpers return references that BuildScenePlay hands on, which fixes much of the order: the tank
 * manager needs the sprite manager, the item manager needs the map, tank and sprite managers, and
 * the interface needs the tanks, the match, the panel and the item buttons. The tags set on the
 * manager objects equal their object names.
 */
#include "match/ScenePlay.h"

#include <string>

#include "audio/GRIVSoundManager.h"
#include "battlefield/BattleSorting.h"
#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/BulletTags.h"
#include "battlefield/CellObjects.h"
#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVLoadResourcesClassic.h"
#include "battlefield/GRIVLoadResourcesManager.h"
#include "battlefield/GRIVLoadResourcesNice.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "battlefield/StageTemplate.h"
#include "combat/BattleBackdrop.h"
#include "combat/BattleEffects.h"
#include "combat/FortressTemplate.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVSpriteManager.h"
#include "combat/GRIVTankController.h"
#include "combat/TankTemplates.h"
#include "match/BattleAssets.h"
#include "match/BattleInterface.h"
#include "match/FloatingText.h"
#include "match/GRIVCreateGold.h"
#include "match/GRIVCreateItem.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItemHelp.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVTankManager.h"
#include "match/GRIVUsedItem.h"
#include "match/ItemTemplates.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "profile/GameOptions.h"

namespace orv {

namespace {

using P = BattlefieldPlacement;

// The pictures of the power-ups, by kind 0 to 7.
constexpr std::string_view kItemPictures[] = {"item_bomb",   "item_clock", "item_gun",  "item_shield",
                                              "item_shovel", "item_star",  "item_tank", "item_ship"};

// Joins the still picture and the track animation of one colour and level; levels count from 1
// here, as in the asset lookups.
GRIVAnimControll::Look TankLook(const BattleAssets& assets, std::string_view colour, int level) {
  return {assets.tankPicture(colour, level), assets.tankTrack(colour, level)};
}

// Makes the sound manager and the resource loaders only when no live one exists, so that building
// the scene again does not add a second while the first still lives. Both loaders sit on the
// manager's own object and are linked into it by hand.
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

// Makes the map manager and gives it the templates it builds the field from. The explosion
// component shares its object.
GRIVMapManager& MapManager(Engine& engine, const BattleAssets& assets) {
  GameObject& holder = engine.CreateObject("MapManager");
  holder.SetTag("MapManager");
  auto& map = holder.AddComponent<GRIVMapManager>();
  std::vector<std::string> water;
  // The stage template takes the water frames by name, in the order of the clip.
  for (const Sprite& frame : assets.clip("tile_water").frames) water.push_back(frame.name);
  map._oResourcesContruction = StageTemplate::Make(
      StageTemplate::MakeTileSet(), {assets.sprite("eagle_life"), assets.sprite("eagle_die"), water});
  map.image_steel = CellObjects::Steel();
  map._forterssEnemy = FortressTemplate::Make(
      {assets.sprite("fortress_base"), assets.sprite("fortress_barrel"), assets.sprite("fortress_pip")});
  map.image_water = CellObjects::Water();
  // Brick is called once; its result passes through the chain from right to left, so the four
  // brick fields start out equal.
  map.image_brick_01 = map.image_brick_02 = map.image_brick_03 = map.image_brick_04 = CellObjects::Brick();
  holder.AddComponent<GRIVExplosion>();
  return map;
}

// Fills one table of looks per colour. Levels run from 1 to 4 but the arrays from 0, so the grey
// tank of level 3 lands in imgTankGrey.pictures[2] and tracks[2].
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

// Makes the tank manager with its controller on the same object, and the player, enemy and spawn
// flash templates. The sprite manager must exist already, since its reference is stored here.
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
  // Two looks per level, the plain colour first and the red one after it: the pair of a level
  // starts at (level - 1) * 2, so level 3 has grey at 4 and red at 5. Level 4 uses green in place
  // of grey. Keep the pairs together when changing the list.
  tanks.enemyTankTemplate = TankTemplates::Enemy({TankLook(assets, "grey", 1), TankLook(assets, "red", 1),
                                                  TankLook(assets, "grey", 2), TankLook(assets, "red", 2),
                                                  TankLook(assets, "grey", 3), TankLook(assets, "red", 3),
                                                  TankLook(assets, "green", 4), TankLook(assets, "red", 4)});
  tanks.objectEffect = BattleEffects::Effect("SpawnFlash", assets.clip("spawn_flash"));
  return tanks;
}

// Makes the bullet manager with its two hit effects and four bullet templates. The player, helper
// and bot bullets share one picture and differ by tag; the laser bullet has a picture of its own.
GRIVBulletManager& BulletManager(Engine& engine, const BattleAssets& assets) {
  GameObject& holder = engine.CreateObject("BulletManager");
  holder.SetTag("BulletManager");
  auto& bullets = holder.AddComponent<GRIVBulletManager>();
  bullets.animEffect = BattleEffects::Effect("HitEffect", assets.clip("hit"));
  bullets.animEffectTank = BattleEffects::Effect("TankExplosion", assets.clip("explosion_big"));
  bullets.objectBulletPlayer =
      BattleEffects::Bullet(std::string(BulletTags::kPlayer), assets.sprite("bullet"));
  bullets.objectBulletLaser =
      BattleEffects::Bullet(std::string(BulletTags::kLaser), assets.sprite("bullet_laser"));
  bullets.objectBulletHelp = BattleEffects::Bullet(std::string(BulletTags::kHelp), assets.sprite("bullet"));
  bullets.objectBulletBot = BattleEffects::Bullet(std::string(BulletTags::kBot), assets.sprite("bullet"));
  return bullets;
}

// The item manager's object: drops, effects, the helper tank and the item buttons.
GRIVUsedItem& ItemManager(Engine& engine, const BattleAssets& assets, GRIVMapManager& map,
                          GRIVTankManager& tanks, GRIVSpriteManager& sprites) {
  GameObject& holder = engine.CreateObject("ItemManager");
  holder.SetTag("ItemManager");
  auto& items = holder.AddComponent<GRIVItemManager>();
  items._mapManager = map;
  items._createItem = holder.AddComponent<GRIVCreateItem>();
  items._createGold = holder.AddComponent<GRIVCreateGold>();
  items._tankSpriteManager = sprites;
  // Tag and picture are matched by position alone, and the same position becomes the index in
  // lsItems. A new kind therefore needs an entry at the same place in both tables, as the loop
  // takes its length from kItemTags and reads kItemPictures without a check.
  for (std::size_t kind = 0; kind < std::size(kItemTags); ++kind) {
    items.lsItems.push_back(
        ItemTemplates::PowerUp(std::string(kItemTags[kind]), assets.sprite(kItemPictures[kind])));
  }
  // The amount also picks the picture: 100 loads "gold_100" and becomes entry 1 of lsGolds. A new
  // amount needs a sprite named this way.
  for (int money : {50, 100, 200})
    items.lsGolds.push_back(ItemTemplates::Coin(money, assets.sprite("gold_" + std::to_string(money))));
  items.objectEffectShield = ItemTemplates::ShieldEffect(assets.clip("shield"));
  // The helper tank gets its start position and a green level 1 look; its component lives on the
  // item manager's object and is linked into it.
  auto& help = holder.AddComponent<GRIVItemHelp>();
  help.pos = P::kHelperStart;
  help.tankHelpTemplate = TankTemplates::Helper(TankLook(assets, "green", 1));
  items._itemHelp = help;
  // The item buttons work on the tank manager; the component is returned because
  // BattleInterface::Build needs it later.
  auto& buttons = holder.AddComponent<GRIVUsedItem>();
  buttons.tankManager = tanks;
  return buttons;
}

}  // namespace

// Sets the physics layers and loads the assets before any of the scene's objects are made. Assets
// is a local, so whatever the components keep must not refer to it after this function returns.
void BuildScenePlay(Engine& engine) {
  GRIVPhysicsLayers::Apply(PhysicsWorld::Of(engine).layers());
  const BattleAssets assets = BattleAssets::Load(engine);
  Services(engine);
  // The player's own battle keys.
  if (auto* input = engine.GetSystem<InputSystem>()) GameOptions::ApplyKeys(*input);
  BattleBackdrop::Create(engine, assets.art());
  GRIVMapManager& map = MapManager(engine, assets);
  GRIVSpriteManager& sprites = SpriteTankManager(engine, assets);
  GRIVTankManager& tanks = TankManager(engine, assets, sprites);
  GRIVBulletManager& bullets = BulletManager(engine, assets);

  // Comes after the map, tank and sprite managers, as it stores references to them.
  GRIVUsedItem& items = ItemManager(engine, assets, map, tanks, sprites);

  // The match controller and the headquarters panel share one object. The controller is linked to
  // the tank and bullet managers made above, so it has to follow them.
  GameObject& holder = engine.CreateObject("GamePlayManager");
  holder.SetTag("GamePlayManager");
  auto& match = holder.AddComponent<GRIVGamePlayManager>();
  auto& panel = holder.AddComponent<GRIVHeadQuater>();
  match.tankManager = tanks;
  match.bulletManager = bullets;
  match.headQuater = panel;
  // This template is a name and a function that adds FloatingText to the object it is given.
  match.objectTxtPoint = {"TxtPoint", [](GameObject& text) { text.AddComponent<FloatingText>(); }};
  BattleInterface::Build(engine, assets, tanks, match, panel, items);

  // The directory of managers comes last and is made only if none is live. MatchObserver::Look
  // does nothing until it exists.
  if (!GRIVGetComponent::Live()) engine.CreateObject("GRIVGetComponent").AddComponent<GRIVGetComponent>();
}

}  // namespace orv
