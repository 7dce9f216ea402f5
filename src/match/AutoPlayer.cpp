#include "match/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/FacingAngle.h"
#include "combat/GRIVBullet.h"
#include "combat/GRIVBulletManager.h"
#include "match/GRIVCreateGold.h"
#include "match/GRIVCreateItem.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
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

namespace orv {

namespace {

using P = BattlefieldPlacement;
using Point = AutoPlayerMap::Point;

constexpr Key kArrows[] = {Key::Up, Key::Down, Key::Right, Key::Left};
// A bullet meets a tank whose centre is this close to its line.
constexpr float kHitWidth = 0.33f;
// Where the player waits for enemies, facing out along a way into the headquarters: above its wall, and
// beside it on the bottom row. The post nearest an enemy is preferred.
struct GuardPost {
  Point at;
  TankDirection facing;
};
constexpr GuardPost kGuardPosts[] = {
    {{13, 4}, TankDirection::Up}, {{10, 1}, TankDirection::Left}, {{16, 1}, TankDirection::Right}};
constexpr int kGuardCost = 10;
constexpr int kOtherPostCost = 20;
// What it costs more to shoot an enemy, by its threat: one that can shoot the headquarters comes first.
constexpr int kThreatCost[] = {0, 12, 30};
constexpr float kNearHeadquarters = 3.0f;
// Brick cells a look from an enemy may cross before the headquarters' wall and still count as a line onto it.
constexpr int kOpenWallBricks = 1;
constexpr int kTapGapFrames = 10;
constexpr double kLongestMatchSeconds = 20 * 60;
// The speeds of bullets and tanks (world units per second), about: the player's bullet flies this fast, and
// an enemy's speed is measured over a window this long; none is faster than kFastestTank.
constexpr float kBulletSpeed = 2.7f;
constexpr double kTrackSeconds = 0.1;
constexpr float kFastestTank = 5.0f;
// A shot is aimed ahead of a moving enemy by at most this long a flight.
constexpr float kLongestLead = 1.5f;
// How far ahead of it an enemy bullet is watched: turned towards it and firing, the tank shoots it down
// first.
constexpr float kBulletWatch = 2.0f;
// The places an enemy bullet will cross soon cost this much more to drive through.
constexpr float kBulletHazardReach = 1.5f;
constexpr int kBulletHazardCost = 20;
// A step is not taken into a place a bullet or an enemy's gun this close aims at.
constexpr float kStepDanger = 1.2f;
constexpr int kStuckFrames = 30;
// Mixed into the run's seed for the player's own stream, so that it does not repeat the game's numbers.
constexpr std::uint32_t kOwnStreamSalt = 0x9e3779b9u;
constexpr int kDodgeFrames = 20;

std::size_t Index(Point p) {
  return static_cast<std::size_t>((p.y - 1) * AutoPlayerMap::kPoints + (p.x - 1));
}

}  // namespace

AutoPlayer::AutoPlayer(Finished finished) : finished_(std::move(finished)) {}

void AutoPlayer::BeginFrame(Engine& engine) {
  ++frame_;
  if (!input_) {
    input_ = engine.GetSystem<InputSystem>();
    started_ = std::chrono::steady_clock::now();
    random_.Seed(Random::seed() ^ kOwnStreamSalt);
  }
  if (!input_ || reported_) return;
  observer_.Look(engine);
  if (observer_.Over()) {
    _Finish(engine);
    return;
  }
  if (engine.time().time > kLongestMatchSeconds) {
    // Twenty enemies never take this long; a tank stuck out of reach (say, outside the field) would.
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
  const auto shown = [](const Ref<GameObject>& popup, const Ref<Button>& button) -> GameObject* {
    return popup && popup->activeInHierarchy() && button ? &button->gameObject() : nullptr;
  };
  if (GameObject* watch = shown(match->imgPopupShowAds, match->watchVideoButton())) {
    _Tap(*watch);
    return true;
  }
  if (GameObject* reward = shown(match->imgPopupShowVideo, match->rewardButton())) {
    _Tap(*reward);
    return true;
  }
  return match->IsGameOver() || match->IsWin();
}

void AutoPlayer::_Hold(std::optional<TankDirection> direction) {
  if (held_ == direction) return;
  if (held_) input_->InjectKey(kArrows[IndexOf(*held_)], false);
  if (direction) input_->InjectKey(kArrows[IndexOf(*direction)], true);
  held_ = direction;
}

std::optional<AutoPlayer::Shot> AutoPlayer::_ShotAlong(Vec2 at, TankDirection direction) {
  const Vec2 along = UnitVector(direction);
  // How far ahead an enemy will be when a bullet fired now gets there (it keeps its way for that long), if
  // the bullet would meet it on an open field.
  const auto aheadOf = [&](const Enemy& enemy) -> std::optional<float> {
    const Vec2 now = enemy.at - at;
    const float flight = std::clamp((now.x * along.x + now.y * along.y) / kBulletSpeed, 0.0f, kLongestLead);
    const Vec2 offset = now + enemy.velocity * flight;
    const float ahead = offset.x * along.x + offset.y * along.y;
    const float across = std::fabs(offset.x * along.y - offset.y * along.x);
    if (ahead <= 0 || across >= kHitWidth) return std::nullopt;
    return ahead;
  };
  // The look along the line only when there is someone to shoot.
  if (std::none_of(enemies_.begin(), enemies_.end(), [&](const Enemy& e) { return aheadOf(e).has_value(); }))
    return std::nullopt;
  const AutoPlayerMap::Sight sight = map_.Look(at, direction);
  if (sight.headquarters) return std::nullopt;
  std::optional<Shot> nearest;
  for (Enemy& enemy : enemies_) {
    const std::optional<float> ahead = aheadOf(enemy);
    if (!ahead || *ahead >= sight.distance + P::kCoarseCell) continue;
    if (nearest && nearest->distance <= *ahead) continue;
    nearest =
        Shot{direction, *ahead, map_.Look(at, direction, *ahead - P::kCoarseCell).bricks, _ThreatOf(enemy)};
  }
  return nearest;
}

AutoPlayer::Shots AutoPlayer::_ShotsFrom(Vec2 at) {
  Shots shots;
  for (TankDirection direction : kTankDirections)
    shots[static_cast<std::size_t>(IndexOf(direction))] = _ShotAlong(at, direction);
  return shots;
}

std::optional<TankDirection> AutoPlayer::_Engage(const Shots& shots) {
  std::optional<Shot> best;
  for (const std::optional<Shot>& shot : shots) {
    // An enemy with an open line can shoot the player; one lined up with the headquarters must go first.
    if (!shot || (shot->bricks > 0 && shot->threat != Threat::LinedUp)) continue;
    const auto rank = [](const Shot& s) { return std::pair{s.threat != Threat::LinedUp, s.distance}; };
    if (!best || rank(*shot) < rank(*best)) best = shot;
  }
  return best ? std::optional<TankDirection>(best->direction) : std::nullopt;
}

AutoPlayer::Threat AutoPlayer::_ThreatOf(Enemy& enemy) const {
  if (!enemy.threat) enemy.threat = _ThreatAt(enemy.at);
  return *enemy.threat;
}

AutoPlayer::Threat AutoPlayer::_ThreatAt(Vec2 enemy) const {
  for (TankDirection facing : kTankDirections) {
    const AutoPlayerMap::Meets meets = map_.MeetsAlong(enemy, facing);
    if (meets.headquarters && meets.bricks <= kOpenWallBricks) return Threat::LinedUp;
  }
  return (enemy - P::kHeadquarters).Length() < kNearHeadquarters ? Threat::Near : Threat::Far;
}

template <class Offer>
void AutoPlayer::_OfferGuard(Offer&& offer) const {
  // The post whose way in an enemy is nearest to; the others cost more.
  std::size_t nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < std::size(kGuardPosts); ++i) {
    const Vec2 post = AutoPlayerMap::PointCentre(kGuardPosts[i].at);
    for (const Enemy& enemy : enemies_) {
      const float distance = (enemy.at - post).Length();
      if (distance < best) {
        best = distance;
        nearest = i;
      }
    }
  }
  for (std::size_t i = 0; i < std::size(kGuardPosts); ++i) {
    offer(kGuardPosts[i].at, kGuardCost + (i == nearest ? 0 : kOtherPostCost), kGuardPosts[i].facing);
  }
}

void AutoPlayer::_Decide(Engine& engine, Vec2 at) {
  auto& directory = GRIVGetComponent::Instance(engine);
  const GRIVMapManager* mapManager = directory.MapManager();
  if (!mapManager) return;
  // Threats are judged on the map as it was before this read, the one the frame's looks use.
  for (Enemy& enemy : enemies_) _ThreatOf(enemy);
  map_.Read(*mapManager, GRIVDataManager::GetItemSwimming());

  AutoPlayerMap::Costs goal;
  goal.fill(-1);
  std::array<std::optional<TankDirection>, AutoPlayerMap::kPoints * AutoPlayerMap::kPoints> face{};
  const auto offer = [&](Point p, int cost, std::optional<TankDirection> facing) {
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
    const int bias = kThreatCost[static_cast<std::size_t>(*enemy.threat)];
    for (TankDirection facing : kTankDirections) {
      const Vec2 towards = UnitVector(facing);
      const bool vertical = towards.x == 0;
      if (std::fabs(vertical ? onGrid.x - enemy.at.x : onGrid.y - enemy.at.y) > kHitWidth / 2) continue;
      // The places from which a bullet fired along `towards` reaches the enemy: walk back from it.
      const TankDirection back = Opposite(facing);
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
      offer(AutoPlayerMap::NearestPoint(item->transform().position().xy()), cost, std::nullopt);
    }
  };
  if (const GRIVItemManager* items = directory.ItemManager()) {
    pickUps(items->_createItem.get(), 3);
    pickUps(items->_createGold.get(), 8);
  }
  _OfferGuard(offer);

  const Point start = AutoPlayerMap::NearestPoint(at);
  const std::vector<TankDirection> route = map_.RouteOver(start, goal, _BulletHazards());
  if (route.empty()) {
    wanted_.reset();
    faceAfter_ = face[Index(start)];
  } else {
    wanted_ = route.front();
    faceAfter_.reset();
  }
}

void AutoPlayer::_LookAround(Engine& engine) {
  auto& directory = GRIVGetComponent::Instance(engine);
  enemies_.clear();
  bullets_.clear();
  if (const GRIVTankManager* tanks = directory.TankManager()) {
    tracks_.resize(tanks->lsObjectTanks.size());
    const double now = engine.time().time;
    for (std::size_t slot = 1; slot < tanks->lsObjectTanks.size(); ++slot) {
      const GameObject* tank = tanks->lsObjectTanks[slot].get();
      Track& track = tracks_[slot];
      if (!tank || !tank->activeInHierarchy()) {
        track = {};
        continue;
      }
      const Vec2 enemy = tank->transform().position().xy();
      if (track.sampleTime < 0) {
        track = {enemy, now, {}};
      } else if (now - track.sampleTime >= kTrackSeconds) {
        const Vec2 velocity = (enemy - track.sampleAt) * static_cast<float>(1 / (now - track.sampleTime));
        // A jump is a new tank in the slot, not a movement.
        track = {enemy, now, velocity.Length() > kFastestTank ? Vec2{} : velocity};
      }
      enemies_.push_back({enemy, track.velocity, std::nullopt});
      if (const std::optional<TankDirection> gun = DirectionOfFacing(tank->transform().eulerZ()))
        bullets_.push_back({enemy, *gun});
    }
  }
  if (const GRIVBulletManager* bullets = directory.BulletManager()) {
    for (const GameObject* bullet : bullets->EnemyBulletsInFlight()) {
      const auto* flight = bullet->GetComponent<GRIVBullet>();
      if (!flight) continue;
      bullets_.push_back({bullet->transform().position().xy(),
                          *TankDirectionOf(std::clamp(static_cast<int>(flight->ParameterBullet()), 0, 3))});
    }
  }
}

std::optional<float> AutoPlayer::_Reaches(const Bullet& bullet, Vec2 at, float within, bool lineOpen) const {
  const Vec2 along = UnitVector(bullet.direction);
  const Vec2 offset = at - bullet.at;
  const float ahead = offset.x * along.x + offset.y * along.y;
  const float across = std::fabs(offset.x * along.y - offset.y * along.x);
  if (ahead <= 0 || ahead > within || across >= kHitWidth) return std::nullopt;
  // Bricks or steel between stop it first.
  const float gap = ahead - P::kCoarseCell;
  if (gap <= 0) return ahead;
  if (!lineOpen && !map_.ClearFor(at, Opposite(bullet.direction), gap)) return std::nullopt;
  return ahead;
}

std::optional<AutoPlayer::Incoming> AutoPlayer::_IncomingAt(Vec2 at, float within) const {
  std::optional<Incoming> nearest;
  for (const Bullet& bullet : bullets_) {
    const std::optional<float> ahead = _Reaches(bullet, at, within);
    if (ahead && (!nearest || *ahead < nearest->distance))
      nearest = Incoming{Opposite(bullet.direction), *ahead};
  }
  return nearest;
}

AutoPlayerMap::Costs AutoPlayer::_BulletHazards() const {
  AutoPlayerMap::Costs hazards{};
  // The places a bullet can reach lie on the lines of places beside its own (their centres closer than
  // kHitWidth), from the bullet to its reach. The spans found hold one place more on each side, for rounding;
  // the exact test decides.
  const auto span = [](float from, float to, float origin) {
    const int low = static_cast<int>(std::floor((from - origin) / P::kCoarseCell));
    const int high = static_cast<int>(std::ceil((to - origin) / P::kCoarseCell));
    return std::pair{std::max(1, low), std::min(AutoPlayerMap::kPoints, high)};
  };
  constexpr float kRounding = 0.01f;
  for (const Bullet& bullet : bullets_) {
    const Vec2 along = UnitVector(bullet.direction);
    const bool vertical = along.x == 0;
    const Vec2 farthest = bullet.at + along * kBulletHazardReach;
    // Lines are columns of places for a bullet flying up or down, rows for one flying sideways.
    const float across = vertical ? bullet.at.x : bullet.at.y;
    const float acrossOrigin = vertical ? P::kLeft : P::kBottom;
    const float from = vertical ? bullet.at.y : bullet.at.x;
    const float to = vertical ? farthest.y : farthest.x;
    const auto [line0, line1] = span(across - kHitWidth, across + kHitWidth, acrossOrigin);
    const auto [step0, step1] =
        span(std::min(from, to), std::max(from, to), vertical ? P::kBottom : P::kLeft);
    // The looks back from the places on a line are covered by one look back along it, from a cell beyond the
    // reach to a cell behind the bullet: where that one's cells are all open, theirs need no walk.
    const float lineReach = kBulletHazardReach + P::kCoarseCell;
    const Vec2 lineEnd = bullet.at + along * lineReach;
    for (int line = line0; line <= line1; ++line) {
      const Vec2 on = AutoPlayerMap::PointCentre({line, line});
      if (std::fabs((vertical ? on.x : on.y) - across) >= kHitWidth + kRounding) continue;
      const bool lineOpen = map_.OpenFor(vertical ? Vec2{on.x, lineEnd.y} : Vec2{lineEnd.x, on.y},
                                         Opposite(bullet.direction), lineReach);
      for (int step = step0; step <= step1; ++step) {
        const Point p = vertical ? Point{line, step} : Point{step, line};
        int& hazard = hazards[Index(p)];
        if (hazard == 0 && _Reaches(bullet, AutoPlayerMap::PointCentre(p), kBulletHazardReach, lineOpen))
          hazard = kBulletHazardCost;
      }
    }
  }
  return hazards;
}

void AutoPlayer::_Steer(Engine& engine, GameObject& player) {
  const Vec2 at = player.transform().position().xy();
  const std::optional<TankDirection> facing = DirectionOfFacing(player.transform().eulerZ());

  _LookAround(engine);
  if (frame_ % kDecisionFrames == 0) _Decide(engine, at);

  const Shots shots = _ShotsFrom(at);
  stillFrames_ = held_ && (at - lastAt_).Length() < 0.005f ? stillFrames_ + 1 : 0;
  lastAt_ = at;
  const std::optional<Incoming> incoming = _IncomingAt(at, kBulletWatch);
  if (incoming) {
    // Turned towards a bullet coming at it, the tank shoots it down.
    _Hold(incoming->from == facing ? std::nullopt : std::optional<TankDirection>(incoming->from));
  } else if (dodgeFrames_ > 0) {
    --dodgeFrames_;
    _Hold(dodge_);
  } else if (stillFrames_ > kStuckFrames && held_) {
    // Stuck against a tank or a corner: a few steps across, then the plan again.
    const TankDirection across = IsSideways(*held_) ? TankDirection::Up : TankDirection::Right;
    dodge_ = random_.Range(0, 2) == 0 ? across : Opposite(across);
    dodgeFrames_ = kDodgeFrames;
    stillFrames_ = 0;
    _Hold(dodge_);
  } else if (const std::optional<TankDirection> target = _Engage(shots)) {
    // Turned towards the enemy, the tank stands and fires.
    _Hold(*target == facing ? std::nullopt : target);
  } else if (wanted_) {
    // Not into the way of a bullet about to pass: the plan waits until it has.
    const Vec2 next = at + UnitVector(*wanted_) * P::kCoarseCell;
    _Hold(_IncomingAt(next, kStepDanger) ? std::nullopt : wanted_);
  } else if (faceAfter_ && faceAfter_ != facing) {
    _Hold(faceAfter_);
  } else {
    _Hold(std::nullopt);
  }

  // Fire at an enemy in line; against bricks in the way, unless the headquarters lies behind them. A tank
  // caught between quarter turns has no line to fire along.
  bool fire = false;
  if (facing) {
    const bool blocked = stillFrames_ > kStuckFrames / 3 && held_ == facing;
    const bool headquartersAhead = map_.MeetsAlong(at, *facing).headquarters;
    const bool shootDown = incoming && incoming->from == *facing && !headquartersAhead;
    const bool shot = shots[static_cast<std::size_t>(IndexOf(*facing))].has_value();
    fire = shootDown || shot || (blocked && !headquartersAhead);
  }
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
  if (!observer_.Over()) report_.loss = MatchReport::Loss::OutOfTime;
  report_.gameSeconds = engine.time().time;
  report_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  reported_ = true;
  if (finished_) finished_(report_);
  engine.Quit();
}

}  // namespace orv
