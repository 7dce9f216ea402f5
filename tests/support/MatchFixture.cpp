/*
 * Adds scripted ads and game services to the battle scene and drives a match through the same
 * routes as play: injected clicks, held keys and pick-ups lying on the stage. SetUp registers
 * scene builders that count their runs in loads_, which Loads reads back. Pick-ups are placed
 * relative to the fixed player start, not to the tank, so Take moves the tank there before
 * dropping one.
 */
#include "support/MatchFixture.h"

#include <stdexcept>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/StartupScene.h"
#include "combat/GRIVPlayer.h"
#include "match/GRIVCreateItem.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVUsedItem.h"
#include "match/ScenePlay.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/core/Engine.h"
#include "platform/gameservices/ScriptedGameServices.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shop/GRIVAdsManager.h"

namespace orv::test {

void MatchFixture::SetUp() {
  BattleFixture::SetUp();
  ads_ = &engine().AddSystem<ScriptedAds>();
  ads_->initialized = true;
  services_ = &engine().AddSystem<ScriptedGameServices>();
  engine().scenes().Register(std::string(kScenePlayName), [this](Engine& e) {
    ++loads_[std::string(kScenePlayName)];
    BuildScenePlay(e);
  });
  engine().scenes().Register(std::string(kStartupSceneName),
                             [this](Engine&) { ++loads_[std::string(kStartupSceneName)]; });
}

void MatchFixture::TearDown() {
  GRIVAdsManager::Reset();
  BattleFixture::TearDown();
}

GRIVItemManager& MatchFixture::Items() {
  return *GRIVGetComponent::Instance(engine()).ItemManager();
}

GRIVUsedItem& MatchFixture::ItemButtons() {
  GRIVUsedItem* buttons = GRIVUsedItem::OnItemManager(engine());
  if (!buttons) throw std::runtime_error("no item buttons");
  return *buttons;
}

int MatchFixture::Loads(const std::string& scene) const {
  const auto it = loads_.find(scene);
  return it == loads_.end() ? 0 : it->second;
}

void MatchFixture::Tap(const GameObject& ui) {
  auto* canvas = ui.GetComponentInParent<Canvas>();
  auto* rect = ui.GetComponent<RectTransform>();
  if (!canvas || !rect) throw std::runtime_error("not an interface object: " + ui.name());
  // The layout is brought up to date first, because the click point is computed from the rectangle
  // read next.
  canvas->UpdateLayout();
  const ScreenRect r = rect->screenRect();
  // The centre in screen units: x 100 with width 40 clicks at 120.
  engine().GetSystem<InputSystem>()->InjectClick({r.x + r.w / 2, r.y + r.h / 2});
  Frames(1);
}

GameObject& MatchFixture::_Ahead(const Template& recipe) {
  GameObject* stage = Map().Stage();
  const Vec3 start = BattlefieldPlacement::kPlayerStart;
  GameObject& pickUp =
      engine().Instantiate(recipe, Vec3{start.x, start.y + 1.5f * BattlefieldPlacement::kBlock, 0}, 0, stage);
  pickUp.transform().SetLocalScale(Items()._createItem->scaleItem);
  return pickUp;
}

GameObject& MatchFixture::DropAhead(GRIVActionItemType kind) {
  return _Ahead(Items().lsItems.at(static_cast<std::size_t>(kind)));
}

GameObject& MatchFixture::DropCoinAhead(int gold) {
  // Maps the amount to an entry of lsGolds: 200 to 2, 100 to 1, and any other amount to 0.
  const std::size_t entry = gold == 200 ? 2 : gold == 100 ? 1 : 0;
  return _Ahead(Items().lsGolds.at(entry));
}

void MatchFixture::DriveOnto(const GameObject& pickUp) {
  Ref<GameObject> watched = const_cast<GameObject&>(pickUp);
  Key(Key::Up, true);
  // The limit counts unscaled time, so the loop ends even if the pick-up is never taken while game
  // time is slowed or stopped.
  const double end = engine().time().unscaledTime + 2;
  while (watched && engine().time().unscaledTime < end) Frames(1);
  Key(Key::Up, false);
  // A key change is applied at the next frame, so these frames let the release take effect before
  // the test goes on.
  Frames(2);
}

void MatchFixture::Take(GRIVActionItemType kind) {
  PlacePlayer({BattlefieldPlacement::kPlayerStart.x, BattlefieldPlacement::kPlayerStart.y}, 0);
  DriveOnto(DropAhead(kind));
}

void MatchFixture::DestroyPlayer() {
  auto* item = Player().GetComponent<GRIVItem>();
  // Clears a shield left from an earlier pick-up before Destroy runs.
  item->itemShield = 0;
  Player().GetComponent<GRIVPlayer>()->Destroy();
  Frames(1);
}

}  // namespace orv::test
