#include "support/EngineTest.h"

namespace orv::test {
namespace {

using ::testing::ElementsAre;

// Systems that write the hooks they hear into a journal, as "<label>.<hook>". Each declares its hooks in
// another way; the engine must call every declared one wherever it is declared.
struct JournalSystem : EngineSystem {
  JournalSystem(std::vector<std::string>& out, std::string label) : out_(out), label_(std::move(label)) {}
  void Note(const char* hook) { out_.push_back(label_ + "." + hook); }
  std::vector<std::string>& out_;
  std::string label_;
};

struct EveryHook : JournalSystem {
  using JournalSystem::JournalSystem;
  void BeginFrame(Engine&) override { Note("BeginFrame"); }
  void FixedStep(Engine&, float) override { Note("FixedStep"); }
  void Render(Engine&) override { Note("Render"); }
  void TransformChanged(GameObject&) override { Note("TransformChanged"); }
  void LayerChanged(GameObject&) override { Note("LayerChanged"); }
};

// Hooks declared by a class between it and EngineSystem.
struct ThroughABase : EveryHook {
  using EveryHook::EveryHook;
};

// Declared out of reach of the engine's look at the class.
class PrivateHooks : public JournalSystem {
 public:
  using JournalSystem::JournalSystem;

 private:
  void Render(Engine&) override { Note("Render"); }
  void TransformChanged(GameObject&) override { Note("TransformChanged"); }
};

// An overloaded name.
struct OverloadedHook : JournalSystem {
  using JournalSystem::JournalSystem;
  void FixedStep(Engine&, float) override { Note("FixedStep"); }
  void FixedStep(int) {}
};

struct NoHooks : EngineSystem {};

TEST_F(EngineTest, SystemsHearEveryHookTheyDeclareInTheOrderTheyWereAdded) {
  engine.AddSystem<PrivateHooks>(journal, "private");
  engine.AddSystem<NoHooks>();
  engine.AddSystem<ThroughABase>(journal, "base");
  engine.AddSystem<OverloadedHook>(journal, "overloaded");
  engine.AddSystem<EveryHook>(journal, "every");
  GameObject& watched = engine.CreateObject("watched");
  watched.transform().Watch();

  engine.Frame(engine.time().fixedDeltaTime);
  watched.transform().SetPosition({1, 2, 0});
  watched.SetLayer(3);

  EXPECT_THAT(journal, ElementsAre("base.BeginFrame", "every.BeginFrame",                        //
                                   "base.FixedStep", "overloaded.FixedStep", "every.FixedStep",  //
                                   "private.Render", "base.Render", "every.Render",              //
                                   "private.TransformChanged", "base.TransformChanged",          //
                                   "every.TransformChanged", "base.LayerChanged", "every.LayerChanged"));
}

}  // namespace
}  // namespace orv::test
