#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "match/AutoPlayerMap.h"
#include "match/MatchObserver.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/RandomStream.h"
#include "platform/input/Key.h"

namespace orv {

class GameObject;
class InputSystem;

// A scripted player for the battle scene: it plays one match through the same inputs a person uses (the arrow
// keys that drive the joystick, Space for the fire button, taps on the interface and on the house ads' close
// button) and never moves an object itself. Each decision it reads the battlefield, picks the cheapest place
// from which it can shoot an enemy along a clear line (bricks are shot through, steel is not, and it never
// fires towards its own headquarters or their wall), take a pick-up, or guard a way into the headquarters,
// and drives there, round the places enemy bullets are about to cross. Enemies that can shoot the
// headquarters come first. Every frame it turns to shoot down a bullet or an enemy's gun aimed at it, turns
// to fire at an enemy in open line, and fires whenever its shot, aimed ahead of a moving enemy, would meet
// one. On the one-more-chance offer it watches the video. When the match is over (or has run far too long) it
// hands the report to `finished` and asks the engine to quit.
class AutoPlayer : public EngineSystem {
 public:
  using Finished = std::function<void(const MatchReport&)>;

  explicit AutoPlayer(Finished finished = {});

  void BeginFrame(Engine& engine) override;

  // The match is over (or was given up on, see MatchReport::Loss) and reported.
  bool over() const { return reported_; }
  const MatchReport& report() const { return report_; }

  // Frames between two decisions on where to go.
  static constexpr int kDecisionFrames = 6;

 private:
  // How much an enemy endangers the headquarters: it can shoot it from where it stands (nothing but bricks
  // between), it is close to it, or neither.
  enum class Threat { LinedUp, Near, Far };
  struct Enemy {
    Vec2 at;
    Vec2 velocity;
    // Judged when first asked for, on the map as it was before this frame's decision read it again.
    std::optional<Threat> threat;
  };
  // How each enemy slot has moved lately, measured over a short window (tanks move in steps).
  struct Track {
    Vec2 sampleAt;
    double sampleTime = -1;
    Vec2 velocity;
  };

  // The popups of the match and the house ads, answered by tapping; true when one took this frame.
  bool _AnswerPopups(Engine& engine);
  // Taps the middle of an interface object (at most one tap every few frames, so that a popup can answer).
  void _Tap(const GameObject& ui);
  void _Steer(Engine& engine, GameObject& player);
  // The enemy's threat, judged once a frame.
  Threat _ThreatOf(Enemy& enemy) const;
  Threat _ThreatAt(Vec2 enemy) const;
  void _Decide(Engine& engine, Vec2 at);
  // Offers the places where the player waits for enemies.
  template <class Offer>
  void _OfferGuard(Offer&& offer) const;
  // The nearest enemy a bullet fired from `at` along a direction would meet (never a direction that ends at
  // the headquarters), and how many bricks lie before it.
  struct Shot {
    TankDirection direction = TankDirection::Up;
    float distance = 0;
    int bricks = 0;
    Threat threat = Threat::Far;
  };
  std::optional<Shot> _ShotAlong(Vec2 at, TankDirection direction);
  // The shot along each direction (by IndexOf), looked for once a frame.
  using Shots = std::array<std::optional<Shot>, 4>;
  Shots _ShotsFrom(Vec2 at);
  // The direction to turn to and fire at once, if any.
  static std::optional<TankDirection> _Engage(const Shots& shots);
  // An enemy bullet flying at `at` along an open line: the direction it comes from, and how far it is.
  struct Incoming {
    TankDirection from = TankDirection::Up;
    float distance = 0;
  };
  std::optional<Incoming> _IncomingAt(Vec2 at, float within) const;
  struct Bullet;
  // How far ahead of `bullet` the place `at` is, when the bullet will pass it within `within` with nothing
  // between to stop it. `lineOpen`: known already that nothing on the line between stops it.
  std::optional<float> _Reaches(const Bullet& bullet, Vec2 at, float within, bool lineOpen = false) const;
  // What each tank place costs more to drive through for the enemy bullets about to cross it: found by
  // walking each bullet's line a few places ahead.
  AutoPlayerMap::Costs _BulletHazards() const;
  void _LookAround(Engine& engine);
  void _Hold(std::optional<TankDirection> direction);
  void _Finish(Engine& engine);

  Finished finished_;
  MatchObserver observer_;
  MatchReport report_;
  InputSystem* input_ = nullptr;
  // Its own numbers, seeded from the run's seed: how it plays never shifts the game's random numbers.
  RandomStream random_;
  std::chrono::steady_clock::time_point started_;
  bool reported_ = false;

  AutoPlayerMap map_;
  std::vector<Enemy> enemies_;
  std::vector<Track> tracks_;  // by enemy slot
  // What can hit the player: an enemy bullet in flight, or an enemy's gun (it fires every half second).
  struct Bullet {
    Vec2 at;
    TankDirection direction = TankDirection::Up;
  };
  std::vector<Bullet> bullets_;
  long long frame_ = 0;
  long long lastTap_ = -100;
  std::optional<TankDirection> held_;       // the arrow held, as a direction
  std::optional<TankDirection> wanted_;     // where the last decision goes
  std::optional<TankDirection> faceAfter_;  // the way to face on arrival, to shoot
  bool fireHeld_ = false;
  Vec2 lastAt_;
  int stillFrames_ = 0;
  int dodgeFrames_ = 0;
  TankDirection dodge_ = TankDirection::Up;
};

}  // namespace orv
