#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/AnimationClip.h"

namespace orv {

// Plays named clips on its object as states, switched by bool parameters: a transition from a state (or from
// any state) to another is taken, at the start of a frame's update, when its parameter has its value. The
// first clip added is the default state. Clips that do not loop hold their last pose. Game time unless told
// otherwise.
//   animator.AddClip(idle); animator.AddClip(move);
//   animator.AddTransition("Idle", "Move", "move", true); animator.AddTransition("Move", "Idle", "move",
//   false); animator.SetBool("move", tank.isMoving);
class Animator : public Component {
 public:
  static constexpr std::string_view kAnyState = "";

  void AddClip(AnimationClip clip);
  void AddTransition(std::string from, std::string to, std::string parameter, bool value);

  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;

  // Starts a state from its beginning; unknown names are logged and ignored.
  void Play(std::string_view state);
  const std::string& currentState() const { return state_; }
  // Seconds into the current state.
  float stateTime() const { return elapsed_; }

  bool useUnscaledTime = false;
  float speed = 1;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Transition {
    std::string from;
    std::string to;
    std::string parameter;
    bool value;
  };
  void Apply();

  std::map<std::string, AnimationClip, std::less<>> clips_;
  std::vector<Transition> transitions_;
  std::map<std::string, bool, std::less<>> parameters_;
  std::string state_;
  float elapsed_ = 0;
};

}  // namespace orv
