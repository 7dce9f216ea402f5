/*
 * Passes vibration requests to the engine's Vibrator, if there is one, and keeps the single
 * instance's object under a fixed name.
 */
#include "audio/GRIVVibrationManager.h"

#include <mutex>

#include "platform/vibration/Vibrator.h"
#include "profile/GRIVDataManager.h"

namespace orv {

GRIVVibrationManager& GRIVVibrationManager::Instance(Engine& engine) {
  static std::mutex lock;
  std::scoped_lock guard(lock);
  GRIVVibrationManager& instance = GRIVSingleton::Instance(engine);
  instance.gameObject().SetName(kObjectName);
  return instance;
}

void GRIVVibrationManager::Vibrate(std::int64_t milliseconds) {
  // Vibration has no switch of its own: turning sound off silences it too.
  if (!GRIVDataManager::Sound()) return;
  if (auto* vibrator = engine().GetSystem<Vibrator>()) vibrator->Vibrate(milliseconds);
}

}  // namespace orv
