#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "match/AutoPlayerMap.h"
#include "match/MatchObserver.h"
#include "platform/core/EngineSystem.h"
#include "platform/input/Key.h"

namespace orv {

class GameObject;
class InputSystem;

// A scripted player for the battle scene: it plays one match through the same inputs a person uses (the arrow
// keys that drive the joystick, Space for the fire button, taps on the interface and on the house ads' close
// button) and never moves an object itself. Each decision it reads the battlefield, picks the cheapest place
// from which it can shoot an enemy along a clear line (bricks are shot through, steel is not, and it never
// fires towards its own headquarters) or take a pick-up, and drives there; between decisions it fires whenever
// an enemy stands in its line of fire. On the one-more-chance offer it watches the video. When the match is
// over it hands the report to `finished` and asks the engine to quit.
class AutoPlayer : public EngineSystem {
 public:
  using Finished = std::function<void(const MatchReport&)>;

  explicit AutoPlayer(Finished finished = {});

  void BeginFrame(Engine& engine) override;

  bool over() const { return observer_.Over(); }
  const MatchReport& report() const { return report_; }

  // Frames between two decisions on where to go.
  static constexpr int kDecisionFrames = 6;

 private:
  struct Enemy {
    Vec2 at;
    bool nearHeadquarters = false;
  };

  // The popups of the match and the house ads, answered by tapping; true when one took this frame.
  bool _AnswerPopups(Engine& engine);
  // Taps the middle of an interface object (at most one tap every few frames, so that a popup can answer).
  void _Tap(const GameObject& ui);
  void _Steer(Engine& engine, GameObject& player);
  void _Decide(Engine& engine, Vec2 at);
  bool _ShouldFire(Vec2 at, int facing) const;
  void _Hold(std::optional<int> direction);
  void _Finish(Engine& engine);

  Finished finished_;
  MatchObserver observer_;
  MatchReport report_;
  InputSystem* input_ = nullptr;
  std::chrono::steady_clock::time_point started_;
  bool reported_ = false;

  AutoPlayerMap map_;
  std::vector<Enemy> enemies_;
  long long frame_ = 0;
  long long lastTap_ = -100;
  std::optional<int> held_;       // the arrow held, as a direction
  std::optional<int> wanted_;     // where the last decision goes
  std::optional<int> faceAfter_;  // the way to face on arrival, to shoot
  bool fireHeld_ = false;
  Vec2 lastAt_;
  int stillFrames_ = 0;
  int dodgeFrames_ = 0;
  int dodge_ = 0;
};

}  // namespace orv
