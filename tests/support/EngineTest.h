#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace orv::test {

// A fresh engine per test, stepped on the headless clock.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void Frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }
  // Runs frames until `seconds` of real time have passed.
  void RunFor(float seconds, float dt = kFrame) {
    const double end = engine.time().unscaledTime + seconds;
    while (engine.time().unscaledTime + 1e-9 < end) engine.Frame(dt);
  }

  // Declared before the engine so that journals outlive the engine's teardown callbacks.
  std::vector<std::string> journal;
  Engine engine;
};

// A component that writes every lifecycle call into a shared journal as "<label>.<Hook>".
class Journal : public Component {
 public:
  Journal(std::vector<std::string>& out, std::string label) : out_(out), label_(std::move(label)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { out_.push_back(label_ + "." + hook); }
  std::vector<std::string>& out_;
  std::string label_;
};

}  // namespace orv::test
