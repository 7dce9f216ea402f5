/*
 * Makes the helper tank after a flash and remembers it, so that the search by tag runs only while
 * that reference is empty.
 */
#include "match/GRIVItemHelp.h"

#include "platform/core/Engine.h"
#include "profile/GRIVDataManager.h"

namespace orv {

Routine GRIVItemHelp::CreateTankHelp(Template tankTemplate, Ref<GameObject> flash,
                                     std::function<void(GameObject&)> created) {
  if (flash) {
    flash->transform().SetPosition(pos);
    flash->SetActive(true);
  }
  co_await WaitForSeconds(kFlashSeconds);
  // The flash may have been destroyed during the wait, so its reference is tested again.
  if (flash) engine().Destroy(*flash);
  GRIVDataManager::SetIsTankHelper(true);
  if (!tankTemplate) co_return;
  GameObject& tank = engine().Instantiate(tankTemplate, pos);
  _tankHelp = tank;
  if (created) created(tank);
}

GameObject* GRIVItemHelp::TankHelp() {
  if (!_tankHelp) _tankHelp = engine().FindWithTag("TankHelp");
  return _tankHelp.get();
}

}  // namespace orv
