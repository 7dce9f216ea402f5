/*
 * Checks the reminder service with a recording desktop and timer and a clock that the test moves
 * by hand. Send and Replace put a notification on a stored schedule, DeliverDue shows what has
 * come due by the given time and returns how many it showed, and HandOver and TakeOver pass the
 * wait to the timer and take it back. The recorders write to vectors owned by the fixture, which
 * therefore stay readable although the service owns the recorders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotifications.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

// Times are counted in ticks of 100 ns, ten million to the second, so At(60, ...) lies 600,000,000
// ticks after now().
constexpr std::int64_t kSecond = 10'000'000;

// Records what the desktop was asked to show and to take away.
struct RecordingDesktop : DesktopNotifier {
  std::vector<std::string>* log;
  std::uint32_t next = 100;
  explicit RecordingDesktop(std::vector<std::string>& out) : log(&out) {}
  std::optional<std::uint32_t> Show(const DesktopNote& note) override {
    log->push_back("show " + note.title + " | " + note.body);
    return next++;
  }
  void Close(std::uint32_t id) override { log->push_back("close " + std::to_string(id)); }
};

struct RecordingTimer : ReminderTimer {
  std::vector<std::string>* log;
  explicit RecordingTimer(std::vector<std::string>& out) : log(&out) {}
  bool Arm(std::int64_t seconds) override {
    log->push_back("arm " + std::to_string(seconds));
    return true;
  }
  void Disarm() override { log->push_back("disarm"); }
};

class LocalNotificationsTest : public test::ProfileFixture {
 protected:
  // Each call builds a fresh service over the same two logs, so a test can drop one and make
  // another to play a restart of the program.
  std::unique_ptr<LocalNotifications> Make() {
    auto made = std::make_unique<LocalNotifications>(std::make_unique<RecordingDesktop>(desktop),
                                                     std::make_unique<RecordingTimer>(timer));
    made->RegisterChannel({"DAILY", "Daily", "every day", NotificationImportance::Default});
    return made;
  }
  Notification At(std::int64_t secondsFromNow, std::string text, std::int64_t repeatSeconds = 0) {
    Notification n;
    n.title = "Title";
    n.text = std::move(text);
    n.fireTimeTicks = now() + secondsFromNow * kSecond;
    n.repeatIntervalTicks = repeatSeconds * kSecond;
    return n;
  }
  std::vector<std::string> desktop;
  std::vector<std::string> timer;
};

TEST_F(LocalNotificationsTest, ANotificationShowsOnceWhenDueAndItsStatusFollows) {
  auto service = Make();
  const int id = service->Send(At(60, "one"), "DAILY");
  EXPECT_EQ(service->Status(id), NotificationStatus::Scheduled);
  EXPECT_EQ(service->DeliverDue(now()), 0);
  AdvanceSeconds(60);
  EXPECT_EQ(service->DeliverDue(now()), 1);
  EXPECT_EQ(service->DeliverDue(now()), 0);
  EXPECT_EQ(service->Status(id), NotificationStatus::Delivered);
  EXPECT_EQ(desktop, std::vector<std::string>{"show Title | one"});
  // Replacing a delivered one keeps its id and schedules it again.
  service->Replace(id, At(30, "two"), "DAILY");
  EXPECT_EQ(service->Status(id), NotificationStatus::Scheduled);
  service->CancelAllDisplayed();
  // The first showing is still on the desktop as note 100; closing it leaves the replacement's
  // schedule alone.
  EXPECT_EQ(desktop.back(), "close 100");
  EXPECT_EQ(service->Status(id), NotificationStatus::Scheduled);
  EXPECT_EQ(service->Status(id + 1), NotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, TheSchedulePersistsAndARepeatingOneComesBackAfterEachShowing) {
  int id = 0;
  {
    auto service = Make();
    id = service->Send(At(100, "daily", 1000), "DAILY");
  }
  Restart();
  auto service = Make();
  EXPECT_EQ(service->Status(id), NotificationStatus::Scheduled);
  EXPECT_EQ(service->NextDue(), now() + 100 * kSecond);
  AdvanceSeconds(2500);  // two showings missed while nothing ran: one is shown
  EXPECT_EQ(service->DeliverDue(now()), 1);
  EXPECT_EQ(service->Status(id), NotificationStatus::Scheduled);
  // The due times were 100, 1100 and 2100 s and the clock stands at 2500, so the next in the same
  // rhythm is 3100, which is 600 s ahead. Counting from the showing instead would give 1000.
  EXPECT_EQ(service->NextDue(), now() + 600 * kSecond);
}

TEST_F(LocalNotificationsTest, ADueOneNoLongerTrueIsDroppedAndAnOffChannelShowsNothing) {
  auto service = Make();
  service->RegisterChannel({"OFF", "Off", "", NotificationImportance::None});
  service->SetStillTrue([](const std::string&, const Notification& n) { return n.text != "stale"; });
  const int stale = service->Send(At(0, "stale"), "DAILY");
  service->Send(At(0, "muted"), "OFF");
  // Neither counts as shown, and both leave the schedule, as the empty NextDue below confirms.
  EXPECT_EQ(service->DeliverDue(now()), 0);
  EXPECT_EQ(service->Status(stale), NotificationStatus::Unknown);
  EXPECT_TRUE(desktop.empty());
  EXPECT_FALSE(service->NextDue().has_value());
}

TEST_F(LocalNotificationsTest, QuittingHandsTheNextDueToTheTimer) {
  auto service = Make();
  service->HandOver(now());
  const int id = service->Send(At(90, "later"), "DAILY");
  service->Send(At(30, "sooner"), "DAILY");
  service->HandOver(now());
  service->Cancel(id);
  service->TakeOver();
  // Of the two waiting, 90 s and 30 s ahead, the nearer one sets the timer. Cancelling the later
  // one arms nothing, and the timer ends up disarmed.
  EXPECT_EQ(timer, (std::vector<std::string>{"disarm", "arm 30", "disarm"}));
}

TEST_F(LocalNotificationsTest, AStoredScheduleThatDoesNotReadStartsEmpty) {
  // Text that is no JSON, JSON of the wrong shape, and entries with a word as id, a bare number in
  // place of an object, or a word as fire time: none may stop a later Send from working.
  for (const char* text : {"not json", "[1,2]", R"({"entries":[{"id":"x"},7,{"id":3,"fire":"soon"}]})"}) {
    store().SetString(LocalNotifications::kScheduleKey, text);
    auto service = Make();
    EXPECT_EQ(service->DeliverDue(now()), 0) << text;
    EXPECT_GE(service->Send(At(1, "new"), "DAILY"), 1) << text;
    store().DeleteKey(LocalNotifications::kScheduleKey);
  }
}

}  // namespace
}  // namespace orv
