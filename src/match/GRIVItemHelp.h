#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orv {

// Brings the helper tank onto the field, on the item manager's object.
class GRIVItemHelp : public Component {
 public:
  // Set when the scene is built.
  Template tankHelpTemplate;
  Vec3 pos;  // where the helper tank comes out

  // The spawn flash shows at `pos` for 2 s; then the helper tank is made there and `created` runs with it.
  Routine CreateTankHelp(Template tankTemplate, Ref<GameObject> flash,
                         std::function<void(GameObject&)> created);
  // The helper tank once it exists (found by its tag "TankHelp" when not made here), or nullptr.
  GameObject* TankHelp();

  static constexpr float kFlashSeconds = 2;

 private:
  Ref<GameObject> _tankHelp;
};

}  // namespace orv
