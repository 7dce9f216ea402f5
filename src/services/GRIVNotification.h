#pragma once

#include <cstdint>
#include <string>

namespace orv {

class Engine;
class NotificationService;
struct Notification;

// The game's two reminders: a daily one to play, renewed at every start of the game, and one when the lives
// are full again. Nothing is scheduled while the player has switched reminders off (the settings popup), or
// where the platform has no notification service.
class GRIVNotification {
 public:
  GRIVNotification() = delete;

  static constexpr const char* kTitle = "Orvello - Play 4 Fun";
  static constexpr const char* kDailyText = "Play Orvello game so fun";
  static constexpr const char* kFullLifeText = "Life is full, let play some level!";

  // The daily reminder, one day from now and every day after.
  static void ConfirmNotification(Engine& engine);
  // The lives-full reminder `tick` ticks from now; one due now or in the past is not sent.
  static void ConfirmNotifycationAllLife(Engine& engine, std::int64_t tick);
  // Forgets a lives-full reminder that has not fired: the lives are full, or the player is back.
  static void CancelFullLife(Engine& engine);
  // Forgets both reminders (the player switched them off).
  static void CancelAll(Engine& engine);
  // Whether a due reminder still says something true: reminders on, and for the lives one, the lives full.
  static bool StillTrue(const std::string& channel, const Notification& notification);

 private:
  static NotificationService* _Service(Engine& engine);
};

}  // namespace orv
