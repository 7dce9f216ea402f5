/*
 * Sends notes to a notification server on a private D-Bus bus and compares the server's record
 * with what was sent. Show gives back the id the server chose, or no id when the note could not be
 * delivered, and Close uses that id to take the note away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/notifications/SessionBusNotifier.h"
#include "support/PrivateSessionBus.h"

namespace orv {
namespace {

using test::NotificationServer;
using test::PrivateBus;

TEST(SessionBusNotifierTest, TheTitleAndBodyArriveAtTheDesktopsNotificationServer) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
  NotificationServer server(bus.address());
  ASSERT_TRUE(server.ready());
  SessionBusNotifier notifier(bus.address());
  const auto id =
      notifier.Show({"Orvello - Play 4 Fun", "Life is full, let play some level!",
                     "/usr/share/orvello/icons/icon_1.png", "/usr/share/orvello/icons/icon_0.png", 1});
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(*id, 1u);
  // The close must carry the id that Show returned, here 1, the first this server gives out.
  notifier.Close(*id);
  EXPECT_EQ(server.received(), (std::vector<std::string>{
                                   "Orvello - Play 4 Fun | Life is full, let play some level!", "closed 1"}));
  // The small icon is the note's app icon, the large one its picture.
  EXPECT_EQ(server.pictures(), (std::vector<std::string>{"/usr/share/orvello/icons/icon_1.png | "
                                                         "/usr/share/orvello/icons/icon_0.png"}));
}

TEST(SessionBusNotifierTest, WithoutABusOrAServerANoteIsOnlyLogged) {
  SessionBusNotifier noBus("unix:path=/nonexistent/orvello-test-bus");
  EXPECT_FALSE(noBus.Show({"title", "body", "", "", 1}).has_value());
  // Here there is a bus to connect to and the call itself fails, while the path above leads to no
  // bus at all.
  PrivateBus bus;
  ASSERT_FALSE(bus.address().empty());
  SessionBusNotifier noServer(bus.address());  // nobody owns the notification service's name
  EXPECT_FALSE(noServer.Show({"title", "body", "", "", 1}).has_value());
}

}  // namespace
}  // namespace orv
