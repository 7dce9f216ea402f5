/*
 * Drives the engine's focus, minimise and quit calls and compares the events that components and
 * systems write into one shared journal. Pausing is derived from two inputs, focus and minimising,
 * and is reported only when the combined state changes. Components hear an event before the
 * systems do, and quitting is delivered a single time.
 */
#include "support/EngineTest.h"

namespace orv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes the application events it hears into a journal, as "<label>.<event>".
struct AppJournal : Component {
  AppJournal(std::vector<std::string>& out, std::string label) : out_(out), label_(std::move(label)) {}
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "FocusLost"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void Note(const char* event) { out_.push_back(label_ + "." + event); }
  std::vector<std::string>& out_;
  std::string label_;
};

// Its entries carry the fixed label "system", which makes their place among the component entries
// visible.
struct AppSystem : EngineSystem {
  explicit AppSystem(std::vector<std::string>& out) : out_(out) {}
  void ApplicationPaused(Engine& /*engine*/, bool paused) override {
    out_.push_back(paused ? "system.Pause" : "system.Resume");
  }
  void ApplicationQuit(Engine& /*engine*/) override { out_.push_back("system.Quit"); }
  std::vector<std::string>& out_;
};

class ApplicationEventsTest : public EngineTest {
 protected:
  // The system is added before any object exists, so its later place in the journal does not come
  // from the order of creation.
  void SetUp() override { engine.AddSystem<AppSystem>(journal); }
};

TEST_F(ApplicationEventsTest, FocusAndMinimisingPauseOnceAndResumeOnlyWhenBothAreBack) {
  engine.CreateObject("A").AddComponent<AppJournal>(journal, "A");
  engine.SetApplicationFocus(false);
  engine.SetApplicationMinimized(true);  // already paused: no second pause
  engine.SetApplicationFocus(true);      // still minimised: no resume
  EXPECT_TRUE(engine.applicationPaused());
  engine.SetApplicationMinimized(false);
  engine.SetApplicationMinimized(false);  // no change, no event
  EXPECT_FALSE(engine.applicationPaused());
  // Focus events follow focus alone, so A.Focus arrives while the application is still paused. The
  // resume waits for the second condition: unfocused gives a pause, unfocused and minimised no
  // change, focused but minimised no change, and focused and restored the resume.
  EXPECT_THAT(journal,
              ElementsAre("A.FocusLost", "A.Pause", "system.Pause", "A.Focus", "A.Resume", "system.Resume"));
}

TEST_F(ApplicationEventsTest, OnlyWokenEnabledComponentsOfActiveObjectsHearThem) {
  engine.CreateObject("Active").AddComponent<AppJournal>(journal, "Active");
  GameObject& inactive = engine.CreateObject("Inactive");
  inactive.AddComponent<AppJournal>(journal, "Inactive");
  // The component has already woken at this point, so it is the inactive object that keeps the
  // event from it.
  inactive.SetActive(false);
  engine.CreateObject("Disabled").AddComponent<AppJournal>(journal, "Disabled").SetEnabled(false);
  engine.SetApplicationMinimized(true);
  // Minimising alone leaves the focus as it was, so no FocusLost appears.
  EXPECT_THAT(journal, ElementsAre("Active.Pause", "system.Pause"));
}

// A quitting component that destroys another object and makes a new one must not upset the delivery.
struct DestroysOnQuit : AppJournal {
  using AppJournal::AppJournal;
  // A Ref tests false once its object is gone, so the check before Destroy guards against a victim
  // that no longer exists.
  Ref<GameObject> victim;
  void OnApplicationQuit() override {
    Note("Quit");
    if (victim) engine().Destroy(*victim);
    // The new component shares the journal, so a quit event that reached it would show up as
    // "Late.Quit".
    engine().CreateObject("Late").AddComponent<AppJournal>(out_, "Late");
  }
};

TEST_F(ApplicationEventsTest, QuitReachesComponentsThenSystemsOnce) {
  auto& first = engine.CreateObject("First").AddComponent<DestroysOnQuit>(journal, "First");
  first.victim = engine.CreateObject("Second");
  first.victim->AddComponent<AppJournal>(journal, "Second");
  Frames(1);
  EXPECT_FALSE(engine.quitRequested());
  engine.DeliverApplicationQuit();
  // The second call must add nothing to the journal.
  engine.DeliverApplicationQuit();
  EXPECT_TRUE(engine.quitRequested());
  // The destroyed object hears nothing more; the one made during the delivery was not there when it began.
  EXPECT_THAT(journal, ElementsAre("First.Quit", "system.Quit"));
}

TEST_F(ApplicationEventsTest, NothingIsDeliveredWithoutAChange) {
  engine.CreateObject("A").AddComponent<AppJournal>(journal, "A");
  // A new engine counts as focused and not minimised, so both calls set what already holds.
  engine.SetApplicationFocus(true);
  engine.SetApplicationMinimized(false);
  EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
}  // namespace orv::test
