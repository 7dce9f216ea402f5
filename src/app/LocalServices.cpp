#include "app/LocalServices.h"

#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/gameservices/LocalGameServices.h"

namespace orv {

void AddLocalServices(Engine& engine) {
  engine.AddSystem<LocalAds>(engine);
  engine.AddSystem<LocalGameServices>(engine);
}

}  // namespace orv
