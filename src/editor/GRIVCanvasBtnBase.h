#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace orv {

class Image;

// A selection button of the editor: its image is tinted light while its choice is the current one and
// fully transparent otherwise.
class GRIVCanvasBtnBase : public Component {
 public:
  static constexpr Color kColorSelect = Color::Bytes(200, 200, 200, 255);
  static constexpr Color kColorNon = Color::Bytes(75, 75, 75, 0);

  // Set when the scene is built.
  Ref<Image> _imaBtn;
  // The lock icon of a choice that is bought in the shop; none for choices without a lock.
  Ref<GameObject> _imaLock;

  void ChangeColorSelect();
  void DefaultColor();
  // Shows or hides the lock icon.
  void ShowLock(bool locked);
};

}  // namespace orv
