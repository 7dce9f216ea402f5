#include "app/LocalServices.h"

#include "backend/LocalStoreSaver.h"
#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/purchases/LocalPurchases.h"

namespace orv {

void AddLocalServices(Engine& engine) {
  engine.AddSystem<LocalAds>(engine);
  engine.AddSystem<LocalGameServices>(engine);
  engine.AddSystem<CurlHttpClient>();
  engine.AddSystem<LocalPurchases>(engine);
  // Last: it saves what the others wrote on their way out.
  engine.AddSystem<LocalStoreSaver>();
}

}  // namespace orv
