/*
 * Decides whether a channel is on by asking the GetChannel of the derived class; an unregistered
 * channel counts as off.
 */
#include "platform/notifications/NotificationService.h"

namespace orv {

bool NotificationService::ChannelEnabled(std::string_view id) const {
  const auto channel = GetChannel(id);
  return channel && channel->importance != NotificationImportance::None;
}

}  // namespace orv
