#include "match/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/FacingAngle.h"
#include "match/GRIVCreateGold.h"
#include "match/GRIVCreateItem.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVTankManager.h"
#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "profile/GRIVDataManager.h"
#include "profile/GRIVGetComponent.h"

namespace orv {

namespace {

using P = BattlefieldPlacement;
using Point = AutoPlayerMap::Point;

constexpr Key kArrows[] = {Key::Up, Key::Down, Key::Right, Key::Left};
// A bullet meets a tank whose centre is this close to its line.
constexpr float kHitWidth = 0.33f;
// Where the player waits for enemies: just above the headquarters' wall.
constexpr Vec2 kGuard{0.3f, -1.5f};
constexpr int kGuardCost = 30;
constexpr int kFarFromHeadquartersCost = 30;
constexpr float kNearHeadquarters = 3.0f;
constexpr int kTapGapFrames = 10;
constexpr int kStuckFrames = 30;
constexpr int kDodgeFrames = 20;

std::size_t Index(Point p) { return static_cast<std::size_t>((p.y - 1) * AutoPlayerMap::kPoints + (p.x - 1)); }

}  // namespace

AutoPlayer::AutoPlayer(Finished finished) : finished_(std::move(finished)) {}

void AutoPlayer::BeginFrame(Engine& engine) {
  ++frame_;
  if (!input_) {
    input_ = engine.GetSystem<InputSystem>();
    started_ = std::chrono::steady_clock::now();
  }
  if (!input_ || reported_) return;
  observer_.Look(engine);
  if (observer_.Over()) {
    _Finish(engine);
    return;
  }
  if (!GRIVGetComponent::Live()) return;
  if (_AnswerPopups(engine)) {
    _Hold(std::nullopt);
    return;
  }
  GameObject* player = GRIVGetComponent::Instance(engine).TankPlayer();
  if (!player || !player->activeInHierarchy()) {
    _Hold(std::nullopt);
    return;
  }
  _Steer(engine, *player);
}

void AutoPlayer::_Tap(const GameObject& ui) {
  if (frame_ - lastTap_ < kTapGapFrames) return;
  auto* canvas = ui.GetComponentInParent<Canvas>();
  auto* rect = ui.GetComponent<RectTransform>();
  if (!canvas || !rect) return;
  canvas->UpdateLayout();
  const ScreenRect r = rect->screenRect();
  input_->InjectClick({r.x + r.w / 2, r.y + r.h / 2});
  lastTap_ = frame_;
}

bool AutoPlayer::_AnswerPopups(Engine& engine) {
  // A house ad: closed once its close button works and, for a video, once it was watched to the end.
  if (const auto* ads = engine.GetSystem<LocalAds>(); ads && ads->overlay()) {
    const HouseAdOverlay& ad = *ads->overlay();
    const bool done = ad.kind() == HouseAdOverlay::Kind::Interstitial || ad.watchedToEnd();
    if (ad.closable() && done && ad.closeButton()) _Tap(ad.closeButton()->gameObject());
    return true;
  }
  GRIVGamePlayManager* match = GRIVGetComponent::Instance(engine).GamePlayManager();
  if (!match) return false;
  const auto child = [](const Ref<GameObject>& popup, std::size_t index) -> GameObject* {
    return popup && popup->activeInHierarchy() && popup->childCount() > index ? &popup->GetChild(index) : nullptr;
  };
  if (GameObject* watch = child(match->imgPopupShowAds, 2)) {
    _Tap(*watch);
    return true;
  }
  if (GameObject* reward = child(match->imgPopupShowVideo, 1)) {
    _Tap(*reward);
    return true;
  }
  return match->IsGameOver() || match->IsWin();
}

void AutoPlayer::_Hold(std::optional<int> direction) {
  if (held_ == direction) return;
  if (held_) input_->InjectKey(kArrows[*held_], false);
  if (direction) input_->InjectKey(kArrows[*direction], true);
  held_ = direction;
}

bool AutoPlayer::_ShouldFire(Vec2 at, int facing) const {
  const AutoPlayerMap::Sight sight = map_.Look(at, facing);
  const Vec2 along = AutoPlayerMap::kDirections[static_cast<std::size_t>(facing)];
  for (const Enemy& enemy : enemies_) {
    const Vec2 offset = enemy.at - at;
    const float ahead = offset.x * along.x + offset.y * along.y;
    const float across = std::fabs(offset.x * along.y - offset.y * along.x);
    if (ahead > 0 && across < kHitWidth && ahead < sight.distance + P::kCoarseCell) return true;
  }
  return false;
}

void AutoPlayer::_Decide(Engine& engine, Vec2 at) {
  auto& directory = GRIVGetComponent::Instance(engine);
  const GRIVMapManager* mapManager = directory.MapManager();
  if (!mapManager) return;
  map_.Read(*mapManager, GRIVDataManager::GetItemSwimming());

  constexpr std::size_t kAll = AutoPlayerMap::kPoints * AutoPlayerMap::kPoints;
  std::vector<int> goal(kAll, -1);
  std::vector<int> face(kAll, -1);
  const auto offer = [&](Point p, int cost, int facing) {
    const std::size_t i = Index(p);
    if (goal[i] < 0 || cost < goal[i]) {
      goal[i] = cost;
      face[i] = facing;
    }
  };

  // Places in line with an enemy, with nothing but bricks between.
  for (const Enemy& enemy : enemies_) {
    const Point e = AutoPlayerMap::NearestPoint(enemy.at);
    const Vec2 onGrid = AutoPlayerMap::PointCentre(e);
    const int bias = enemy.nearHeadquarters ? 0 : kFarFromHeadquartersCost;
    for (int facing = 0; facing < 4; ++facing) {
      const Vec2 towards = AutoPlayerMap::kDirections[static_cast<std::size_t>(facing)];
      const bool vertical = towards.x == 0;
      if (std::fabs(vertical ? onGrid.x - enemy.at.x : onGrid.y - enemy.at.y) > kHitWidth / 2) continue;
      // The places from which a bullet fired along `towards` reaches the enemy: walk back from it.
      const int back = facing ^ 1;
      int steps = 0;
      map_.Walk(e, back, [&](Point p, int bricks) {
        if (++steps >= 2) offer(p, bias + 2 * bricks + (steps < 3 ? 4 : 0), facing);
      });
    }
  }

  // Pick-ups: power-ups first, then coins.
  const auto pickUps = [&](const GRIVCreateItem* made, int cost) {
    if (!made) return;
    for (const Ref<GameObject>& item : made->lsNameItem) {
      if (!item || !item->activeInHierarchy()) continue;
      offer(AutoPlayerMap::NearestPoint(item->transform().position().xy()), cost, -1);
    }
  };
  if (const GRIVItemManager* items = directory.ItemManager()) {
    pickUps(items->_createItem.get(), 3);
    pickUps(items->_createGold.get(), 8);
  }
  offer(AutoPlayerMap::NearestPoint(kGuard), kGuardCost, 0);

  const Point start = AutoPlayerMap::NearestPoint(at);
  const std::vector<int> route = map_.Route(start, [&](Point p) { return goal[Index(p)]; });
  if (route.empty()) {
    wanted_.reset();
    const int facing = face[Index(start)];
    faceAfter_ = facing >= 0 ? std::optional<int>(facing) : std::nullopt;
  } else {
    wanted_ = route.front();
    faceAfter_.reset();
  }
}

void AutoPlayer::_Steer(Engine& engine, GameObject& player) {
  const Vec2 at = player.transform().position().xy();
  const int facing = DirectionOfFacing(player.transform().eulerZ());

  enemies_.clear();
  if (const GRIVTankManager* tanks = GRIVGetComponent::Instance(engine).TankManager()) {
    for (std::size_t slot = 1; slot < tanks->lsObjectTanks.size(); ++slot) {
      const GameObject* tank = tanks->lsObjectTanks[slot].get();
      if (!tank || !tank->activeInHierarchy()) continue;
      const Vec2 enemy = tank->transform().position().xy();
      enemies_.push_back({enemy, (enemy - P::kHeadquarters).Length() < kNearHeadquarters});
    }
  }
  if (frame_ % kDecisionFrames == 0) _Decide(engine, at);

  stillFrames_ = held_ && (at - lastAt_).Length() < 0.005f ? stillFrames_ + 1 : 0;
  lastAt_ = at;
  if (dodgeFrames_ > 0) {
    --dodgeFrames_;
    _Hold(dodge_);
  } else if (stillFrames_ > kStuckFrames && held_) {
    // Stuck against a tank or a corner: a few steps across, then the plan again.
    dodge_ = (*held_ < 2 ? 2 : 0) + Random::Range(0, 2);
    dodgeFrames_ = kDodgeFrames;
    stillFrames_ = 0;
    _Hold(dodge_);
  } else if (wanted_) {
    _Hold(wanted_);
  } else if (faceAfter_ && *faceAfter_ != facing) {
    _Hold(faceAfter_);
  } else {
    _Hold(std::nullopt);
  }

  // Fire at an enemy in line; against bricks in the way, unless the headquarters lies behind them.
  const bool blocked = stillFrames_ > kStuckFrames / 3 && held_ && *held_ == facing;
  const bool fire = _ShouldFire(at, facing) || (blocked && !map_.Look(at, facing).headquarters);
  if (fireHeld_) {
    input_->InjectKey(Key::Space, false);
    fireHeld_ = false;
  } else if (fire) {
    input_->InjectKey(Key::Space, true);
    fireHeld_ = true;
  }
}

void AutoPlayer::_Finish(Engine& engine) {
  _Hold(std::nullopt);
  if (fireHeld_) input_->InjectKey(Key::Space, false);
  report_ = observer_.Report();
  report_.gameSeconds = engine.time().time;
  report_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  reported_ = true;
  if (finished_) finished_(report_);
  engine.Quit();
}

}  // namespace orv
