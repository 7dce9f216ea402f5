#include "app/LocalServices.h"

#include "backend/LocalStoreSaver.h"
#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/SessionBusNotifier.h"
#include "platform/purchases/LocalPurchases.h"
#include "services/GRIVNotification.h"

namespace orv {

void AddLocalServices(Engine& engine, bool headless) {
  engine.AddSystem<LocalAds>(engine);
  engine.AddSystem<LocalGameServices>(engine);
  engine.AddSystem<CurlHttpClient>();
  engine.AddSystem<LocalPurchases>(engine);
  // A headless run has no desktop to show reminders on: they are only logged.
  auto& notifications =
      engine.AddSystem<LocalNotifications>(headless ? nullptr : std::make_unique<SessionBusNotifier>());
  notifications.SetStillTrue(GRIVNotification::StillTrue);
  // Last: it saves what the others wrote on their way out.
  engine.AddSystem<LocalStoreSaver>();
}

}  // namespace orv
