/*
 * Checks when the daily and the full-life reminders are scheduled, replaced and withdrawn, using a
 * scripted notification service and the profile's movable clock. The identifiers kept in the
 * profile tie one start-up to the next: they let a reminder be replaced instead of piling up. The
 * last test goes through the lives component and the engine's minimize and focus signals instead
 * of calling the scheduler directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/notifications/ScriptedNotifications.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVNotification.h"
#include "services/GRIVSpawnLife.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using DM = GRIVDataManager;
// Times are in ticks of 100 nanoseconds, ten million to the second; a day is therefore
// 864,000,000,000 ticks, which needs the 64-bit type.
constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kDay = 24 * 3600 * kSecond;
constexpr const char* kDaily = "CHANNEL_NOTIFY_DAILY";
constexpr const char* kFullLife = "CHANNEL_NOTIFY_FULL_LIFE";

class GRIVNotificationTest : public test::ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    // Reminders are switched on after the profile is set up, because with them off nothing would
    // reach the service.
    DM::SetRemindersDefault(true);
  }
  Engine engine;
  // Must stay declared after the engine: members are initialized in order of declaration, and this
  // one is made by it.
  ScriptedNotifications& service = engine.AddSystem<ScriptedNotifications>();
};

TEST_F(GRIVNotificationTest, TwoStartUpsLeaveOneDailyReminderADayAfterTheSecond) {
  GRIVNotification::ConfirmNotification(engine);
  AdvanceSeconds(3600);
  Restart();
  GRIVNotification::ConfirmNotification(engine);
  const auto daily = service.ScheduledOn(kDaily);
  ASSERT_EQ(daily.size(), 1u);
  // An hour passes between the start-ups, so a fire time a full day from now proves that the
  // second one moved the reminder rather than leaving the first schedule.
  EXPECT_EQ(daily[0]->notification.fireTimeTicks, now() + kDay);
  EXPECT_EQ(daily[0]->notification.repeatIntervalTicks, kDay);
  EXPECT_EQ(daily[0]->notification.title, "Orvello - Play 4 Fun");
  EXPECT_EQ(daily[0]->notification.text, "Play Orvello game so fun");
  EXPECT_EQ(daily[0]->notification.smallIcon, "icon_1");
  EXPECT_EQ(daily[0]->notification.largeIcon, "icon_0");
  EXPECT_EQ(service.channels.at(kDaily).name, "Daily Channel");
  EXPECT_EQ(service.channels.at(kDaily).description, "Reminder notification to play game!!!");
  // The second start-up finds identifier 1 in the profile and replaces that notification, without
  // registering the channel or sending another.
  EXPECT_EQ(service.calls,
            (std::vector<std::string>{"cancel displayed", "register CHANNEL_NOTIFY_DAILY",
                                      "send CHANNEL_NOTIFY_DAILY 1", "cancel displayed", "replace 1"}));
  EXPECT_EQ(DM::IdentifierDaily(), 1);
}

TEST_F(GRIVNotificationTest, ADeliveredLivesReminderIsReplacedUnderItsIdAndOneInThePastIsNotSent) {
  GRIVNotification::ConfirmNotifycationAllLife(engine, 1700 * kSecond);
  const int id = DM::IdentifierFullLife();
  EXPECT_EQ(service.notifications.at(id).notification.fireTimeTicks, now() + 1700 * kSecond);
  EXPECT_EQ(service.notifications.at(id).notification.text, "Life is full, let play some level!");
  EXPECT_EQ(service.channels.at(kFullLife).name, "Full Life Channel");
  // Marked as already shown, the notification must still be reused: the new schedule keeps the
  // identifier and leaves a single entry.
  service.notifications.at(id).status = NotificationStatus::Delivered;
  GRIVNotification::ConfirmNotifycationAllLife(engine, 900 * kSecond);
  EXPECT_EQ(DM::IdentifierFullLife(), id);
  EXPECT_EQ(service.ScheduledOn(kFullLife).size(), 1u);
  const std::size_t calls = service.calls.size();
  // Zero and a negative delay both mean that the lives are already full, so the service must not
  // be called at all.
  for (const std::int64_t past : {std::int64_t{0}, -5 * kSecond})
    GRIVNotification::ConfirmNotifycationAllLife(engine, past);
  EXPECT_EQ(service.calls.size(), calls);
}

TEST_F(GRIVNotificationTest, NothingIsScheduledWithRemindersOff) {
  DM::SetReminders(false);
  GRIVNotification::ConfirmNotification(engine);
  GRIVNotification::ConfirmNotifycationAllLife(engine, 100 * kSecond);
  EXPECT_TRUE(service.calls.empty());
}

TEST_F(GRIVNotificationTest, TheLivesReminderIsSetWhenTheGameGoesAwayAndGoesWhenThePlayerIsBack) {
  engine.CreateObject("GRIVSpawnLife").AddComponent<GRIVSpawnLife>();
  // A frame of zero length lets the new component run before the lives and the clock are changed.
  engine.Frame(0);
  DM::SetLife(3);
  AdvanceSeconds(100);
  engine.SetApplicationMinimized(true);
  auto lives = service.ScheduledOn(kFullLife);
  ASSERT_EQ(lives.size(), 1u);
  // The 1,700 s left and the 100 s already gone make 1,800 s for the two lives missing from five,
  // which fits 900 s a life.
  EXPECT_EQ(lives[0]->notification.fireTimeTicks, now() + 1700 * kSecond);
  engine.SetApplicationMinimized(false);
  EXPECT_TRUE(service.ScheduledOn(kFullLife).empty());
  // Away again while the game runs on: once the lives are full the reminder is not needed.
  engine.SetApplicationFocus(false);
  ASSERT_EQ(service.ScheduledOn(kFullLife).size(), 1u);
  service.calls.clear();
  // This frame passes with lives still missing; the next one, with five, has to withdraw the
  // reminder although focus has not come back.
  engine.Frame(1.0f / 60);
  DM::SetLife(5);
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(service.ScheduledOn(kFullLife).empty());
}

}  // namespace
}  // namespace orv
